#pragma once

#include "mosfetcommand.h"

// The factory of the Kestro programming card: no settings image, its own version letters,
// and the block count it takes before a firmware upload.
class KestroCommand : public MosfetCommand
{
public:
    explicit KestroCommand(DeviceManager* owner);
    ~KestroCommand() override;

    // 'Q' with the number of blocks in the current unit's upload record (one byte).
    OneWireCommand blockCountCommand() const;

    int resolve(const OneWireCommand& command) override;

private:
    static int resolveRead(Mosfet& unit, const OneWireCommand& command);
    static int resolveControl(Mosfet& unit, const OneWireCommand& command);
};
