// The connected unit's loops: its sensors read again and again, or its serial number as a
// keep-alive; a lost fast-mode link recovered, an interrupted link or a dead unit given up.

#include "devicemanager.h"
#include "devicereport.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
using A = OneWireResultAction;
const Event dropUnit(E::DisconnectUnit, true);
} // namespace

// A unit dropped by the pages, or replaced by a preview, while its loop was under way ends
// that loop here; the adapter goes on with the detection loop.
bool OneWireQueueManager::loopUnitGone()
{
    const Mosfet* current = unit();
    if (current && !current->virtualUnit)
        return false;
    queue(E::UnitNotFound);
    return true;
}

void OneWireQueueManager::keepAlive(QList<OneWireCommand>& commands)
{
    if (loopUnitGone())
        return;
    const Mosfet& current = *unit();
    if (current.inBootloader && current.supported && !current.locked) {
        OneWireCommand mode =
            commandSet.cordexCommand.setModeCommand(cordex->modeByte == 3 ? 0 : 3);
        mode.preDelayMs = 250;
        commands.append(mode);
    }
    OneWireCommand serial = commandSet.current()->readSerialNumberCommand();
    if (current.kind == MosfetKind::Kestro || current.kind == MosfetKind::Wavlet ||
        current.kind == MosfetKind::Unknown || current.locked)
        serial.preDelayMs = 250;
    serial.setEvent(Event(E::KeepAlive, false), {0});
    serial.setEvent(Event(E::DisconnectUnit, false), {-1, 1});
    // Another serial number: another unit on the line, which the detection loop is to find.
    serial.setEvent(Event(E::DisconnectUnit, A::ForcedDisconnect, true), {2});
    commands.append(serial);
}

void OneWireQueueManager::pollSensors(QList<OneWireCommand>& commands)
{
    if (loopUnitGone())
        return;
    OneWireCommand sensors = commandSet.current()->readSensorsCommand();
    sensors.setEvent(Event(E::PollSensors, A::PublishSensors, false), {0});
    sensors.setEvent(unit()->fastMode ? Event(E::RecoverLink, false) : dropUnit, {-1, 1});
    commands.append(sensors);
}

void OneWireQueueManager::recoverLink(QList<OneWireCommand>& commands)
{
    if (loopUnitGone())
        return;
    RetryCounter& counter = unit()->linkErrorCounter;
    if (counter.current == 0) {
        counter.step();
        OneWireCommand adapterOff = commandSet.cordexCommand.setFastModeCommand(0);
        adapterOff.setEvent(Event(E::RecoverLink, false), {0});
        commands.append(adapterOff);
        return;
    }
    if (counter.isExhausted()) {
        counter.reset();
        queue(E::InterruptConnection, true);
        return;
    }
    counter.step();
    OneWireCommand unitOn = commandSet.current()->setFastModeCommand(1);
    unitOn.setEvent(Event(E::RestoreFastMode, false), {0});
    unitOn.setEvent(Event(E::RecoverLink, false), {-1, 1});
    commands.append(unitOn);
}

void OneWireQueueManager::restoreFastMode(QList<OneWireCommand>& commands)
{
    if (loopUnitGone())
        return;
    MosfetCommand& unitClass = *commandSet.current();
    OneWireCommand unitOn = unitClass.setFastModeCommand(1);
    unitOn.preDelayMs = 250;
    unitOn.setEvent(dropUnit, {-1, 1});
    commands.append(unitOn);
    commands.append(commandSet.cordexCommand.setFastModeCommand(1));
    OneWireCommand serial = unitClass.readSerialNumberCommand();
    serial.setEvent(Event(E::PollSensors, A::ResetLinkErrorCounter, false), {0});
    serial.setEvent(dropUnit, {-1, 1, 2});
    commands.append(serial);
}

void OneWireQueueManager::interruptConnection()
{
    if (loopUnitGone())
        return;
    sendUnitReport(DeviceReportType::Disconnection);
    unit()->fastMode = false;
    emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("connection_interrupted"));
    queue(E::UnitNotFound, true);
}

void OneWireQueueManager::disconnectCurrentUnit()
{
    Mosfet* current = unit();
    // Nothing to let go without a real unit; a preview shown meanwhile stays.
    if (current && !current->virtualUnit) {
        sendUnitReport(DeviceReportType::Disconnection);
        emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("disconnected"));
        current->eeprom.saving = false;
        current->reset();
        deviceManager->clearMosfet();
    }
    queue(E::UnitNotFound, true);
}
