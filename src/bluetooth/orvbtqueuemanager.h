#pragma once

#include "bleevents.h"

#include <QObject>

class DeviceManager;

// The state machine of the Orvik Bluetooth link with its over-the-air update. The link itself
// comes with the Orvik Bluetooth family; until then its update requests change nothing.
class OrvBtQueueManager : public QObject
{
    Q_OBJECT
public:
    explicit OrvBtQueueManager(DeviceManager* deviceManager, QObject* parent = nullptr);

signals:
    void updateDeviceState(QString deviceType, QString state, QString data);
    void updateFirmwareUploadStatus(QString device, QString action);

public slots:
    void onUpdateFirmwareFromFile(QString filePath);
    void onAbortFirmwareUpdate();

private:
    DeviceManager* const deviceManager;
};
