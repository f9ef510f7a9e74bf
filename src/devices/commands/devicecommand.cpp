/*
 * Works out where a wired command goes and builds the firmware-update commands on that basis. The
 * factory kind picks the adapter's side or the current unit's, and the unit is looked up afresh at
 * each call, so one factory follows a change of unit. makeCommand() joins target, letter, payload,
 * time-out and re-send limit for the builders.
 */
#include "devicecommand.h"

#include "devicemanager.h"
#include "onewiretypes.h"

DeviceCommand::DeviceCommand(DeviceManager* owner, int kind) : owner(owner), kind(kind) {}

DeviceCommand::~DeviceCommand() = default;

int DeviceCommand::target() const
{
    if (kind == AdapterFactory)
        return OneWireTarget::Cordex;
    const Mosfet* unit = currentUnit();
    // Adding one keeps target 0 for the adapter: kinds 0 to 4 become targets 1 to 5.
    if (kind == UnitFactory && unit && unit->kind >= MosfetKind::Orvik &&
        unit->kind <= MosfetKind::Unknown)
        return unit->kind + 1;
    return OneWireTarget::Identification;
}

Mosfet* DeviceCommand::currentUnit() const
{
    return owner ? owner->currentMosfet() : nullptr;
}

bool DeviceCommand::unitFast() const
{
    const Mosfet* unit = currentUnit();
    return unit && unit->fastMode;
}

FirmwareUpload* DeviceCommand::uploadRecord() const
{
    if (!owner)
        return nullptr;
    if (kind == AdapterFactory)
        return &owner->cordex().firmwareUpload;
    Mosfet* unit = currentUnit();
    return unit ? &unit->firmwareUpload : nullptr;
}

OneWireCommand DeviceCommand::makeCommand(int commandKind, quint8 letter, qint16 timeoutMs,
                                          int retryLimit, const QByteArray& payload) const
{
    OneWireCommand command(target(), commandKind, letter);
    command.request.payload = payload;
    command.timeoutMs = timeoutMs;
    setRetryLimit(command, retryLimit);
    return command;
}

OneWireCommand DeviceCommand::startUpdateCommand() const
{
    return makeCommand(OneWireCommandKind::Control, 'c', 200, 0);
}

OneWireCommand DeviceCommand::eraseCommand() const
{
    return makeCommand(OneWireCommandKind::Control, 'F', kind == AdapterFactory ? 1500 : 9000, 0);
}

OneWireCommand DeviceCommand::verifyCommand() const
{
    // The short time-out depends on the unit's flag; the adapter's own fast mode plays no part
    // here.
    const qint16 timeout = kind == AdapterFactory ? 600 : (unitFast() ? 450 : 2000);
    return makeCommand(OneWireCommandKind::Control, 'C', timeout, 0);
}

OneWireCommand DeviceCommand::finishUpdateCommand() const
{
    // The flags drop when the command is built, before any reply, and also when the adapter's
    // factory builds it.
    if (Mosfet* unit = currentUnit()) {
        unit->fastMode = false;
        unit->degraded = false;
    }
    return makeCommand(OneWireCommandKind::Control, 'N', -1, 0);
}

OneWireCommand DeviceCommand::dataBlockCommand() const
{
    const FirmwareUpload* record = uploadRecord();
    if (!record || record->pendingBlocks.isEmpty())
        return OneWireCommand();
    const quint16 index = record->pendingBlocks.first();
    // An index past the stored blocks would make at() below read out of range.
    if (index >= record->blocks.size())
        return OneWireCommand();

    QByteArray payload;
    const Mosfet* unit = currentUnit();
    // Index 300 (0x012C) goes to a Wavlet unit as 01 2C; other receivers get just the low byte,
    // 2C.
    if (kind == UnitFactory && unit && unit->kind == MosfetKind::Wavlet)
        payload.append(char(index >> 8));
    payload.append(char(index & 0xFF));
    payload.append(record->blocks.at(index));
    const qint16 timeout = kind == AdapterFactory ? 600 : (unitFast() ? 250 : 1200);
    return makeCommand(OneWireCommandKind::Control, 'D', timeout, 0, payload);
}

void setRetryLimit(OneWireCommand& command, int limit)
{
    command.retries = RetryCounter(limit, 0, 2);
}
