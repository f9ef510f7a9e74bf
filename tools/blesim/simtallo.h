#pragma once

#include "simperipheral.h"

// The Tallo accessory: one service with the "communication" characteristic, on which it takes
// the PIN frame (header 0x65, command 0xB0, six PIN bytes) and answers "OK" for its own PIN,
// "NO" for any other. The variant advertises and serves only the second Tallo service UUID.
class SimTallo : public SimPeripheral
{
public:
    static const QBluetoothUuid serviceUuid;
    static const QBluetoothUuid secondServiceUuid;
    static const QBluetoothUuid communicationUuid;

    SimTallo(const QString& address, const QString& name, const QString& pin,
             bool secondUuidOnly = false);

    QString family() const override { return QStringLiteral("tallo"); }
    QList<QBluetoothUuid> advertisedUuids() const override;
    QList<SimService> gattTable() const override;
    SimWriteOutcome write(const QString& characteristic, const QByteArray& value) override;
    bool setPin(const QString& pin) override;

    QString pin() const { return currentPin; }

private:
    QString currentPin;
    bool secondUuidOnly;
};
