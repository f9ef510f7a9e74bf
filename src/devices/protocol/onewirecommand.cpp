/*
 * Pairs a request with its expected reply under the same letter, serialises the request, and maps
 * result codes to follow-up events. A code without an entry gives a default Event of type 0.
 */
#include "onewirecommand.h"

#include "checksums.h"
#include "onewireevents.h"
#include "onewiretypes.h"

OneWireCommand::OneWireCommand(int target, int kind, quint8 letter) : target(target), kind(kind)
{
    request.startByte = RequestStartByte;
    request.letter = letter;
    request.valid = true;
    reply.startByte = ReplyStartByte;
    reply.letter = letter;
    if (target == OneWireTarget::Cordex) {
        // A silent or refusing adapter counts as lost.
        setEvent(Event(OneWireEventType::PortLost, true), {-1, 1});
    }
}

// The length byte counts the whole frame: a 3-byte payload gives 7. The checksum goes last because
// it covers everything before it.
QByteArray OneWireCommand::toFrame() const
{
    QByteArray frame;
    frame.reserve(request.payload.size() + 4);
    frame.append(char(request.startByte));
    frame.append(char(quint8(request.payload.size() + 4)));
    frame.append(char(request.letter));
    frame.append(request.payload);
    frame.append(char(xorChecksum(frame)));
    return frame;
}

void OneWireCommand::setEvent(const Event& event, const QList<int>& resultCodes)
{
    for (int code : resultCodes)
        results.insert(code, event);
}

Event OneWireCommand::eventFor(int result) const
{
    return results.value(result, Event());
}
