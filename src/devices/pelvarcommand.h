#pragma once

#include "mosfetcommand.h"

// The factory of Pelvar units on the wired link.
class PelvarCommand : public MosfetCommand
{
public:
    explicit PelvarCommand(DeviceManager* owner);
    ~PelvarCommand() override;

    int resolve(const OneWireCommand& command) override;
};
