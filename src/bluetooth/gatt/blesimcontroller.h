#pragma once

#include "gattcontroller.h"

#include <QBluetoothDeviceInfo>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>

class BleSimChannel;
class BleSimService;

// A GattController that reaches a simulated peripheral through a channel (its own, owned).
// Anything the channel brings that does not fit the connection (an unknown service, a
// characteristic out of range) ends the link with an error, as a lost link would.
class BleSimController : public GattController
{
    Q_OBJECT
public:
    BleSimController(const QBluetoothDeviceInfo& device, BleSimChannel* channel);
    ~BleSimController() override;

    QLowEnergyController::ControllerState state() const override { return controllerState; }
    QLowEnergyController::Error error() const override { return lastError; }
    QString errorString() const override { return lastErrorText; }
    void connectToDevice() override;
    void disconnectFromDevice() override;
    void discoverServices() override;
    GattService* createServiceObject(const QBluetoothUuid& uuid) override;

    // Used by the service objects.
    void sendRequest(const QJsonObject& request);
    // Ends the link because the simulator sent something that does not fit.
    void failLink(const QString& why);

private:
    void onReceived(const QJsonObject& event);
    void onChannelClosed(const QString& reason);
    void setState(QLowEnergyController::ControllerState state);
    void reportError(QLowEnergyController::Error error, const QString& text);
    // Every service object of this controller goes invalid.
    void invalidateServices();
    BleSimService* serviceFor(const QJsonObject& event);

    QBluetoothDeviceInfo device;
    BleSimChannel* const channel;
    QLowEnergyController::ControllerState controllerState = QLowEnergyController::UnconnectedState;
    QLowEnergyController::Error lastError = QLowEnergyController::NoError;
    QString lastErrorText;
    // The services the last discovery found, and whether the simulator makes no object for one.
    QHash<QBluetoothUuid, bool> discovered;
    QList<QPointer<BleSimService>> services;
};
