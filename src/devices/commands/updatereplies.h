#pragma once

#include <QByteArray>

struct FirmwareUpload;
struct OneWireCommand;

// Resolvers of the firmware-update replies that the adapter and the unit families share.

// A verify reply: one XOR byte per block of the record. Shorter than the block count: 1.
// All equal: 0. Otherwise every mismatching index is appended to the pending indices in
// ascending order: 2.
int resolveVerifyReply(FirmwareUpload& record, const QByteArray& reply);

// How a data block is acknowledged: the XOR of the block after a one-byte index, or the
// CRC-8 of the block after a two-byte index.
enum class BlockAcknowledgement { XorAfterOneByteIndex, Crc8AfterTwoByteIndex };

// A data-block reply: when its first byte is the block's check value, the first pending
// index is dropped and the first acknowledged block sets the milliseconds per block: 0.
// Otherwise (an empty reply included) 1 and nothing changes.
int resolveDataBlockReply(FirmwareUpload& record, const OneWireCommand& command,
                          BlockAcknowledgement acknowledgement);

// How a device answers the firmware-update commands.
struct UpdateReplies
{
    BlockAcknowledgement acknowledgement;
    // Whether verify ('C') and erase ('F') are answered; a device that is never verified or
    // erased gives 1 for both.
    bool verifiesAndErases;
};

// The replies to the transfer steps of an update: 'C' verify and 'D' data block as above, 'F'
// erase (exactly "OK": 0, else 1) and 'N' finish (0, nothing read). Any other letter: 1.
int resolveTransferReply(FirmwareUpload& record, const OneWireCommand& command,
                         const UpdateReplies& rules);
