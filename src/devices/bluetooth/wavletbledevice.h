#pragma once

#include "bledevice.h"
#include "wavletfirmwareupload.h"

// The record of the Wavlet Bluetooth link adapter. Its application version's valid flag says
// whether the adapter has an application.
class WavletBleDevice : public BleDevice
{
    Q_OBJECT
public:
    WavletBleDevice();

    // Also forgets the link times and the upload; the state flags stay.
    void reset() override;

    int connectionTime = -1;
    int responseTime = -1;
    quint8 stateByte = 1;          // the identity reply carried 1 in its second byte
    quint8 stateFlags[2] = {0, 0}; // bytes 0 and 1 of the adapter's state characteristic
    WavletFirmwareUpload upload;
};
