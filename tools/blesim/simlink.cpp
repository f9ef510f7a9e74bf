/*
 * Plays the Bluetooth side of one client link: JSON requests enter through handle, and events
 * leave through the deliver callback. Most events pass through schedule, which lines them up on a
 * timeline counted in connection intervals. Work tied to a connection remembers the generation it
 * was planned in and does nothing once a disconnect, drop, restart or detach has raised it. A
 * client has to connect, discover services, discover details and enable 0x2902 before a
 * notification gets through. Planned faults are asked for at each stage and change or replace the
 * normal outcome.
 */
#include "simlink.h"

#include "blesimmessage.h"
#include "blesimulator.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QJsonArray>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QTimer>

namespace {

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Fault rules can name a command by this text: two lower-case hex digits, so 10 gives "0x0a".
QString commandKey(int command)
{
    return QStringLiteral("0x%1").arg(command, 2, 16, QLatin1Char('0'));
}

// Faults that change what follows a write. write() asks for them after the peripheral has taken
// the request, so the peripheral has acted on it even when the client gets no reply.
const QList<BleFailureMode::Value> replyModes{
    BleFailureMode::Silence,        BleFailureMode::LateReply,       BleFailureMode::BadCrc,
    BleFailureMode::UnswappedHeader, BleFailureMode::JunkBeforeFrame, BleFailureMode::SplitReply,
    BleFailureMode::DuplicateReply, BleFailureMode::TrailingBytes,
    BleFailureMode::HalfReplyThenDrop, BleFailureMode::DropErrorFirst,
    BleFailureMode::DropErrorAfter,
};

} // namespace

SimOwnNotifications::~SimOwnNotifications() = default;

SimLink::SimLink(BleSimulator& simulator, int number,
                 std::function<void(const QJsonObject&)> deliver)
    : simulator(simulator), number(number), deliver(std::move(deliver))
{
    // busyUntilMs and all due times are measured on this clock, so it has to run before anything
    // is scheduled.
    clock.start();
}

SimLink::~SimLink()
{
    // The source was given a callback that captures this link, so it is told of the end before the
    // link goes away.
    endOwnNotifications();
}

QString SimLink::name() const
{
    return QStringLiteral("link %1%2")
        .arg(number)
        .arg(peripheral ? QStringLiteral(" ") + peripheral->address() : QString());
}

// Silences the link for good. The raised generation voids connection work still waiting in timers,
// and the empty callback also stops events that do not check the generation, such as those of a
// scan.
void SimLink::detach()
{
    endOwnNotifications();
    ++generation;
    deliver = nullptr;
}

void SimLink::handle(const QJsonObject& request)
{
    const QString op = request.value("op").toString();
    if (op == QLatin1String("scan"))
        return scan();
    if (op == QLatin1String("stop_scan")) {
        scanning = false;
        return log(QStringLiteral("scan stopped"));
    }
    if (op == QLatin1String("connect"))
        return connectTo(request.value("address").toString());
    // Scanning and connecting are handled above because they need no connection. The handlers
    // below use the peripheral without checking it, so they depend on this test. It also turns
    // requests away while a connect is still pending, since connected is set only when that
    // completes.
    if (!peripheral || !connected) {
        log(QStringLiteral("ignored \"%1\" without a connection").arg(op));
        return;
    }
    if (op == QLatin1String("disconnect")) {
        log(QStringLiteral("disconnect requested"));
        // Cleared at once rather than with the event, so requests arriving before "disconnected"
        // goes out are ignored.
        connected = false;
        subscribed.clear();
        endOwnNotifications();
        // Work planned before the request is dropped; the disconnection follows it.
        const int at = ++generation;
        schedule(1, [this, at] {
            if (at != generation)
                return;
            peripheral = nullptr;
            send({{"op", "disconnected"}});
        });
        return;
    }
    if (op == QLatin1String("discover_services"))
        return discoverServices();
    if (op == QLatin1String("discover_details"))
        return discoverDetails(request);
    if (op == QLatin1String("write_cccd"))
        return writeDescriptor(request);
    if (op == QLatin1String("write"))
        return write(request);
    if (op == QLatin1String("read"))
        return read(request);
}

// Reports each advert in its own connection interval and then the end of the scan. On an idle link
// with a 30 ms interval, three adverts arrive at 30, 60 and 90 ms and scan_finished at 120 ms.
void SimLink::scan()
{
    log(QStringLiteral("scan"));
    // The error goes out within the call and scanning is not switched on, so no device follows it.
    if (fault({BleFailureMode::ScanError}, {QStringLiteral("scan")})) {
        send({{"op", "scan_error"},
              {"code", int(QBluetoothDeviceDiscoveryAgent::PoweredOffError)}});
        return;
    }
    scanning = true;
    for (const SimAdvert& advert : simulator.adverts()) {
        QJsonArray uuids;
        for (const QBluetoothUuid& uuid : advert.uuids)
            uuids.append(uuid.toString());
        const QJsonObject device{{"op", "device"},
                                 {"address", advert.address},
                                 {"name", advert.name},
                                 {"uuids", uuids}};
        // Guarded by scanning and not by the generation: stop_scan silences the remaining devices
        // and scan_finished as well.
        schedule(1, [this, device] {
            if (scanning)
                send(device);
        });
    }
    schedule(1, [this] {
        if (!scanning)
            return;
        scanning = false;
        send({{"op", "scan_finished"}});
    });
}

// Picks the peripheral at once but reports the result later, except for the failure that is meant
// to arrive inside the call. Until the result is due, peripheral is set while connected is still
// false.
void SimLink::connectTo(const QString& address)
{
    if (peripheral && connected) {
        log(QStringLiteral("connect to %1 while connected: ignored").arg(address));
        return;
    }
    peripheral = simulator.peripheral(address);
    log(QStringLiteral("connect %1").arg(address));
    // Rules for a connect are looked up by the upper-case address, the form the adverts use too.
    const auto planned = fault({BleFailureMode::ConnectFailure,
                                BleFailureMode::ConnectFailureInCall},
                               {address.toUpper()});
    const QJsonObject failed{{"op", "error"},
                             {"code", int(QLowEnergyController::ConnectionError)},
                             {"text", QStringLiteral("Error occurred trying to connect to remote device.")}};
    // Sent before handle returns, so the client sees the error while its connect request is still
    // being processed.
    if (planned && planned->mode == BleFailureMode::ConnectFailureInCall) {
        log(QStringLiteral("connect fails at once"));
        peripheral = nullptr;
        return send(failed);
    }
    // A restarting peripheral answers the connect once it is back; one that never comes
    // back fails it.
    const int away = peripheral ? peripheral->awayFor() : 0;
    if (!peripheral || planned || away == SimWriteOutcome::neverBack) {
        // Noted before the pointer is cleared, because afterwards a planned failure and an unknown
        // address would look the same. An unknown address is reported as such even when a connect
        // failure is planned for it.
        const bool unknown = !peripheral;
        peripheral = nullptr;
        schedule(1, [this, failed, unknown] {
            log(unknown ? QStringLiteral("connect fails: no such peripheral")
                        : QStringLiteral("connect fails"));
            QJsonObject event = failed;
            if (unknown) {
                event["code"] = int(QLowEnergyController::UnknownRemoteDeviceError);
                event["text"] = QStringLiteral("Remote device not found.");
            }
            send(event);
        });
        return;
    }
    const int at = generation;
    schedule(1, [this, at] {
        if (at != generation || !peripheral)
            return;
        connected = true;
        // Nothing discovered or enabled on an earlier connection carries over; the client has to
        // discover and subscribe again.
        services.clear();
        subscribed.clear();
        log(QStringLiteral("connected"));
        send({{"op", "connected"}});
        // The cast gives null for a peripheral that sends nothing on its own. The source is
        // started after "connected" has gone out, so that event precedes its values.
        ownSource = dynamic_cast<SimOwnNotifications*>(peripheral);
        if (ownSource)
            ownSource->linkConnected(this, [this](const QString& name, const QByteArray& value) {
                notifyOwn(name, value);
            });
    }, qMax(0, away));
}

// Rebuilds the service list from the peripheral's table and announces each service in its own
// interval, with discovery_finished last. Details found earlier are discarded, so they have to be
// discovered again.
void SimLink::discoverServices()
{
    log(QStringLiteral("discover services"));
    services.clear();
    const int at = generation;
    for (const SimService& s : peripheral->gattTable()) {
        const auto planned =
            fault({BleFailureMode::MissingService, BleFailureMode::NullServiceObject}, {s.name});
        // The service is not stored either, so a later request for its details is answered as for
        // an unknown service.
        if (planned && planned->mode == BleFailureMode::MissingService) {
            log(QStringLiteral("service %1 left out").arg(s.name));
            continue;
        }
        // The missing mode has been dealt with above, so a rule still present here means a null
        // object. The service is stored and announced all the same, with the null flag set.
        const bool null = planned.has_value();
        if (null)
            log(QStringLiteral("service %1 without object").arg(s.name));
        services.append({s, false, {}});
        const QJsonObject event{{"op", "service"}, {"uuid", s.uuid.toString()}, {"null", null}};
        schedule(1, [this, at, event] {
            if (at == generation)
                send(event);
        });
    }
    schedule(1, [this, at] {
        if (at == generation)
            send({{"op", "discovery_finished"}});
    });
}

// Builds the list of characteristics that later requests address by position. A failure answers
// with service_error and leaves the details stored so far as they were.
void SimLink::discoverDetails(const QJsonObject& request)
{
    LinkService* s = service(request);
    const int at = generation;
    const QString uuid = request.value("service").toString();
    if (!s) {
        log(QStringLiteral("details of unknown service %1").arg(uuid));
        return schedule(1, [this, at, uuid] {
            if (at == generation)
                send({{"op", "service_error"}, {"service", uuid},
                      {"code", int(QLowEnergyService::OperationError)}});
        });
    }
    log(QStringLiteral("discover details of %1").arg(s->service.name));
    if (fault({BleFailureMode::DetailDiscoveryError}, {s->service.name})) {
        log(QStringLiteral("detail discovery of %1 fails").arg(s->service.name));
        return schedule(1, [this, at, uuid] {
            if (at == generation)
                send({{"op", "service_error"}, {"service", uuid},
                      {"code", int(QLowEnergyService::UnknownError)}});
        });
    }
    s->characteristics.clear();
    QJsonArray list;
    for (const SimCharacteristic& c : s->service.characteristics) {
        const auto planned = fault(
            {BleFailureMode::MissingCharacteristic, BleFailureMode::InvalidCccd}, {c.name});
        // Leaving one out moves the following ones up in both the stored list and the event, which
        // keeps their indexes equal. With A, B and C and B missing, C has index 1.
        if (planned && planned->mode == BleFailureMode::MissingCharacteristic) {
            log(QStringLiteral("characteristic %1 left out").arg(c.name));
            continue;
        }
        // Only the invalid 0x2902 mode can remain here. The characteristic stays usable for reads
        // and writes, but writeDescriptor refuses to enable it.
        const bool cccd = !planned.has_value();
        if (!cccd)
            log(QStringLiteral("characteristic %1 with invalid 0x2902").arg(c.name));
        s->characteristics.append({c, cccd});
        list.append(QJsonObject{{"uuid", c.uuid.toString()},
                                {"valid", true},
                                {"properties", int(c.properties)},
                                {"cccd", cccd}});
    }
    // Set right away, although the event follows an interval later. Until then characteristic()
    // finds nothing in this service.
    s->detailsDiscovered = true;
    const QJsonObject event{{"op", "details"}, {"service", uuid}, {"characteristics", list}};
    schedule(1, [this, at, event] {
        if (at == generation)
            send(event);
    });
}

// Records whether the client wants notifications from a characteristic. A refusal is answered with
// an error event; a successful write is only logged.
void SimLink::writeDescriptor(const QJsonObject& request)
{
    const LinkCharacteristic* c = characteristic(request);
    const QByteArray value = bleSimData(request, QStringLiteral("data"));
    // notify and notificationsOn build the same key from the UUID's own text form. The request
    // therefore has to carry the service text just as the service event gave it, braces included.
    const QString key = request.value("service").toString() + QLatin1Char('/')
        + QString::number(request.value("index").toInt());
    if (!c || !c->cccdValid) {
        log(QStringLiteral("0x2902 write refused"));
        const QJsonObject event{{"op", "service_error"},
                                {"service", request.value("service")},
                                {"code", int(QLowEnergyService::DescriptorWriteError)}};
        const int at = generation;
        return schedule(1, [this, at, event] {
            if (at == generation)
                send(event);
        });
    }
    // Only the bytes 01 00 switch notifications on; every other value, an empty one included,
    // switches them off.
    if (value == QByteArray::fromHex("0100"))
        subscribed.insert(key);
    else
        subscribed.remove(key);
    log(QStringLiteral("0x2902 of %1 = %2").arg(c->characteristic.name, hex(value)));
}

// Carries a write through its stages: refusal by a fault, handling by the peripheral, a possible
// restart, the confirmation and then the notifications. The peripheral handles the value within
// this call; what the client sees is placed on the timeline afterwards, so the confirmation comes
// before the replies.
void SimLink::write(const QJsonObject& request)
{
    const LinkCharacteristic* c = characteristic(request);
    const QByteArray value = bleSimData(request, QStringLiteral("data"));
    const bool response = request.value("response").toBool();
    const int at = generation;
    const QJsonValue serviceUuid = request.value("service");
    const auto refuse = [this, at, serviceUuid] {
        schedule(1, [this, at, serviceUuid] {
            if (at == generation)
                send({{"op", "service_error"},
                      {"service", serviceUuid},
                      {"code", int(QLowEnergyService::CharacteristicWriteError)}});
        });
    };
    if (!c) {
        log(QStringLiteral("write to unknown characteristic refused"));
        return refuse();
    }
    const QString name = c->characteristic.name;
    log(QStringLiteral("write %1%2: %3")
            .arg(name, response ? QString() : QStringLiteral(" (no response)"), hex(value)));
    const auto writeFault = fault({BleFailureMode::RefusedWrite, BleFailureMode::MtuLimit,
                                   BleFailureMode::WriteNeverConfirmed},
                                  {name});
    if (writeFault && writeFault->mode == BleFailureMode::RefusedWrite) {
        log(QStringLiteral("write refused"));
        return refuse();
    }
    // With this fault, a value that fits into one packet goes on as an ordinary write.
    if (writeFault && writeFault->mode == BleFailureMode::MtuLimit
        && value.size() > payloadPerPacket()) {
        log(QStringLiteral("write of %1 bytes over MTU - 3 refused").arg(value.size()));
        return refuse();
    }
    // Rounds up to whole packets: at an MTU of 23 a packet holds 20 bytes, so 45 bytes take (45 +
    // 19) / 20 = 3. An empty value still takes one.
    const int packets = qMax(1, (int(value.size()) + payloadPerPacket() - 1) / payloadPerPacket());
    const bool confirm = response
        && !(writeFault && writeFault->mode == BleFailureMode::WriteNeverConfirmed);
    const QJsonObject written{{"op", "written"},
                              {"service", serviceUuid},
                              {"index", request.value("index")},
                              {"data", request.value("data")}};

    // The firmware sees the request once it has arrived.
    const SimWriteOutcome outcome = peripheral->write(name, value);
    if (!outcome.malformed.isEmpty())
        log(QStringLiteral("malformed frame: %1").arg(outcome.malformed));
    if (!outcome.note.isEmpty())
        log(outcome.note);
    // This branch returns before the reply faults and the notifications, so a write that causes a
    // restart gets at most its confirmation.
    if (outcome.restartMs != SimWriteOutcome::noRestart) {
        // What the firmware was about to send on its own is lost with it.
        endOwnNotifications();
        // The write is carried out (and confirmed) before the firmware restarts.
        schedule(packets, [this, at, confirm, written] {
            if (at == generation && confirm)
                send(written);
        });
        const int awayMs = outcome.restartMs;
        // Queued behind the confirmation, one interval later. The restart raises the generation,
        // so in the other order the confirmation would be lost.
        return schedule(1, [this, at, awayMs] {
            if (at == generation)
                restartPeripheral(awayMs);
        });
    }
    // A rule can match the characteristic's name or, when the peripheral recognised a command, its
    // hex key. A negative command means there is none.
    QStringList keys{name};
    if (outcome.command >= 0)
        keys.prepend(commandKey(outcome.command));
    const auto replyFault = fault(replyModes, keys);
    if (replyFault && (replyFault->mode == BleFailureMode::DropErrorFirst
                       || replyFault->mode == BleFailureMode::DropErrorAfter)) {
        const bool errorFirst = replyFault->mode == BleFailureMode::DropErrorFirst;
        // The drop takes the place of the confirmation: neither "written" nor a notification is
        // sent.
        return schedule(packets, [this, at, errorFirst] {
            if (at == generation)
                drop(errorFirst);
        });
    }
    // Scheduled even when nothing is to be confirmed, because the packets take their time on the
    // link and the replies have to come after them.
    schedule(packets, [this, at, confirm, written] {
        if (at == generation && confirm)
            send(written);
    });
    if (response && !confirm)
        log(QStringLiteral("write left unconfirmed"));
    // The chosen fault applies to each notification of this write, not just to the first.
    for (const auto& notification : outcome.notifications) {
        QByteArray reply = notification.second;
        QList<QByteArray> parts{reply};
        int delay = 0;
        bool dropAfter = false;
        switch (replyFault ? replyFault->mode : BleFailureMode::None) {
        case BleFailureMode::Silence:
            log(QStringLiteral("reply held back"));
            parts.clear();
            break;
        case BleFailureMode::LateReply:
            // A negative delay in the rule stands for the default of 3000 ms.
            delay = replyFault->delayMs >= 0 ? replyFault->delayMs : 3000;
            break;
        case BleFailureMode::BadCrc:
            // XOR with a nonzero value always changes the byte, so the checksum cannot match by
            // chance: 0x16 becomes 0x4c.
            reply[reply.size() - 1] = char(reply.back() ^ 0x5A);
            parts = {reply};
            break;
        case BleFailureMode::UnswappedHeader:
            // Swapping the nibbles a second time undoes the swap in buildSimReply, so a reply
            // header of 0x16 goes out as 0x61, the request's own.
            reply[0] = char(quint8((quint8(reply.at(0)) << 4) | (quint8(reply.at(0)) >> 4)));
            parts = {reply};
            break;
        case BleFailureMode::JunkBeforeFrame:
            parts = {QByteArray::fromHex("0013a5") + reply};
            break;
        case BleFailureMode::SplitReply:
            // With an odd length the second part is the longer one: 7 bytes go out as 3 and 4.
            parts = {reply.left(reply.size() / 2), reply.mid(reply.size() / 2)};
            break;
        case BleFailureMode::DuplicateReply:
            parts = {reply, reply};
            break;
        case BleFailureMode::TrailingBytes:
            parts = {reply + QByteArray::fromHex("eeef")};
            break;
        case BleFailureMode::HalfReplyThenDrop:
            parts = {reply.left(reply.size() / 2)};
            dropAfter = true;
            break;
        default:
            break;
        }
        bool first = true;
        for (const QByteArray& part : qAsConst(parts)) {
            const QString target = notification.first;
            const int command = outcome.command;
            // Whether notifications are enabled is checked when the part is due, so a 0x2902 write
            // handled in the meantime still counts.
            schedule(
                1, [this, at, target, part, command] {
                    if (at == generation)
                        notify(target, part, command);
                },
                first ? delay : 0);
            first = false;
        }
        // Comes one interval after the half reply. The drop raises the generation, which also
        // voids later notifications of the same write.
        if (dropAfter)
            schedule(1, [this, at] {
                if (at == generation)
                    drop(true);
            });
    }
}

// Takes the value from the peripheral at once and delivers it an interval later, so a change made
// in between does not show in the event.
void SimLink::read(const QJsonObject& request)
{
    const LinkCharacteristic* c = characteristic(request);
    const int at = generation;
    if (!c)
        return schedule(1, [this, at, request] {
            if (at == generation)
                send({{"op", "service_error"},
                      {"service", request.value("service")},
                      {"code", int(QLowEnergyService::CharacteristicReadError)}});
        });
    const QByteArray value = peripheral->read(c->characteristic.name);
    log(QStringLiteral("read %1: %2").arg(c->characteristic.name, hex(value)));
    const QJsonObject event{{"op", "read_value"},
                            {"service", request.value("service")},
                            {"index", request.value("index")},
                            {"data", QString::fromLatin1(value.toBase64())}};
    schedule(1, [this, at, event] {
        if (at == generation)
            send(event);
    });
}

// Sends a value on the first discovered characteristic with this name, provided the client has
// enabled it. Otherwise the value is logged as not sent and is not kept for later.
void SimLink::notify(const QString& characteristicName, const QByteArray& reply, int command)
{
    Q_UNUSED(command)
    for (const LinkService& s : qAsConst(services)) {
        for (int i = 0; i < s.characteristics.size(); ++i) {
            if (s.characteristics.at(i).characteristic.name != characteristicName)
                continue;
            const QString key = s.service.uuid.toString() + QLatin1Char('/') + QString::number(i);
            if (!subscribed.contains(key)) {
                log(QStringLiteral("notification on %1 not sent: not enabled")
                        .arg(characteristicName));
                return;
            }
            // A notification carries at most MTU - 3 bytes; longer ones go in several.
            const int at = generation;
            // At an MTU of 23, a reply of 45 bytes goes out in parts of 20, 20 and 5. An empty
            // reply sends nothing.
            for (int from = 0; from < reply.size(); from += payloadPerPacket()) {
                const QByteArray part = reply.mid(from, payloadPerPacket());
                const QJsonObject event{{"op", "changed"},
                                        {"service", s.service.uuid.toString()},
                                        {"index", i},
                                        {"data", QString::fromLatin1(part.toBase64())}};
                const auto sendPart = [this, at, event, characteristicName, part] {
                    if (at != generation)
                        return;
                    log(QStringLiteral("notify %1: %2").arg(characteristicName, hex(part)));
                    send(event);
                };
                // The caller has already waited for its turn, so the first part goes out now. The
                // others are scheduled and each takes an interval of its own.
                if (from == 0)
                    sendPart();
                else
                    schedule(1, sendPart);
            }
            return;
        }
    }
    log(QStringLiteral("notification on %1 not sent: not discovered").arg(characteristicName));
}

// Entry point for values the peripheral sends unasked. They are discarded here when nobody
// listens, so they take no time on the link; notify checks again when the value is due.
void SimLink::notifyOwn(const QString& characteristicName, const QByteArray& value)
{
    if (!isConnected() || value.isEmpty() || !notificationsOn(characteristicName))
        return;
    // It goes out at the next connection event, between whatever else is planned, and what
    // is planned after it waits one packet longer.
    const qint64 now = clock.elapsed();
    // With a 30 ms interval and the link busy until 120 ms, a value offered at 0 ms goes out at 30
    // ms and the link is then busy until 150 ms.
    busyUntilMs = qMax(now, busyUntilMs) + simulator.connectionIntervalMs();
    const int at = generation;
    // A separate counter lets endOwnNotifications cancel these values alone. When a write causes a
    // restart, they are dropped while the write's confirmation, tied to generation, still goes
    // out.
    const int source = ownGeneration;
    QTimer::singleShot(simulator.connectionIntervalMs(), Qt::PreciseTimer, this,
                       [this, at, source, characteristicName, value] {
                           if (at == generation && source == ownGeneration)
                               notify(characteristicName, value, -1);
                       });
}

// The first characteristic with this name decides, as in notify, so both give the same answer.
bool SimLink::notificationsOn(const QString& characteristicName) const
{
    for (const LinkService& s : services)
        for (int i = 0; i < s.characteristics.size(); ++i)
            if (s.characteristics.at(i).characteristic.name == characteristicName)
                return subscribed.contains(s.service.uuid.toString() + QLatin1Char('/')
                                           + QString::number(i));
    return false;
}

// Tells the source to stop and voids values already waiting in timers. It can be called
// repeatedly: without a source it only raises the counter.
void SimLink::endOwnNotifications()
{
    if (ownSource)
        ownSource->linkEnded(this);
    ownSource = nullptr;
    ++ownGeneration;
}

// Loses the link from the peripheral's side and reports both an error and the disconnection, in
// the order asked for. It does nothing when there is neither a connection nor a peripheral.
void SimLink::drop(bool errorFirst)
{
    if (!connected && !peripheral)
        return;
    // Logged while the peripheral is still set, because name() adds its address to the entry.
    log(QStringLiteral("link lost"));
    endOwnNotifications();
    // Raised before the two events are sent, so no work planned on the old connection can follow
    // them.
    ++generation;
    connected = false;
    subscribed.clear();
    services.clear();
    const QJsonObject error{{"op", "error"},
                            {"code", int(QLowEnergyController::RemoteHostClosedError)},
                            {"text", QStringLiteral("Remote device closed the connection.")}};
    const QJsonObject lost{{"op", "disconnected"}};
    send(errorFirst ? error : lost);
    send(errorFirst ? lost : error);
    peripheral = nullptr;
}

// Ends the link as drop does, but with "disconnected" alone and no error.
void SimLink::restartPeripheral(int awayMs)
{
    if (!peripheral)
        return;
    log(QStringLiteral("peripheral restarts: link lost"));
    endOwnNotifications();
    ++generation;
    connected = false;
    subscribed.clear();
    services.clear();
    // The peripheral keeps the time away itself, since this link forgets it on the next line;
    // connectTo asks for it on the next attempt.
    peripheral->setAwayFor(awayMs);
    peripheral = nullptr;
    send({{"op", "disconnected"}});
}

// Appends an action behind everything already planned; an idle link starts from the present. At
// 100 ms with the link busy until 160 ms, two packets of 30 ms move that to 220 ms, and the timer
// runs for 120 ms. The extra delay postpones only this action and does not occupy the link, so
// actions planned later can overtake it.
void SimLink::schedule(int packets, std::function<void()> action, int extraDelayMs)
{
    const qint64 now = clock.elapsed();
    busyUntilMs = qMax(now, busyUntilMs) + qint64(packets) * simulator.connectionIntervalMs();
    const qint64 due = busyUntilMs + extraDelayMs;
    QTimer::singleShot(int(due - now), Qt::PreciseTimer, this, std::move(action));
}

void SimLink::send(const QJsonObject& event)
{
    if (deliver)
        deliver(event);
}

void SimLink::log(const QString& text)
{
    simulator.log().add(name(), text);
}

// The pointer refers into services and holds only until that list changes, so it must not be kept
// for a scheduled action.
SimLink::LinkService* SimLink::service(const QJsonObject& request)
{
    const QBluetoothUuid uuid(request.value("service").toString());
    for (LinkService& s : services)
        if (s.service.uuid == uuid)
            return &s;
    return nullptr;
}

const SimLink::LinkCharacteristic* SimLink::characteristic(const QJsonObject& request)
{
    LinkService* s = service(request);
    // A missing or non-numeric index becomes -1 and is rejected below, instead of passing for the
    // first characteristic.
    const int index = request.value("index").toInt(-1);
    if (!s || !s->detailsDiscovered || index < 0 || index >= s->characteristics.size())
        return nullptr;
    return &s->characteristics.at(index);
}

// Asks the simulator for a planned fault matching one of the modes and keys, and logs it when
// there is one. The caller has to carry it out; an empty result means normal behaviour.
std::optional<BleFaultRule> SimLink::fault(const QList<BleFailureMode::Value>& modes,
                                           const QStringList& keys)
{
    auto planned = simulator.faults().take(modes, keys);
    if (planned)
        log(QStringLiteral("fault %1").arg(bleFailureModeName(planned->mode)));
    return planned;
}

int SimLink::payloadPerPacket() const
{
    // The three bytes are the attribute protocol's opcode and handle. The MTU has to be above 3,
    // because write divides by this result and notify steps by it.
    return simulator.mtu() - 3;
}
