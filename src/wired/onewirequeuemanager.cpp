/*
 * Connects the wired link's parts and runs its steps from a single event queue. An event put in by
 * queue() comes back from the controller to onExecuteEvent(), is admitted or dropped by mayRun(),
 * and is dispatched by runStep() to its handler. A handler may append commands, queue a further
 * event or emit signals; the result of a finished command selects the next event in
 * onResolveOneWireCommand(). The gate reads portOpen and the adapter's connected flag when the
 * event runs, not when it is queued, so an event can become void while it waits.
 */
#include "onewirequeuemanager.h"

#include "devicemanager.h"
#include "devicenetworkmanager.h"
#include "devicereport.h"
#include "onewireevents.h"
#include "serialportmanager.h"

// The adapter object belongs to deviceManager and is only pointed to here, so deviceManager must
// not be null and has to outlive this object. The other two managers are not kept; they are
// reached through the connections made below.
OneWireQueueManager::OneWireQueueManager(DeviceManager* deviceManager,
                                         SerialPortManager* serialPortManager,
                                         DeviceNetworkManager* deviceNetworkManager,
                                         QObject* parent)
    : QObject(parent), cordex(&deviceManager->cordex()), deviceManager(deviceManager),
      commandSet(deviceManager)
{
    connect(this, &OneWireQueueManager::getCordexFirmwareInfo, deviceNetworkManager,
            &DeviceNetworkManager::onGetCordexFirmwareInfo);
    connect(this, &OneWireQueueManager::getMosfetFirmwareInfo, deviceNetworkManager,
            &DeviceNetworkManager::onGetMosfetFirmwareInfo);
    connect(this, &OneWireQueueManager::sendCordexReport, deviceNetworkManager,
            &DeviceNetworkManager::onSendCordexReport);
    // These two connections close the loop of the state machine: the controller hands out an event
    // to run or a finished command to resolve, and both handlers feed the queue again.
    connect(&queueController, &QueueController::executeEvent, this,
            &OneWireQueueManager::onExecuteEvent);
    connect(&queueController, &QueueController::resolveOneWireCommand, this,
            &OneWireQueueManager::onResolveOneWireCommand);
    // Commands and their replies pass directly between the controller and the serial port manager.
    // This class sees a command again only when it is finished.
    connect(&queueController, &QueueController::sendOneWireCommand, serialPortManager,
            &SerialPortManager::onSendOneWireCommand);
    connect(serialPortManager, &SerialPortManager::oneWireCommandReceived, &queueController,
            &QueueController::onOneWireCommandReceived);
    connect(serialPortManager, &SerialPortManager::portConnected, this,
            &OneWireQueueManager::onPortConnected);
    connect(serialPortManager, &SerialPortManager::portNotAvailable, this,
            &OneWireQueueManager::onPortNotAvailable);
    connect(serialPortManager, &SerialPortManager::portDisconnected, this,
            &OneWireQueueManager::onPortDisconnected);
    connect(serialPortManager, &SerialPortManager::portAvailable, this,
            &OneWireQueueManager::onPortAvailable);
    connect(this, &OneWireQueueManager::serialPortManagerState, serialPortManager,
            &SerialPortManager::onSerialPortManagerStateChanged);
    // The answer to the exit report arrives here. finishExit() may also call endExit() directly,
    // and its exitEnded flag lets only the first call through.
    connect(deviceNetworkManager, &DeviceNetworkManager::finishExitApplicationRequest, this,
            &OneWireQueueManager::endExit);
}

OneWireQueueManager::~OneWireQueueManager() = default;

// The data travels with the event until runStep() reads it; the PIN of AuthorizePin is passed this
// way.
void OneWireQueueManager::queue(int type, bool clearQueue, const QVariant& data)
{
    Event event(type, clearQueue);
    event.data = data;
    queueController.queueEvent(event);
}

// Null when there is no current unit. Look it up again after a call that may drop the unit, as
// portLost() does, instead of holding on to an earlier pointer.
Mosfet* OneWireQueueManager::unit() const
{
    return deviceManager->currentMosfet();
}

QString OneWireQueueManager::cordexName() const
{
    return QStringLiteral("Cordex ") + cordex->serialNumber(1);
}

// The connection and disconnection reports of the current unit. A disconnection is reported
// only for a unit that got a link identifier when it connected, and never for the Wavlet kind.
// A preview has no reports.
void OneWireQueueManager::sendUnitReport(int reportType)
{
    Mosfet* current = unit();
    // A preview has no link to report.
    if (!current || current->virtualUnit)
        return;
    if (reportType == DeviceReportType::Disconnection &&
        (current->kind == MosfetKind::Wavlet || current->linkId == -1))
        return;
    // The report is built from the current unit, so callers that drop the unit call this first and
    // only then reset and clear it.
    emit sendNetworkCommunicationRequest(buildDeviceReport(current, reportType, QString()));
}

void OneWireQueueManager::onExecuteEvent(Event event)
{
    QList<OneWireCommand> commands;
    // An event that may not run is dropped, not put back: nothing repeats it when the port opens
    // later.
    if (mayRun(event.type))
        runStep(event, commands);
    if (!commands.isEmpty())
        queueController.appendCommands(commands);
    // Called even when the step was refused or added no commands. Without it the commands already
    // waiting would have nothing here to set them going.
    queueController.sendNext();
}

// Steps that talk to the adapter, or act on what it reported, run only while it is there:
// activation needs the open port, everything after it the connected adapter. Starting them
// without would send commands to a closed port. The port's own events, the adapter's start
// and the ends of firmware updates that a lost port reports always run.
bool OneWireQueueManager::mayRun(int type) const
{
    using E = OneWireEventType;
    switch (type) {
    case E::None:
    case E::CloseLink:
    case E::StopPortScan:
    case E::PortLost:
    case E::PortOpened:
    case E::CheckActivation:
    case E::CordexUpdateFailed:
    case E::UnitUpdateFailed:
        return true;
    // Asking for the connected flag here would block the start for good, because activateCordex()
    // is the step that sets it.
    case E::DeactivateCordex:
    case E::ActivateCordex:
        return portOpen;
    // A type added to the enumeration falls under the strictest condition until it is listed
    // above.
    default:
        return portOpen && cordex->connected;
    }
}

// Handlers that take the commands list can send something in this run; the others only change
// state, emit signals or queue another event. The list is handed to the controller after the
// handler returns, so a handler cannot wait for a reply and must name its continuation in the
// command's events.
void OneWireQueueManager::runStep(const Event& event, QList<OneWireCommand>& commands)
{
    using E = OneWireEventType;
    // Every type of the enumeration has its step; None and the types above the last only
    // let the next queued command go.
    switch (event.type) {
    case E::PortLost:
        return portLost();
    case E::PortOpened:
        return portOpened(commands);
    case E::CheckActivation:
        return checkActivation();
    case E::DeactivateCordex:
        return deactivateCordex();
    case E::ActivateCordex:
        return activateCordex();
    case E::DetectUnit:
        return detectUnit(commands);
    case E::CheckUnitMode:
        return checkUnitMode(commands);
    case E::RetryUnitVersion:
        return retryUnitVersion();
    case E::ReadUnitVersion:
        return readUnitVersion(commands);
    case E::UnitNotFound:
        return unitNotFound(commands);
    case E::CheckBootloaderReply:
        return checkBootloaderReply();
    case E::ConnectDegraded:
        return connectDegraded(commands);
    case E::ReadUnitInfo:
        return readUnitInfo(commands);
    case E::ReadUnitSettings:
        return readUnitSettings(commands);
    case E::UnitConnected:
        return unitConnected();
    case E::AuthorizePin:
        return authorizePin(commands, event.data.toString());
    // Firmware updates.
    case E::StartCordexUpdate:
        return startCordexUpdate();
    case E::EnterCordexBootloader:
        return enterCordexBootloader(commands);
    case E::RetryCordexBootloader:
        return retryCordexBootloader();
    case E::BeginCordexUpload:
        return beginCordexUpload(commands);
    case E::SendCordexBlock:
        return sendCordexBlock(commands);
    case E::RetryCordexBlocks:
        return retryCordexBlocks();
    case E::RestartCordex:
        return restartCordex(commands);
    case E::RetryCordexRestart:
        return retryCordexRestart();
    case E::CheckCordexRestart:
        return checkCordexRestart();
    case E::CordexUpdateSucceeded:
        return cordexUpdateSucceeded();
    // Admitted without an open port, so the handler itself has to check the port before it appends
    // a command.
    case E::CordexUpdateFailed:
        return cordexUpdateFailed(commands);
    case E::StartUnitUpdate:
        return startUnitUpdate();
    case E::EnterUnitBootloader:
        return enterUnitBootloader(commands);
    case E::RetryUnitBootloader:
        return retryUnitBootloader();
    case E::BeginUnitUpload:
        return beginUnitUpload(commands);
    case E::SendUnitBlock:
        return sendUnitBlock(commands);
    case E::RetryUnitBlocks:
        return retryUnitBlocks();
    case E::RestartUnit:
        return restartUnit(commands);
    case E::RetryUnitRestart:
        return retryUnitRestart();
    case E::CheckUnitRestart:
        return checkUnitRestart(commands);
    case E::RestoreUnitSettings:
        return restoreUnitSettings(commands);
    case E::UnitUpdateSucceeded:
        return unitUpdateSucceeded(commands);
    case E::UnitUpdateFailed:
        return unitUpdateFailed();
    case E::ReconnectUnit:
        return reconnectUnit(commands);
    case E::ReidentifyUnit:
        return reidentifyUnit(commands);
    case E::ResumeUnitUpload:
        return resumeUnitUpload();
    // Polling, settings, closing.
    case E::KeepAlive:
        return keepAlive(commands);
    case E::PollSensors:
        return pollSensors(commands);
    case E::RecoverLink:
        return recoverLink(commands);
    case E::RestoreFastMode:
        return restoreFastMode(commands);
    case E::InterruptConnection:
        return interruptConnection();
    // onResolveOneWireCommand() runs the result action before it queues the event. An event with a
    // nonzero sub therefore arrives with its outcome already sent, while sub 0 means that a
    // settings operation still running has had no result and is reported as failed now.
    case E::DisconnectUnit:
        // A failure action of the command's map has reported the operation already.
        endSettingsOperation(event.sub == 0);
        return disconnectCurrentUnit();
    case E::SaveSettings:
        return saveSettings(commands);
    case E::RestoreFactorySettings:
        return restoreFactorySettings(commands);
    case E::RestoreDefaultSettings:
        return restoreDefaultSettings(commands);
    case E::ClearDtc:
        return clearDtc(commands);
    case E::CloseLink:
        return closeLink(commands);
    // closeLink() names this step for results -1, 0 and 1 of its line command, so the scan is
    // stopped even when the adapter does not answer.
    case E::StopPortScan:
        return stopPortScan();
    default:
        return;
    }
}
