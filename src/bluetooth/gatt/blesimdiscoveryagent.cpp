/*
 * Runs one scan at a time over its own channel and collects the devices that are reported. start()
 * opens the channel and sends the request; the scan then ends through finished, canceled or
 * errorOccurred. The active flag ties this together: it is cleared before any of those signals,
 * and events that arrive while it is false are dropped.
 */
#include "blesimdiscoveryagent.h"

#include "blesimchannel.h"
#include "blesimmessage.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QJsonArray>

BleSimDiscoveryAgent::BleSimDiscoveryAgent(BleSimChannel* channel) : channel(channel)
{
    channel->setParent(this);
    connect(channel, &BleSimChannel::received, this, &BleSimDiscoveryAgent::onReceived);
    connect(channel, &BleSimChannel::closed, this, &BleSimDiscoveryAgent::onClosed);
}

BleSimDiscoveryAgent::~BleSimDiscoveryAgent()
{
    channel->disconnect(this);
}

void BleSimDiscoveryAgent::start()
{
    if (active)
        return;
    if (channel->isClosed())
        return fail(QBluetoothDeviceDiscoveryAgent::InputOutputError,
                    QStringLiteral("simulator link closed"));
    devices.clear();
    // Set before open(), which may close the channel at once: onClosed() reports the reason only
    // during an active scan. The second isClosed() test then skips the request.
    active = true;
    channel->open();
    if (!channel->isClosed())
        channel->send({{"op", "scan"}});
}

void BleSimDiscoveryAgent::stop()
{
    if (!active)
        return;
    // Cleared before sending, because answers may arrive inside send() and must not count after a
    // stop.
    active = false;
    channel->send({{"op", "stop_scan"}});
    emit canceled();
}

void BleSimDiscoveryAgent::onReceived(const QJsonObject& event)
{
    const QString op = event.value("op").toString();
    if (!active)
        return;
    if (op == QLatin1String("device")) {
        const QBluetoothAddress address(event.value("address").toString());
        // The limit is tested before appending: 64 devices are accepted and the next one fails the
        // scan. abort() is silent, so fail() has to report the error.
        if (address.isNull() || devices.size() >= bleSimMaxListEntries) {
            channel->abort();
            return fail(QBluetoothDeviceDiscoveryAgent::InputOutputError,
                        QStringLiteral("malformed device from the simulator"));
        }
        QBluetoothDeviceInfo info(address, event.value("name").toString(), 0);
        info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
        QVector<QBluetoothUuid> uuids;
        for (const QJsonValue& uuid : event.value("uuids").toArray())
            uuids.append(QBluetoothUuid(uuid.toString()));
        info.setServiceUuids(uuids);
        devices.append(info);
        emit deviceDiscovered(info);
    } else if (op == QLatin1String("scan_finished")) {
        active = false;
        emit finished();
    } else if (op == QLatin1String("scan_error")) {
        const int code = event.value("code").toInt();
        // A code outside this range, such as 0, is reported as UnknownError and leaves the channel
        // open.
        fail(code >= QBluetoothDeviceDiscoveryAgent::InputOutputError
                     && code <= QBluetoothDeviceDiscoveryAgent::UnsupportedDiscoveryMethod
                 ? QBluetoothDeviceDiscoveryAgent::Error(code)
                 : QBluetoothDeviceDiscoveryAgent::UnknownError,
             QStringLiteral("simulated scan error"));
    } else {
        // An event of another conversation, such as "connected", lands here and ends the link.
        channel->abort();
        fail(QBluetoothDeviceDiscoveryAgent::InputOutputError,
             QStringLiteral("unexpected \"%1\" from the simulator").arg(op));
    }
}

void BleSimDiscoveryAgent::onClosed(const QString& reason)
{
    if (active)
        fail(QBluetoothDeviceDiscoveryAgent::InputOutputError, reason);
}

void BleSimDiscoveryAgent::fail(QBluetoothDeviceDiscoveryAgent::Error error, const QString& text)
{
    active = false;
    lastError = text;
    emit errorOccurred(error);
}
