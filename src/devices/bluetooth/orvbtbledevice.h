#pragma once

#include "bledevice.h"
#include "orvbtotaupload.h"

// The record of the Orvik unit with built-in Bluetooth. In-bootloader means that the unit runs
// its over-the-air update mode, supported that its main program is available.
class OrvBtBleDevice : public BleDevice
{
    Q_OBJECT
public:
    OrvBtBleDevice();

    // Also forgets the link times and the update; the state byte stays.
    void reset() override;

    int connectionTime = -1;
    int responseTime = -1;
    quint8 stateByte = 0; // first byte of a state characteristic, when one arrives
    OrvBtOtaUpload upload;
};
