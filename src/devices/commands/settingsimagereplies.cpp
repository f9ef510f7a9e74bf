/*
 * Applies the replies of units with a settings image to that image. A block read stores the bytes
 * of the reply, while an acknowledged write stores what the request carried, since "OK" brings no
 * data back. Each function checks the reply before it touches the image, so a refused or malformed
 * reply leaves the stored bytes as they were. The results are 0 for accepted, 1 for unusable and 2
 * for a refusal.
 */
#include "settingsimagereplies.h"

#include "checksums.h"
#include "eeprom.h"
#include "onewirecommand.h"
#include "replyreaders.h"

namespace {

constexpr quint16 expertTroubleCodes = 52;
constexpr quint16 olderTroubleCodes = 70;
constexpr int troubleCodeCount = 5;

} // namespace

QByteArray bigEndianAddress(int address)
{
    QByteArray bytes;
    bytes.append(char((address >> 8) & 0xFF));
    bytes.append(char(address & 0xFF));
    return bytes;
}

const QList<ImageBlock>& expertImageBlocks()
{
    // The starts must stay distinct, because storeExpertBlockReply finds a block by its start
    // alone and stops at the first match.
    static const QList<ImageBlock> blocks{
        {0, 20},   {20, 20},  {40, 20},  {60, 20},  {128, 20}, {148, 20}, {168, 20},
        {190, 20}, {210, 20}, {230, 20}, {250, 20}, {270, 20}, {290, 20}, {310, 18},
    };
    return blocks;
}

int acknowledgementResult(const QByteArray& reply)
{
    if (isOkReply(reply))
        return 0;
    // Two bytes such as "ER" give 2, while an empty reply or one of three bytes gives 1.
    return reply.size() == 2 ? 2 : 1;
}

int storeExpertBlockReply(Eeprom& image, const QByteArray& request, const QByteArray& reply)
{
    // A request too short to hold an address gives a negative number, which equals no block start,
    // so the reply is passed over with 0.
    const int address = readUInt16BE(request, 0);
    for (const ImageBlock& block : expertImageBlocks()) {
        if (block.address != address)
            continue;
        if (reply.size() != block.length)
            return 1;
        image.writeBytes(block.address, reply);
        return 0;
    }
    return 0;
}

int resolveByteWriteReply(Eeprom& image, const QByteArray& request, const QByteArray& reply,
                          bool twoByteAddress)
{
    const int result = acknowledgementResult(reply);
    if (result != 0)
        return result;
    const int address = twoByteAddress ? readUInt16BE(request, 0) : readUInt8(request, 0);
    const int value = readUInt8(request, twoByteAddress ? 2 : 1);
    // A request that is too short shows up as a negative number. It must be caught before the
    // casts below, which would turn -1 into address 65535 or value 255.
    if (address < 0 || value < 0)
        return 1;
    image.setByte(quint16(address), quint8(value));
    return 0;
}

int resolveStartReply(const QByteArray& reply)
{
    // The size is tested first, so an empty reply never reaches at(0).
    return reply.size() == 1 && reply.at(0) == 1 ? 0 : 1;
}

namespace {

int resolveRegionalLockReply(Eeprom& image, const QByteArray& request, const QByteArray& reply)
{
    const int result = acknowledgementResult(reply);
    if (result != 0)
        return result;
    const int value = readUInt8(request, 0);
    if (value < 0)
        return 1;
    image.setRegionalLockByte(quint8(value));
    return 0;
}

int resolveClearDtcReply(Eeprom& image, const QByteArray& reply)
{
    const int result = acknowledgementResult(reply);
    if (result != 0)
        return result;
    // The structure is taken from the image when the reply arrives. The bytes cleared are 52 to 56
    // with the expert structure and 70 to 74 with the older one.
    const quint16 first = image.hasExpertEepromStructure() ? expertTroubleCodes : olderTroubleCodes;
    for (int i = 0; i < troubleCodeCount; ++i)
        image.setByte(quint16(first + i), 0);
    return 0;
}

} // namespace

int resolveSettingsReply(Eeprom& image, const OneWireCommand& command)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case '6':
        return resolveRegionalLockReply(image, command.request.payload, reply);
    case 'C':
        return resolveClearDtcReply(image, reply);
    case 'D':
    case 'd':
        return acknowledgementResult(reply);
    default:
        return 1;
    }
}
