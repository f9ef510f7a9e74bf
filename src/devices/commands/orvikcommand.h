#pragma once

#include "mosfetcommand.h"

#include <QList>

// The factory of Orvik units on the wired link: the activation command, the block reads and
// writes of the settings image in the unit's structure, and the resolver of every reply an
// Orvik unit sends. Its version reply is where a unit becomes known: variant, edition,
// firmware type, versions and capability flags.
class OrvikCommand : public MosfetCommand
{
public:
    explicit OrvikCommand(DeviceManager* owner);
    ~OrvikCommand() override;

    // 'I' or 'U' with 'X', 'S' or 's' by variant, edition, firmware type and program version;
    // none for a unit of unknown edition.
    OneWireCommand startCommand() const override;
    // The expert blocks, or the older ones (with the block at 112 where the firmware has it).
    QList<OneWireCommand> readEepromCommands() const override;
    // One write per image byte from 128 to 291.
    QList<OneWireCommand> writeEepromCommands() const override;
    // Two address bytes with the expert structure, one without.
    OneWireCommand writeByteCommand(int address, int value) const override;

    int resolve(const OneWireCommand& command) override;

private:
    static int resolveSet(Mosfet& unit, const OneWireCommand& command);
    static int resolveRead(Mosfet& unit, const OneWireCommand& command);
    static int resolveControl(Mosfet& unit, const OneWireCommand& command);
    static int resolveBoard(Mosfet& unit, const QByteArray& reply);
    static int resolveBlockRead(Mosfet& unit, const OneWireCommand& command);
};

// Whether the block reads of this unit take the expert blocks: for every edition but basic
// and advanced, and for those where the firmware uses the expert structure.
bool readsExpertOrvikBlocks(const Mosfet& unit);
// Whether an older-structure unit's firmware also has the block at 112.
bool hasOrvikCalibrationBlock(const Mosfet& unit);
