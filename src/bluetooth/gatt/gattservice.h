#pragma once

#include "gattcharacteristic.h"

#include <QByteArray>
#include <QList>
#include <QLowEnergyService>
#include <QObject>

// One service object of a connected remote device, made by its controller; the backend seam
// under BleService. Errors may be reported inside the call that caused them.
class GattService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~GattService() override;

    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual QLowEnergyService::ServiceState state() const = 0;
    // The characteristics in the service's order; empty until the details are discovered.
    virtual QList<GattCharacteristic> characteristics() const = 0;

    virtual void discoverDetails() = 0;
    virtual void readCharacteristic(const GattCharacteristic& characteristic) = 0;
    virtual void writeCharacteristic(const GattCharacteristic& characteristic,
                                     const QByteArray& value,
                                     QLowEnergyService::WriteMode mode) = 0;
    // Writes the characteristic's 0x2902 descriptor (01 00 turns notifications on).
    virtual void writeNotifyDescriptor(const GattCharacteristic& characteristic,
                                       const QByteArray& value) = 0;

signals:
    void stateChanged(QLowEnergyService::ServiceState state);
    void characteristicChanged(GattCharacteristic characteristic, QByteArray value);
    void characteristicRead(GattCharacteristic characteristic, QByteArray value);
    void characteristicWritten(GattCharacteristic characteristic, QByteArray value);
    void errorOccurred(QLowEnergyService::ServiceError error);
};
