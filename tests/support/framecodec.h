#pragma once

#include <QByteArray>
#include <QList>

// The peer's side of the one-wire frame: builds frames and cuts request frames out of a byte
// stream. Kept free of any transport so that the emulator and the tests share it.
struct Frame
{
    quint8 startByte = 0;
    quint8 letter = 0;
    QByteArray payload;
};

namespace FrameCodec {

constexpr quint8 requestStart = 0xAB;
constexpr quint8 replyStart = 0xAC;

QByteArray encode(quint8 startByte, quint8 letter, const QByteArray& payload);
inline QByteArray reply(quint8 letter, const QByteArray& payload)
{
    return encode(replyStart, letter, payload);
}

// Accumulates bytes and returns every complete, well-formed request frame; bytes that cannot
// start a frame and frames with a wrong checksum are skipped.
class RequestReader
{
public:
    QList<Frame> feed(const QByteArray& bytes);

private:
    QByteArray buffer;
};

} // namespace FrameCodec
