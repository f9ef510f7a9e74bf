#pragma once

#include <QMetaType>
#include <QVariant>

// One step of a link state machine: what to run, the result action that precedes it,
// whether the waiting commands are dropped first, and a value for its handler.
struct Event
{
    Event() = default;
    Event(int type, bool clearQueue);
    Event(int type, int sub, bool clearQueue);

    int type = 0;
    int sub = 0;
    bool clearQueue = false;
    QVariant data;
};

Q_DECLARE_METATYPE(Event)
