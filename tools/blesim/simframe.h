#pragma once

#include <QByteArray>
#include <QString>

// The frames as the simulated peripherals' firmware reads and writes them, with its own
// checksum code: header, length (the whole frame), command, payload, CRC-8 (polynomial 0x07,
// initial 0, no reflection) over every byte before it.
quint8 simCrc8(const QByteArray& bytes);

struct SimRequest
{
    quint8 header = 0;
    quint8 command = 0;
    QByteArray payload;
};

// Reads one request frame that fills `bytes` exactly (after an optional 0x00 when
// leadingZero is allowed). On a malformed frame `error` says why and the result is invalid.
bool parseSimRequest(const QByteArray& bytes, SimRequest& request, QString& error,
                     bool leadingZero = false);

// A reply frame: the request's header with its nibbles swapped, length, command echo,
// payload, CRC-8.
QByteArray buildSimReply(quint8 requestHeader, quint8 command, const QByteArray& payload);
