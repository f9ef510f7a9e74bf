// Reconnection during a unit upload: a block, erase or verify that failed is followed by
// probes of the unit until it answers, then the unit is identified again and the upload goes
// on with the interrupted blocks put back.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
const Event failed(E::UnitUpdateFailed, true);
const Event reconnect(E::ReconnectUnit, true);
constexpr int wavletGroup = 16;
} // namespace

// The Wavlet kind writes its blocks in groups of 16 and sends an interrupted group again from
// its start; a Kestro takes the upload where it stopped; the other units need block 0 first.
// Doing it twice in a row changes nothing the second time.
void OneWireQueueManager::putInterruptedBlocksBack(Mosfet& current)
{
    QList<quint16>& pending = current.firmwareUpload.pendingBlocks;
    if (current.kind == MosfetKind::Kestro)
        return;
    if (current.kind == MosfetKind::Wavlet) {
        if (pending.isEmpty() || pending.first() % wavletGroup == 0)
            return;
        const quint16 first = pending.first();
        for (quint16 index = first; index > first - first % wavletGroup; --index)
            pending.prepend(quint16(index - 1));
        return;
    }
    if (pending.isEmpty() || pending.first() != 0)
        pending.prepend(0);
}

void OneWireQueueManager::reconnectUnit(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    RetryCounter& attempts = current.firmwareUpload.reconnectAttempts;
    emit updateFirmwareUploadStatus(QStringLiteral("mosfet"), QStringLiteral("reconnect"));
    const CordexCommand& adapter = commandSet.cordexCommand;
    if (cordex->fastModeSupported && current.fastModeSupported) {
        if (attempts.current == 0) {
            attempts.step();
            OneWireCommand adapterSlow = adapter.setFastModeCommand(0);
            adapterSlow.setEvent(Event(E::ReconnectUnit, false), {0});
            adapterSlow.setEvent(failed, {1});
            commands.append(adapterSlow);
            current.fastMode = false;
            return;
        }
        attempts.step();
        OneWireCommand lineOff = adapter.setLineCommand(0);
        lineOff.setEvent(failed, {1});
        commands.append(lineOff);
        OneWireCommand lineOn = adapter.setLineCommand(1);
        lineOn.preDelayMs = 40;
        lineOn.setEvent(failed, {1});
        commands.append(lineOn);
        OneWireCommand version = unitProbeCommand(current);
        version.setEvent(Event(E::ReidentifyUnit, false), {0});
        version.setEvent(reconnect, {-1});
        version.setEvent(failed, {1});
        commands.append(version);
        return;
    }
    attempts.step();
    if (attempts.current == 1)
        putInterruptedBlocksBack(current);
    OneWireCommand version = commandSet.current()->readVersionCommand();
    version.setEvent(Event(E::ReidentifyUnit, false), {0});
    version.setEvent(reconnect, {-1});
    version.setEvent(failed, {1});
    commands.append(version);
}

void OneWireQueueManager::reidentifyUnit(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    current.firmwareUpload.reconnectAttempts.reset();
    if (cordex->fastModeSupported && current.fastModeSupported) {
        OneWireCommand unitFast = unitClass.setFastModeCommand(1);
        unitFast.setEvent(reconnect, {-1, 1});
        commands.append(unitFast);
        OneWireCommand adapterFast = commandSet.cordexCommand.setFastModeCommand(1);
        adapterFast.setEvent(failed, {-1, 1});
        commands.append(adapterFast);
    }
    if (current.kind == MosfetKind::Wavlet) {
        OneWireCommand pin = commandSet.wavletCommand.pinCommand(current.pin);
        pin.setEvent(reconnect, {-1, 1});
        commands.append(pin);
    }
    OneWireCommand serial = unitClass.readSerialNumberCommand();
    serial.setEvent(reconnect, {-1, 1});
    serial.setEvent(failed, {2});
    if (current.kind != MosfetKind::Kestro) {
        serial.setEvent(Event(E::ResumeUnitUpload, false), {0});
        commands.append(serial);
        return;
    }
    commands.append(serial);
    OneWireCommand count = commandSet.kestroCommand.blockCountCommand();
    count.setEvent(Event(E::ResumeUnitUpload, false), {-1, 0, 1});
    commands.append(count);
}

void OneWireQueueManager::resumeUnitUpload()
{
    if (unitGone())
        return;
    putInterruptedBlocksBack(*unit());
    queue(E::SendUnitBlock, true);
}
