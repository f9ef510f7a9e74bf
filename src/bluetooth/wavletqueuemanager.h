#pragma once

#include "bleevents.h"

#include <QObject>

class DeviceManager;

// The state machine of the Wavlet Bluetooth link. The link itself comes with the Wavlet family;
// until then the steps queued here are accepted and nothing runs.
class WavletQueueManager : public QObject
{
    Q_OBJECT
public:
    explicit WavletQueueManager(DeviceManager* deviceManager, QObject* parent = nullptr);

signals:
    void updateDeviceState(QString deviceType, QString state, QString data);
    void updateEtuSensorsData(QVariantMap data);
    void updateFirmwareUploadStatus(QString device, QString action);
    void getFirmwareInfo();

public slots:
    void onQueueEvent(WavletEvent event);

private:
    DeviceManager* const deviceManager;
};
