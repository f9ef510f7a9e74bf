// The resolver of the replies of a Pelvar unit.
#include "pelvarcommand.h"

#include "checksums.h"
#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "orvikimagereplies.h"
#include "pelvarsensors.h"
#include "replyreaders.h"
#include "updatereplies.h"

// Routes a reply by the kind of its command first and by the request letter after that, because
// letters repeat across kinds: 'C' clears trouble codes under Set but is a verify reply under
// Control. Without a current unit, or for a kind or letter not listed, the result is 1.
int PelvarCommand::resolve(const OneWireCommand& command)
{
    Mosfet* unit = currentUnit();
    if (!unit)
        return 1;
    switch (command.kind) {
    case OneWireCommandKind::Set:
        return resolveSet(*unit, command);
    case OneWireCommandKind::Read:
        return resolveRead(*unit, command);
    case OneWireCommandKind::Control:
        return resolveControl(*unit, command);
    default:
        return 1;
    }
}

// The lock, block and byte-write handlers need the request as well as the reply; for a block read
// it holds the address and length that were asked for.
int PelvarCommand::resolveSet(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& request = command.request.payload;
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case '6':
        return resolveRegionalLockReply(unit.eeprom, request, reply);
    case 'I':
        // Accepted only as exactly one byte of value 1; an empty or longer reply is refused.
        return reply.size() == 1 && reply.at(0) == 1 ? 0 : 1;
    case 'r':
        return storeExpertBlockReply(unit.eeprom, request, reply);
    case 'w':
        return resolveByteWrite(unit, command);
    case 'C':
        return resolveClearDtcReply(unit.eeprom, reply);
    case 'D':
    case 'd':
        return acknowledgementResult(reply);
    case 'A':
        return readPelvarSensors(unit.variant, reply, unit.sensorMap) ? 0 : 1;
    default:
        return 1;
    }
}

int PelvarCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'V':
        return resolveVersion(unit, reply);
    case 'G':
        return resolveSerialNumberCheck(unit, reply);
    case 'P':
        return resolvePcbData(unit, reply);
    case 'T':
        // No length test: an empty reply counts as the byte 0 and clears the flag.
        unit.fastMode = readUInt8(reply, 0) > 0;
        return 0;
    default:
        return 1;
    }
}

int PelvarCommand::resolveControl(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'C':
        return resolveVerifyReply(unit.firmwareUpload, reply);
    case 'D':
        return resolveDataBlockReply(unit.firmwareUpload, command,
                                     BlockAcknowledgement::XorAfterOneByteIndex);
    case 'F':
        return isOkReply(reply) ? 0 : 1;
    case 'N':
        // Counts as done whatever the reply holds.
        return 0;
    case 'Y':
        return resolveUpdatePending(unit, reply);
    case 'c':
        return resolveStartUpdate(unit, reply);
    default:
        return 1;
    }
}

// Brings the image in line with the unit after a write. The acknowledgement is checked first, so a
// refused write leaves the image as it was.
int PelvarCommand::resolveByteWrite(Mosfet& unit, const OneWireCommand& command)
{
    const int result = acknowledgementResult(command.reply.payload);
    if (result != 0)
        return result;
    // The request payload is address high, address low, value: 0x00 0x80 0x05 stores 5 at address
    // 128.
    const int address = readUInt16BE(command.request.payload, 0);
    const int value = readUInt8(command.request.payload, 2);
    // The readers return -1 past the end, so a payload shorter than three bytes is refused before
    // the casts could turn -1 into 65535 or 255.
    if (address < 0 || value < 0)
        return 1;
    unit.eeprom.setByte(quint16(address), quint8(value));
    return 0;
}

int PelvarCommand::resolveVersion(Mosfet& unit, const QByteArray& reply)
{
    // Pelvar firmware is always of the bae type. A refused reply leaves the unit in its
    // bootloader, of unknown edition.
    unit.virtualUnit = false;
    // The program version is cleared up front and set again only when the program answers. The
    // bootloader version is not cleared, so it survives a later reply from the program.
    unit.firmwareInfo.program.clear();
    unit.firmwareInfo.edition = FirmwareEdition::Unknown;
    unit.firmwareType = FirmwareType::Bae;
    unit.inBootloader = true;

    const VersionReply version = readVersionReply(reply, VersionReply::UpperCaseSuffix);
    if (!version.matched)
        return 1;
    switch (version.letter) {
    case 'X':
    case 'x':
        unit.variant = MosfetVariant::V2;
        break;
    case 'Z':
    case 'z':
        unit.variant = MosfetVariant::V3;
        break;
    default:
        return 1;
    }
    // Upper case means that the bootloader answers: 'X' is a v2 bootloader, 'x' a v2 program.
    unit.inBootloader = version.letter == 'X' || version.letter == 'Z';
    // A suffix other than these three leaves the edition Unknown, which makes the unit unsupported
    // further down.
    if (version.suffix == 'B')
        unit.firmwareInfo.edition = FirmwareEdition::Basic;
    else if (version.suffix == 'A')
        unit.firmwareInfo.edition = FirmwareEdition::Advanced;
    else if (version.suffix == 'P')
        unit.firmwareInfo.edition = FirmwareEdition::Expert;
    if (!version.version.valid)
        return 1;

    unit.fastModeSupported = true;
    unit.supported = unit.firmwareInfo.edition != FirmwareEdition::Unknown;
    if (unit.inBootloader) {
        unit.firmwareInfo.bootloader = version.version;
        unit.locked = false;
    } else {
        unit.firmwareInfo.program = version.version;
        // Only a program version can lock the unit; a bootloader reply clears the lock.
        unit.locked = version.version >= FirmwareVersion("9.9-01");
    }
    return 0;
}
