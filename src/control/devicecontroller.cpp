/*
 * Joins the device controllers to the wired link, the Bluetooth link and the network client, and
 * answers connection queries. The wiring is done once, from the constructor: requests travel from
 * the controllers and from this object's own signals to the managers, and the managers' reports
 * come back into this object's slots. The queries keep nothing here; they read the device manager
 * at the moment of the call. Apart from the device manager, the managers are used for wiring and
 * are not stored.
 */
#include "devicecontroller.h"

#include "blequeuemanager.h"
#include "devicemanager.h"
#include "devicenetworkmanager.h"
#include "onewirequeuemanager.h"

#include <QUrl>

// The controllers are members, so they are fully built before the body runs and connectLinks can
// take their addresses. The Bluetooth manager is dereferenced during the wiring and must not be
// null.
DeviceController::DeviceController(DeviceManager* deviceManager,
                                   OneWireQueueManager* oneWireQueueManager,
                                   BleQueueManager* bleQueueManager,
                                   DeviceNetworkManager* deviceNetworkManager, QObject* parent)
    : QObject(parent), deviceManager(deviceManager), cordex(deviceManager), mosfet(deviceManager),
      wavlet(deviceManager), orvBt(deviceManager)
{
    connectLinks(oneWireQueueManager, bleQueueManager, deviceNetworkManager);
}

DeviceController::~DeviceController() = default;

// Must run once per object: Qt does not merge equal connections made this way, so a second call
// would deliver every request and report twice. The wavlet and orvBt queue managers are fetched
// from ble here, so they have to exist by now.
void DeviceController::connectLinks(OneWireQueueManager* oneWire, BleQueueManager* ble,
                                    DeviceNetworkManager* network)
{
    // A chosen version goes to the network client first, not to the wired link; the client reaches
    // the wired queue through queueOneWireManagerEvent, connected further down.
    connect(&mosfet, &MosfetController::updateFirmware, network,
            &DeviceNetworkManager::onExecuteDeviceUpdate);
    // The file dialog gives the package as a URL text.
    connect(&mosfet, &MosfetController::updateFirmwareFromFile, oneWire,
            [oneWire](const QString& filePath) {
                // Passing oneWire as the context object ties the connection to its lifetime, so
                // the captured pointer is not used after the manager is destroyed.
                oneWire->onExecuteMosfetUpdateFromFile(QUrl(filePath));
            });
    connect(&mosfet, &MosfetController::abortUpdate, oneWire,
            &OneWireQueueManager::onAbortMosfetUpdate);
    connect(&mosfet, &MosfetController::saveSettings, oneWire,
            &OneWireQueueManager::onSaveSettings);
    connect(&mosfet, &MosfetController::restoreSettings, oneWire,
            &OneWireQueueManager::onRestoreSettings);
    connect(&mosfet, &MosfetController::clearDtc, oneWire, &OneWireQueueManager::onClearDtc);
    connect(&mosfet, &MosfetController::sendNetworkCommunicationRequest, network,
            &DeviceNetworkManager::networkCommunicationRequest);
    connect(&cordex, &CordexController::updateFirmware, network,
            &DeviceNetworkManager::onExecuteDeviceUpdate);
    connect(this, &DeviceController::disconnectMosfet, oneWire,
            &OneWireQueueManager::onDisconnectMosfetEvent);
    connect(this, &DeviceController::showPreview, oneWire, &OneWireQueueManager::onShowPreview);
    connect(this, &DeviceController::sendNetworkCommunicationRequest, network,
            &DeviceNetworkManager::networkCommunicationRequest);
    connect(network, &DeviceNetworkManager::updateAvailableFirmware, this,
            &DeviceController::onUpdateAvailableFirmware);
    connect(network, &DeviceNetworkManager::queueOneWireManagerEvent, oneWire,
            &OneWireQueueManager::onQueueEvent);
    connect(network, &DeviceNetworkManager::regionalLockChangeNotification, this,
            &DeviceController::regionalLockChangeNotification);
    connect(oneWire, &OneWireQueueManager::sendNetworkCommunicationRequest, network,
            &DeviceNetworkManager::networkCommunicationRequest);
    // A connection by member pointer ignores the slot's default for force, so the signal itself
    // has to carry all three arguments. The same holds for the Bluetooth connection below.
    connect(oneWire, &OneWireQueueManager::updateDeviceStatus, this,
            &DeviceController::onUpdateDeviceStatus);
    connect(oneWire, &OneWireQueueManager::updateSensorsData, this,
            &DeviceController::onUpdateSensorsData);
    connect(oneWire, &OneWireQueueManager::updateSettingsData, this,
            &DeviceController::onUpdateSettingsData);
    connect(oneWire, &OneWireQueueManager::updateFirmwareUploadStatus, this,
            &DeviceController::onUpdateFirmwareUploadStatus);
    // Upload reports from the network client, the wired link and Bluetooth end in the same slot,
    // so the firmware lists are cleared whichever of them reports the end of an upload.
    connect(network, &DeviceNetworkManager::updateFirmwareUploadStatus, this,
            &DeviceController::onUpdateFirmwareUploadStatus);
    connect(network, &DeviceNetworkManager::queueWavletManagerEvent, ble->wavletQueueManager(),
            &WavletQueueManager::onQueueEvent);
    connect(ble, &BleQueueManager::updateDeviceStatus, this,
            &DeviceController::onUpdateDeviceStatus);
    connect(ble, &BleQueueManager::updateSensorsData, this, &DeviceController::onUpdateSensorsData);
    connect(ble, &BleQueueManager::getWavletFirmwareInfo, network,
            &DeviceNetworkManager::onGetWavletFirmwareInfo);
    connect(ble, &BleQueueManager::updateFirmwareUploadStatus, this,
            &DeviceController::onUpdateFirmwareUploadStatus);
    connect(&wavlet, &WavletController::updateFirmware, network,
            &DeviceNetworkManager::onExecuteDeviceUpdate);
    connect(&orvBt, &OrvBtController::updateFirmwareFromFile, ble->orvBtQueueManager(),
            &OrvBtQueueManager::onUpdateFirmwareFromFile);
    connect(&orvBt, &OrvBtController::abortUpdate, ble->orvBtQueueManager(),
            &OrvBtQueueManager::onAbortFirmwareUpdate);
}

// Reads the same two flags as linkType, so it is true exactly when linkType gives something other
// than "none".
bool DeviceController::isLinkConnected() const
{
    return deviceManager->cordex().connected || deviceManager->wavletBleDevice().connected;
}

// The order of the checks is the priority: with both adapters connected the answer is "cordex".
QString DeviceController::linkType() const
{
    if (deviceManager->cordex().connected)
        return QStringLiteral("cordex");
    if (deviceManager->wavletBleDevice().connected)
        return QStringLiteral("wavlet");
    return QStringLiteral("none");
}

bool DeviceController::isMosfetDetected() const
{
    return deviceManager->isMosfetDetected();
}
bool DeviceController::isMosfetConnected() const
{
    return deviceManager->isMosfetConnected();
}
// Asks the device manager, whereas MosfetController::isVirtual reads the flag of the current unit.
bool DeviceController::isMosfetVirtual() const
{
    return deviceManager->isMosfetVirtual();
}

bool DeviceController::isBleDeviceConnected() const
{
    return deviceManager->isBleDeviceConnected();
}
