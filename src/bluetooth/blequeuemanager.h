#pragma once

#include "orvbtqueuemanager.h"
#include "wavletqueuemanager.h"

#include <QObject>
#include <QVariantMap>

class DeviceManager;

// The one way into the Bluetooth link families: it holds their queue managers and passes
// their state, sensor and upload reports on. Connections, pairing and the families' own work
// come with the Bluetooth links; until then nothing reports through it.
class BleQueueManager : public QObject
{
    Q_OBJECT
public:
    explicit BleQueueManager(DeviceManager* deviceManager, QObject* parent = nullptr);
    ~BleQueueManager() override;

    WavletQueueManager* wavletQueueManager() { return &wavlet; }
    OrvBtQueueManager* orvBtQueueManager() { return &orvBt; }

signals:
    void updateDeviceStatus(QString event, QString action, bool force = false);
    void updateFirmwareUploadStatus(QString device, QString action);
    void updateSensorsData(QVariantMap data);
    void getWavletFirmwareInfo();
    void deviceStateChanged(QString deviceType, QString state, QString data);

public slots:
    void onUpdateDeviceState(QString deviceType, QString state, QString data);

private:
    DeviceManager* const deviceManager;
    WavletQueueManager wavlet;
    OrvBtQueueManager orvBt;
};
