#pragma once

#include "blefailuremode.h"
#include "simoperationlog.h"
#include "simperipheral.h"

#include <QJsonObject>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class SimLink;

// The simulated peripherals with their fault plan, link settings and operation log, and the
// links the station holds to them.
//
// Pacing: every link moves its traffic one packet per connection interval, in order: a write
// takes ceil(bytes / (MTU - 3)) packets (a long write is split), a notification longer than
// MTU - 3 bytes is split into notifications of that size, and every other event (connected,
// each service found, the details, a read value) takes one packet. A write with response is
// confirmed when its last packet has gone; a write without response is never confirmed.
class BleSimulator : public QObject
{
    Q_OBJECT
public:
    explicit BleSimulator(QObject* parent = nullptr);
    ~BleSimulator() override;

    void addPeripheral(std::unique_ptr<SimPeripheral> peripheral);
    // An advert of a device that a scan sees but that cannot be connected here (families
    // without a simulated link, an advert without a name, a second advert of an address).
    void addAdvert(const SimAdvert& advert);
    // What a scan sees, in order: every peripheral's adverts, then the adverts added.
    QList<SimAdvert> adverts() const;
    void clearAdverts() { extraAdverts.clear(); }
    SimPeripheral* peripheral(const QString& address) const;
    QList<SimPeripheral*> peripherals() const;

    BleFaultPlan& faults() { return plan; }
    SimOperationLog& log() { return operationLog; }

    int connectionIntervalMs() const { return interval; }
    void setConnectionIntervalMs(int ms) { interval = qMax(0, ms); }
    int mtu() const { return mtuBytes; }
    void setMtu(int bytes) { mtuBytes = qMax(23, bytes); }

    // A new link that hands its events to deliver (possibly inside the call that caused
    // them); owned by the simulator until closeLink.
    SimLink* openLink(std::function<void(const QJsonObject&)> deliver);
    void closeLink(SimLink* link);
    int linkCount() const { return int(links.size()); }
    // Every connected link loses its connection (error, then disconnected; or the other way).
    void dropAll(bool errorFirst = true);
    // Drops every link and restarts every peripheral's firmware.
    void restart();

private:
    std::vector<std::unique_ptr<SimPeripheral>> list;
    std::vector<std::unique_ptr<SimLink>> links;
    QList<SimAdvert> extraAdverts;
    BleFaultPlan plan;
    SimOperationLog operationLog;
    int interval = 15;
    int mtuBytes = 23;
    int nextLinkNumber = 1;
};
