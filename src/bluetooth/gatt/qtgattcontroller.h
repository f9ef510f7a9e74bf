/*
 * Declares the adapter that lets code written against GattController drive a real Bluetooth
 * connection.
 */
#pragma once

#include "gattcontroller.h"

#include <QBluetoothDeviceInfo>

class QLowEnergyController;

// A GattController over a Qt Bluetooth central controller, which it owns.
class QtGattController : public GattController
{
    Q_OBJECT
public:
    explicit QtGattController(const QBluetoothDeviceInfo& device);
    ~QtGattController() override;

    QLowEnergyController::ControllerState state() const override;
    QLowEnergyController::Error error() const override;
    QString errorString() const override;
    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    GattService* createServiceObject(const QBluetoothUuid& uuid) override;

private:
    // Made in the constructor as a child of this object and never replaced; QObject deletes it
    // after the destructor body has run.
    QLowEnergyController* const controller;
};
