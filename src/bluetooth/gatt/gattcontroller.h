#pragma once

#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QObject>

class GattService;

// The central-role controller of one connection to a remote device; the backend seam under
// the link families' GATT clients. Errors may be reported inside the call that caused them
// (Qt Bluetooth does so without a Bluetooth daemon).
class GattController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~GattController() override;

    virtual QLowEnergyController::ControllerState state() const = 0;
    virtual QLowEnergyController::Error error() const = 0;
    virtual QString errorString() const = 0;

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    // A new service object for a discovered service, owned by the caller; null when the
    // controller cannot make one.
    virtual GattService* createServiceObject(const QBluetoothUuid& uuid) = 0;

signals:
    void connected();
    void disconnected();
    void stateChanged(QLowEnergyController::ControllerState state);
    void errorOccurred(QLowEnergyController::Error error);
    void serviceDiscovered(QBluetoothUuid uuid);
    void discoveryFinished();
};
