#pragma once

#include "event.h"

// One step of a Bluetooth family's state machine, in the shape of the wired link's event. Each
// family has its own type, so that a step of one family cannot be queued on another.
struct WavletEvent : Event
{
    using Event::Event;
};

struct OrvBtEvent : Event
{
    using Event::Event;
};

Q_DECLARE_METATYPE(WavletEvent)
Q_DECLARE_METATYPE(OrvBtEvent)
