#include "pelvarcommand.h"

PelvarCommand::PelvarCommand(DeviceManager* owner) : MosfetCommand(owner) {}

PelvarCommand::~PelvarCommand() = default;

// Starting point: every reply is refused until the family's resolver is written.
int PelvarCommand::resolve(const OneWireCommand&)
{
    return 1;
}
