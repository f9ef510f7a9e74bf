#pragma once

#include <QByteArray>
#include <QList>

// The peer's side of the one-wire frame: builds frames and cuts frames out of a byte stream.
// Kept free of any transport so that the emulator and the tests share it.
struct Frame
{
    quint8 startByte = 0;
    quint8 letter = 0;
    QByteArray payload;
};

namespace FrameCodec {

constexpr quint8 requestStart = 0xAB;
constexpr quint8 replyStart = 0xAC;
// Length byte, letter and checksum around the payload, with the start byte.
constexpr int frameOverhead = 4;

QByteArray encode(quint8 startByte, quint8 letter, const QByteArray& payload);
inline QByteArray reply(quint8 letter, const QByteArray& payload)
{
    return encode(replyStart, letter, payload);
}
inline QByteArray request(quint8 letter, const QByteArray& payload = {})
{
    return encode(requestStart, letter, payload);
}

// Accumulates bytes and returns every complete, well-formed frame with the given start byte;
// bytes that cannot start a frame, lengths below 4 and frames with a wrong checksum are skipped.
class FrameReader
{
public:
    explicit FrameReader(quint8 startByte) : startByte(startByte) {}

    QList<Frame> feed(const QByteArray& bytes);
    void clear() { buffer.clear(); }

private:
    quint8 startByte;
    QByteArray buffer;
};

// Cuts the station's request frames (start byte 0xAB) out of a byte stream.
class RequestReader : public FrameReader
{
public:
    RequestReader() : FrameReader(requestStart) {}
};

// Cuts reply frames (start byte 0xAC) out of a byte stream.
class ReplyReader : public FrameReader
{
public:
    ReplyReader() : FrameReader(replyStart) {}
};

} // namespace FrameCodec
