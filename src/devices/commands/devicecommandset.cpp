/*
 * Keeps one factory per device class on a shared manager and picks the unit's by its kind.
 * current() decides anew at each call, so fetch it again after a unit change. The returned factory
 * belongs to the set.
 */
#include "devicecommandset.h"

#include "devicekinds.h"
#include "devicemanager.h"

DeviceCommandSet::DeviceCommandSet(DeviceManager* owner)
    : owner(owner), cordexCommand(owner), orvikCommand(owner), kestroCommand(owner),
      pelvarCommand(owner), wavletCommand(owner), unknownDeviceCommand(owner)
{
}

MosfetCommand* DeviceCommandSet::current()
{
    const Mosfet* unit = owner ? owner->currentMosfet() : nullptr;
    if (!unit)
        return nullptr;
    switch (unit->kind) {
    case MosfetKind::Orvik:
        return &orvikCommand;
    case MosfetKind::Kestro:
        return &kestroCommand;
    case MosfetKind::Pelvar:
        return &pelvarCommand;
    case MosfetKind::Wavlet:
        return &wavletCommand;
    case MosfetKind::Unknown:
        return &unknownDeviceCommand;
    default:
        return nullptr;
    }
}
