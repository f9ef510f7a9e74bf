/*
 * Gives a newly built record the Tallo device type id.
 */
#include "tallobledevice.h"

#include "devicekinds.h"

TalloBleDevice::TalloBleDevice()
{
    deviceTypeId = BleDeviceTypeId::Tallo;
}
