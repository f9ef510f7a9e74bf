/*
 * Plays an adapter that runs either its application or its bootloader, answers framed requests and
 * takes a new image in numbered chunks. write() passes commands to onCommunication() and chunks to
 * onData(), and both queue their answers through reply(). Stored chunks survive a reconnection, so
 * a transfer can resume: 'c' sets the position, 'D' stores, 'N' compares and restarts. Apart from
 * these answers, a timer sends sensor readings into the connected link's sink; whatever changes
 * the sink, the mode or the period must call updateSensorTimer() afterwards.
 */
#include "simwavlet.h"

#include "simframe.h"

const QBluetoothUuid SimWavlet::deviceInformationUuid(
    QStringLiteral("{0000180a-0000-1000-8000-00805f9b34fb}"));
const QBluetoothUuid SimWavlet::wavletUuid(QStringLiteral("{ff6f13be-a69d-4a1f-a1b6-896dc451680f}"));

namespace {
constexpr quint8 requestHeader = 0x67;
// A 'D' request carries two index bytes before these, 130 payload bytes in all.
constexpr int chunkLength = 128;
constexpr int imageLength = 328;
// Data bytes per "data" notification after its flag byte.
constexpr int fragmentLength = 19;

// The order here is the order in the GATT table. Each name needs an entry in
// characteristicUuids(), otherwise it is listed with a null UUID.
const QStringList& wavletCharacteristics()
{
    static const QStringList names{
        QStringLiteral("communication"), QStringLiteral("data"),      QStringLiteral("wavlet_state"),
        QStringLiteral("device_list"),   QStringLiteral("etu_state"), QStringLiteral("etu_info1"),
        QStringLiteral("etu_info2"),     QStringLiteral("etu_info3"), QStringLiteral("etu_sensors"),
        QStringLiteral("telemetry")};
    return names;
}
} // namespace

const QMap<QString, QBluetoothUuid>& SimWavlet::characteristicUuids()
{
    static const QMap<QString, QBluetoothUuid> uuids{
        {QStringLiteral("serial_number"), QBluetoothUuid(QStringLiteral("{00002a25-0000-1000-8000-00805f9b34fb}"))},
        {QStringLiteral("pcb_data"), QBluetoothUuid(QStringLiteral("{00002a24-0000-1000-8000-00805f9b34fb}"))},
        {QStringLiteral("communication"), QBluetoothUuid(QStringLiteral("{80a5bb24-7274-41ad-961f-964858081c4d}"))},
        {QStringLiteral("data"), QBluetoothUuid(QStringLiteral("{6df1c356-28d0-456a-bbfc-8b4db8b2156a}"))},
        {QStringLiteral("wavlet_state"), QBluetoothUuid(QStringLiteral("{87438961-11c0-4807-bd4d-04bc409ac439}"))},
        {QStringLiteral("device_list"), QBluetoothUuid(QStringLiteral("{adda637d-cbc4-4e7c-8c79-77a289164e82}"))},
        {QStringLiteral("etu_state"), QBluetoothUuid(QStringLiteral("{90e71f80-1314-480b-bc05-6a11dae4e752}"))},
        {QStringLiteral("etu_info1"), QBluetoothUuid(QStringLiteral("{457d4649-4734-463b-985f-f5fc8a8b1e30}"))},
        {QStringLiteral("etu_info2"), QBluetoothUuid(QStringLiteral("{b1b76f75-41e2-40b1-a56f-7d0a029cd1c5}"))},
        {QStringLiteral("etu_info3"), QBluetoothUuid(QStringLiteral("{956dbf95-1da5-490f-a8d3-e5495f8e5816}"))},
        {QStringLiteral("etu_sensors"), QBluetoothUuid(QStringLiteral("{245eb57f-55cc-4262-a715-44bd88b393ef}"))},
        {QStringLiteral("telemetry"), QBluetoothUuid(QStringLiteral("{8d57e3e8-3f97-4f15-8cca-5cf9af1d302a}"))}};
    return uuids;
}

const QList<SimWavlet::Fault>& SimWavlet::allFaults()
{
    static const QList<Fault> all{Fault::RejectsPin,       Fault::WrongEchoOnce,
                                  Fault::WrongEchoAlways,  Fault::BackInBootloader,
                                  Fault::NeverBack,        Fault::SensorsBeforeReply,
                                  Fault::StaysUp};
    return all;
}

QString SimWavlet::faultName(Fault fault)
{
    switch (fault) {
    case Fault::RejectsPin: return QStringLiteral("rejects_pin");
    case Fault::WrongEchoOnce: return QStringLiteral("wrong_echo_once");
    case Fault::WrongEchoAlways: return QStringLiteral("wrong_echo_always");
    case Fault::BackInBootloader: return QStringLiteral("back_in_bootloader");
    case Fault::NeverBack: return QStringLiteral("never_back");
    case Fault::SensorsBeforeReply: return QStringLiteral("sensors_before_reply");
    case Fault::StaysUp: return QStringLiteral("stays_up");
    }
    return QString();
}

bool SimWavlet::faultFromName(const QString& name, Fault& fault)
{
    for (Fault candidate : allFaults()) {
        if (faultName(candidate) == name) {
            fault = candidate;
            return true;
        }
    }
    return false;
}

SimWavlet::SimWavlet(const QString& address, const QString& name, const QString& serial,
                     const QString& pin, bool inBootloader)
    : SimPeripheral(address, name), serialNumber(serial), currentPin(pin),
      startsInBootloader(inBootloader), bootloader(inBootloader)
{
    sensorTimer.setTimerType(Qt::PreciseTimer);
    // The timer is its own context object, so the connection ends together with it.
    QObject::connect(&sensorTimer, &QTimer::timeout, &sensorTimer, [this] { onSensorTimer(); });
}

void SimWavlet::linkConnected(const void* owner, Sink sink)
{
    // A newer link takes the place of an older one; linkEnded compares owners so that a late end
    // of the old link does not cut off the new one.
    linkOwner = owner;
    linkSink = std::move(sink);
    updateSensorTimer();
}

void SimWavlet::linkEnded(const void* owner)
{
    if (owner != linkOwner)
        return;
    linkOwner = nullptr;
    linkSink = nullptr;
    updateSensorTimer();
}

void SimWavlet::setSensorsPeriodMs(int ms)
{
    sensorsPeriod = qMax(0, ms);
    updateSensorTimer();
}

void SimWavlet::updateSensorTimer()
{
    if (!linkSink || bootloader || sensorsPeriod <= 0) {
        sensorTimer.stop();
        return;
    }
    // A running timer with the right period is left alone, since start() would begin the period
    // anew: a call 400 ms into a period of 1000 ms would put the next reading off by 400 ms.
    if (!sensorTimer.isActive() || sensorTimer.interval() != sensorsPeriod)
        sensorTimer.start(sensorsPeriod);
}

void SimWavlet::onSensorTimer()
{
    // With empty readings the timer keeps ticking and sends nothing, so readings filled in later
    // go out at the next tick.
    if (linkSink && !bootloader && !sensors.isEmpty())
        linkSink(QStringLiteral("etu_sensors"), sensors);
}

QList<QBluetoothUuid> SimWavlet::advertisedUuids() const
{
    return {wavletUuid};
}

// Both modes offer the same table; names in omitted are left out of it.
QList<SimService> SimWavlet::gattTable() const
{
    const auto readable = QLowEnergyCharacteristic::Read | QLowEnergyCharacteristic::Notify;
    const auto writable = QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::Notify;
    SimService information{QStringLiteral("device_information"), deviceInformationUuid, {}};
    for (const QString& name : {QStringLiteral("serial_number"), QStringLiteral("pcb_data")})
        if (!omitted.contains(name))
            information.characteristics.append(
                {name, characteristicUuids().value(name), QLowEnergyCharacteristic::Read});
    SimService wavlet{QStringLiteral("wavlet"), wavletUuid, {}};
    for (const QString& name : wavletCharacteristics()) {
        if (omitted.contains(name))
            continue;
        const bool written = name == QLatin1String("communication") || name == QLatin1String("data");
        wavlet.characteristics.append(
            {name, characteristicUuids().value(name), written ? writable : readable});
    }
    return {information, wavlet};
}

QByteArray SimWavlet::read(const QString& characteristic) const
{
    if (characteristic == QLatin1String("serial_number"))
        return serialNumber.toLatin1();
    if (characteristic == QLatin1String("pcb_data"))
        return QByteArrayLiteral("WVL-PCB-R3");
    if (characteristic == QLatin1String("wavlet_state")) {
        // The case of the first letter tells the modes apart, capital for the bootloader.
        // Application version "1.2" gives "c1.2A" and three zeros, ten bytes with the two in
        // front; a version of seven characters or more loses the closing letter.
        QByteArray text = bootloader ? ("C" + bootloaderVersion + "A").toLatin1()
                                     : ("c" + applicationVersion + "A").toLatin1();
        text = text.left(8);
        text.append(QByteArray(8 - text.size(), '\0'));
        return QByteArray::fromHex("0102") + text;
    }
    return QByteArray();
}

void SimWavlet::reset()
{
    bootloader = startsInBootloader;
    chunks.clear();
    // With -1, chunk 0 is the next in order. The application version, the PIN and the counters are
    // not put back.
    lastIndex = -1;
    updateSensorTimer();
}

bool SimWavlet::setPin(const QString& pin)
{
    currentPin = pin;
    return true;
}

SimWriteOutcome SimWavlet::write(const QString& characteristic, const QByteArray& value)
{
    if (characteristic == QLatin1String("communication"))
        return onCommunication(value);
    if (characteristic == QLatin1String("data"))
        return onData(value);
    return SimWriteOutcome();
}

void SimWavlet::reply(SimWriteOutcome& outcome, quint8 command, const QByteArray& payload)
{
    // Puts another notification ahead of the answer, so a station has to tell the two apart by
    // characteristic.
    if (has(Fault::SensorsBeforeReply) && !sensors.isEmpty())
        outcome.notifications.append({QStringLiteral("etu_sensors"), sensors});
    outcome.notifications.append(
        {QStringLiteral("communication"), buildSimReply(requestHeader, command, payload)});
}

// Leaves the stored chunks alone; a caller that wants them gone clears them itself. If the old
// link reports its end later, linkEnded ignores it because the owner no longer matches.
void SimWavlet::restart(SimWriteOutcome& outcome, bool intoBootloader)
{
    ++restartCount;
    bootloader = intoBootloader;
    // The firmware stops at once, and the connection with it: no readings until a new one.
    linkOwner = nullptr;
    linkSink = nullptr;
    updateSensorTimer();
    outcome.restartMs = has(Fault::NeverBack) ? SimWriteOutcome::neverBack : restartTime;
}

SimWriteOutcome SimWavlet::onCommunication(const QByteArray& value)
{
    SimWriteOutcome outcome;
    SimRequest request;
    if (!parseSimRequest(value, request, outcome.malformed))
        return outcome;
    outcome.command = request.command;
    commands.append(request.command);
    switch (request.command) {
    case 0xB0: {
        // The whole payload has to equal the PIN, and a PIN that is not six UTF-8 bytes long is
        // refused even when it matches.
        const bool accepted = !has(Fault::RejectsPin) && currentPin.toUtf8().size() == 6
            && request.payload == currentPin.toUtf8();
        reply(outcome, request.command, accepted ? QByteArray("OK") : QByteArray("NO"));
        break;
    }
    case 'G':
        reply(outcome, request.command, serialNumber.toLatin1().left(6).leftJustified(6, '\0'));
        break;
    case 'P':
        reply(outcome, request.command, QByteArray("WVL-PCB-R3").leftJustified(16, '\0'));
        break;
    case 0xB1:
        // No reply is sent, with the fault or without it; the chunks are dropped only when the
        // restart really happens.
        if (has(Fault::StaysUp)) {
            outcome.note = QStringLiteral("restart ignored");
            break;
        }
        outcome.note = QStringLiteral("restart into the bootloader");
        // Without this, 'c' would count chunks of the previous image as already stored.
        chunks.clear();
        restart(outcome, true);
        break;
    case 'c': {
        // A transfer goes on after a reconnection with the first chunk not yet stored.
        int missing = 0;
        while (chunks.contains(missing))
            ++missing;
        // With chunks 0, 1 and 3 stored, missing is 2 and lastIndex becomes 1, so chunk 2 counts
        // as in order; with none stored it is -1. The reply does not carry the position.
        lastIndex = missing - 1;
        reply(outcome, request.command, QByteArray(1, '\x01'));
        break;
    }
    case 'N': {
        if (has(Fault::StaysUp)) {
            outcome.note = QStringLiteral("restart ignored");
            break;
        }
        // With no expected image set this is false, and the note then reads "not as expected". It
        // does not decide about the version, which changes below either way unless the unit falls
        // back into its bootloader.
        matched = !expected.isEmpty() && assembledImage() == expected;
        outcome.note = QStringLiteral("transfer finished, image %1")
                           .arg(matched ? QStringLiteral("as expected")
                                        : QStringLiteral("not as expected"));
        const bool back = has(Fault::BackInBootloader);
        if (!back)
            applicationVersion = nextVersion;
        restart(outcome, back);
        break;
    }
    case 0xB3:
        reply(outcome, request.command, QByteArray(1, '\x01'));
        outcome.notifications.append({QStringLiteral("etu_info2"), QByteArray::fromHex("0301")});
        break;
    case 0xB5:
    case 0xB7:
        reply(outcome, request.command, QByteArray(1, '\x01'));
        break;
    case 0xB8: {
        reply(outcome, request.command, QByteArray(1, '\x01'));
        QByteArray image(imageLength, '\0');
        // A counting pattern that starts again at 256: the last byte, at 327, is 71. No two
        // fragments of 19 bytes begin alike, so a lost or swapped one shows.
        for (int i = 0; i < imageLength; ++i)
            image[i] = char(i & 0xFF);
        for (int from = 0; from < image.size(); from += fragmentLength) {
            // 0x80 means more follows, 0x00 ends the image: the fragment from 304 reaches 323,
            // still short of 328, and the one from 323 is the last, with 5 bytes. That makes 18
            // notifications.
            const bool last = from + fragmentLength >= image.size();
            outcome.notifications.append(
                {QStringLiteral("data"),
                 QByteArray(1, char(last ? 0x00 : 0x80)) + image.mid(from, fragmentLength)});
        }
        break;
    }
    default:
        outcome.malformed = QStringLiteral("unknown request 0x%1")
                                .arg(request.command, 2, 16, QLatin1Char('0'));
        break;
    }
    return outcome;
}

SimWriteOutcome SimWavlet::onData(const QByteArray& value)
{
    SimWriteOutcome outcome;
    SimRequest request;
    if (!parseSimRequest(value, request, outcome.malformed, true))
        return outcome;
    outcome.command = request.command;
    commands.append(request.command);
    // Acknowledged without touching the chunks or lastIndex.
    if (request.command == 0xBF) {
        reply(outcome, request.command, QByteArray(1, '\x01'));
        return outcome;
    }
    if (request.command != 'D' || request.payload.size() != chunkLength + 2) {
        outcome.malformed = QStringLiteral("unknown data request 0x%1 with %2 payload bytes")
                                .arg(request.command, 2, 16, QLatin1Char('0'))
                                .arg(request.payload.size());
        return outcome;
    }
    // High byte first: 0x01 0x02 is chunk 258. The casts keep bytes from 0x80 up from turning
    // negative.
    const int index = (quint8(request.payload.at(0)) << 8) | quint8(request.payload.at(1));
    const QByteArray chunk = request.payload.mid(2);
    ++chunkWrites;
    // A chunk sent again is not out of order; one that skips ahead or goes back is.
    if (index != lastIndex && index != lastIndex + 1) {
        ++outOfOrder;
        outcome.note = QStringLiteral("chunk %1 out of order after %2").arg(index).arg(lastIndex);
    }
    // Moves for a chunk out of order too, so one jump is counted once: after 3, chunk 7 counts and
    // 8 is in order again.
    lastIndex = index;
    // A chunk sent again replaces the one under its index. It is stored even when the echo below
    // is falsified.
    chunks.insert(index, chunk);
    quint8 echo = simCrc8(chunk);
    // WrongEchoOnce spoils only the first echo, so the chunk sent again gets the right one;
    // reset() does not rearm it. The exclusive or with a value other than zero is certain to
    // change the echo.
    if (has(Fault::WrongEchoAlways) || (has(Fault::WrongEchoOnce) && !wrongEchoSent)) {
        wrongEchoSent = true;
        echo ^= 0x5A;
    }
    reply(outcome, request.command, QByteArray(1, char(echo)));
    return outcome;
}

// A gap is not filled: with only chunks 0 and 2 stored, the image is 256 bytes long, so it cannot
// equal an expected one of three chunks.
QByteArray SimWavlet::assembledImage() const
{
    QByteArray image;
    for (auto it = chunks.cbegin(); it != chunks.cend(); ++it)
        image.append(it.value());
    return image;
}
