/*
 * Holds the state shared by adapter and units: shortened serial numbers and the two depths of
 * reset.
 */
#include "device.h"

Device::~Device() = default;

QString Device::serialNumber(int form) const
{
    if (form != 1 || serial == QLatin1String("Unknown") || serial == QLatin1String("PREVIEW"))
        return serial;
    // A serial of six characters or fewer comes back whole.
    return serial.right(6);
}

void Device::resetState()
{
    connected = false;
    fastModeSupported = false;
    fastMode = false;
    inBootloader = true;
    firmwareInfo = FirmwareInfo();
    serial.clear();
    pcbData.clear();
    firmwareUpload.reset();
}

void Device::resetConnection()
{
    connected = false;
}
