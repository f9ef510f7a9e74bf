/*
 * Sets the Wavlet type id; reset() restores the record's own defaults, then runs the base reset.
 */
#include "wavletbledevice.h"

#include "devicekinds.h"

WavletBleDevice::WavletBleDevice()
{
    deviceTypeId = BleDeviceTypeId::Wavlet;
}

void WavletBleDevice::reset()
{
    stateByte = 1;
    connectionTime = -1;
    responseTime = -1;
    upload.reset();
    BleDevice::reset();
}
