/*
 * Plays Bluetooth scans without a radio: the backend makes a discovery agent, and the test drives
 * that agent by hand. Each advert goes straight out as a signal and is not stored. The backend
 * reaches only the newest agent, so a scan must be created before a test can advertise.
 */
#include "qmlscanbackend.h"

#include "gattcontroller.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>

namespace {

// A controller whose connection attempt never gets an answer.
class QuietController : public GattController
{
public:
    QLowEnergyController::ControllerState state() const override { return current; }
    QLowEnergyController::Error error() const override { return QLowEnergyController::NoError; }
    QString errorString() const override { return QString(); }
    // No signal follows, so the state stays at connecting until disconnectFromDevice() resets it.
    void connectToDevice() override { current = QLowEnergyController::ConnectingState; }
    void disconnectFromDevice() override { current = QLowEnergyController::UnconnectedState; }
    void discoverServices() override {}
    GattService* createServiceObject(const QBluetoothUuid&) override { return nullptr; }

private:
    QLowEnergyController::ControllerState current = QLowEnergyController::UnconnectedState;
};

QBluetoothUuid serviceOf(const QString& deviceType)
{
    if (deviceType == QLatin1String("wavlet"))
        return QBluetoothUuid(QStringLiteral("{ff6f13be-a69d-4a1f-a1b6-896dc451680f}"));
    if (deviceType == QLatin1String("tallo"))
        return QBluetoothUuid(QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef624}"));
    if (deviceType == QLatin1String("orvbt"))
        return QBluetoothUuid(QStringLiteral("{3597e709-96a6-4f2d-8d58-5c2fd2238687}"));
    // An unknown type gives a null UUID, and advertise() then sends the device without a service.
    return QBluetoothUuid();
}

} // namespace

void QmlScanAgent::advertise(const QString& deviceType, const QString& name,
                             const QString& address)
{
    QBluetoothDeviceInfo device(QBluetoothAddress(address), name, 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    const QBluetoothUuid service = serviceOf(deviceType);
    if (!service.isNull())
        device.setServiceUuids({service});
    emit deviceDiscovered(device);
}

void QmlScanAgent::finish()
{
    // Cleared before the signal, so that a slot calling start() from finished() keeps its new scan
    // active.
    active = false;
    emit finished();
}

GattController* QmlScanBackend::createCentral(const QBluetoothDeviceInfo& device)
{
    Q_UNUSED(device)
    return new QuietController;
}

GattDiscoveryAgent* QmlScanBackend::createDiscoveryAgent()
{
    auto* created = new QmlScanAgent;
    // A guarded pointer, not ownership: it turns null when the agent is deleted.
    lastAgent = created;
    return created;
}
