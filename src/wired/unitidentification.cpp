// Identification of the unit that answered the detection: its own version reply (retried, and
// after five failures taken as a degraded connection), its mode (bootloader, fast mode) and
// the PIN entry of the Wavlet kind.

#include "devicemanager.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
const Event disconnectUnit(E::DisconnectUnit, false);
const Event disconnectUnitClearing(E::DisconnectUnit, true);
} // namespace

// More than a test: without a unit it also queues UnitNotFound, which leads back to detection.
// Callers must return at once on true and add no commands of their own.
bool OneWireQueueManager::unitGone()
{
    if (unit())
        return false;
    queue(E::UnitNotFound);
    return true;
}

void OneWireQueueManager::readUnitVersion(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    const CordexCommand& adapter = commandSet.cordexCommand;
    emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("recognizing"));
    // Stands before the PIN check, so the adapter is put into mode 3 even when the method then
    // stops to wait for a PIN.
    if (cordex->modeByte != 3)
        commands.append(adapter.setModeCommand(3));
    if (current.kind == MosfetKind::Wavlet && current.pin.isEmpty()) {
        // Waits for the PIN, or for its entry to be aborted.
        emit updateDeviceStatus(QStringLiteral("mosfet"),
                                QStringLiteral("pin_authorization_request"));
        return;
    }
    if (current.kind == MosfetKind::Unknown) {
        commands.append(unitClass.readSerialNumberCommand());
        OneWireCommand pcbData = unitClass.readPcbDataCommand();
        // All three results lead to UnitConnected, so a unit of unknown kind is connected even
        // when this read fails, instead of going round the detection again.
        pcbData.setEvent(Event(E::UnitConnected, false), {-1, 0, 1});
        commands.append(pcbData);
        return;
    }
    // The line goes off and on next, so fast mode noted earlier is dropped; checkUnitMode asks for
    // it again once the version is read.
    current.fastMode = false;
    commands.append(adapter.setLineCommand(0));
    OneWireCommand lineOn = adapter.setLineCommand(1);
    lineOn.preDelayMs = 40;
    commands.append(lineOn);
    OneWireCommand version = unitClass.readVersionCommand();
    // The pause counts from the line being switched on again. An Expert edition unit gets 510 ms,
    // a Kestro 300 ms and the others 390 ms.
    if (current.kind == MosfetKind::Kestro)
        version.preDelayMs = 300;
    else
        version.preDelayMs = current.firmwareInfo.edition == FirmwareEdition::Expert ? 510 : 390;
    version.setEvent(Event(E::RetryUnitVersion, false), {-1, 1});
    version.setEvent(Event(E::CheckUnitMode, false), {0});
    commands.append(version);
}

// Goes back to DetectUnit, not to the version read, so the unit must answer the identification
// probe again first. The counter lives on the unit and so lasts over these rounds; it is tested
// before it is stepped, so the failure that finds it used up connects as degraded.
void OneWireQueueManager::retryUnitVersion()
{
    if (unitGone())
        return;
    RetryCounter& counter = unit()->identifyCounter;
    if (counter.isExhausted()) {
        queue(E::ConnectDegraded);
        return;
    }
    counter.step();
    queue(E::DetectUnit);
}

void OneWireQueueManager::checkUnitMode(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    // Applies although the version has just been read: a unit that used up its attempts on the way
    // here is connected as degraded all the same.
    if (current.identifyCounter.isExhausted()) {
        queue(E::ConnectDegraded);
        return;
    }
    // A Wavlet gets its PIN ahead of the update query. The PIN's result 0 has no event, so the
    // query follows it, and checkBootloaderReply judges the answer.
    if (current.inBootloader) {
        if (current.kind == MosfetKind::Wavlet) {
            OneWireCommand pin = commandSet.wavletCommand.pinCommand(current.pin);
            pin.setEvent(disconnectUnitClearing, {-1, 1});
            commands.append(pin);
        }
        OneWireCommand pending = unitClass.updatePendingCommand();
        pending.setEvent(Event(E::CheckBootloaderReply, false), {0});
        pending.setEvent(disconnectUnitClearing, {-1, 1});
        commands.append(pending);
        return;
    }
    // The unit is switched before the adapter, because the command that switches it must still
    // reach it at the old speed. ReadUnitInfo hangs on the adapter's command, when both ends have
    // changed.
    if (cordex->fastModeSupported && current.fastModeSupported) {
        OneWireCommand unitFast = unitClass.setFastModeCommand(1);
        unitFast.setEvent(disconnectUnit, {-1, 1});
        commands.append(unitFast);
        OneWireCommand adapterFast = commandSet.cordexCommand.setFastModeCommand(1);
        adapterFast.setEvent(Event(E::ReadUnitInfo, false), {0});
        commands.append(adapterFast);
        return;
    }
    queue(E::ReadUnitInfo);
}

// A unit with no update pending is connected while in its bootloader. Otherwise detection starts
// again, counted on the same identifyCounter as failed version reads, so both kinds of failure
// share one limit.
void OneWireQueueManager::checkBootloaderReply()
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    if (!current.updatePending) {
        queue(E::ReadUnitInfo);
    } else if (current.identifyCounter.isExhausted()) {
        queue(E::ConnectDegraded);
    } else {
        current.identifyCounter.step();
        queue(E::DetectUnit);
    }
}

void OneWireQueueManager::connectDegraded(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    // Gives the next identification its full number of attempts; left exhausted, the counter would
    // make checkUnitMode send the unit straight back here. The degraded flag set next is what
    // keeps unitConnected from polling the unit.
    current.identifyCounter.reset();
    current.degraded = true;
    commands.append(commandSet.cordexCommand.setLineCommand(0));
    OneWireCommand lineOn = commandSet.cordexCommand.setLineCommand(1);
    lineOn.preDelayMs = 40;
    commands.append(lineOn);
    OneWireCommand version = unitClass.readVersionCommand();
    version.preDelayMs = 80;
    version.setEvent(disconnectUnit, {-1, 1});
    commands.append(version);
    OneWireCommand serial = unitClass.readSerialNumberCommand();
    serial.setEvent(disconnectUnit, {-1, 1});
    commands.append(serial);
    OneWireCommand pcbData = unitClass.readPcbDataCommand();
    // Leads to UnitConnected without passing ReadUnitSettings, so a degraded unit is connected on
    // its version, serial number and PCB data alone.
    pcbData.setEvent(Event(E::UnitConnected, false), {0});
    pcbData.setEvent(disconnectUnit, {-1, 1});
    commands.append(pcbData);
}
