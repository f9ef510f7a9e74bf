/*
 * Adds the Kestro card's block-count command and reads the card's replies, leaving the letters
 * common to all units to the base class. resolve() goes through resolveByKind(), which hands the
 * current unit to the static resolvers. No Set resolver is given, so Set replies end as 1.
 */
#include "kestrocommand.h"

#include "kestro.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "unitversionreply.h"

namespace {

// By these rules a differing serial number is stored rather than answered with 2, and an empty 'T'
// reply turns fast mode off.
const CommonUnitReplies kestroReplies{
    CommonUnitReplies::SerialNumber::Stored,
    CommonUnitReplies::FastMode::FirstByte,
    {BlockAcknowledgement::XorAfterOneByteIndex, true},
};

} // namespace

KestroCommand::KestroCommand(DeviceManager* owner) : MosfetCommand(owner) {}

KestroCommand::~KestroCommand() = default;

OneWireCommand KestroCommand::blockCountCommand() const
{
    const Mosfet* unit = currentUnit();
    if (!unit)
        return OneWireCommand();
    OneWireCommand command(OneWireTarget::Kestro, OneWireCommandKind::Control, 'Q');
    // The count travels as one byte: 200 blocks go out as C8.
    command.request.payload.append(char(quint8(unit->firmwareUpload.blocks.size())));
    command.timeoutMs = 80;
    setRetryLimit(command, 0);
    return command;
}

int KestroCommand::resolve(const OneWireCommand& command)
{
    return resolveByKind(command, nullptr, &resolveRead, &resolveControl);
}

int KestroCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    // 'V' is taken out first because resolveCommonRead() would answer it with 1.
    if (command.request.letter == 'V')
        return resolveCardVersionReply<Kestro>(unit, command.reply.payload);
    return resolveCommonRead(unit, command, kestroReplies);
}

int KestroCommand::resolveControl(Mosfet& unit, const OneWireCommand& command)
{
    // Nothing of the block-count reply is read.
    if (command.request.letter == 'Q')
        return 0;
    return resolveUpdateReply(unit, command, kestroReplies);
}
