#pragma once

#include "mosfetcommand.h"

// The factory of Orvik units on the wired link.
class OrvikCommand : public MosfetCommand
{
public:
    explicit OrvikCommand(DeviceManager* owner);
    ~OrvikCommand() override;

    int resolve(const OneWireCommand& command) override;
};
