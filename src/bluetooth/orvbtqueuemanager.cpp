#include "orvbtqueuemanager.h"

OrvBtQueueManager::OrvBtQueueManager(DeviceManager* deviceManager, QObject* parent)
    : QObject(parent), deviceManager(deviceManager)
{
}

// Without an Orvik Bluetooth link there is no unit to update: the file is not read.
void OrvBtQueueManager::onUpdateFirmwareFromFile(QString filePath)
{
    Q_UNUSED(filePath)
}

void OrvBtQueueManager::onAbortFirmwareUpdate() {}
