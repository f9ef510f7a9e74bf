#include "blequeuemanager.h"

BleQueueManager::BleQueueManager(DeviceManager* deviceManager, QObject* parent)
    : QObject(parent), deviceManager(deviceManager), wavlet(deviceManager), orvBt(deviceManager)
{
    connect(&wavlet, &WavletQueueManager::updateDeviceState, this,
            &BleQueueManager::onUpdateDeviceState);
    connect(&orvBt, &OrvBtQueueManager::updateDeviceState, this,
            &BleQueueManager::onUpdateDeviceState);
    connect(&wavlet, &WavletQueueManager::updateEtuSensorsData, this,
            &BleQueueManager::updateSensorsData);
    connect(&wavlet, &WavletQueueManager::updateFirmwareUploadStatus, this,
            &BleQueueManager::updateFirmwareUploadStatus);
    connect(&wavlet, &WavletQueueManager::getFirmwareInfo, this,
            &BleQueueManager::getWavletFirmwareInfo);
    connect(&orvBt, &OrvBtQueueManager::updateFirmwareUploadStatus, this,
            &BleQueueManager::updateFirmwareUploadStatus);
}

BleQueueManager::~BleQueueManager() = default;

// The pairing request of a successful connection comes with the pairing store.
void BleQueueManager::onUpdateDeviceState(QString deviceType, QString state, QString data)
{
    emit updateDeviceStatus(deviceType, state, false);
    emit deviceStateChanged(deviceType, state, data);
}
