/*
 * Declares the object through which pages query the adapter and follow its firmware list. The list
 * is exposed as a property, while the device state is available only through calls and has no
 * change signal here.
 */
#pragma once

#include "firmwarelist.h"

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVariant>

class DeviceManager;
class WavletBleDevice;

// The Wavlet Bluetooth adapter as the pages see it, read from its device record on every call.
class WavletController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant firmwareList READ firmwareList NOTIFY firmwareListChanged)
public:
    explicit WavletController(DeviceManager* deviceManager, QObject* parent = nullptr);

    // Converts the list on each read, so a page holds a snapshot until firmwareListChanged makes
    // it read again.
    QVariant firmwareList() const { return list.toVariant(); }

    Q_INVOKABLE bool isConnected() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString version(QString beta) const;
    Q_INVOKABLE bool isInBootloader() const;
    Q_INVOKABLE QString address() const;
    // Tells whether the record holds a valid application version; neither the connection nor the
    // bootloader flag is consulted.
    Q_INVOKABLE bool hasProgram() const;
    Q_INVOKABLE QString getSelectedFirmwareVersion(int index) const;
    Q_INVOKABLE bool isFirmwareUpdateAvailable() const;
    Q_INVOKABLE double getFirmwareUploadProgress() const;
    Q_INVOKABLE QString getFirmwareUploadEstimatedTime(QString minHolder,
                                                       QString lessThanMinHolder) const;

    // Called by the device controller.
    void updateAvailableFirmware(const QJsonArray& array);
    void clearFirmwareList();

signals:
    void updateFirmware(QString device, QString version);
    void firmwareListChanged();
    void availableFirmwareChanged();

private:
    const WavletBleDevice& wavlet() const;

    DeviceManager* const deviceManager;
    // Any change to it must be followed by firmwareListChanged, or bound pages keep showing the
    // old list.
    FirmwareList list;
};
