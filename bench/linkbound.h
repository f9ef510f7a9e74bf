#pragma once

#include "framelog.h"
#include "onewirecommand.h"

#include <QList>
#include <QObject>

#include <limits>

class Emulator;
class SerialPortManager;

// The shortest time the protocol allows for an exchange of frames: for every request on the
// line, the wait it mandates before it (the command's pre-send delay on its first write, or
// what is left of the gap after the latest unit reply before a unit command), the request's
// bytes at 57600 baud, then the device's working time and the reply's bytes, or the full
// time-out of a write that got no reply. The frames, their bytes and the reply times come from the
// emulator's log; the pre-send delays, targets and time-outs from the commands the station
// handed back, matched to the requests in order.
struct LinkBound
{
    static constexpr double msPerByte = 10.0 * 1000.0 / 57600.0;
    static constexpr int gapAfterUnitReplyMs = 24;

    // The requests of the log that belong to the commands, in order; requests of commands not
    // in the list are left out.
    static LinkBound of(const QList<FrameLogEntry>& log, const QList<OneWireCommand>& commands);
    // The same matching, but only the frames first..last of the log are counted, from the
    // first one's start: the wait before the frame first lies outside the range.
    static LinkBound of(const QList<FrameLogEntry>& log, const QList<OneWireCommand>& commands,
                        int first, int last);

    double totalMs() const { return delayMs + wireMs + replyMs + timeoutMs; }
    int frames() const { return requests + replies; }

    int requests = 0;
    int replies = 0;
    int bytes = 0;
    double delayMs = 0;   // pre-send delays and gaps
    double wireMs = 0;    // the bytes on the line, both ways
    double replyMs = 0;   // the devices' working time
    double timeoutMs = 0; // writes that got no reply
};

// What a timed part of a run put on the line, for its LinkBound: from mark() on, the frames
// the emulator logs and every command the serial port manager hands back (with its pre-send
// delay, target, time-out and writes), in order.
class LinkRecord
{
public:
    LinkRecord(Emulator& emulator, SerialPortManager* port);
    ~LinkRecord();
    LinkRecord(const LinkRecord&) = delete;
    LinkRecord& operator=(const LinkRecord&) = delete;

    // The record starts with the next frame and the next command handed back.
    void mark();
    // The frames logged since the mark.
    QList<FrameLogEntry> frames() const;
    // The bound of the frames since the mark that had ended by untilNs (the emulator's clock).
    LinkBound bound(qint64 untilNs = std::numeric_limits<qint64>::max()) const;
    // The bound of the frames first..last since the mark (indexes into frames()).
    LinkBound bound(int first, int last) const;

private:
    Emulator& emulator;
    QList<OneWireCommand> commands;
    int frameMark = 0;
    int commandMark = 0;
    QMetaObject::Connection connection;
};
