// The resolver of the replies of an Orvik unit.
#include "orvikcommand.h"

#include "checksums.h"
#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "orvik.h"
#include "orviksensors.h"
#include "settingsimagereplies.h"
#include "unitversionreply.h"

namespace {

// Passed to both resolveCommonRead and resolveUpdateReply. It differs from the Pelvar set only in
// the fast-mode rule.
const CommonUnitReplies orvikReplies{
    CommonUnitReplies::SerialNumber::Checked,
    CommonUnitReplies::FastMode::ExactlyOneByte,
    {BlockAcknowledgement::XorAfterOneByteIndex, true},
};

} // namespace

int OrvikCommand::resolve(const OneWireCommand& command)
{
    return resolveByKind(command, &resolveSet, &resolveRead, &resolveControl);
}

// The letter of the request picks the branch. Start, block and sensor replies give 0 or 1; a byte
// write and the replies left to resolveSettingsReply can also give 2, for a refusal of two bytes.
int OrvikCommand::resolveSet(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'I':
    case 'U':
        return resolveStartReply(reply);
    case 'r':
        return resolveBlockRead(unit, command);
    case 'w':
        // The request is decoded with the address width writeByteCommand used to build it. With
        // the wrong width the low address byte would be taken for the value.
        return resolveByteWriteReply(unit.eeprom, command.request.payload, reply,
                                     unit.eeprom.hasExpertEepromStructure());
    case 'A': {
        const bool expert = unit.eeprom.hasExpertEepromStructure();
        return readOrvikSensors(unit.variant, expert, reply, unit.sensorMap) ? 0 : 1;
    }
    default:
        return resolveSettingsReply(unit.eeprom, command);
    }
}

int OrvikCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'V':
        return resolveUnitVersionReply<Orvik>(unit, reply);
    case 'P':
        return resolveBoard(unit, reply);
    default:
        return resolveCommonRead(unit, command, orvikReplies);
    }
}

int OrvikCommand::resolveControl(Mosfet& unit, const OneWireCommand& command)
{
    return resolveUpdateReply(unit, command, orvikReplies);
}

// The board can only withdraw support, never grant it. A version reply sets both the variant
// tested here and the supported flag anew, so a verdict on the board holds only until the next one
// is resolved.
int OrvikCommand::resolveBoard(Mosfet& unit, const QByteArray& reply)
{
    resolvePcbData(unit, reply);
    // This test reads unit.pcbData, so it has to follow resolvePcbData.
    if (Orvik::isUnsupportedBoard(unit.variant, unit.pcbData))
        unit.supported = false;
    return 0;
}

int OrvikCommand::resolveBlockRead(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& request = command.request.payload;
    const QByteArray& reply = command.reply.payload;
    if (readsExpertOrvikBlocks(unit))
        return storeExpertBlockReply(unit.eeprom, request, reply);

    // In the older structure the address is one byte and selects a block that readEepromCommands
    // asks for. A reply of the wrong length gives 1 and leaves the image alone. An address that is
    // no block start, or 112 on a unit without that block, gives 0 with nothing stored.
    const int address = readUInt8(request, 0);
    if (address == 0 || address == 20 || address == 40 || address == 60) {
        if (reply.size() != 20)
            return 1;
        unit.eeprom.writeBytes(quint16(address), reply);
    } else if (address == 112 && hasOrvikCalibrationBlock(unit)) {
        if (reply.size() != 7)
            return 1;
        unit.eeprom.writeBytes(quint16(address), reply);
    }
    return 0;
}
