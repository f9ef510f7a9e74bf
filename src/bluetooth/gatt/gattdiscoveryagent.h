#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QList>
#include <QObject>

// A Bluetooth LE device scan; the backend seam under the discovery. start() may report its
// error inside the call.
class GattDiscoveryAgent : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~GattDiscoveryAgent() override;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual QList<QBluetoothDeviceInfo> discoveredDevices() const = 0;
    virtual QString errorString() const = 0;
    // How long a Bluetooth LE scan runs before it finishes by itself.
    virtual void setLowEnergyDiscoveryTimeout(int ms) = 0;
    virtual int lowEnergyDiscoveryTimeout() const = 0;

signals:
    void deviceDiscovered(QBluetoothDeviceInfo info);
    void finished();
    void canceled();
    void errorOccurred(QBluetoothDeviceDiscoveryAgent::Error error);
};
