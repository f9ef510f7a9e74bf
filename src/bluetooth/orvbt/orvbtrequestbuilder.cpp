/*
 * Turns a command or a piece of the firmware image into a packet ready for the queue. Two helpers
 * fix the common parts: one for frames that wait for a reply, one for raw bytes that wait only for
 * their write. The caller sets responseId afterwards, which decides what follows the packet.
 */
#include "orvbtrequestbuilder.h"

#include "devicemanager.h"

namespace {
constexpr qint16 pinTimeoutMs = 1500;
constexpr qint16 readTimeoutMs = 3000;
} // namespace

OrvBtCommandPacket OrvBtRequestBuilder::frame(quint8 command, const QByteArray& payload,
                                              qint16 timeoutMs)
{
    OrvBtCommandPacket packet;
    packet.kind = BleLinkPacketKind::Frame;
    packet.command.headerHigh = 6;
    packet.command.headerLow = 9;
    packet.command.command = command;
    packet.command.payload = payload;
    packet.command.characteristic = QStringLiteral("communication");
    packet.timeoutMs = timeoutMs;
    return packet;
}

OrvBtCommandPacket OrvBtRequestBuilder::raw(const QString& characteristic, const QByteArray& bytes)
{
    OrvBtCommandPacket packet;
    packet.kind = BleLinkPacketKind::Raw;
    packet.command.headerHigh = 6;
    packet.command.headerLow = 9;
    packet.command.characteristic = characteristic;
    packet.rawData = bytes;
    // With -1 no reply is awaited; the link reports the completed write instead, and that moves
    // the update on.
    packet.timeoutMs = -1;
    return packet;
}

OrvBtCommandPacket OrvBtRequestBuilder::pinPacket() const
{
    OrvBtBleDevice& record = deviceManager->orvBtBleDevice();
    record.pinAccepted = false;
    // The cut counts bytes, not characters: "12345678" goes out as "123456", and a shorter PIN is
    // sent unpadded.
    return frame(pinCommand, record.pin.toUtf8().left(6), pinTimeoutMs);
}

OrvBtCommandPacket OrvBtRequestBuilder::serialNumberPacket() const
{
    return frame(serialNumberCommand, QByteArray(), readTimeoutMs);
}

OrvBtCommandPacket OrvBtRequestBuilder::pcbDataPacket() const
{
    return frame(pcbDataCommand, QByteArray(), readTimeoutMs);
}

OrvBtCommandPacket OrvBtRequestBuilder::versionPacket() const
{
    return frame(versionCommand, QByteArray(), readTimeoutMs);
}

OrvBtCommandPacket OrvBtRequestBuilder::otaStartPacket() const
{
    // The count-and-fill constructor yields one byte even for 0x00; built from a C string, that
    // zero would end the text and leave an empty packet.
    return raw(QStringLiteral("ota_control"), QByteArray(1, char(otaStart)));
}

OrvBtCommandPacket OrvBtRequestBuilder::otaDataPacket(const QByteArray& chunk) const
{
    return raw(QStringLiteral("ota_data"), chunk);
}

OrvBtCommandPacket OrvBtRequestBuilder::otaEndPacket() const
{
    return raw(QStringLiteral("ota_control"), QByteArray(1, char(otaEnd)));
}

OrvBtCommandPacket OrvBtRequestBuilder::otaClosePacket() const
{
    return raw(QStringLiteral("ota_control"), QByteArray(1, char(otaClose)));
}
