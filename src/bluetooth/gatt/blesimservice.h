#pragma once

#include "gattservice.h"

#include <QJsonObject>
#include <QPointer>

class BleSimController;

// A GattService of a simulated peripheral, talking through its controller. It goes invalid
// when the controller's link ends or the controller is deleted.
class BleSimService : public GattService
{
    Q_OBJECT
public:
    BleSimService(BleSimController* controller, const QBluetoothUuid& uuid);
    ~BleSimService() override;

    QBluetoothUuid serviceUuid() const override { return uuid; }
    QLowEnergyService::ServiceState state() const override { return serviceState; }
    QList<GattCharacteristic> characteristics() const override { return list; }
    void discoverDetails() override;
    void readCharacteristic(const GattCharacteristic& characteristic) override;
    void writeCharacteristic(const GattCharacteristic& characteristic, const QByteArray& value,
                             QLowEnergyService::WriteMode mode) override;
    void writeNotifyDescriptor(const GattCharacteristic& characteristic,
                               const QByteArray& value) override;

    // Called by the controller with an event for this service; false when it does not fit.
    bool handleEvent(const QJsonObject& event);
    void invalidate();

private:
    void setState(QLowEnergyService::ServiceState state);
    // The request for a characteristic of ours, or an empty object when it is not one.
    QJsonObject request(const QString& op, const GattCharacteristic& characteristic) const;
    void reportError(QLowEnergyService::ServiceError error);

    QPointer<BleSimController> controller;
    QBluetoothUuid uuid;
    QLowEnergyService::ServiceState serviceState = QLowEnergyService::DiscoveryRequired;
    QList<GattCharacteristic> list;
};
