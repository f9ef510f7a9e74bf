/*
 * Builds the wired commands common to the unit families, with defaults that yield no command where
 * a family has to supply its own. Many time-outs depend on the current unit's fast mode and are
 * fixed when the command is built, so one built before a mode change keeps the old value. Kind and
 * letter later steer the reply: resolveByKind() splits by kind, the shared resolvers by letter.
 */
#include "mosfetcommand.h"

#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "settingsimagereplies.h"

MosfetCommand::MosfetCommand(DeviceManager* owner) : DeviceCommand(owner, UnitFactory) {}

MosfetCommand::~MosfetCommand() = default;

OneWireCommand MosfetCommand::startCommand() const
{
    return OneWireCommand();
}

QList<OneWireCommand> MosfetCommand::readEepromCommands() const
{
    return {};
}

QList<OneWireCommand> MosfetCommand::writeEepromCommands() const
{
    return {};
}

OneWireCommand MosfetCommand::writeByteCommand(int, int) const
{
    return OneWireCommand();
}

OneWireCommand MosfetCommand::readVersionCommand() const
{
    return makeCommand(OneWireCommandKind::Read, 'V', unitFast() ? 80 : 160, 10);
}

OneWireCommand MosfetCommand::readSerialNumberCommand() const
{
    return makeCommand(OneWireCommandKind::Read, 'G', unitFast() ? 120 : 180, 1);
}

OneWireCommand MosfetCommand::updatePendingCommand() const
{
    return makeCommand(OneWireCommandKind::Control, 'Y', 150, 0);
}

OneWireCommand MosfetCommand::readPcbDataCommand() const
{
    return makeCommand(OneWireCommandKind::Read, 'P', unitFast() ? 150 : 200, 1);
}

OneWireCommand MosfetCommand::setFastModeCommand(quint8 mode) const
{
    // Kind Read brings the reply to the family's read resolver; resolveCommonRead() takes 'T'
    // there and applies the family's fast-mode rule.
    return makeCommand(OneWireCommandKind::Read, 'T', 150, 0, QByteArray(1, char(mode)));
}

OneWireCommand MosfetCommand::readSensorsCommand() const
{
    const Mosfet* unit = currentUnit();
    QByteArray payload;
    if (unit && unit->firmwareInfo.edition == FirmwareEdition::Expert)
        payload.append(char(quint8(unit->profile)));
    // Read once, so that the time-out and the re-send limit follow the same mode.
    const bool fast = unitFast();
    return makeCommand(OneWireCommandKind::Set, 'A', fast ? 80 : 280, fast ? 2 : 5, payload);
}

OneWireCommand MosfetCommand::clearDtcCommand() const
{
    return makeCommand(OneWireCommandKind::Set, 'C', 800, 0);
}

OneWireCommand MosfetCommand::restoreDefaultCommand(quint8 mask) const
{
    const QByteArray payload = mask != 0 ? QByteArray(1, char(mask)) : QByteArray();
    return makeCommand(OneWireCommandKind::Set, 'd', 1500, 0, payload);
}

OneWireCommand MosfetCommand::restoreFactoryCommand() const
{
    return makeCommand(OneWireCommandKind::Set, 'D', 2000, 0);
}

OneWireCommand MosfetCommand::expertBlockReadCommand(const ImageBlock& block, qint16 timeoutMs,
                                                     int retryLimit) const
{
    // Address 300 with length 16 gives the bytes 01 2C 10.
    const QByteArray payload = bigEndianAddress(block.address) + char(block.length);
    return makeCommand(OneWireCommandKind::Set, 'r', timeoutMs, retryLimit, payload);
}

QList<OneWireCommand> MosfetCommand::imageWriteBackCommands() const
{
    QList<OneWireCommand> writes;
    const Mosfet* unit = currentUnit();
    if (!unit)
        return writes;
    const qint16 timeout = unitFast() ? 120 : 450;
    const QByteArray& image = unit->eeprom.image();
    // Both ends are included, which makes 164 writes of one byte each. The image must hold at
    // least 292 bytes, because at() takes only an index inside the array.
    for (int address = 128; address <= 291; ++address) {
        const QByteArray payload = bigEndianAddress(address) + image.at(address);
        writes.append(makeCommand(OneWireCommandKind::Set, 'w', timeout, 1, payload));
    }
    return writes;
}

OneWireCommand MosfetCommand::byteWriteCommand(int address, int value, bool twoByteAddress) const
{
    // Address 200 with value 5 gives 00 C8 05 in the long form and C8 05 in the short one. The
    // short form keeps just the low eight bits, so it can reach addresses 0 to 255.
    QByteArray payload =
        twoByteAddress ? bigEndianAddress(address) : QByteArray(1, char(address & 0xFF));
    payload.append(char(value & 0xFF));
    return makeCommand(OneWireCommandKind::Set, 'w', unitFast() ? 120 : 240, 0, payload);
}
