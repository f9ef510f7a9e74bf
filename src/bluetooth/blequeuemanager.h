#pragma once

#include "blebackend.h"
#include "orvbtqueuemanager.h"
#include "talloqueuemanager.h"
#include "wavletqueuemanager.h"

#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class BleBackend;
class BleDevice;
class DeviceManager;

// The one way into the Bluetooth link families: it holds their queue managers, starts and
// ends their connections, passes their state, sensor and upload reports on, and asks the
// pairing store to remember a device that connected with a PIN it proved.
class BleQueueManager : public QObject
{
    Q_OBJECT
public:
    // backend: how the families reach Bluetooth devices; none: the one that
    // VELDA_BLE_SIMULATOR names, else the host's radio.
    explicit BleQueueManager(DeviceManager* deviceManager,
                             std::unique_ptr<BleBackend> backend = nullptr,
                             QObject* parent = nullptr);
    ~BleQueueManager() override;

    BleBackend& backend() const { return *linkBackend; }

    WavletQueueManager* wavletQueueManager() { return &wavlet; }
    TalloQueueManager* talloQueueManager() { return &tallo; }
    OrvBtQueueManager* orvBtQueueManager() { return &orvBt; }

signals:
    void updateDeviceStatus(QString event, QString action, bool force = false);
    void updateFirmwareUploadStatus(QString device, QString action);
    void updateSensorsData(QVariantMap data);
    void getWavletFirmwareInfo();
    void deviceStateChanged(QString deviceType, QString state, QString data);
    void pairDeviceRequest(QString address, QString deviceName, QString serialNumber, QString pin,
                           unsigned int id);

public slots:
    // deviceType "wavlet", "tallo" or "orvbt": the chosen device and PIN go into that family's
    // record (whose name and PIN-accepted flag start afresh), and the family connects to it.
    void onConnectionRequest(QString deviceType, QBluetoothDeviceInfo device, QString pin);
    void onDisconnectRequest(QString deviceType);
    void onUpdateDeviceState(QString deviceType, QString state, QString data);

private:
    // The device record of a Bluetooth family; null for any other type.
    BleDevice* familyRecord(const QString& deviceType) const;

    DeviceManager* const deviceManager;
    std::unique_ptr<BleBackend> linkBackend;
    // Built in this order, so that they go down Orvik Bluetooth, Tallo, Wavlet.
    WavletQueueManager wavlet;
    TalloQueueManager tallo;
    OrvBtQueueManager orvBt;
};
