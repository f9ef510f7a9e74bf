/*
 * Builds the application-wide services and wires their signals to the wired link, the Bluetooth
 * link and the cloud request queue. The constructor does all the wiring: requests go out to the
 * queue managers, and device state changes from both links come back into one device list. The
 * managers are passed in as pointers and are not deleted here. The remaining methods answer
 * questions about the system and the version, or start a system panel.
 */
#include "applicationmanager.h"

#include "applicationidentity.h"
#include "blequeuemanager.h"
#include "networkcommunicationmanager.h"
#include "onewirequeuemanager.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

// The object has no parent, so its owner decides its lifetime. bleQueueManager must not be null:
// the initialiser list already dereferences it to hand its backend to the device list.
ApplicationManager::ApplicationManager(OneWireQueueManager* oneWireQueueManager,
                                       BleQueueManager* bleQueueManager,
                                       NetworkCommunicationManager* networkCommunicationManager,
                                       CredentialStore* credentials)
    : QObject(nullptr), m_userAccount(networkCommunicationManager, credentials),
      m_oemData(networkCommunicationManager), m_inbox(networkCommunicationManager),
      m_manualReport(networkCommunicationManager), m_feedback(networkCommunicationManager),
      m_discoveredDevicesListManager(&bleQueueManager->backend())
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
    // Exit is a round trip: the request goes out through the connection above, and the wired
    // link's finish signal comes back through this signal-to-signal relay.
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
    // Bluetooth state changes here and wired ones below end in the same slot, so a change to that
    // slot affects both links.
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
#ifdef Q_OS_WIN
    // The system's own control panel by its full path, never a "control" found on the search
    // path or in the working folder.
    const QString systemRoot = qEnvironmentVariable("SystemRoot");
    // QDir takes an empty path as the current folder, so going on without SystemRoot would look
    // for the program under the working folder.
    if (systemRoot.isEmpty())
        return;
    const QString program = QDir(systemRoot).filePath(QStringLiteral("System32/control.exe"));
    // With SystemRoot at C:\Windows the path is C:/Windows/System32/control.exe. A missing file
    // does not count as executable, so nothing is started then.
    if (QFileInfo(program).isExecutable())
        QProcess::startDetached(QDir::toNativeSeparators(program), {QStringLiteral("bthprops.cpl")});
#endif
    // Other platforms have no such panel: nothing to start.
}
