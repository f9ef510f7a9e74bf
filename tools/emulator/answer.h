#pragma once

#include <QByteArray>

// Who takes a request frame: the adapter itself, the unit behind it, or nobody (no unit on a
// powered line, an adapter that is restarting, a letter that nothing answers).
enum class Addressee {
    Nobody,
    Adapter,
    Unit,
};

// A device's answer to one request: whether it replies, the reply payload, and the time it
// takes before the first byte of the reply goes out (its own working time, not the wire's).
struct Answer
{
    static Answer silent() { return {}; }
    static Answer with(const QByteArray& payload, int replyTimeMs)
    {
        return {true, payload, replyTimeMs};
    }

    bool replies = false;
    QByteArray payload;
    int replyTimeMs = 0;
};

// The power on the adapter's one-wire line as the unit sees it.
struct LinePower
{
    bool on = false;
    qint64 sinceNs = 0;       // when it was last switched on
    quint8 modeAtPowerOn = 2; // the adapter's mode byte at that moment
};
