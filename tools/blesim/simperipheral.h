#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QString>

struct SimCharacteristic
{
    QString name;
    QBluetoothUuid uuid;
    QLowEnergyCharacteristic::PropertyTypes properties;
};

struct SimService
{
    QString name;
    QBluetoothUuid uuid;
    QList<SimCharacteristic> characteristics;
};

// What the firmware does with one write: the notifications it sends back (by characteristic
// name), the command code of a framed request, and why a frame it could not read was bad.
struct SimWriteOutcome
{
    QList<QPair<QString, QByteArray>> notifications;
    int command = -1;
    QString malformed;
};

// A simulated Bluetooth LE peripheral: what discovery sees (address, name, advertised service
// UUIDs) and the firmware behind its GATT table.
class SimPeripheral
{
public:
    SimPeripheral(const QString& address, const QString& name);
    virtual ~SimPeripheral();

    QString address() const { return addressText; }
    QString name() const { return nameText; }
    virtual QString family() const = 0;
    virtual QList<QBluetoothUuid> advertisedUuids() const = 0;
    // The GATT table of the peripheral's current mode.
    virtual QList<SimService> gattTable() const = 0;
    virtual SimWriteOutcome write(const QString& characteristic, const QByteArray& value) = 0;
    virtual QByteArray read(const QString& characteristic) const;
    // Back to the state it starts in (a restart of its firmware).
    virtual void reset();
    // Changes the PIN it accepts; false for a peripheral without one.
    virtual bool setPin(const QString& pin);

private:
    QString addressText;
    QString nameText;
};
