#pragma once

#include "blebackend.h"

// The host's Bluetooth radio through Qt Bluetooth: the program's default backend.
class QtBleBackend : public BleBackend
{
public:
    GattController* createCentral(const QBluetoothDeviceInfo& device) override;
    GattDiscoveryAgent* createDiscoveryAgent() override;
};
