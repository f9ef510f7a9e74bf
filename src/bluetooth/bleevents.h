#pragma once

#include "event.h"

// One step of a Bluetooth family's state machine, in the shape of the wired link's event. The
// families build their steps from a type and the clearQueue flag only.
struct BleLinkEvent : Event
{
    using Event::Event;
};

// Each family has its own type, so that a step of one family cannot be queued on another.
struct WavletEvent : BleLinkEvent
{
    using BleLinkEvent::BleLinkEvent;
};

struct TalloEvent : BleLinkEvent
{
    using BleLinkEvent::BleLinkEvent;
};

struct OrvBtEvent : BleLinkEvent
{
    using BleLinkEvent::BleLinkEvent;
};

Q_DECLARE_METATYPE(BleLinkEvent)
Q_DECLARE_METATYPE(WavletEvent)
Q_DECLARE_METATYPE(TalloEvent)
Q_DECLARE_METATYPE(OrvBtEvent)
