/*
 * Holds the rules for how a device's reply looks when it is late, refused, from another device or
 * damaged on the line. shape() turns a finished frame into timed chunks, and the other functions
 * supply the time-outs and payloads that go with such faults. Nothing here keeps state between
 * calls.
 */
#include "replyshaper.h"

#include "checksums.h"
#include "framecodec.h"

#include <QHash>

namespace ReplyShaper {

namespace {
constexpr qint64 nsPerMs = 1000000;
constexpr int defaultSplitGapMs = 10;
} // namespace

int longestTimeoutMs(Addressee addressee, quint8 letter)
{
    static const QHash<quint8, int> adapter{
        {'v', 100}, {'2', 120}, {'3', 120},  {'4', 120}, {'5', 180}, {'t', 120},
        {'6', 150}, {'c', 200}, {'F', 1500}, {'C', 600}, {'D', 600},
    };
    static const QHash<quint8, int> unit{
        {'V', 160},  {'G', 180},  {'Y', 150},  {'P', 200}, {'T', 150},  {'A', 280},
        {'C', 2000}, {'d', 1500}, {'D', 2000}, {'I', 300}, {'U', 100},  {'r', 450},
        {'w', 450},  {'c', 200},  {'F', 9000}, {'Q', 80},  {0xB0, 250},
    };
    // Any addressee but the adapter uses the unit's table, and a letter without an entry gets 2000
    // ms. The same letter can differ: 'F' gives 1500 for the adapter and 9000 for a unit.
    const QHash<quint8, int>& table = addressee == Addressee::Adapter ? adapter : unit;
    return table.value(letter, 2000);
}

bool expectsReply(quint8 letter)
{
    return letter != 'N' && letter != 'R';
}

QByteArray refusalPayload(quint8 letter, const QByteArray& requestPayload)
{
    switch (letter) {
    case 'T':
    case 't':
    case 'I':
    case 'U':
        return QByteArray(1, '\0');
    case 'D':
        if (requestPayload.size() > 2) {
            // Neither the XOR nor the CRC-8 of the block after a one- or two-byte index.
            const QList<quint8> taken{xorChecksum(requestPayload.mid(1)),
                                      xorChecksum(requestPayload.mid(2)),
                                      crc8(requestPayload.mid(1)), crc8(requestPayload.mid(2))};
            quint8 byte = 0;
            // The list holds four values at most, so the search ends at 4 or below.
            while (taken.contains(byte))
                ++byte;
            return QByteArray(1, char(byte));
        }
        break;
    default:
        break;
    }
    return QByteArrayLiteral("ER");
}

QByteArray otherSerial(const QByteArray& serial)
{
    if (serial.isEmpty())
        return QByteArrayLiteral("0");
    QByteArray other = serial;
    const char last = other.at(other.size() - 1);
    // A digit moves on by one with 9 wrapping to 0, so "A129" becomes "A120"; any other character
    // becomes 'Z', and a 'Z' becomes 'Y' below, so the result differs from the input.
    other[other.size() - 1] = last >= '0' && last <= '8' ? char(last + 1) : last == '9' ? '0' : 'Z';
    if (other == serial)
        other[other.size() - 1] = 'Y';
    return other;
}

// Needs a complete frame: the letter is taken from index 2, the payload from index 3 up to the
// last byte.
QList<SerialLine::Chunk> shape(const QByteArray& frame, FailureMode::Value mode, int splitGapMs)
{
    QByteArray bytes = frame;
    switch (mode) {
    case FailureMode::BadChecksum:
        // XOR with a non-zero constant changes the byte whatever its value was.
        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x5A);
        break;
    case FailureMode::WrongLetter:
        // The frame is built anew with the following letter, so 'V' is answered as 'W' with the
        // same payload.
        bytes = FrameCodec::reply(quint8(frame.at(2)) + 1, frame.mid(3, frame.size() - 4));
        break;
    case FailureMode::NoiseBeforeFrame:
        // A lone byte, a start byte with a length below 4, and a stray request start.
        bytes.prepend(QByteArray::fromHex("0013ac0255ab37"));
        break;
    case FailureMode::TrailingBytes:
        bytes.append(QByteArray::fromHex("ac0976"));
        break;
    case FailureMode::SplitReply: {
        const qint64 gapNs = qint64(splitGapMs >= 0 ? splitGapMs : defaultSplitGapMs) * nsPerMs;
        // A 12-byte frame leaves as pieces of 2, 3 and 7 bytes, the first cut falling just before
        // the letter. A negative splitGapMs selects the default of 10 ms.
        return {{0, bytes.left(2)}, {gapNs, bytes.mid(2, 3)}, {gapNs, bytes.mid(5)}};
    }
    default:
        break;
    }
    return {{0, bytes}};
}

} // namespace ReplyShaper
