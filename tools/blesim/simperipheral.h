#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QString>

struct SimCharacteristic
{
    QString name;
    QBluetoothUuid uuid;
    QLowEnergyCharacteristic::PropertyTypes properties;
};

// One advert as a scan sees it: address, name (may be empty) and advertised service UUIDs.
struct SimAdvert
{
    QString address;
    QString name;
    QList<QBluetoothUuid> uuids;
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
    static constexpr int noRestart = -2;
    static constexpr int neverBack = -1;

    QList<QPair<QString, QByteArray>> notifications;
    int command = -1;
    QString malformed;
    // What the firmware did with it, for the operation log.
    QString note;
    // Once the write has gone, the firmware restarts: the link is lost and the peripheral is
    // unreachable for this many ms (neverBack: for good).
    int restartMs = noRestart;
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
    // What a scan sees of it, in order: by default one advert with its name and services.
    virtual QList<SimAdvert> adverts() const;
    // The GATT table of the peripheral's current mode.
    virtual QList<SimService> gattTable() const = 0;
    virtual SimWriteOutcome write(const QString& characteristic, const QByteArray& value) = 0;
    virtual QByteArray read(const QString& characteristic) const;
    // Back to the state it starts in (a restart of its firmware).
    virtual void reset();
    // Changes the PIN it accepts; false for a peripheral without one.
    virtual bool setPin(const QString& pin);

    // Unreachable (restarting) for ms from now; SimWriteOutcome::neverBack: for good; 0:
    // reachable. awayFor: what is left of it (0 when reachable, neverBack for good).
    void setAwayFor(int ms);
    int awayFor() const;

private:
    QString addressText;
    QString nameText;
    QDeadlineTimer away{0};
};
