#include "linkbound.h"

#include "emulator.h"
#include "onewiretypes.h"
#include "serialportmanager.h"

namespace {

// The reply to the request at index: the frame logged right after it, when that is a reply.
const FrameLogEntry* replyTo(const QList<FrameLogEntry>& log, int index)
{
    if (index + 1 < log.size() && log.at(index + 1).direction == FrameLogEntry::Reply)
        return &log.at(index + 1);
    return nullptr;
}

// The requests matched to the commands from the log's start; the frames first..last counted,
// and the wait before the frame first only when waitBeforeFirst. A unit command without a
// pre-send delay waits until the gap after the latest unit reply has passed, whatever went on
// the line in between: before the range by the log's clock, within it by the bound's own.
LinkBound matched(const QList<FrameLogEntry>& log, const QList<OneWireCommand>& commands,
                  int first, int last, bool waitBeforeFirst)
{
    LinkBound bound;
    qint64 unitReplyEndNs = -1; // the latest unit reply before the range
    for (int i = 0; i < first && i < log.size(); ++i)
        if (log.at(i).direction == FrameLogEntry::Reply && log.at(i).addressee == Addressee::Unit)
            unitReplyEndNs = log.at(i).endNs;
    double sinceUnitReplyMs = -1; // the bound's time since the latest unit reply; -1: none
    int next = 0;
    for (const OneWireCommand& command : commands) {
        if (!command.request.valid)
            continue;
        const int writes = command.retries.current - command.retries.start + 1;
        for (int write = 0; write < writes; ++write) {
            while (next < log.size() && log.at(next).direction != FrameLogEntry::Request)
                ++next;
            if (next >= log.size() || next > last)
                return bound;
            const FrameLogEntry& request = log.at(next);
            if (request.frame.letter != command.request.letter)
                break; // not written (the port had gone): nothing of it on the line
            const bool unitCommand = command.target != OneWireTarget::Cordex;
            const FrameLogEntry* reply = replyTo(log, next);
            if (next < first) {
                ++next;
                continue;
            }
            if (sinceUnitReplyMs < 0 && unitReplyEndNs >= 0)
                sinceUnitReplyMs = (request.startNs - unitReplyEndNs) / 1e6;
            unitReplyEndNs = -1;

            double waitMs = 0;
            if (write == 0 && command.preDelayMs > 0)
                waitMs = command.preDelayMs;
            else if (command.preDelayMs == -1 && unitCommand && sinceUnitReplyMs >= 0)
                waitMs = qMax(0.0, LinkBound::gapAfterUnitReplyMs - sinceUnitReplyMs);
            if (next == first && !waitBeforeFirst)
                waitMs = 0;
            double spentMs = waitMs + request.bytes.size() * LinkBound::msPerByte;
            bound.delayMs += waitMs;
            ++bound.requests;
            bound.bytes += request.bytes.size();
            bound.wireMs += request.bytes.size() * LinkBound::msPerByte;
            if (reply && next + 1 <= last) {
                ++bound.replies;
                bound.bytes += reply->bytes.size();
                bound.wireMs += reply->bytes.size() * LinkBound::msPerByte;
                bound.replyMs += qMax(0, reply->replyTimeMs);
                spentMs += reply->bytes.size() * LinkBound::msPerByte + qMax(0, reply->replyTimeMs);
            } else if (!reply && command.timeoutMs > 0) {
                bound.timeoutMs += command.timeoutMs;
                spentMs += command.timeoutMs;
            }
            if (reply && unitCommand)
                sinceUnitReplyMs = 0;
            else if (sinceUnitReplyMs >= 0)
                sinceUnitReplyMs += spentMs;
            ++next;
        }
    }
    return bound;
}

} // namespace

LinkBound LinkBound::of(const QList<FrameLogEntry>& log, const QList<OneWireCommand>& commands)
{
    return matched(log, commands, 0, log.size() - 1, true);
}

LinkBound LinkBound::of(const QList<FrameLogEntry>& log, const QList<OneWireCommand>& commands,
                        int first, int last)
{
    return matched(log, commands, first, last, false);
}

LinkRecord::LinkRecord(Emulator& emulator, SerialPortManager* port) : emulator(emulator)
{
    qRegisterMetaType<OneWireCommand>("OneWireCommand");
    // The port lives on a thread of its own: the commands come over in the order it handed
    // them back.
    connection =
        QObject::connect(port, &SerialPortManager::oneWireCommandReceived, &emulator,
                         [this](const OneWireCommand& command) { commands.append(command); });
    mark();
}

LinkRecord::~LinkRecord()
{
    QObject::disconnect(connection);
}

void LinkRecord::mark()
{
    frameMark = emulator.log().entries().size();
    commandMark = commands.size();
}

QList<FrameLogEntry> LinkRecord::frames() const
{
    return emulator.log().entries().mid(frameMark);
}

LinkBound LinkRecord::bound(qint64 untilNs) const
{
    QList<FrameLogEntry> log = frames();
    while (!log.isEmpty() && log.last().endNs > untilNs)
        log.removeLast();
    return LinkBound::of(log, commands.mid(commandMark));
}

LinkBound LinkRecord::bound(int first, int last) const
{
    return LinkBound::of(frames(), commands.mid(commandMark), first, last);
}
