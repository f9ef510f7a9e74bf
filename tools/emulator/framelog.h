#pragma once

#include "answer.h"
#include "faultplan.h"
#include "framecodec.h"

#include <QList>

// One frame on the line, as the emulator saw or sent it.
struct FrameLogEntry
{
    enum Direction {
        Request, // from the station
        Reply,   // to the station
    };

    double startMs() const { return startNs / 1e6; }
    double endMs() const { return endNs / 1e6; }

    Direction direction = Request;
    // A request: when its bytes were read, and when its last byte had arrived on the line.
    // A reply: when its first byte went on the line, and when its last byte was written.
    qint64 startNs = 0;
    qint64 endNs = 0;
    Frame frame;      // the request as read, or the reply as the device meant it
    QByteArray bytes; // the exact bytes on the line (a reply with its injected fault)
    Addressee addressee = Addressee::Nobody; // who took the request, or who replied
    // A reply: milliseconds from the request's arrival to the reply's first byte, the device's
    // working time (with a late reply's delay), without the time on the line.
    int replyTimeMs = -1;
    FailureMode::Value fault = FailureMode::None;
};

// The time-stamped frames of a run, in the order they ended on the line.
class FrameLog
{
public:
    void append(const FrameLogEntry& entry) { list.append(entry); }
    void clear() { list.clear(); }
    const QList<FrameLogEntry>& entries() const { return list; }

    // Requests (replies) with this letter, or all of them for letter 0.
    QList<FrameLogEntry> requests(quint8 letter = 0) const;
    QList<FrameLogEntry> replies(quint8 letter = 0) const;
    int requestCount(quint8 letter) const { return requests(letter).size(); }
    // The letters of all requests, in arrival order.
    QByteArray requestLetters() const;
    // For every request with this letter: milliseconds of idle line before it, from the end of
    // the frame logged just before it (reply or request) to its start.
    QList<double> gapsBeforeMs(quint8 letter) const;

private:
    QList<FrameLogEntry> select(FrameLogEntry::Direction direction, quint8 letter) const;

    QList<FrameLogEntry> list;
};
