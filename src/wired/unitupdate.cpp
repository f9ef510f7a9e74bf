// The unit's firmware update: its start, the power cycle into the bootloader, the upload of
// the blocks with their verification, and the end either way.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
const QString unitName = QStringLiteral("mosfet");
const Event failed(E::UnitUpdateFailed, true);
// For steps that can be taken up again after the unit is found, where the event above ends the
// update.
const Event reconnect(E::ReconnectUnit, true);
} // namespace

// For units other than a Kestro the pause alternates between 80 and 200 ms, for example 80, 200,
// 80. The alternation is shared with the detection loop, so each call also changes the pause of
// the next probe there.
OneWireCommand OneWireQueueManager::unitProbeCommand(const Mosfet& current)
{
    OneWireCommand version = commandSet.current()->readVersionCommand();
    version.preDelayMs = current.kind == MosfetKind::Kestro ? 60 : nextDetectionDelay(1);
    return version;
}

void OneWireQueueManager::startUnitUpdate()
{
    Mosfet* current = unit();
    // A start without a connected unit still goes through UnitUpdateFailed, so the pages get a
    // "failure" status and do not wait for an answer.
    if (!current || !current->connected) {
        queue(E::UnitUpdateFailed);
        return;
    }
    // Both counters belong to the unit and outlast an update; steps left from an earlier one would
    // cut the attempts of this one.
    current->firmwareUpload.stepRetries.reset();
    current->firmwareUpload.reconnectAttempts.reset();
    emit updateFirmwareUploadStatus(unitName, QStringLiteral("init"));
    current->fastMode = false;
    queue(E::EnterUnitBootloader);
}

// Resets the adapter, sets mode 4, switches the line off and on, and probes the unit. The probe
// only shows that something answered; beginUnitUpload checks that it was the bootloader.
void OneWireQueueManager::enterUnitBootloader(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    const CordexCommand& adapter = commandSet.cordexCommand;
    commands.append(adapter.resetCommand());
    OneWireCommand bootMode = adapter.setModeCommand(4);
    // Gives the adapter time to come back from the reset before its next command.
    bootMode.preDelayMs = 600;
    bootMode.setEvent(failed, {1});
    commands.append(bootMode);
    OneWireCommand lineOff = adapter.setLineCommand(0);
    lineOff.setEvent(failed, {1});
    commands.append(lineOff);
    OneWireCommand lineOn = adapter.setLineCommand(1);
    lineOn.preDelayMs = 40;
    lineOn.setEvent(failed, {1});
    commands.append(lineOn);
    OneWireCommand version = unitProbeCommand(*unit());
    // No answer to the probe repeats the whole power cycle, as far as stepRetries allows; result 1
    // gives up at once.
    version.setEvent(Event(E::RetryUnitBootloader, true), {-1});
    version.setEvent(Event(E::BeginUnitUpload, false), {0});
    version.setEvent(failed, {1});
    commands.append(version);
}

// Reached both when the probe got no answer and when beginUnitUpload finds the unit outside its
// bootloader; both use up the same counter.
void OneWireQueueManager::retryUnitBootloader()
{
    if (unitGone())
        return;
    stepOrFail(unit()->firmwareUpload.stepRetries, E::EnterUnitBootloader, E::UnitUpdateFailed,
               false);
}

void OneWireQueueManager::beginUnitUpload(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    if (!current.inBootloader) {
        queue(E::RetryUnitBootloader);
        return;
    }
    // The attempts spent on reaching the bootloader must not count against the verification and
    // restart, which step the same counter later.
    current.firmwareUpload.stepRetries.reset();
    if (current.kind == MosfetKind::Wavlet) {
        OneWireCommand pin = commandSet.wavletCommand.pinCommand(current.pin);
        pin.setEvent(failed, {-1, 1, 2});
        commands.append(pin);
    }
    OneWireCommand start = commandSet.current()->startUpdateCommand();
    start.setEvent(failed, {-1, 1});
    commands.append(start);
    if (current.kind == MosfetKind::Kestro) {
        OneWireCommand count = commandSet.kestroCommand.blockCountCommand();
        // Results -1 and 1 also go on to the blocks, so a Kestro's upload does not depend on this
        // count being answered.
        count.setEvent(Event(E::SendUnitBlock, false), {-1, 1});
        commands.append(count);
    }
    // Here a failure on the unit's side leads to a reconnection, but one on the adapter's side
    // ends the update.
    if (cordex->fastModeSupported && current.fastModeSupported) {
        OneWireCommand unitFast = commandSet.current()->setFastModeCommand(1);
        unitFast.setEvent(reconnect, {-1, 1});
        commands.append(unitFast);
        OneWireCommand adapterFast = commandSet.cordexCommand.setFastModeCommand(1);
        adapterFast.setEvent(failed, {-1, 1});
        commands.append(adapterFast);
    }
    // The last command differs by unit, so the step to the first block is attached here. It is the
    // adapter's fast mode command when both ends support fast mode, otherwise the block count for
    // a Kestro and the start command for the rest. The list is never empty, as the start command
    // is always added.
    commands.last().setEvent(Event(E::SendUnitBlock, false), {0});
}

// Sends one block per pass and comes back through its own event on result 0. The pending list must
// shrink between passes, since only an empty list lets the method go on to the final steps.
void OneWireQueueManager::sendUnitBlock(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    if (!current.firmwareUpload.pendingBlocks.isEmpty()) {
        emit updateFirmwareUploadStatus(unitName, QStringLiteral("in_progress"));
        OneWireCommand block = unitClass.dataBlockCommand();
        block.setEvent(Event(E::SendUnitBlock, false), {0});
        block.setEvent(reconnect, {-1, 1});
        commands.append(block);
        return;
    }
    // Lock firmware and the Wavlet kind check their image themselves.
    if (current.firmwareUpload.target >= FirmwareVersion("9.9-01") ||
        current.kind == MosfetKind::Wavlet) {
        queue(E::RestartUnit);
        return;
    }
    emit updateFirmwareUploadStatus(unitName, QStringLiteral("finalizing"));
    // The erase has no event for result 0, so the verify follows it directly. Result 2 of the
    // verify sends the unit to RetryUnitBlocks, while -1 and 1 lead to a reconnection.
    OneWireCommand erase = unitClass.eraseCommand();
    erase.setEvent(reconnect, {-1, 1});
    commands.append(erase);
    OneWireCommand verify = unitClass.verifyCommand();
    verify.setEvent(Event(E::RestartUnit, false), {0});
    verify.setEvent(reconnect, {-1, 1});
    verify.setEvent(Event(E::RetryUnitBlocks, false), {2});
    commands.append(verify);
}

// Returns to sendUnitBlock, which first sends what is in pendingBlocks; with an empty list it goes
// straight to the erase and verify again.
void OneWireQueueManager::retryUnitBlocks()
{
    if (unitGone())
        return;
    stepOrFail(unit()->firmwareUpload.stepRetries, E::SendUnitBlock, E::UnitUpdateFailed, false);
}

// Ends the upload but not the connection: the unit is put back into normal work and read anew from
// ReadUnitInfo, without another detection.
void OneWireQueueManager::unitUpdateSucceeded(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    current.firmwareUpload.active = false;
    emit updateFirmwareUploadStatus(unitName, QStringLiteral("success"));
    const Event disconnect(E::DisconnectUnit, true);
    OneWireCommand mode = commandSet.cordexCommand.setModeCommand(3);
    mode.setEvent(disconnect, {-1, 1});
    commands.append(mode);
    // The unit's own flag is checked as well, so a unit already in fast mode, for instance after
    // its settings were restored, is not switched again.
    if (cordex->fastModeSupported && current.fastModeSupported && !current.fastMode) {
        OneWireCommand unitFast = commandSet.current()->setFastModeCommand(1);
        unitFast.setEvent(disconnect, {-1, 1});
        commands.append(unitFast);
        OneWireCommand adapterFast = commandSet.cordexCommand.setFastModeCommand(1);
        adapterFast.setEvent(disconnect, {-1, 1});
        commands.append(adapterFast);
    }
    // Hangs on whichever command came last, so the unit is read only after the mode change and any
    // switch to fast mode.
    commands.last().setEvent(Event(E::ReadUnitInfo, false), {0});
}

// A unit dropped while the failure waited has nothing left to clear.
void OneWireQueueManager::unitUpdateFailed()
{
    if (Mosfet* current = unit())
        current->firmwareUpload.active = false;
    // Both signals go out even when the unit is already gone, so the pages always see the end of
    // the update.
    emit updateFirmwareUploadStatus(unitName, QStringLiteral("failure"));
    emit updateDeviceStatus(unitName, QStringLiteral("disconnected"));
    // With the port closed or the adapter gone, no disconnect is queued for the unit.
    if (portOpen && cordex->connected)
        queue(E::DisconnectUnit, true);
}
