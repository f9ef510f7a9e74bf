#include "replyframescan.h"

#include "checksums.h"

bool scanReplyFrame(QByteArray& buffer, OneWirePacket& reply)
{
    while (!buffer.isEmpty()) {
        if (quint8(buffer.at(0)) != reply.startByte) {
            buffer.remove(0, 1);
            continue;
        }
        if (buffer.size() < 3)
            return false;
        const int length = quint8(buffer.at(1));
        if (length < 4) {
            buffer.remove(0, 2);
            continue;
        }
        if (buffer.size() < length)
            return false;
        if (quint8(buffer.at(2)) != reply.letter
            || quint8(buffer.at(length - 1)) != xorChecksum(buffer.left(length - 1))) {
            buffer.remove(0, length);
            continue;
        }
        reply.payload.append(buffer.mid(3, length - 4));
        reply.valid = true;
        buffer.clear();
        return true;
    }
    return false;
}

int bytesUntilFrameCanEnd(const QByteArray& buffer, quint8 startByte)
{
    // The shortest frame: start byte, length, letter and checksum.
    constexpr int shortestFrame = 4;
    if (buffer.isEmpty() || quint8(buffer.at(0)) != startByte)
        return qMax(1, shortestFrame - buffer.size());
    if (buffer.size() < 2)
        return shortestFrame - buffer.size();
    const int length = quint8(buffer.at(1));
    // A length below the shortest frame is dropped with its start byte: a frame behind it can
    // end no sooner than a shortest frame after them.
    const int end = length < shortestFrame ? 2 + shortestFrame : length;
    return qMax(1, end - buffer.size());
}
