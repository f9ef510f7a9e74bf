// The last steps of a unit's connection: its identity and settings image are read, the unit
// is declared connected and handed to polling or keep-alive. Also the PIN entry.

#include "devicemanager.h"
#include "devicereport.h"
#include "onewireevents.h"
#include "onewirequeuemanager.h"

namespace {
using E = OneWireEventType;
// Shared by the reads below for results -1 and 1, so a connection that breaks off half way ends in
// a disconnect.
const Event disconnectUnit(E::DisconnectUnit, false);
} // namespace

// Result 0 of the serial number read carries no event, so the PCB read simply follows it; the PCB
// read's result 0 picks the next step. A supported, unlocked Orvik outside the bootloader goes on
// to ReadUnitSettings, a Kestro straight to UnitConnected.
void OneWireQueueManager::readUnitInfo(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    const Mosfet& current = *unit();
    MosfetCommand& unitClass = *commandSet.current();
    OneWireCommand serial = unitClass.readSerialNumberCommand();
    serial.setEvent(disconnectUnit, {-1, 1});
    serial.setEvent(Event(E::DisconnectUnit, OneWireResultAction::ForcedDisconnect, false), {2});
    commands.append(serial);
    // Units whose settings are not read are connected after their identity.
    const bool withoutSettings = current.inBootloader || current.locked || !current.supported ||
                                 current.kind == MosfetKind::Kestro ||
                                 current.kind == MosfetKind::Wavlet;
    OneWireCommand pcbData = unitClass.readPcbDataCommand();
    pcbData.setEvent(disconnectUnit, {-1, 1});
    pcbData.setEvent(Event(withoutSettings ? E::UnitConnected : E::ReadUnitSettings, false), {0});
    commands.append(pcbData);
}

void OneWireQueueManager::readUnitSettings(QList<OneWireCommand>& commands)
{
    if (unitGone())
        return;
    MosfetCommand& unitClass = *commandSet.current();
    QList<OneWireCommand> reads = unitClass.readEepromCommands();
    // Without this check the sensor read alone would declare the unit connected with SettingsRead,
    // although no setting had been read.
    if (reads.isEmpty()) {
        queue(E::DisconnectUnit);
        return;
    }
    for (OneWireCommand& read : reads) {
        read.setEvent(disconnectUnit, {-1, 1});
        commands.append(read);
    }
    // Comes last because its result 0 stands for the whole chain: only here does UnitConnected
    // follow, with the SettingsRead action.
    OneWireCommand sensors = unitClass.readSensorsCommand();
    sensors.setEvent(disconnectUnit, {-1, 1});
    sensors.setEvent(Event(E::UnitConnected, OneWireResultAction::SettingsRead, false), {0});
    commands.append(sensors);
}

// Common end of the normal, the degraded and the unknown-kind connection. The unit's fields are
// set before the signals go out, so a receiver that looks at the unit finds it connected.
void OneWireQueueManager::unitConnected()
{
    if (unitGone())
        return;
    Mosfet& current = *unit();
    current.connected = true;
    current.linkId = cordex->linkId;
    // Identified: earlier failed attempts no longer count towards a degraded connection.
    current.identifyCounter.reset();
    emit updateDeviceStatus(QStringLiteral("mosfet"), QStringLiteral("connected"), true);
    sendUnitReport(DeviceReportType::Connection);

    const bool kestro = current.kind == MosfetKind::Kestro;
    // A degraded unit is left out because connectDegraded skips the settings reads, so its image
    // was not read in this connection.
    const bool settingsRoad = !current.inBootloader && !current.locked && !current.degraded &&
                              current.eeprom.hasExpertEepromStructure();
    if (current.supported) {
        emit getMosfetFirmwareInfo();
        if (settingsRoad && !kestro && current.kind != MosfetKind::Wavlet)
            emit updateSettingsData(QStringLiteral("connection"), QString());
    }
    // A Wavlet is not excluded here, though it gets no settings signal above. A supported Orvik
    // with the expert structure is polled; the same unit connected as degraded is kept alive
    // instead.
    const bool polled = settingsRoad && current.supported && !kestro;
    queue(polled ? E::PollSensors : E::KeepAlive);
}

// Takes up the connection where readUnitVersion stopped for a Wavlet without a PIN. Result 0 leads
// back to that step, which stops again while the unit's pin is empty, so the PIN must be stored
// there by then.
void OneWireQueueManager::authorizePin(QList<OneWireCommand>& commands, const QString& pin)
{
    if (unitGone())
        return;
    OneWireCommand command = commandSet.wavletCommand.pinCommand(pin);
    command.setEvent(Event(E::ReadUnitVersion, OneWireResultAction::PinAccepted, false), {0});
    command.setEvent(Event(E::DisconnectUnit, true), {-1, 1});
    // Carries an action but no next step and, unlike -1 and 1, no disconnect, so another PIN can
    // be entered.
    command.setEvent(Event(E::None, OneWireResultAction::PinRejected, true), {2});
    commands.append(command);
}
