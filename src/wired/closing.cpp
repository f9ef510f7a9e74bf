// The orderly end of the adapter's link on sign-out and on exit, the end of the program's
// closing sequence, and the dropping of the unit when the pages ask for it.

#include "devicemanager.h"
#include "devicereport.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
} // namespace

void OneWireQueueManager::onExitApplicationRequest()
{
    exitRequested = true;
    queue(E::CloseLink, true);
}

void OneWireQueueManager::closeLink(QList<OneWireCommand>& commands)
{
    const CordexCommand& adapter = commandSet.cordexCommand;
    if (unit()) {
        OneWireCommand mode = adapter.setModeCommand(2);
        mode.setEvent(Event(E::StopPortScan, false), {-1, 1});
        commands.append(mode);
    }
    OneWireCommand lineOff = adapter.setLineCommand(0);
    lineOff.setEvent(Event(E::StopPortScan, false), {-1, 0, 1});
    commands.append(lineOff);
}

// The link is closed. A sign-in that came while the sign-out was closing it must not be lost to
// the scan's stop: the scan starts again at once (not when the program is ending).
void OneWireQueueManager::stopPortScan()
{
    emit serialPortManagerState(false);
    if (scanWanted && !exitRequested)
        emit serialPortManagerState(true);
}

// The port closed after the exit was asked for: the program may end, after the closing usage
// report of a unit that has one. The cloud side answers that report, or gives up on it, with
// its finishExitApplicationRequest.
void OneWireQueueManager::finishExit()
{
    Mosfet* current = unit();
    if (!current || current->virtualUnit || current->kind == MosfetKind::Wavlet ||
        current->linkId == -1) {
        endExit();
        return;
    }
    Post report = buildDeviceReport(current, DeviceReportType::Disconnection, QString());
    report.networkOperation = NetworkOperation::EXIT_REPORT;
    // The cloud side answers the report, or gives up on it once the report's transfer
    // time-out has passed since the request queue handed it to the transport (a slow request
    // ahead of it does not shorten the report's own time); the program ends then at the
    // latest, whatever the cloud side does.
    emit sendNetworkCommunicationRequest(report);
}

void OneWireQueueManager::endExit()
{
    if (exitEnded)
        return;
    exitEnded = true;
    emit finishExitApplicationRequest();
}

void OneWireQueueManager::onDisconnectMosfetEvent()
{
    Mosfet* current = unit();
    if (!current)
        return;
    sendUnitReport(DeviceReportType::Disconnection);
    current->reset();
    deviceManager->clearMosfet();
    emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("disconnected"));
}
