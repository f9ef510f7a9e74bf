/*
 * Runs one GATT connection at a time for a link family. connectToDevice() retires the previous
 * controller, creates a new one through the backend and starts the stopwatch; the controller's
 * signals then lead through service discovery to the family's hook. Service objects are attached
 * as their UUIDs are found, and released on a disconnect or before the next connection. The
 * controller is held by a QPointer, which the slots check because it can be empty when they run.
 */
#include "blelinkcommunication.h"

#include "blebackend.h"
#include "bleservice.h"
#include "gattcontroller.h"

BleLinkCommunication::BleLinkCommunication(BleBackend& backend, QObject* parent)
    : QObject(parent), backend(backend)
{
    stopwatch.setSingleShot(true);
    // A coarse timer of this length would give its remaining time minutes off.
    stopwatch.setTimerType(Qt::PreciseTimer);
    stopwatch.setInterval(stopwatchMs);
}

BleLinkCommunication::~BleLinkCommunication()
{
    if (controller) {
        // Cut off first, so that no signal sent during the deletion reaches this half-destroyed
        // object.
        controller->disconnect(this);
        delete controller.data();
    }
}

void BleLinkCommunication::connectToDevice(const QBluetoothDeviceInfo& device)
{
    if (!device.isValid()) {
        reportError(QStringLiteral("not a valid device"));
        return;
    }
    retireController();
    // The service objects of the old connection go with it.
    for (BleService* service : familyServices())
        service->releaseService();

    GattController* created = backend.createCentral(device);
    controller = created;
    // A queued call that is already posted still arrives after its sender was disconnected.
    // Comparing the pointers drops one that belongs to a replaced controller.
    connect(created, &GattController::connected, this, [this, created] {
        if (created == controller.data())
            onDeviceConnected();
    }, Qt::QueuedConnection);
    connect(created, &GattController::errorOccurred, this, &BleLinkCommunication::onErrorReceived);
    connect(created, &GattController::disconnected, this,
            &BleLinkCommunication::onDeviceDisconnected);
    connect(created, &GattController::serviceDiscovered, this,
            &BleLinkCommunication::onServiceDiscovered);
    connect(created, &GattController::discoveryFinished, this, [this, created] {
        if (created == controller.data())
            onDiscoveryFinished();
    }, Qt::QueuedConnection);

    // Started before the connection attempt, so that connectionTime covers all of it.
    stopwatch.start(stopwatchMs);
    // May report its error inside the call.
    created->connectToDevice();
}

void BleLinkCommunication::disconnectFromDevice()
{
    if (controller && controller->state() != QLowEnergyController::UnconnectedState)
        controller->disconnectFromDevice();
}

void BleLinkCommunication::writePacket(const BleLinkCommandPacket& packet)
{
    const QString name = packet.command.characteristic;
    for (BleService* service : familyServices()) {
        if (service->hasService() && service->characteristics.contains(name)) {
            // Only the first service with this characteristic is used, and a packet without bytes
            // is dropped without an error.
            const QByteArray bytes = packetBytes(packet);
            if (!bytes.isEmpty())
                service->write(name, bytes, false);
            return;
        }
    }
}

void BleLinkCommunication::readCharacteristic(const QString& name)
{
    for (BleService* service : familyServices()) {
        if (service->characteristics.contains(name)) {
            service->read(name);
            return;
        }
    }
}

void BleLinkCommunication::onDeviceConnected()
{
    // Read before the restart, which sets the count back to 0: a connection made after 800 ms
    // stores 800, and later readings count from this moment.
    connectionTime = elapsedMs();
    restartStopwatch();
    if (!controller) {
        reportError(QStringLiteral("invalid controller"));
        return;
    }
    controller->discoverServices();
}

void BleLinkCommunication::onErrorReceived(QLowEnergyController::Error error)
{
    Q_UNUSED(error)
    const QString text = controller ? controller->errorString() : QString();
    reportError(QStringLiteral("Controller: onErrorReceived(): ") + text);
    afterControllerError();
}

void BleLinkCommunication::onServiceDiscovered(QBluetoothUuid uuid)
{
    if (!controller || controller->error() != QLowEnergyController::NoError)
        return;
    // QBluetoothUuid gives lower-case text in braces, so a family's serviceUuid must be written
    // the same way to match.
    const QString text = uuid.toString();
    for (BleService* service : familyServices()) {
        if (service->serviceUuid != text)
            continue;
        if (!service->setService(controller->createServiceObject(uuid)))
            reportError(QStringLiteral("onServiceDiscovered(): cannot create service for uuid ")
                        + text);
    }
}

void BleLinkCommunication::onDiscoveryFinished()
{
    onFamilyDiscoveryFinished();
}

void BleLinkCommunication::onDeviceDisconnected()
{
    // Released before the signal goes out, so that its receivers no longer find services of the
    // lost connection.
    for (BleService* service : familyServices())
        service->releaseService();
    emit disconnected();
}

int BleLinkCommunication::elapsedMs() const
{
    // The timer counts down, so 16776416 ms remaining of 16777216 means 800 ms elapsed.
    return stopwatch.isActive() ? stopwatch.interval() - stopwatch.remainingTime() : 0;
}

void BleLinkCommunication::restartStopwatch()
{
    stopwatch.start(stopwatchMs);
}

void BleLinkCommunication::retireController()
{
    if (!controller)
        return;
    GattController* old = controller.data();
    // Cleared before the old controller is touched, so that its queued calls no longer match the
    // current one.
    controller.clear();
    // Without this, the old controller's disconnected signal would release the services of the new
    // connection and announce its end.
    old->disconnect(this);
    if (old->state() != QLowEnergyController::UnconnectedState)
        old->disconnectFromDevice();
    // Deletion waits for the event loop, because this may run inside a signal of the old
    // controller.
    old->deleteLater();
}
