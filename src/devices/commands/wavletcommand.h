#pragma once

#include "mosfetcommand.h"

#include <QString>

// The factory of a Wavlet adapter that sits on the one-wire line in place of a unit: no
// settings image, its own version letters and editions, a PIN command, and data blocks with
// a two-byte index acknowledged by CRC-8.
class WavletCommand : public MosfetCommand
{
public:
    explicit WavletCommand(DeviceManager* owner);
    ~WavletCommand() override;

    // 0xB0 with the first six bytes of the PIN text.
    OneWireCommand pinCommand(const QString& pin) const;

    int resolve(const OneWireCommand& command) override;

private:
    static int resolveRead(Mosfet& unit, const OneWireCommand& command);
    static int resolveControl(Mosfet& unit, const OneWireCommand& command);
    static int resolvePin(Mosfet& unit, const OneWireCommand& command);
};
