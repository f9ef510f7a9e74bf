/*
 * Declares the adapter that serves device scans from the host's radio through the
 * GattDiscoveryAgent interface.
 */
#pragma once

#include "gattdiscoveryagent.h"

// A GattDiscoveryAgent over Qt Bluetooth's device discovery (Bluetooth LE devices only).
class QtGattDiscoveryAgent : public GattDiscoveryAgent
{
    Q_OBJECT
public:
    QtGattDiscoveryAgent();
    ~QtGattDiscoveryAgent() override;

    void start() override;
    void stop() override;
    bool isActive() const override;
    QList<QBluetoothDeviceInfo> discoveredDevices() const override;
    QString errorString() const override;
    void setLowEnergyDiscoveryTimeout(int ms) override;
    int lowEnergyDiscoveryTimeout() const override;

private:
    // A child of this object, set once in the constructor; it holds the scan's state and results.
    QBluetoothDeviceDiscoveryAgent* const agent;
};
