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
