#include "orvikcommand.h"

OrvikCommand::OrvikCommand(DeviceManager* owner) : MosfetCommand(owner) {}

OrvikCommand::~OrvikCommand() = default;

// Starting point: every reply is refused until the family's resolver is written.
int OrvikCommand::resolve(const OneWireCommand&)
{
    return 1;
}
