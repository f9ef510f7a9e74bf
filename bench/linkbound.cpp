#include "linkbound.h"

#include "onewiretypes.h"

namespace {

// The reply to the request at index: the frame logged right after it, when that is a reply.
const FrameLogEntry* replyTo(const QList<FrameLogEntry>& log, int index)
{
    if (index + 1 < log.size() && log.at(index + 1).direction == FrameLogEntry::Reply)
        return &log.at(index + 1);
    return nullptr;
}

} // namespace

LinkBound LinkBound::of(const QList<FrameLogEntry>& log, const QList<OneWireCommand>& commands)
{
    LinkBound bound;
    bool unitReplied = false;
    int next = 0;
    for (const OneWireCommand& command : commands) {
        if (!command.request.valid)
            continue;
        const int writes = command.retries.current - command.retries.start + 1;
        for (int write = 0; write < writes; ++write) {
            while (next < log.size() && log.at(next).direction != FrameLogEntry::Request)
                ++next;
            if (next >= log.size())
                return bound;
            const FrameLogEntry& request = log.at(next);
            if (request.frame.letter != command.request.letter)
                break; // not written (the port had gone): nothing of it on the line
            const bool unitCommand = command.target != OneWireTarget::Cordex;
            if (write == 0 && command.preDelayMs > 0)
                bound.delayMs += command.preDelayMs;
            else if (command.preDelayMs == -1 && unitCommand && unitReplied)
                bound.delayMs += gapAfterUnitReplyMs;
            ++bound.requests;
            bound.bytes += request.bytes.size();
            bound.wireMs += request.bytes.size() * msPerByte;
            const FrameLogEntry* reply = replyTo(log, next);
            if (reply) {
                ++bound.replies;
                bound.bytes += reply->bytes.size();
                bound.wireMs += reply->bytes.size() * msPerByte;
                bound.replyMs += qMax(0, reply->replyTimeMs);
            } else if (command.timeoutMs > 0) {
                bound.timeoutMs += command.timeoutMs;
            }
            unitReplied = reply && unitCommand;
            ++next;
        }
    }
    return bound;
}
