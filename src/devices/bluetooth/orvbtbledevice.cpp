/*
 * Sets the family code and resets the unit's own fields before the common ones.
 */
#include "orvbtbledevice.h"

#include "devicekinds.h"

OrvBtBleDevice::OrvBtBleDevice()
{
    deviceTypeId = BleDeviceTypeId::OrvBt;
}

void OrvBtBleDevice::reset()
{
    connectionTime = -1;
    responseTime = -1;
    upload.reset();
    BleDevice::reset();
}
