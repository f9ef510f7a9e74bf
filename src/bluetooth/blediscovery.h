#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class GattDiscoveryAgent;

// Scans for Bluetooth LE devices and tells which belong to a link family ("wavlet", "tallo",
// "orvbt"): by the Orvik Bluetooth unit's name prefixes first, then by the advertised service
// UUIDs. An advert with a family service but no name is kept for the rest of the scan, so that
// a later advert of the same address with a name but no services can still be placed.
class BleDiscovery : public QObject
{
    Q_OBJECT
public:
    static constexpr int scanTimeoutMs = 6000;

    // Takes the scanner and sets its Bluetooth LE scan to scanTimeoutMs.
    explicit BleDiscovery(GattDiscoveryAgent* agent, QObject* parent = nullptr);
    ~BleDiscovery() override;

    // Both forget the nameless adverts of the scan before.
    void start();
    void stop();

    // The family of a list of advertised services: Wavlet before Tallo before Orvik; "" for
    // none.
    static QString familyOf(const QList<QBluetoothUuid>& uuids);

    GattDiscoveryAgent& scanner() const { return *agent; }
    const QList<QBluetoothDeviceInfo>& namelessAdverts() const { return nameless; }

signals:
    void newDeviceDiscovered(QString deviceType, QBluetoothDeviceInfo device);
    // The scan has ended, by its timeout or by an error.
    void devicesDiscoveryFinished();

public slots:
    void deviceDiscovered(QBluetoothDeviceInfo device);
    void deviceScanFinished();
    void deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error);

private:
    std::unique_ptr<GattDiscoveryAgent> agent;
    // Adverts with a family service and no name, in arrival order, duplicates included.
    QList<QBluetoothDeviceInfo> nameless;
};
