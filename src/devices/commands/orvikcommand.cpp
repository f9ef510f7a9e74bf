/*
 * Builds the commands that start an Orvik unit, read its settings image block by block, write the
 * image back and write single bytes, all from the state of the current unit.
 * readsExpertOrvikBlocks decides between the two block layouts for startCommand,
 * readEepromCommands and the resolver of block replies, so a request and its reply agree only
 * while the unit's edition and program version stay the same in between. With no current unit,
 * startCommand and writeByteCommand return an empty command and readEepromCommands an empty list.
 */
#include "orvikcommand.h"

#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "settingsimagereplies.h"

namespace {

constexpr quint8 calibrationBlockAddress = 112;
constexpr quint8 calibrationBlockLength = 7;
const QList<ImageBlock> olderImageBlocks{{0, 20}, {20, 20}, {40, 20}, {60, 20}};

} // namespace

OrvikCommand::OrvikCommand(DeviceManager* owner) : MosfetCommand(owner) {}

OrvikCommand::~OrvikCommand() = default;

// An edition other than Basic and Advanced gives true before the program version is looked at, and
// that includes an unknown edition. A caller that must leave such units out has to test for them
// itself.
bool readsExpertOrvikBlocks(const Mosfet& unit)
{
    const int edition = unit.firmwareInfo.edition;
    if (edition != FirmwareEdition::Basic && edition != FirmwareEdition::Advanced)
        return true;
    return usesExpertEepromStructure(unit.kind, unit.variant, edition, unit.firmwareInfo.program);
}

bool hasOrvikCalibrationBlock(const Mosfet& unit)
{
    const FirmwareVersion& program = unit.firmwareInfo.program;
    if (unit.variant == MosfetVariant::V3)
        return program >= FirmwareVersion("0.5-01");
    if (unit.variant == MosfetVariant::V2Drevo)
        return program >= FirmwareVersion("0.1-20");
    return false;
}

OneWireCommand OrvikCommand::startCommand() const
{
    const Mosfet* unit = currentUnit();
    if (!unit)
        return OneWireCommand();
    const int edition = unit->firmwareInfo.edition;
    const bool v2 = unit->variant == MosfetVariant::V2;
    // An unknown edition has to be stopped here, because readsExpertOrvikBlocks would answer true
    // for it and the unit would be sent 'I' with 'X'.
    if (!FirmwareEdition::isKnown(edition) ||
        (!v2 && unit->variant != MosfetVariant::V3 && unit->variant != MosfetVariant::V2Drevo))
        return OneWireCommand();

    // The payload asks for the expert structure exactly when the reads will take its blocks.
    const bool expert = readsExpertOrvikBlocks(*unit);
    // An expert unit keeps this pair. On the older structure a V3 unit gets 'I' with 's', and a V2
    // unit of the Advanced edition with Standard firmware gets 'U' with 'S'.
    char letter = 'I';
    char payload = 'X';
    if (!expert) {
        payload = v2 ? 'S' : 's';
        if (v2 && edition == FirmwareEdition::Advanced &&
            unit->firmwareType == FirmwareType::Standard)
            letter = 'U';
    }
    return makeCommand(OneWireCommandKind::Set, quint8(letter), 100, 0, QByteArray(1, payload));
}

QList<OneWireCommand> OrvikCommand::readEepromCommands() const
{
    QList<OneWireCommand> reads;
    const Mosfet* unit = currentUnit();
    if (!unit)
        return reads;
    const bool fast = unitFast();
    if (readsExpertOrvikBlocks(*unit)) {
        for (const ImageBlock& block : expertImageBlocks())
            reads.append(expertBlockReadCommand(block, fast ? 120 : 450, 1));
        return reads;
    }
    QList<ImageBlock> blocks = olderImageBlocks;
    if (hasOrvikCalibrationBlock(*unit))
        blocks.append({calibrationBlockAddress, calibrationBlockLength});
    for (const ImageBlock& block : blocks) {
        QByteArray payload;
        // The older request is one address byte and one length byte, so the block at 60 is asked
        // for with 60, 20. resolveBlockRead finds the target of the reply from that first byte.
        payload.append(char(block.address));
        payload.append(char(block.length));
        reads.append(makeCommand(OneWireCommandKind::Set, 'r', fast ? 60 : 250, 1, payload));
    }
    return reads;
}

QList<OneWireCommand> OrvikCommand::writeEepromCommands() const
{
    return imageWriteBackCommands();
}

OneWireCommand OrvikCommand::writeByteCommand(int address, int value) const
{
    const Mosfet* unit = currentUnit();
    if (!unit)
        return OneWireCommand();
    // The address width follows the structure of the image, not readsExpertOrvikBlocks. resolveSet
    // reads the request back by the same flag, so the two must stay in step.
    return byteWriteCommand(address, value, unit->eeprom.hasExpertEepromStructure());
}
