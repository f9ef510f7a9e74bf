#pragma once

#include "mosfetcommand.h"

#include <QList>

// The factory of Pelvar units on the wired link. Their settings image always has the expert
// structure, so the activation command, the block reads and the byte writes do not depend on
// edition or version; the resolver follows the Orvik one with the Pelvar version letters,
// firmware type and 17-byte sensor layout.
class PelvarCommand : public MosfetCommand
{
public:
    explicit PelvarCommand(DeviceManager* owner);
    ~PelvarCommand() override;

    // 'I' with 's', re-sent once.
    OneWireCommand startCommand() const override;
    // The 14 blocks of the expert structure.
    QList<OneWireCommand> readEepromCommands() const override;
    // One write per image byte from 128 to 291.
    QList<OneWireCommand> writeEepromCommands() const override;
    // Always with a two-byte address.
    OneWireCommand writeByteCommand(int address, int value) const override;

    int resolve(const OneWireCommand& command) override;

private:
    static int resolveSet(Mosfet& unit, const OneWireCommand& command);
    static int resolveRead(Mosfet& unit, const OneWireCommand& command);
    static int resolveControl(Mosfet& unit, const OneWireCommand& command);
};
