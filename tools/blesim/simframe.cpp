/*
 * Checks and unpacks request frames and builds the replies, with one CRC-8 routine serving both
 * directions. A request passes the length and header checks before its checksum is computed, and
 * its fields are filled in once every check has passed.
 */
#include "simframe.h"

quint8 simCrc8(const QByteArray& bytes)
{
    quint8 crc = 0;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // The single byte 0x01 shifts seven times to 0x80; the eighth step drops that bit and
        // leaves 0x07.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80) ? quint8((crc << 1) ^ 0x07) : quint8(crc << 1);
    }
    return crc;
}

bool parseSimRequest(const QByteArray& bytes, SimRequest& request, QString& error,
                     bool leadingZero)
{
    QByteArray frame = bytes;
    if (leadingZero && !frame.isEmpty() && frame.at(0) == '\0')
        frame.remove(0, 1);
    if (frame.size() < 4) {
        error = QStringLiteral("frame of %1 bytes is too short").arg(frame.size());
        return false;
    }
    if ((quint8(frame.at(0)) >> 4) != 6) {
        error = QStringLiteral("header 0x%1 is no request header")
                    .arg(quint8(frame.at(0)), 2, 16, QLatin1Char('0'));
        return false;
    }
    if (quint8(frame.at(1)) != frame.size()) {
        error = QStringLiteral("length byte %1 for a frame of %2 bytes")
                    .arg(quint8(frame.at(1)))
                    .arg(frame.size());
        return false;
    }
    if (quint8(frame.back()) != simCrc8(frame.left(frame.size() - 1))) {
        error = QStringLiteral("bad checksum");
        return false;
    }
    request.header = quint8(frame.at(0));
    request.command = quint8(frame.at(2));
    // Header, length, command and CRC take four bytes, so a frame of 6 leaves a payload of 2.
    request.payload = frame.mid(3, frame.size() - 4);
    return true;
}

QByteArray buildSimReply(quint8 requestHeader, quint8 command, const QByteArray& payload)
{
    QByteArray reply;
    // Request header 0x61 is answered with 0x16.
    reply.append(char(quint8((requestHeader << 4) | (requestHeader >> 4))));
    reply.append(char(quint8(payload.size() + 4)));
    reply.append(char(command));
    reply.append(payload);
    reply.append(char(simCrc8(reply)));
    return reply;
}
