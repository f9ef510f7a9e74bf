#pragma once

#include "devicecommand.h"

#include <QList>

// The factory of a unit family: the commands common to all units, and the five operations
// that each family class answers in its own way.
class MosfetCommand : public DeviceCommand
{
public:
    explicit MosfetCommand(DeviceManager* owner);
    ~MosfetCommand() override;

    // The activation command sent before settings work; by default none (a default command
    // that is not valid, which the wired link passes as result 0 without sending it).
    virtual OneWireCommand startCommand() const;
    // The block reads of the whole settings image; by default none.
    virtual QList<OneWireCommand> readEepromCommands() const;
    // The writes of image bytes 128 to 291 that put settings back after an update; by default
    // none.
    virtual QList<OneWireCommand> writeEepromCommands() const;
    // One settings-image byte write; by default none.
    virtual OneWireCommand writeByteCommand(int address, int value) const;
    // Turns a finished command's reply into 0, 1 or 2 and stores what it carries in the
    // current unit.
    virtual int resolve(const OneWireCommand& command) = 0;

    OneWireCommand readVersionCommand() const;
    OneWireCommand readSerialNumberCommand() const;
    OneWireCommand updatePendingCommand() const;
    OneWireCommand readPcbDataCommand() const;
    OneWireCommand setFastModeCommand(quint8 mode) const;
    // Carries the current profile when the unit's edition is expert.
    OneWireCommand readSensorsCommand() const;
    OneWireCommand clearDtcCommand() const;
    // The mask is sent only when it is not 0.
    OneWireCommand restoreDefaultCommand(quint8 mask) const;
    OneWireCommand restoreFactoryCommand() const;

protected:
    // Serial-number reply of a family that recognises its units by it: stores the reported
    // number when the unit holds none (or "PREVIEW"), result 0; otherwise 0 when it names the
    // same unit and 2 when another unit answers. Both sides are compared in stored form.
    static int resolveSerialNumberCheck(Mosfet& unit, const QByteArray& reply);
    // Serial-number reply of a family that only stores it ("Unknown" when empty): 0.
    static int resolveSerialNumberStore(Mosfet& unit, const QByteArray& reply);
    // PCB reply: the text is stored ("Unknown" when empty): 0.
    static int resolvePcbData(Mosfet& unit, const QByteArray& reply);
    // Update-pending reply ('Y'): exactly one byte sets the flag to whether it is not 0: 0;
    // any other length 1.
    static int resolveUpdatePending(Mosfet& unit, const QByteArray& reply);
    // Start-update reply ('c'): exactly "OK" clears the update-pending flag: 0; else 1.
    static int resolveStartUpdate(Mosfet& unit, const QByteArray& reply);
};
