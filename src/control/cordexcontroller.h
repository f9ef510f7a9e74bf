#pragma once

#include "firmwarelist.h"

#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVariant>

class Cordex;
class DeviceManager;

// The Cordex USB adapter as the pages see it, read from the device manager on every call; it
// also answers whether the current unit is connected or a preview.
class CordexController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant firmwareList READ firmwareList NOTIFY firmwareListChanged)
public:
    explicit CordexController(DeviceManager* deviceManager, QObject* parent = nullptr);

    QVariant firmwareList() const { return list.toVariant(); }

    Q_INVOKABLE bool isConnected() const;
    Q_INVOKABLE bool isMosfetConnected() const;
    Q_INVOKABLE bool isMosfetVirtual() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString version(QString beta) const;
    Q_INVOKABLE QString firmwareEdition() const;
    Q_INVOKABLE bool isAdvancedEdition() const;
    Q_INVOKABLE bool isInBootloader() const;
    Q_INVOKABLE bool hasProgram() const;
    Q_INVOKABLE bool activationState() const;
    Q_INVOKABLE bool isFirmwareUpdateAvailable() const;
    Q_INVOKABLE QString getSelectedFirmwareVersion(int index) const;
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
    const Cordex& cordex() const;

    DeviceManager* const deviceManager;
    FirmwareList list;
};
