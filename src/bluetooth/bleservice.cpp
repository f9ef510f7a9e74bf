/*
 * Wraps one GATT service so that callers use characteristic names instead of UUIDs. setService
 * hands over the service object, discoverDetails starts the detail discovery, and once the service
 * reports itself discovered the data signals are connected and serviceDiscovered goes out; reads,
 * writes and notifications belong after that. Read results and notifications both leave through
 * characteristicDataUpdated. An awaited write ends in characteristicDataWritten, either by
 * confirmation or by timer.
 */
#include "bleservice.h"

#include "gattservice.h"

namespace {
// The 16-bit value 1 in little-endian order, which switches notifications on in the client
// characteristic configuration descriptor.
const QByteArray notificationsOn = QByteArray::fromHex("0100");
} // namespace

BleService::BleService(const QString& serviceUuid, const QMap<QString, QString>& characteristics)
    : serviceUuid(serviceUuid), characteristics(characteristics)
{
    writeTimer.setSingleShot(true);
    // A coarse timer may report the write up to 5 % early, pacing writes faster than the
    // peripheral is told to expect.
    writeTimer.setTimerType(Qt::PreciseTimer);
    writeTimer.setInterval(writeWithoutResponseMs);
    connect(&writeTimer, &QTimer::timeout, this, &BleService::onWriteTimeout);
}

BleService::~BleService()
{
    releaseService();
}

// Takes over the object, which releaseService later deletes. Passing the current service again
// keeps its connections; passing null releases the old one and returns false.
bool BleService::setService(GattService* newService)
{
    if (newService != service)
        releaseService();
    service = newService;
    return service != nullptr;
}

void BleService::releaseService()
{
    if (!service)
        return;
    // deleteLater leaves the old object alive until the event loop runs, so its signals are cut at
    // once.
    for (const QMetaObject::Connection& connection : qAsConst(connections))
        disconnect(connection);
    connections.clear();
    writeTimer.stop();
    // The object may be releasing from inside one of its own signals.
    service->deleteLater();
    service = nullptr;
}

void BleService::discoverDetails()
{
    if (!service) {
        emit error(QStringLiteral("not a valid service"));
        return;
    }
    // A service already discovered or being discovered is left alone, with no signal to the
    // caller.
    if (service->state() != QLowEnergyService::DiscoveryRequired)
        return;
    connectOnce(connect(service, &GattService::stateChanged, this,
                        &BleService::onServiceStateChanged, Qt::UniqueConnection));
    // A detail discovery that fails reports through the service's error, before the details.
    connectOnce(connect(service, &GattService::errorOccurred, this, &BleService::onServiceError,
                        Qt::UniqueConnection));
    service->discoverDetails();
}

void BleService::onServiceStateChanged(QLowEnergyService::ServiceState s)
{
    if (s != QLowEnergyService::ServiceDiscovered || !service)
        return;
    // discoverDetails has made some of these connections already. Qt::UniqueConnection refuses
    // duplicates, so a repeated state change does not make data arrive twice.
    connectOnce(connect(service, &GattService::stateChanged, this,
                        &BleService::onServiceStateChanged, Qt::UniqueConnection));
    connectOnce(connect(service, &GattService::characteristicChanged, this,
                        &BleService::onCharacteristicChanged, Qt::UniqueConnection));
    connectOnce(connect(service, &GattService::characteristicRead, this,
                        &BleService::onCharacteristicRead, Qt::UniqueConnection));
    connectOnce(connect(service, &GattService::characteristicWritten, this,
                        &BleService::onCharacteristicWritten, Qt::UniqueConnection));
    connectOnce(connect(service, &GattService::errorOccurred, this, &BleService::onServiceError,
                        Qt::UniqueConnection));
    emit serviceDiscovered();
}

void BleService::onServiceError(QLowEnergyService::ServiceError e)
{
    emit error(QStringLiteral("onServiceError(") + serviceUuid + QStringLiteral("): ")
               + QString::number(int(e)));
}

void BleService::onCharacteristicChanged(GattCharacteristic c, QByteArray value)
{
    emit characteristicDataUpdated(nameOf(c), value);
}

void BleService::onCharacteristicRead(GattCharacteristic c, QByteArray value)
{
    emit characteristicDataUpdated(nameOf(c), value);
}

void BleService::onCharacteristicWritten(GattCharacteristic c, QByteArray value)
{
    Q_UNUSED(c)
    Q_UNUSED(value)
    onWriteTimeout();
}

void BleService::onWriteTimeout()
{
    if (!awaitWritten)
        return;
    // Cleared before the signal, because a slot may call write again and set the flag for the new
    // write.
    awaitWritten = false;
    emit characteristicDataWritten();
}

void BleService::enableAllNotifications()
{
    if (!service)
        return;
    for (const GattCharacteristic& c : service->characteristics())
        if (c.valid && (c.properties & QLowEnergyCharacteristic::Notify) && c.notifyDescriptorValid)
            service->writeNotifyDescriptor(c, notificationsOn);
}

bool BleService::enableNotification(const QString& name)
{
    const int index = find(name, true, true);
    if (index < 0)
        return false;
    service->writeNotifyDescriptor(service->characteristics().at(index), notificationsOn);
    return true;
}

void BleService::read(const QString& name)
{
    const int index = find(name);
    if (index < 0 || !service->characteristics().at(index).valid) {
        emit error(QStringLiteral("unable to read ") + name + QStringLiteral(" characteristic"));
        return;
    }
    service->readCharacteristic(service->characteristics().at(index));
}

void BleService::write(const QString& name, const QByteArray& bytes, bool await)
{
    const int index = find(name);
    if (index < 0 || !service->characteristics().at(index).valid) {
        emit error(QStringLiteral("unable to write to ") + name + QStringLiteral(" characteristic"));
        return;
    }
    const GattCharacteristic c = service->characteristics().at(index);
    // Set before the write starts, so that a confirmation arriving during the call is recognised.
    awaitWritten = await;
    // Qt confirms no write without response, so the timer stands in for the confirmation and paces
    // the caller. Longer data, a missing property or a write that is not awaited takes the
    // confirmed way below.
    if (bytes.size() <= shortWriteBytes && (c.properties & QLowEnergyCharacteristic::WriteNoResponse)
        && await) {
        service->writeCharacteristic(c, bytes, QLowEnergyService::WriteWithoutResponse);
        writeTimer.start(writeWithoutResponseMs);
        return;
    }
    service->writeCharacteristic(c, bytes, QLowEnergyService::WriteWithResponse);
}

bool BleService::hasCharacteristic(const QString& name) const
{
    return find(name) >= 0;
}

// Returns an index into the service's characteristic list, or -1 for an unknown name, no service
// or no match. An index of 0 or more therefore proves that service is set, which the callers rely
// on when they dereference it.
int BleService::find(const QString& name, bool needsValid, bool needsDescriptor) const
{
    const auto entry = characteristics.constFind(name);
    if (!service || entry == characteristics.constEnd())
        return -1;
    const QBluetoothUuid uuid(entry.value());
    const QList<GattCharacteristic> list = service->characteristics();
    for (int i = 0; i < list.size(); ++i) {
        const GattCharacteristic& c = list.at(i);
        if (c.uuid == uuid && (!needsValid || c.valid)
            && (!needsDescriptor || c.notifyDescriptorValid))
            return i;
    }
    return -1;
}

QString BleService::nameOf(const GattCharacteristic& c) const
{
    // The comparison is by text, while find parses the map value into a UUID. Qt writes lower case
    // in braces, so a value spelled in capitals is found by find but named "unknown" here.
    const QString text = c.uuid.toString();
    for (auto it = characteristics.constBegin(); it != characteristics.constEnd(); ++it)
        if (it.value() == text)
            return it.key();
    return QStringLiteral("unknown");
}

void BleService::connectOnce(QMetaObject::Connection connection)
{
    // A connection refused as a duplicate tests false; leaving it out keeps one handle for each
    // real connection.
    if (connection)
        connections.append(connection);
}
