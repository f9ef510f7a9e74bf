/*
 * Plays an accessory with a single job: it checks a PIN frame and answers "OK" or "NO" in a
 * notification on the characteristic written to. It keeps no session, so each frame is judged by
 * itself against the current PIN. secondUuidOnly picks the service UUID for both the adverts and
 * the GATT table, and the two have to agree.
 */
#include "simtallo.h"

#include "simframe.h"

const QBluetoothUuid SimTallo::serviceUuid(QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef624}"));
const QBluetoothUuid SimTallo::secondServiceUuid(
    QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef623}"));
const QBluetoothUuid SimTallo::communicationUuid(
    QStringLiteral("{426f0001-f2ae-bb9e-5947-3972490ef624}"));

namespace {
constexpr quint8 pinHeader = 0x65;
constexpr quint8 pinCommand = 0xB0;
} // namespace

SimTallo::SimTallo(const QString& address, const QString& name, const QString& pin,
                   bool secondUuidOnly)
    : SimPeripheral(address, name), currentPin(pin), secondUuidOnly(secondUuidOnly)
{
}

QList<QBluetoothUuid> SimTallo::advertisedUuids() const
{
    return {secondUuidOnly ? secondServiceUuid : serviceUuid};
}

QList<SimService> SimTallo::gattTable() const
{
    const SimCharacteristic communication{
        QStringLiteral("communication"), communicationUuid,
        QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::Notify};
    return {{QStringLiteral("tallo"), secondUuidOnly ? secondServiceUuid : serviceUuid,
             {communication}}};
}

SimWriteOutcome SimTallo::write(const QString& characteristic, const QByteArray& value)
{
    SimWriteOutcome outcome;
    if (characteristic != QLatin1String("communication"))
        return outcome;
    SimRequest request;
    if (!parseSimRequest(value, request, outcome.malformed))
        return outcome;
    // Recorded before the checks, so the outcome names the command of a refused request too.
    outcome.command = request.command;
    // A frame of the wrong shape gets no notification at all; "NO" is kept for a well-formed frame
    // with the wrong PIN.
    if (request.command != pinCommand || request.header != pinHeader
        || request.payload.size() != 6) {
        outcome.malformed = QStringLiteral("unknown request 0x%1 with %2 payload bytes")
                                .arg(request.command, 2, 16, QLatin1Char('0'))
                                .arg(request.payload.size());
        return outcome;
    }
    // The size test counts UTF-8 bytes, so a stored PIN of seven bytes is not accepted even by its
    // own first six.
    const bool accepted = request.payload == currentPin.toUtf8().left(6)
        && currentPin.toUtf8().size() == 6;
    outcome.notifications.append(
        {characteristic, buildSimReply(request.header, request.command,
                                       accepted ? QByteArray("OK") : QByteArray("NO"))});
    return outcome;
}

bool SimTallo::setPin(const QString& pin)
{
    currentPin = pin;
    return true;
}
