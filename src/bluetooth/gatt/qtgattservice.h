#pragma once

#include "gattservice.h"

#include <QLowEnergyService>

// A GattService over a Qt Bluetooth service object, which it owns.
class QtGattService : public GattService
{
    Q_OBJECT
public:
    explicit QtGattService(QLowEnergyService* service);
    ~QtGattService() override;

    QBluetoothUuid serviceUuid() const override;
    QLowEnergyService::ServiceState state() const override;
    QList<GattCharacteristic> characteristics() const override;
    void discoverDetails() override;
    void readCharacteristic(const GattCharacteristic& characteristic) override;
    void writeCharacteristic(const GattCharacteristic& characteristic, const QByteArray& value,
                             QLowEnergyService::WriteMode mode) override;
    void writeNotifyDescriptor(const GattCharacteristic& characteristic,
                               const QByteArray& value) override;

private:
    // The Qt characteristic at the index of ours, or an invalid one.
    QLowEnergyCharacteristic qtCharacteristic(const GattCharacteristic& characteristic) const;
    GattCharacteristic describe(const QLowEnergyCharacteristic& characteristic) const;

    QLowEnergyService* const service;
};
