#pragma once

#include "blebackend.h"

#include <functional>

class BleSimChannel;

// The simulated peripherals as a backend: every controller and discovery agent gets a channel
// of its own from the factory (a socket to velda-blesim, or a peripheral host in the same
// process).
class BleSimBackend : public BleBackend
{
public:
    using ChannelFactory = std::function<BleSimChannel*()>;
    explicit BleSimBackend(ChannelFactory factory) : factory(std::move(factory)) {}

    GattController* createCentral(const QBluetoothDeviceInfo& device) override;
    GattDiscoveryAgent* createDiscoveryAgent() override;

private:
    ChannelFactory factory;
};
