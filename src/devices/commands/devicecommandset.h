#pragma once

#include "cordexcommand.h"
#include "kestrocommand.h"
#include "orvikcommand.h"
#include "pelvarcommand.h"
#include "unknowndevicecommand.h"
#include "wavletcommand.h"

// One factory of each class, all on the same device manager. The wired link reaches the
// adapter's factory directly and the current unit's through current().
class DeviceCommandSet
{
public:
    explicit DeviceCommandSet(DeviceManager* owner);
    DeviceCommandSet(const DeviceCommandSet&) = delete;
    DeviceCommandSet& operator=(const DeviceCommandSet&) = delete;

    // The factory of the current unit's kind; nullptr without a current unit or for a kind
    // outside 0 to 4.
    MosfetCommand* current();

    DeviceManager* const owner;
    CordexCommand cordexCommand;
    OrvikCommand orvikCommand;
    KestroCommand kestroCommand;
    PelvarCommand pelvarCommand;
    WavletCommand wavletCommand;
    UnknownDeviceCommand unknownDeviceCommand;
};
