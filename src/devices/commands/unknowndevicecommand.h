#pragma once

#include "mosfetcommand.h"

// The factory of a unit whose family letter the station does not know: it reads only the
// unit's version, serial number and PCB data, and its version is always taken as that of a
// bootloader.
class UnknownDeviceCommand : public MosfetCommand
{
public:
    explicit UnknownDeviceCommand(DeviceManager* owner);
    ~UnknownDeviceCommand() override;

    int resolve(const OneWireCommand& command) override;

private:
    static int resolveRead(Mosfet& unit, const OneWireCommand& command);
    static int resolveVersion(Mosfet& unit, const QByteArray& reply);
};
