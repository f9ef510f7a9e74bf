/*
 * Builds the PIN command and applies replies to the current unit. resolve() splits commands by
 * kind, the request's letter then picks the reader, and the reader's result is passed back
 * unchanged. For version and PIN replies 0 means accepted and 1 unusable, and 2 marks a refused
 * PIN.
 */
#include "wavletcommand.h"

#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "replyreaders.h"
#include "updatereplies.h"

namespace {
// Lies above the ASCII range, so it cannot collide with the plain letters in the switch of
// resolveRead().
constexpr quint8 pinLetter = 0xB0;
constexpr int pinLength = 6;
} // namespace

WavletCommand::WavletCommand(DeviceManager* owner) : MosfetCommand(owner) {}

WavletCommand::~WavletCommand() = default;

OneWireCommand WavletCommand::pinCommand(const QString& pin) const
{
    OneWireCommand command(OneWireTarget::Wavlet, OneWireCommandKind::Read, pinLetter);
    // The limit counts UTF-8 bytes, not characters: "1234567" goes out as 123456, and a shorter
    // PIN is not padded.
    command.request.payload = pin.toUtf8().left(pinLength);
    command.timeoutMs = 250;
    setRetryLimit(command, 0);
    return command;
}

int WavletCommand::resolve(const OneWireCommand& command)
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

int WavletCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'G':
        return resolveSerialNumberStore(unit, reply);
    case 'P':
        return resolvePcbData(unit, reply);
    case 'V':
        return resolveVersion(unit, reply);
    case pinLetter:
        return resolvePin(unit, command);
    default:
        return 1;
    }
}

int WavletCommand::resolveControl(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'c':
        return resolveStartUpdate(unit, reply);
    case 'Y':
        return resolveUpdatePending(unit, reply);
    case 'D':
        return resolveDataBlockReply(unit.firmwareUpload, command,
                                     BlockAcknowledgement::Crc8AfterTwoByteIndex);
    case 'N':
        // Counts as done whatever the reply holds.
        return 0;
    default:
        // The Wavlet is never verified, erased or given a block count.
        return 1;
    }
}

int WavletCommand::resolveVersion(Mosfet& unit, const QByteArray& reply)
{
    // Defaults come first because each early return leaves the unit as it is by then: an unmatched
    // reply ends with no program version, an unknown edition and the bootloader state.
    unit.firmwareInfo.program.clear();
    unit.inBootloader = true;
    unit.firmwareInfo.edition = FirmwareEdition::Unknown;
    unit.virtualUnit = false;
    unit.firmwareType = FirmwareType::Bae;

    const VersionReply version = readVersionReply(reply, VersionReply::UpperCaseSuffix);
    if (!version.matched)
        return 1;
    if (version.letter == 'C')
        unit.inBootloader = true;
    else if (version.letter == 'c')
        unit.inBootloader = false;
    else
        return 1;

    // Support is withdrawn first and given back only for suffix 'A'; any other suffix ends
    // unsupported.
    unit.supported = false;
    if (version.suffix == 'B') {
        unit.firmwareInfo.edition = FirmwareEdition::Basic;
    } else if (version.suffix == 'P') {
        unit.firmwareInfo.edition = FirmwareEdition::Expert;
    } else if (version.suffix == 'A') {
        unit.firmwareInfo.edition = FirmwareEdition::Advanced;
        unit.supported = true;
    }
    if (!version.version.valid)
        return 1;

    unit.fastModeSupported = false;
    // The version goes to the part that answered. The program version was cleared at the start, so
    // it stays empty in the bootloader, while a bootloader version read earlier survives a program
    // reply.
    if (unit.inBootloader) {
        unit.firmwareInfo.bootloader = version.version;
        unit.locked = false;
    } else {
        unit.firmwareInfo.program = version.version;
        // The bound is inclusive: 9.9-01 itself locks the unit.
        unit.locked = version.version >= FirmwareVersion("9.9-01");
    }
    return 0;
}

int WavletCommand::resolvePin(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    if (replyStartsWith(reply, "OK")) {
        // The PIN is taken from the request, not from the reply, so what is stored comes from the
        // text already cut to six bytes.
        unit.pin = readReplyText(command.request.payload);
        return 0;
    }
    // A refusal gets its own code so that it can be told from an unrecognised reply.
    return replyStartsWith(reply, "ER") ? 2 : 1;
}
