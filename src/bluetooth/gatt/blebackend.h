#pragma once

#include <QBluetoothDeviceInfo>

class GattController;
class GattDiscoveryAgent;

// Makes the objects through which the Bluetooth links reach remote devices: Qt Bluetooth's
// radio, or the simulated peripherals. The objects have no parent and belong to the caller.
class BleBackend
{
public:
    virtual ~BleBackend();
    virtual GattController* createCentral(const QBluetoothDeviceInfo& device) = 0;
    virtual GattDiscoveryAgent* createDiscoveryAgent() = 0;
};
