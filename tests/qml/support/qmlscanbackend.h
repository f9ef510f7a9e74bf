#pragma once

#include "blebackend.h"
#include "gattdiscoveryagent.h"

#include <QPointer>

// The Bluetooth radio as QML tests play it: scans run until the test ends them and report
// the adverts the test hands over (the program's own discovery classifies them); connection
// attempts never get an answer (the tests report the families' states themselves).
class QmlScanAgent : public GattDiscoveryAgent
{
    Q_OBJECT
public:
    void start() override { active = true; }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    QList<QBluetoothDeviceInfo> discoveredDevices() const override { return {}; }
    QString errorString() const override { return QString(); }
    void setLowEnergyDiscoveryTimeout(int ms) override { timeoutMs = ms; }
    int lowEnergyDiscoveryTimeout() const override { return timeoutMs; }

    // An advert: its name and the family's service ("wavlet", "tallo", "orvbt").
    void advertise(const QString& deviceType, const QString& name, const QString& address);
    // The scan ends by itself.
    void finish();

private:
    bool active = false;
    int timeoutMs = 0;
};

class QmlScanBackend : public BleBackend
{
public:
    GattController* createCentral(const QBluetoothDeviceInfo& device) override;
    GattDiscoveryAgent* createDiscoveryAgent() override;
    // The agent of the last scan made (the device list's).
    QmlScanAgent* agent() const { return lastAgent; }

private:
    QPointer<QmlScanAgent> lastAgent;
};
