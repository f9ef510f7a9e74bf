#pragma once

#include "devicecommand.h"

class Cordex;

// The Cordex adapter's factory: the adapter's own commands, the regional-lock command that it
// relays to the unit, and the resolver of the adapter's replies.
class CordexCommand : public DeviceCommand
{
public:
    explicit CordexCommand(DeviceManager* owner);
    ~CordexCommand() override;

    OneWireCommand readVersionCommand() const;
    OneWireCommand setModeCommand(quint8 mode) const;
    OneWireCommand readPcbDataCommand() const;
    OneWireCommand readSerialNumberCommand() const;
    OneWireCommand setLineCommand(quint8 line) const;
    OneWireCommand setFastModeCommand(quint8 mode) const;
    // Addressed to the current Orvik or Pelvar unit and answered with the letter 'w'; from
    // adapter version 0.6 on it also says whether the unit's image has the expert structure.
    // For any other unit (or none) a command to target 6 without payload.
    OneWireCommand regionalLockCommand(quint8 value) const;
    OneWireCommand resetCommand() const;

    // Turns a finished adapter command's reply into 0, 1 or 2 and stores what it carries in
    // the adapter object.
    int resolve(const OneWireCommand& command);

private:
    int resolveSet(Cordex& cordex, const OneWireCommand& command) const;
    int resolveRead(Cordex& cordex, const OneWireCommand& command) const;
    int resolveControl(Cordex& cordex, const OneWireCommand& command) const;
    static int resolveVersion(Cordex& cordex, const QByteArray& reply);
};
