/*
 * Puts one Qt central controller behind the GattController interface. Calls and queries go
 * straight to it and its signals are re-emitted one for one, so no connection state is kept here.
 * Service objects are wrapped in the same way when they are made.
 */
#include "qtgattcontroller.h"

#include "qtgattservice.h"

#include <QLowEnergyController>

QtGattController::QtGattController(const QBluetoothDeviceInfo& device)
    : controller(QLowEnergyController::createCentral(device, this))
{
    connect(controller, &QLowEnergyController::connected, this, &GattController::connected);
    connect(controller, &QLowEnergyController::disconnected, this,
            &GattController::disconnected);
    connect(controller, &QLowEnergyController::stateChanged, this,
            &GattController::stateChanged);
    // In Qt 5 error names both a getter and a signal, so the overload has to be picked by its
    // argument.
    connect(controller,
            QOverload<QLowEnergyController::Error>::of(&QLowEnergyController::error), this,
            &GattController::errorOccurred);
    connect(controller, &QLowEnergyController::serviceDiscovered, this,
            &GattController::serviceDiscovered);
    connect(controller, &QLowEnergyController::discoveryFinished, this,
            &GattController::discoveryFinished);
}

QtGattController::~QtGattController()
{
    // The controller is a child; its signals must not reach a half-destroyed adapter.
    controller->disconnect(this);
}

QLowEnergyController::ControllerState QtGattController::state() const
{
    return controller->state();
}

QLowEnergyController::Error QtGattController::error() const
{
    return controller->error();
}

QString QtGattController::errorString() const
{
    return controller->errorString();
}

void QtGattController::connectToDevice()
{
    controller->connectToDevice();
}

void QtGattController::disconnectFromDevice()
{
    controller->disconnectFromDevice();
}

void QtGattController::discoverServices()
{
    controller->discoverServices();
}

GattService* QtGattController::createServiceObject(const QBluetoothUuid& uuid)
{
    QLowEnergyService* service = controller->createServiceObject(uuid);
    // Qt gives null for a service it has not discovered. That null is passed on, since the
    // QtGattService constructor dereferences its argument. The wrapper gets no parent here, so it
    // lives until the caller deletes it.
    return service ? new QtGattService(service) : nullptr;
}
