#include "devicenetworkmanager.h"

// The requests behind these slots go out once the cloud transport and its request queue
// exist; until then the wired link's and the controllers' calls (catalogue requests and
// chosen updates) reach the manager and nothing leaves it.

DeviceNetworkManager::DeviceNetworkManager(DeviceManager* deviceManager,
                                           NetworkCommunicationManager* networkCommunicationManager,
                                           QObject* parent)
    : QObject(parent), deviceManager(deviceManager)
{
    Q_UNUSED(networkCommunicationManager)
}

DeviceNetworkManager::~DeviceNetworkManager() = default;

void DeviceNetworkManager::onExecuteDeviceUpdate(QString device, QString version)
{
    Q_UNUSED(device)
    Q_UNUSED(version)
}

void DeviceNetworkManager::onGetMosfetFirmwareInfo() {}

void DeviceNetworkManager::onGetCordexFirmwareInfo() {}

void DeviceNetworkManager::onGetWavletFirmwareInfo() {}

void DeviceNetworkManager::onSendCordexReport() {}
