/*
 * Checks the replies to firmware transfer steps against what was sent and keeps the upload record
 * in step. The request letter picks the resolver; a verify reply can add block indices to the
 * pending list, and an acknowledged data block takes one off its front.
 */
#include "updatereplies.h"

#include "checksums.h"
#include "firmwareupload.h"
#include "onewirecommand.h"
#include "replyreaders.h"

int resolveVerifyReply(FirmwareUpload& record, const QByteArray& reply)
{
    const int count = record.blocks.size();
    if (reply.size() < count)
        return 1;
    const QByteArray expected = xorOfBlocks(record.blocks);
    // Bytes beyond the block count are ignored.
    if (reply.left(count) == expected)
        return 0;
    for (int i = 0; i < count; ++i) {
        // The list is not cleared first. With expected bytes 10 20 30, a reply of 10 21 31 appends
        // 1 and 2.
        if (reply.at(i) != expected.at(i))
            record.pendingBlocks.append(quint16(i));
    }
    return 2;
}

int resolveDataBlockReply(FirmwareUpload& record, const OneWireCommand& command,
                          BlockAcknowledgement acknowledgement)
{
    const QByteArray& reply = command.reply.payload;
    if (reply.isEmpty())
        return 1;
    const QByteArray& sent = command.request.payload;
    const quint8 expected = acknowledgement == BlockAcknowledgement::XorAfterOneByteIndex
                                ? xorChecksum(sent.mid(1))
                                : crc8(sent.mid(2));
    if (quint8(reply.at(0)) != expected)
        return 1;
    record.dropFirstPending();
    // -1 means not measured yet, so later blocks keep the first time.
    if (record.msPerBlock == -1)
        record.msPerBlock = command.measuredMs;
    return 0;
}

int resolveTransferReply(FirmwareUpload& record, const OneWireCommand& command,
                         const UpdateReplies& rules)
{
    const QByteArray& reply = command.reply.payload;
    switch (command.request.letter) {
    case 'C':
        return rules.verifiesAndErases ? resolveVerifyReply(record, reply) : 1;
    case 'D':
        return resolveDataBlockReply(record, command, rules.acknowledgement);
    case 'F':
        return rules.verifiesAndErases && isOkReply(reply) ? 0 : 1;
    case 'N':
        return 0;
    default:
        return 1;
    }
}
