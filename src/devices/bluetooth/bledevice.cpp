/*
 * Clears what one connection left in the record; a family with more fields overrides reset() and
 * calls this one.
 */
#include "bledevice.h"

BleDevice::BleDevice(QObject* parent) : QObject(parent) {}

BleDevice::~BleDevice() = default;

void BleDevice::reset()
{
    connected = false;
    firmware.applicationVersion.clear();
    firmware.bootloaderVersion.clear();
    serialNumber.clear();
    pcbData.clear();
    pin.clear();
    address.clear();
    name.clear();
    pinAccepted = false;
    supported = true;
}
