#include "blediscovery.h"

#include "gattdiscoveryagent.h"

#include <QBluetoothAddress>

namespace {

const QBluetoothUuid wavletService(QStringLiteral("{ff6f13be-a69d-4a1f-a1b6-896dc451680f}"));
const QBluetoothUuid talloService(QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef623}"));
const QBluetoothUuid talloSecondService(QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef624}"));
const QBluetoothUuid orvBtService(QStringLiteral("{3597e709-96a6-4f2d-8d58-5c2fd2238687}"));

// The unit's own name and its name in the over-the-air update mode; a name counts only with
// at least one character after the prefix.
bool hasOrvikPrefix(const QString& name)
{
    static const QString plain = QStringLiteral("ORV2B OT");
    static const QString ota = QStringLiteral("OTA ORV2BT");
    return (name.size() > plain.size() && name.startsWith(plain)) ||
           (name.size() > ota.size() && name.startsWith(ota));
}

} // namespace

BleDiscovery::BleDiscovery(GattDiscoveryAgent* scanner, QObject* parent)
    : QObject(parent), agent(scanner)
{
    agent->setLowEnergyDiscoveryTimeout(scanTimeoutMs);
    connect(agent.get(), &GattDiscoveryAgent::deviceDiscovered, this,
            &BleDiscovery::deviceDiscovered);
    connect(agent.get(), &GattDiscoveryAgent::finished, this, &BleDiscovery::deviceScanFinished);
    connect(agent.get(), &GattDiscoveryAgent::errorOccurred, this, &BleDiscovery::deviceScanError);
}

BleDiscovery::~BleDiscovery()
{
    agent->disconnect(this);
}

QString BleDiscovery::familyOf(const QList<QBluetoothUuid>& uuids)
{
    if (uuids.contains(wavletService))
        return QStringLiteral("wavlet");
    if (uuids.contains(talloService) || uuids.contains(talloSecondService))
        return QStringLiteral("tallo");
    if (uuids.contains(orvBtService))
        return QStringLiteral("orvbt");
    return QString();
}

void BleDiscovery::start()
{
    nameless.clear();
    // The radio's scanner may report its error inside the call.
    agent->start();
}

void BleDiscovery::stop()
{
    nameless.clear();
    agent->stop();
}

void BleDiscovery::deviceDiscovered(QBluetoothDeviceInfo device)
{
    if (!(device.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
        return;
    const QString name = device.name();
    if (hasOrvikPrefix(name)) {
        emit newDeviceDiscovered(QStringLiteral("orvbt"), device);
        return;
    }
    const QString type = familyOf(device.serviceUuids());
    if (!type.isEmpty()) {
        if (name.isEmpty())
            nameless.append(device);
        else
            emit newDeviceDiscovered(type, device);
        return;
    }
    for (const QBluetoothDeviceInfo& earlier : qAsConst(nameless)) {
        if (earlier.address() == device.address()) {
            emit newDeviceDiscovered(familyOf(earlier.serviceUuids()), device);
            return;
        }
    }
}

void BleDiscovery::deviceScanFinished()
{
    nameless.clear();
    emit devicesDiscoveryFinished();
}

// An error ends the scan as its timeout does, so that the list does not wait for an end that
// never comes (the radio's scanner reports no finish after an error).
void BleDiscovery::deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    Q_UNUSED(error)
    nameless.clear();
    emit devicesDiscoveryFinished();
}
