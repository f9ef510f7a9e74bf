/*
 * Acts out a unit that is either in its main program or in its update mode, with updateMode
 * deciding what it advertises, which services it offers and which writes it obeys. Writes to
 * "communication" go to command(), which answers frames; writes to "ota_control" go to control(),
 * which steers the transfer and the restarts. An update has to run in order: enter the update
 * mode, open, send data, end, restart. A restart switches the mode at once and passes the time
 * away to the caller in the outcome.
 */
#include "simorvbt.h"

#include "simframe.h"

#include <QCryptographicHash>

const QBluetoothUuid SimOrvBt::deviceInformationUuid(
    QStringLiteral("{0000180a-0000-1000-8000-00805f9b34fb}"));
const QBluetoothUuid SimOrvBt::otaUuid(QStringLiteral("{1d14d6ee-fd63-4fa1-bfa4-8f47b42119f0}"));
const QBluetoothUuid SimOrvBt::nortakUuid(QStringLiteral("{3597e709-96a6-4f2d-8d58-5c2fd2238687}"));

namespace {
const QBluetoothUuid systemIdUuid(QStringLiteral("{00002a23-0000-1000-8000-00805f9b34fb}"));
const QBluetoothUuid otaControlUuid(QStringLiteral("{f7bf3564-fb6d-4e53-88a4-5e37e0326063}"));
const QBluetoothUuid otaDataUuid(QStringLiteral("{984227f3-34fc-4045-a5d0-2c581f81a153}"));
const QBluetoothUuid communicationUuid(QStringLiteral("{4206770e-1d45-43cd-a80c-c6bc051e3435}"));
constexpr quint8 requestHeader = 0x69;

// Returns exactly size bytes: longer text is cut, shorter filled up, so "AB" with size 6 becomes
// "AB" and four zero bytes.
QByteArray padded(const QByteArray& text, int size)
{
    return text.left(size) + QByteArray(qMax(0, size - int(text.size())), '\0');
}
} // namespace

const QList<SimOrvBt::Fault>& SimOrvBt::allFaults()
{
    // faultFromName searches this list, so a fault left out of it cannot be found by name.
    static const QList<Fault> list{Fault::RejectsPin, Fault::BackInOta, Fault::NeverBack};
    return list;
}

QString SimOrvBt::faultName(Fault fault)
{
    switch (fault) {
    case Fault::RejectsPin: return QStringLiteral("rejects_pin");
    case Fault::BackInOta: return QStringLiteral("back_in_ota");
    case Fault::NeverBack: return QStringLiteral("never_back");
    }
    return QString();
}

bool SimOrvBt::faultFromName(const QString& name, Fault& fault)
{
    for (Fault candidate : allFaults()) {
        if (faultName(candidate) == name) {
            fault = candidate;
            return true;
        }
    }
    return false;
}

SimOrvBt::SimOrvBt(const QString& address, const QString& serial, const QString& pin,
                   bool inUpdateMode)
    : SimPeripheral(address, QStringLiteral("ORV2B OT") + serial),
      serialNumber(serial),
      currentPin(pin),
      startsInUpdateMode(inUpdateMode),
      updateMode(inUpdateMode)
{
}

QString SimOrvBt::currentName() const
{
    // The base class keeps the name given at construction, so the name for the current mode is
    // built here and used in the adverts.
    return updateMode ? QStringLiteral("OTA ORV2BT ") + serialNumber
                      : QStringLiteral("ORV2B OT") + serialNumber;
}

QList<QBluetoothUuid> SimOrvBt::advertisedUuids() const
{
    if (updateMode)
        return {};
    return {nortakUuid};
}

QList<SimAdvert> SimOrvBt::adverts() const
{
    // Not 0 covers both a restart still running and neverBack, which is negative.
    if (awayFor() != 0)
        return {};
    return {SimAdvert{address(), currentName(), advertisedUuids()}};
}

QList<SimService> SimOrvBt::gattTable() const
{
    const SimService ota{QStringLiteral("ota"), otaUuid,
                         {{QStringLiteral("ota_control"), otaControlUuid,
                           QLowEnergyCharacteristic::Write},
                          {QStringLiteral("ota_data"), otaDataUuid,
                           QLowEnergyCharacteristic::Write
                               | QLowEnergyCharacteristic::WriteNoResponse}}};
    if (updateMode)
        return {ota};
    const SimService information{QStringLiteral("device_information"), deviceInformationUuid,
                                 {{QStringLiteral("system_id"), systemIdUuid,
                                   QLowEnergyCharacteristic::Read}}};
    const SimService nortak{QStringLiteral("nortak"), nortakUuid,
                            {{QStringLiteral("communication"), communicationUuid,
                              QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::Notify}}};
    return {information, ota, nortak};
}

QByteArray SimOrvBt::read(const QString& characteristic) const
{
    if (characteristic == QLatin1String("system_id") && !updateMode)
        return QByteArray::fromHex("0102030405060708");
    return QByteArray();
}

SimWriteOutcome SimOrvBt::write(const QString& characteristic, const QByteArray& value)
{
    // In the update mode a write to "communication" falls through to an empty outcome, with
    // neither answer nor note.
    if (characteristic == QLatin1String("communication") && !updateMode)
        return command(value);
    if (characteristic == QLatin1String("ota_control"))
        return control(value);
    SimWriteOutcome outcome;
    if (characteristic == QLatin1String("ota_data")) {
        // Data is taken only between 0x00 and 0x03 in the update mode; chunks counts the writes of
        // all transfers together, not bytes.
        if (updateMode && transferOpen) {
            transfer.append(value);
            ++chunks;
        } else {
            outcome.note = QStringLiteral("image data outside a transfer dropped");
        }
    }
    return outcome;
}

SimWriteOutcome SimOrvBt::command(const QByteArray& value)
{
    SimWriteOutcome outcome;
    SimRequest request;
    if (!parseSimRequest(value, request, outcome.malformed))
        return outcome;
    // Set before the checks that follow, so the outcome names the command even when the request is
    // refused as malformed.
    outcome.command = request.command;
    if (request.header != requestHeader) {
        outcome.malformed = QStringLiteral("header 0x%1").arg(request.header, 2, 16, QLatin1Char('0'));
        return outcome;
    }
    QByteArray payload;
    switch (request.command) {
    case 0xB0: {
        // Both PINs must be six bytes long in UTF-8: with "12345" as the unit's PIN, even "12345"
        // gets "NO".
        const bool accepted = !faults.contains(Fault::RejectsPin) && request.payload.size() == 6
            && request.payload == currentPin.toUtf8().left(6) && currentPin.toUtf8().size() == 6;
        payload = accepted ? QByteArray("OK") : QByteArray("NO");
        break;
    }
    case 'S':
        payload = padded(serialNumber.toLatin1(), 6);
        break;
    case 'P':
        payload = padded(QByteArrayLiteral("ORV2-BT-R3"), 16);
        break;
    // Version "2.5" goes out as "x2.5A".
    case 'V':
        // The version between a leading and a trailing letter, as the unit sends it.
        payload = "x" + currentVersion.toLatin1() + "A";
        break;
    default:
        outcome.malformed = QStringLiteral("unknown request 0x%1")
                                .arg(request.command, 2, 16, QLatin1Char('0'));
        return outcome;
    }
    outcome.notifications.append({QStringLiteral("communication"),
                                  buildSimReply(request.header, request.command, payload)});
    return outcome;
}

SimWriteOutcome SimOrvBt::control(const QByteArray& value)
{
    SimWriteOutcome outcome;
    if (value.size() != 1) {
        outcome.malformed = QStringLiteral("update command of %1 bytes").arg(value.size());
        return outcome;
    }
    const quint8 code = quint8(value.at(0));
    // The meaning of 0x00 depends on the mode: here it restarts into the update mode, and only
    // another 0x00 after that opens a transfer.
    if (!updateMode) {
        if (code == 0x00)
            restart(outcome, true);
        else
            outcome.note = QStringLiteral("update command 0x%1 in the main program ignored")
                               .arg(code, 2, 16, QLatin1Char('0'));
        return outcome;
    }
    switch (code) {
    case 0x00:
        transferOpen = true;
        // Opening again discards what an unfinished transfer collected, while received keeps the
        // last ended one.
        transfer.clear();
        ++opened;
        outcome.note = QStringLiteral("transfer opened");
        break;
    case 0x03: {
        transferOpen = false;
        // This copy outlives the next opening and the restart, and 0x04 decides by it. transfer
        // itself is not emptied, so a repeated 0x03 gives the same image.
        received = transfer;
        const QString sha = QString::fromLatin1(
            QCryptographicHash::hash(received, QCryptographicHash::Sha256).toHex().left(16));
        outcome.note = QStringLiteral("transfer ended: %1 bytes, sha256 %2").arg(received.size()).arg(sha);
        if (!expected.isEmpty())
            outcome.note += received == expected ? QStringLiteral(", equal to the file")
                                                 : QStringLiteral(", DIFFERENT from the file");
        break;
    }
    case 0x04:
        // Without a received image the version stays and the unit comes back in its update mode.
        // The comparison made at 0x03 has no say here: an image different from the expected one
        // also brings the new version.
        if (!received.isEmpty() && !faults.contains(Fault::BackInOta))
            currentVersion = nextVersion;
        restart(outcome, faults.contains(Fault::BackInOta) || received.isEmpty());
        break;
    default:
        outcome.note = QStringLiteral("update command 0x%1 ignored").arg(code, 2, 16, QLatin1Char('0'));
        break;
    }
    return outcome;
}

void SimOrvBt::restart(SimWriteOutcome& outcome, bool intoUpdateMode)
{
    // The mode changes here and now; the unit does not set its own time away but leaves that to
    // whoever reads restartMs.
    updateMode = intoUpdateMode;
    transferOpen = false;
    outcome.restartMs = faults.contains(Fault::NeverBack) ? SimWriteOutcome::neverBack
                                                          : restartTime;
    outcome.note = intoUpdateMode ? QStringLiteral("restarting into the update mode")
                                  : QStringLiteral("restarting into the main program");
}

// Does not undo everything: the version, the PIN, the faults, the received image and both counters
// stay.
void SimOrvBt::reset()
{
    updateMode = startsInUpdateMode;
    transferOpen = false;
    transfer.clear();
    setAwayFor(0);
}

bool SimOrvBt::setPin(const QString& pin)
{
    currentPin = pin;
    return true;
}
