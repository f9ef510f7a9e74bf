#pragma once

#include "framelog.h"
#include "onewirecommand.h"

#include <QList>

// The shortest time the protocol allows for an exchange of frames: for every request on the
// line, the wait it mandates before it (the command's pre-send delay on its first write, or
// the gap after a unit's reply before the next unit command), the request's bytes at
// 57600 baud, then the device's working time and the reply's bytes, or the full time-out of a
// write that got no reply. The frames, their bytes and the reply times come from the
// emulator's log; the pre-send delays, targets and time-outs from the commands the station
// handed back, matched to the requests in order.
struct LinkBound
{
    static constexpr double msPerByte = 10.0 * 1000.0 / 57600.0;
    static constexpr int gapAfterUnitReplyMs = 24;

    // The requests of the log that belong to the commands, in order; requests of commands not
    // in the list are left out.
    static LinkBound of(const QList<FrameLogEntry>& log, const QList<OneWireCommand>& commands);

    double totalMs() const { return delayMs + wireMs + replyMs + timeoutMs; }

    int requests = 0;
    int replies = 0;
    int bytes = 0;
    double delayMs = 0;   // pre-send delays and gaps
    double wireMs = 0;    // the bytes on the line, both ways
    double replyMs = 0;   // the devices' working time
    double timeoutMs = 0; // writes that got no reply
};
