/*
 * Builds frames and recovers them from a byte stream that may arrive in arbitrary pieces. The
 * reader keeps an unfinished frame in its buffer between calls to feed.
 */
#include "framecodec.h"

namespace FrameCodec {

QByteArray encode(quint8 startByte, quint8 letter, const QByteArray& payload)
{
    QByteArray frame;
    frame.append(char(startByte));
    // The length counts the whole frame, so an empty payload gives 4; one byte limits the payload
    // to 251.
    frame.append(char(quint8(payload.size() + frameOverhead)));
    frame.append(char(letter));
    frame.append(payload);
    quint8 sum = 0;
    for (char byte : frame)
        sum ^= quint8(byte);
    frame.append(char(sum));
    return frame;
}

QList<Frame> FrameReader::feed(const QByteArray& bytes)
{
    buffer.append(bytes);
    QList<Frame> frames;
    while (!buffer.isEmpty()) {
        if (quint8(buffer.at(0)) != startByte) {
            buffer.remove(0, 1);
            continue;
        }
        if (buffer.size() < 2)
            break;
        const int length = quint8(buffer.at(1));
        if (length < frameOverhead) {
            buffer.remove(0, 2);
            continue;
        }
        // The rest is still to come; the bytes stay buffered for the next call.
        if (buffer.size() < length)
            break;
        const QByteArray raw = buffer.left(length);
        buffer.remove(0, length);
        quint8 sum = 0;
        for (int i = 0; i < length - 1; ++i)
            sum ^= quint8(raw.at(i));
        // The claimed length is already removed, so the search resumes behind the bad frame, not
        // inside it.
        if (sum != quint8(raw.at(length - 1)))
            continue;
        frames.append({startByte, quint8(raw.at(2)), raw.mid(3, length - frameOverhead)});
    }
    return frames;
}

} // namespace FrameCodec
