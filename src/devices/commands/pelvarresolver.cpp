// The resolver of the replies of a Pelvar unit.
#include "pelvarcommand.h"

#include "mosfet.h"
#include "onewiretypes.h"
#include "pelvar.h"
#include "pelvarsensors.h"
#include "settingsimagereplies.h"
#include "unitversionreply.h"

namespace {

// Unlike the Orvik set, this one takes the fast mode from FirstByte rather than ExactlyOneByte.
const CommonUnitReplies pelvarReplies{
    CommonUnitReplies::SerialNumber::Checked,
    CommonUnitReplies::FastMode::FirstByte,
    {BlockAcknowledgement::XorAfterOneByteIndex, true},
};

} // namespace

int PelvarCommand::resolve(const OneWireCommand& command)
{
    return resolveByKind(command, &resolveSet, &resolveRead, &resolveControl);
}

// No branch asks the image for its structure before decoding a block or a byte write, so these
// replies can be stored before the version is known. The sensor reply does depend on the variant,
// which the version reply sets.
int PelvarCommand::resolveSet(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& request = command.request.payload;
    const QByteArray& reply = command.reply.payload;
    // The image always has the expert structure, whatever the unit's edition and version.
    switch (command.request.letter) {
    case 'I':
        return resolveStartReply(reply);
    case 'r':
        return storeExpertBlockReply(unit.eeprom, request, reply);
    case 'w':
        // The request is read as two address bytes and a value, so 0, 128, 5 puts 5 at address 128
        // once the unit has answered "OK".
        return resolveByteWriteReply(unit.eeprom, request, reply, true);
    case 'A':
        // A reply of the right length gives 0 even for a variant without a layout, and then
        // empties the sensor map.
        return readPelvarSensors(unit.variant, reply, unit.sensorMap) ? 0 : 1;
    default:
        return resolveSettingsReply(unit.eeprom, command);
    }
}

// Only the version reply needs the Pelvar rules. Other letters, 'P' among them, go to
// resolveCommonRead, with no board check of the kind the Orvik resolver makes.
int PelvarCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    if (command.request.letter == 'V')
        return resolveUnitVersionReply<Pelvar>(unit, command.reply.payload);
    return resolveCommonRead(unit, command, pelvarReplies);
}

int PelvarCommand::resolveControl(Mosfet& unit, const OneWireCommand& command)
{
    return resolveUpdateReply(unit, command, pelvarReplies);
}
