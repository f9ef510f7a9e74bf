// The resolver of the replies of an Orvik unit.
#include "orvikcommand.h"

#include "checksums.h"
#include "devicekinds.h"
#include "mosfet.h"
#include "onewiretypes.h"
#include "orvikimagereplies.h"
#include "orviksensors.h"
#include "replyreaders.h"
#include "updatereplies.h"

// Sorts a reply by command kind before its letter is looked at, because letters repeat between
// kinds: 'D' is a settings command under Set and a data block under Control. The handlers below
// take the unit by reference and rely on the null check made here.
int OrvikCommand::resolve(const OneWireCommand& command)
{
    Mosfet* unit = currentUnit();
    if (!unit)
        return 1;
    // The branch follows the request's letter, not the reply's: the regional-lock request '6'
    // is answered with 'w'.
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

int OrvikCommand::resolveSet(Mosfet& unit, const OneWireCommand& command)
{
    // An acknowledgement does not say what it acknowledges, so the handlers that update the
    // settings image take address and value from the request.
    const QByteArray& request = command.request.payload;
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case '6':
        return resolveRegionalLockReply(unit.eeprom, request, reply);
    case 'I':
    case 'U':
        // These two are acknowledged with a single byte of value 1, not with "OK".
        return reply.size() == 1 && reply.at(0) == 1 ? 0 : 1;
    case 'r':
        return resolveBlockRead(unit, command);
    case 'w':
        return resolveByteWrite(unit, command);
    case 'C':
        return resolveClearDtcReply(unit.eeprom, reply);
    case 'D':
    case 'd':
        return acknowledgementResult(reply);
    case 'A':
        return resolveSensors(unit, reply);
    default:
        return 1;
    }
}

int OrvikCommand::resolveRead(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'V':
        return resolveVersion(unit, reply);
    case 'G':
        // A reply from a different unit gives 2 here and leaves the stored number alone.
        return resolveSerialNumberCheck(unit, reply);
    case 'P':
        return resolveBoard(unit, reply);
    case 'T':
        // Exactly one byte is required, unlike in the Kestro family, where an empty reply counts
        // as 0. Another length leaves the mode unchanged.
        if (reply.size() != 1)
            return 1;
        unit.fastMode = reply.at(0) != 0;
        return 0;
    default:
        return 1;
    }
}

int OrvikCommand::resolveControl(Mosfet& unit, const OneWireCommand& command)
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
        return 0;
    case 'Y':
        return resolveUpdatePending(unit, reply);
    case 'c':
        return resolveStartUpdate(unit, reply);
    default:
        return 1;
    }
}

int OrvikCommand::resolveBoard(Mosfet& unit, const QByteArray& reply)
{
    // The text has to be stored first, as the test below reads it from the unit. The test can only
    // withdraw support: another board leaves the flag as it was.
    resolvePcbData(unit, reply);
    // Two early v2 boards that the station cannot work with.
    if (unit.variant == MosfetVariant::V2 && (unit.pcbData == QLatin1String("2016_08_03_P_1.0") ||
                                              unit.pcbData == QLatin1String("2016_07_13_P_1.0")))
        unit.supported = false;
    return 0;
}

int OrvikCommand::resolveBlockRead(Mosfet& unit, const OneWireCommand& command)
{
    const QByteArray& request = command.request.payload;
    const QByteArray& reply = command.reply.payload;
    if (readsExpertOrvikBlocks(unit))
        return storeExpertBlockReply(unit.eeprom, request, reply);

    // Outside the expert block layout the request carries the address in one byte.
    const int address = readUInt8(request, 0);
    // The four blocks of 20 bytes cover image bytes 0 to 79, and the block at 112 covers bytes 112
    // to 118. The length is checked before writing, so a short reply never overwrites part of a
    // block. Another address, or 112 on a unit without the calibration block, gives 0 and stores
    // nothing.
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

int OrvikCommand::resolveByteWrite(Mosfet& unit, const OneWireCommand& command)
{
    const int result = acknowledgementResult(command.reply.payload);
    // A refused or malformed acknowledgement ends here, so the image keeps the old byte and goes
    // on matching what the unit confirmed.
    if (result != 0)
        return result;
    const QByteArray& request = command.request.payload;
    // The structure decides how the request is laid out. With the expert one, the bytes 01 2C 05
    // mean address 300 and value 5; otherwise 2C 05 means address 44 and value 5.
    if (unit.eeprom.hasExpertEepromStructure()) {
        const int address = readUInt16BE(request, 0);
        const int value = readUInt8(request, 2);
        // The test must come before the casts, since a negative address such as -1 would turn into
        // 65535.
        if (address < 0 || value < 0)
            return 1;
        unit.eeprom.setByte(quint16(address), quint8(value));
    } else {
        const int address = readUInt8(request, 0);
        const int value = readUInt8(request, 1);
        if (address < 0 || value < 0)
            return 1;
        unit.eeprom.setByte(quint16(address), quint8(value));
    }
    return 0;
}

int OrvikCommand::resolveSensors(Mosfet& unit, const QByteArray& reply)
{
    // The sensor layout follows the structure of the settings image together with the variant, not
    // the edition stored in firmwareInfo. A reply that cannot be read as that layout gives 1.
    const bool expert = unit.eeprom.hasExpertEepromStructure();
    return readOrvikSensors(unit.variant, expert, reply, unit.sensorMap) ? 0 : 1;
}
