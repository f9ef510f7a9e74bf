/*
 * Builds the packets that the Wavlet's queue sends, each carrying what to transmit together with
 * how its reply is read, how long it is awaited and what follows. The framed commands all go
 * through frame(), while readPacket() makes a packet without a frame. The PIN and chunk packets
 * also draw on the adapter's record, so they have to be built when they are due. The chunk packet
 * stays the same until the response parser takes the echoed chunk off the pending list.
 */
#include "wavletrequestbuilder.h"

#include "devicemanager.h"
#include "wavletqueuemanager.h"

namespace {
// The default timeout event 0 is Continue; an identity packet that stays unanswered leads to
// Disconnected instead.
constexpr int identityTimeoutEvent = int(WavletEventType::Disconnected);
} // namespace

// Left at their defaults, the last arguments give a reply that leads to Next, a timeout that leads
// to Continue, and the "communication" characteristic. The timeout is a qint16, so no wait above
// 32767 ms fits.
WavletCommandPacket WavletRequestBuilder::frame(quint8 command, const QByteArray& payload,
                                                BleLinkReplyFormat format, qint16 timeoutMs,
                                                int responseId, int timeoutEvent, bool onData)
{
    WavletCommandPacket packet;
    packet.kind = BleLinkPacketKind::Frame;
    packet.command.headerHigh = 6;
    packet.command.headerLow = 7;
    packet.command.command = command;
    packet.command.payload = payload;
    packet.command.characteristic =
        onData ? QStringLiteral("data") : QStringLiteral("communication");
    packet.command.leadingZero = onData;
    packet.replyFormat = format;
    packet.timeoutMs = timeoutMs;
    packet.responseId = responseId;
    packet.timeoutEvent = timeoutEvent;
    return packet;
}

WavletCommandPacket WavletRequestBuilder::readPacket(const QString& operation, int responseId,
                                                     int timeoutEvent)
{
    WavletCommandPacket packet;
    packet.kind = BleLinkPacketKind::ReadCharacteristic;
    packet.operation = operation;
    packet.timeoutMs = 1500;
    packet.responseId = responseId;
    packet.timeoutEvent = timeoutEvent;
    return packet;
}

WavletCommandPacket WavletRequestBuilder::pinPacket() const
{
    WavletBleDevice& record = deviceManager->wavletBleDevice();
    // A reply of another packet, or of an earlier connection, must not pass for this one's.
    record.pinAccepted = false;
    return frame(pinCommand, record.pin.toUtf8().left(6), BleLinkReplyFormat::InfoReply, 1500,
                 int(WavletResponseId::PinReply));
}

WavletCommandPacket WavletRequestBuilder::serialNumberPacket() const
{
    return frame(serialNumberCommand, QByteArray(), BleLinkReplyFormat::InfoReply, 3000, 0,
                 identityTimeoutEvent);
}

WavletCommandPacket WavletRequestBuilder::pcbDataPacket() const
{
    return frame(pcbDataCommand, QByteArray(), BleLinkReplyFormat::InfoReply, 3000, 0,
                 identityTimeoutEvent);
}

WavletCommandPacket WavletRequestBuilder::fillPatternPacket() const
{
    // The IdentityComplete id closes the identity stage, so this packet belongs after the serial
    // number and PCB data packets.
    return frame(fillPatternCommand, QByteArray(16, char(0xFF)), BleLinkReplyFormat::UpdateReply,
                 3000, int(WavletResponseId::IdentityComplete), identityTimeoutEvent, true);
}

WavletCommandPacket WavletRequestBuilder::enterBootloaderPacket() const
{
    // The command restarts the adapter, so the sign that it worked is the dropped link, which the
    // queue manager bounds with its own timer, and not a reply.
    return frame(enterBootloaderCommand, QByteArray(), BleLinkReplyFormat::Ignored, -1);
}

WavletCommandPacket WavletRequestBuilder::beginTransferPacket() const
{
    // Shares ChunkReply with the chunks, so the answer to 'c' leads to the same step as a chunk's
    // echo. The parser takes no chunk off the pending list for it.
    return frame(beginTransferCommand, QByteArray(), BleLinkReplyFormat::UpdateReply, 3000,
                 int(WavletResponseId::ChunkReply));
}

WavletCommandPacket WavletRequestBuilder::finishTransferPacket() const
{
    return frame(finishTransferCommand, QByteArray(), BleLinkReplyFormat::UpdateReply, -1,
                 int(WavletResponseId::FinalizeReply));
}

WavletCommandPacket WavletRequestBuilder::etuInfoPacket() const
{
    return frame(etuInfoCommand, QByteArray(), BleLinkReplyFormat::InfoReply, 5000,
                 int(WavletResponseId::EtuInfoReply));
}

WavletCommandPacket WavletRequestBuilder::optionBytePacket(quint8 value) const
{
    // Count and fill value keep a zero as a real one-byte payload.
    return frame(optionByteCommand, QByteArray(1, char(value)), BleLinkReplyFormat::InfoReply,
                 1500);
}

WavletCommandPacket WavletRequestBuilder::eepromPreReadPacket() const
{
    return frame(eepromPreReadCommand, QByteArray(), BleLinkReplyFormat::InfoReply, 10000);
}

WavletCommandPacket WavletRequestBuilder::eepromReadPacket(quint16 offset, quint16 length) const
{
    // Offset and length go high byte first: a length of 328 (0x0148) is sent as 01 48.
    QByteArray payload;
    payload.append(char(offset >> 8)).append(char(offset & 0xFF));
    payload.append(char(length >> 8)).append(char(length & 0xFF));
    return frame(eepromReadCommand, payload, BleLinkReplyFormat::InfoReply, 10000);
}

WavletCommandPacket WavletRequestBuilder::chunkPacket() const
{
    const WavletFirmwareUpload& upload = deviceManager->wavletBleDevice().upload;
    // The second test keeps at() below within range should a pending index not fit the chunk list.
    if (upload.pendingChunks.isEmpty() || upload.pendingChunks.first() >= upload.chunks.size()) {
        WavletCommandPacket none;
        none.valid = false;
        return none;
    }
    // The index is read but not removed, so a refused echo makes the next call build the same
    // chunk again. Index 300 goes out as 01 2C, and the parser rebuilds it from those two bytes.
    const quint16 index = upload.pendingChunks.first();
    QByteArray payload;
    payload.append(char(index >> 8)).append(char(index & 0xFF));
    payload.append(upload.chunks.at(index));
    return frame(chunkCommand, payload, BleLinkReplyFormat::UpdateReply, 3000,
                 int(WavletResponseId::ChunkReply), 0, true);
}
