#pragma once

#include "gattdiscoveryagent.h"

#include <QJsonObject>

class BleSimChannel;

// A device scan over the simulated peripherals, through its own channel (owned).
class BleSimDiscoveryAgent : public GattDiscoveryAgent
{
    Q_OBJECT
public:
    explicit BleSimDiscoveryAgent(BleSimChannel* channel);
    ~BleSimDiscoveryAgent() override;

    void start() override;
    void stop() override;
    bool isActive() const override { return active; }
    QList<QBluetoothDeviceInfo> discoveredDevices() const override { return devices; }
    QString errorString() const override { return lastError; }
    // The simulated scan ends once every advert has gone out; the timeout is only kept.
    void setLowEnergyDiscoveryTimeout(int ms) override { timeoutMs = ms; }
    int lowEnergyDiscoveryTimeout() const override { return timeoutMs; }

private:
    void onReceived(const QJsonObject& event);
    void onClosed(const QString& reason);
    void fail(QBluetoothDeviceDiscoveryAgent::Error error, const QString& text);

    BleSimChannel* const channel;
    bool active = false;
    QList<QBluetoothDeviceInfo> devices;
    QString lastError;
    int timeoutMs = 40000;
};
