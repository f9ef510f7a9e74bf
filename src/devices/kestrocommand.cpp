/*
 * Builds the block-count command of a Kestro unit and stores what its replies carry in the current
 * unit. resolve branches on the command's kind and then on the request's letter, so a reply is
 * read by what was asked. Result 0 accepts a reply and 1 refuses it; a missing unit or an unlisted
 * letter also gives 1.
 */
#include "kestrocommand.h"

#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "replyreaders.h"
#include "updatereplies.h"

KestroCommand::KestroCommand(DeviceManager* owner) : MosfetCommand(owner) {}

KestroCommand::~KestroCommand() = default;

OneWireCommand KestroCommand::blockCountCommand() const
{
    const Mosfet* unit = currentUnit();
    if (!unit)
        return OneWireCommand();
    OneWireCommand command(OneWireTarget::Kestro, OneWireCommandKind::Control, 'Q');
    // The count travels as a single byte, which can express 0 to 255 blocks.
    command.request.payload.append(char(quint8(unit->firmwareUpload.blocks.size())));
    command.timeoutMs = 80;
    setRetryLimit(command, 0);
    return command;
}

int KestroCommand::resolve(const OneWireCommand& command)
{
    Mosfet* unit = currentUnit();
    if (!unit)
        return 1;
    if (command.kind == OneWireCommandKind::Read)
        return resolveRead(*unit, command);
    if (command.kind == OneWireCommandKind::Control)
        return resolveControl(*unit, command);
    return 1;
}

int KestroCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'G':
        return resolveSerialNumberStore(unit, reply);
    case 'P':
        return resolvePcbData(unit, reply);
    case 'V':
        return resolveVersion(unit, reply);
    case 'T':
        // An empty reply counts as the byte 0.
        unit.fastMode = !reply.isEmpty() && reply.at(0) != 0;
        return 0;
    default:
        return 1;
    }
}

int KestroCommand::resolveControl(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'c':
        return resolveStartUpdate(unit, reply);
    case 'Y':
        return resolveUpdatePending(unit, reply);
    case 'D':
        return resolveDataBlockReply(unit.firmwareUpload, command,
                                     BlockAcknowledgement::XorAfterOneByteIndex);
    case 'C':
        return resolveVerifyReply(unit.firmwareUpload, reply);
    case 'F':
        return isOkReply(reply) ? 0 : 1;
    // These two are accepted whatever the reply holds, even when it is empty; 'Q' is the letter of
    // blockCountCommand.
    case 'N':
    case 'Q':
        return 0;
    default:
        return 1;
    }
}

int KestroCommand::resolveVersion(Mosfet& unit, const QByteArray& reply)
{
    // The defaults go in before the reply is read, so a reply that fails below leaves the unit in
    // the bootloader state with an unknown edition and no program version, not with values of an
    // earlier read. The stored bootloader version is not cleared.
    unit.firmwareInfo.program.clear();
    unit.inBootloader = true;
    unit.firmwareInfo.edition = FirmwareEdition::Unknown;
    unit.virtualUnit = false;
    unit.firmwareType = FirmwareType::Standard;

    const VersionReply version = readVersionReply(reply, VersionReply::UpperCaseSuffix);
    if (!version.matched)
        return 1;
    // The case of the letter tells which part answered: 'K' the bootloader, 'k' the running
    // program.
    if (version.letter == 'K')
        unit.inBootloader = true;
    else if (version.letter == 'k')
        unit.inBootloader = false;
    else
        return 1;

    // A suffix marks the unit as unsupported and its edition as unknown. Both are set before the
    // version is checked, so they stand even when an invalid version gives 1.
    unit.supported = !version.hasSuffix();
    unit.firmwareInfo.edition =
        version.hasSuffix() ? FirmwareEdition::Unknown : FirmwareEdition::Advanced;
    if (!version.version.valid)
        return 1;

    unit.fastModeSupported = false;
    if (unit.inBootloader) {
        unit.firmwareInfo.bootloader = version.version;
        unit.locked = false;
    } else {
        unit.firmwareInfo.program = version.version;
        // The bound is a pre-release, which ranks below its release: 9.9-01, 9.9 and 10.0 lock the
        // unit, 9.8 does not.
        unit.locked = version.version >= FirmwareVersion("9.9-01");
    }
    return 0;
}
