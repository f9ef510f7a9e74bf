#pragma once

#include "firmwareversion.h"

#include <QList>
#include <QObject>
#include <QString>

class DeviceManager;
class OrvBtBleDevice;

// The Orvik unit with built-in Bluetooth as the pages see it, read from its device record on
// every call. Its firmware comes only from a local image file; it has no catalogue, so its
// version and change-log lists stay empty.
class OrvBtController : public QObject
{
    Q_OBJECT
public:
    explicit OrvBtController(DeviceManager* deviceManager, QObject* parent = nullptr);

    Q_INVOKABLE bool isConnected() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString version(QString beta) const;
    Q_INVOKABLE bool isInBootloader() const;
    // The unit's Bluetooth address text, the key of its remembered entry.
    Q_INVOKABLE QString address() const;
    Q_INVOKABLE QString firmwareEdition() const;
    Q_INVOKABLE QString type() const;
    Q_INVOKABLE QString fullName() const;
    Q_INVOKABLE bool isVirtual() const;
    Q_INVOKABLE int getAvailableFirmwareListCount() const;
    Q_INVOKABLE QString getAvailableFirmwareVersion(int index, QString beta) const;
    Q_INVOKABLE QString getAvailableFirmwareChangelog(int index) const;
    Q_INVOKABLE QString getAvailableNewFirmwareVersion(QString beta) const;
    Q_INVOKABLE double getFirmwareUploadProgress() const;
    Q_INVOKABLE void resetFirmwareUploadProgress();
    Q_INVOKABLE QString getFirmwareUploadEstimatedTime(QString minHolder,
                                                       QString lessThanMinHolder) const;

signals:
    void updateFirmware(QString device, QString version);
    void updateFirmwareFromFile(QString filePath);
    void abortUpdate();
    void availableFirmwareChanged();

private:
    const OrvBtBleDevice& orvBt() const;

    DeviceManager* const deviceManager;
    QList<FirmwareVersion> versions;
    QList<QString> changelogs;
};
