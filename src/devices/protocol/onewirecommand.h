#pragma once

#include "event.h"
#include "onewirepacket.h"
#include "retrycounter.h"

#include <QList>
#include <QMap>
#include <QMetaType>

// One wired request with the reply it expects, the follow-up event per result code, its
// time-out, re-sends and pre-send delay. Copied by value between the GUI and serial threads.
struct OneWireCommand
{
    OneWireCommand() = default;
    OneWireCommand(int target, int kind, quint8 letter);

    QByteArray toFrame() const;
    void setEvent(const Event& event, const QList<int>& resultCodes);
    Event eventFor(int result) const;

    int target = 6;
    bool done = false;
    int kind = 2;
    OneWirePacket request;
    OneWirePacket reply;
    QMap<int, Event> results;
    qint16 timeoutMs = -1;
    RetryCounter retries{-1, 0, 2};
    int preDelayMs = -1;
    int measuredMs = -1;
};

Q_DECLARE_METATYPE(OneWireCommand)
