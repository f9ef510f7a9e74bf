/*
 * Passes each new object a fresh channel from the factory, which that object then owns.
 */
#include "blesimbackend.h"

#include "blesimcontroller.h"
#include "blesimdiscoveryagent.h"

GattController* BleSimBackend::createCentral(const QBluetoothDeviceInfo& device)
{
    return new BleSimController(device, factory());
}

GattDiscoveryAgent* BleSimBackend::createDiscoveryAgent()
{
    return new BleSimDiscoveryAgent(factory());
}
