#include "applicationmanager.h"

#include "applicationidentity.h"
#include "blequeuemanager.h"
#include "networkcommunicationmanager.h"
#include "onewirequeuemanager.h"

#include <QProcess>
#include <QSysInfo>

ApplicationManager::ApplicationManager(OneWireQueueManager* oneWireQueueManager,
                                       BleQueueManager* bleQueueManager,
                                       NetworkCommunicationManager* networkCommunicationManager)
    : QObject(nullptr), m_userAccount(networkCommunicationManager),
      m_oemData(networkCommunicationManager), m_inbox(networkCommunicationManager),
      m_manualReport(networkCommunicationManager), m_feedback(networkCommunicationManager)
{
    DiscoveredDevicesListManager* deviceList = &m_discoveredDevicesListManager;
    connect(&m_userAccount, &UserAccount::serialPortManagerState, oneWireQueueManager,
            &OneWireQueueManager::onUpdateSerialPortManagerState);
    connect(this, &ApplicationManager::exitApplicationRequest, oneWireQueueManager,
            &OneWireQueueManager::onExitApplicationRequest);
    connect(this, &ApplicationManager::pinAuthorizationRequest, oneWireQueueManager,
            &OneWireQueueManager::onPinAuthorizationRequest);
    connect(this, &ApplicationManager::pinAuthorizationAborted, oneWireQueueManager,
            &OneWireQueueManager::onPinAuthorizationAborted);
    connect(oneWireQueueManager, &OneWireQueueManager::finishExitApplicationRequest, this,
            &ApplicationManager::finishExitApplicationRequest);
    connect(this, &ApplicationManager::getOemData, &m_oemData, &OemData::onGetOemDataRequest);
    connect(this, &ApplicationManager::getApplicationInfo, networkCommunicationManager,
            &NetworkCommunicationManager::onGetApplicationInfo);
    connect(deviceList, &DiscoveredDevicesListManager::connectRequest, bleQueueManager,
            &BleQueueManager::onConnectionRequest);
    connect(deviceList, &DiscoveredDevicesListManager::updateCordexConnectionState,
            oneWireQueueManager, &OneWireQueueManager::onUpdateCordexConnectionState);
    connect(deviceList, &DiscoveredDevicesListManager::disconnectRequest, bleQueueManager,
            &BleQueueManager::onDisconnectRequest);
    connect(bleQueueManager, &BleQueueManager::pairDeviceRequest, deviceList,
            &DiscoveredDevicesListManager::onPairDeviceRequest);
    connect(bleQueueManager, &BleQueueManager::deviceStateChanged, deviceList,
            &DiscoveredDevicesListManager::onDeviceStateChanged);
    connect(oneWireQueueManager, &OneWireQueueManager::deviceStateChanged, deviceList,
            &DiscoveredDevicesListManager::onDeviceStateChanged);
}

ApplicationManager::~ApplicationManager() = default;

QString ApplicationManager::getSystemPrettyName() const
{
    return QSysInfo::prettyProductName();
}

QString ApplicationManager::getSystemType() const
{
    return QSysInfo::productType();
}

QString ApplicationManager::getApplicationVersionString() const
{
    return applicationVersion();
}

QString ApplicationManager::getBluetoothAvailabilityState() const
{
    return QStringLiteral("unavailable");
}

void ApplicationManager::runBluetoothControlPanel()
{
    QProcess::startDetached(QStringLiteral("control"), {QStringLiteral("bthprops.cpl")});
}
