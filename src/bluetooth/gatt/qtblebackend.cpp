/*
 * Hands out adapters over Qt Bluetooth, a new one without a parent for each call.
 */
#include "qtblebackend.h"

#include "qtgattcontroller.h"
#include "qtgattdiscoveryagent.h"

GattController* QtBleBackend::createCentral(const QBluetoothDeviceInfo& device)
{
    return new QtGattController(device);
}

GattDiscoveryAgent* QtBleBackend::createDiscoveryAgent()
{
    return new QtGattDiscoveryAgent();
}
