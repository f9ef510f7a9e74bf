/*
 * Builds request frames and finds their replies in a receive buffer by header, length byte and
 * CRC-8. Fragments gathered by appendBleFragment() form the kind of buffer that extractBleFrame()
 * trims.
 */
#include "bleframe.h"

#include "checksums.h"

namespace {

quint8 swappedHeader(const BleCommand& command)
{
    // With nibbles 6 and 0 the request starts with 0x60 and its reply with 0x06.
    return quint8(((command.headerLow & 0x0F) << 4) | (command.headerHigh & 0x0F));
}

} // namespace

QByteArray buildBleFrame(const BleCommand& command)
{
    if (command.payload.size() > bleFrameMaxPayload)
        return QByteArray();
    QByteArray frame;
    if (command.leadingZero)
        frame.append(char(0x00));
    frame.append(char(quint8(command.headerHigh * 16 + command.headerLow)));
    // A 2-byte payload gives length 6; a leading zero is not counted, though the checksum covers
    // it.
    frame.append(char(quint8(command.payload.size() + 4)));
    frame.append(char(command.command));
    frame.append(command.payload);
    frame.append(char(crc8(frame)));
    return frame;
}

bool extractBleFrame(QByteArray& buffer, const BleCommand& command)
{
    const char header = char(swappedHeader(command));
    for (;;) {
        int start = 0;
        while (start < buffer.size() && buffer.at(start) != header)
            ++start;
        buffer.remove(0, start);
        if (buffer.size() < 3)
            return false;
        const int length = quint8(buffer.at(1));
        // A complete frame has at least 4 bytes, so this header match is false and the search goes
        // on.
        if (length <= 3) {
            buffer.remove(0, 2);
            continue;
        }
        // The rest may still arrive, so the partial frame stays in the buffer.
        if (length > buffer.size())
            return false;
        if (quint8(buffer.at(length - 1)) == crc8(buffer.left(length - 1)))
            return true;
        buffer.remove(0, length);
    }
}

bool appendBleFragment(QByteArray& buffer, const QByteArray& notification)
{
    if (notification.isEmpty())
        return false;
    buffer.append(notification.mid(1));
    return (quint8(notification.at(0)) & 0x80) == 0;
}
