#pragma once

#include "blefailuremode.h"
#include "simperipheral.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class BleSimulator;

// A peripheral whose firmware also sends notifications of its own accord, on a timer of its
// own, while a link is connected to it (the readings of an adapter, for example). The link
// hands it a sink when it connects and takes it back when the connection ends in any way
// (disconnected, lost, the firmware restarting); what goes into the sink is sent paced, and
// only on characteristics whose notifications the station enabled.
class SimOwnNotifications
{
public:
    using Sink = std::function<void(const QString& characteristic, const QByteArray& value)>;

    virtual ~SimOwnNotifications();
    // The link `owner` is connected: from now on the firmware sends into sink.
    virtual void linkConnected(const void* owner, Sink sink) = 0;
    // The connection of `owner` ended: nothing more goes to it.
    virtual void linkEnded(const void* owner) = 0;
};

// One conversation of the station with the simulated peripherals (one controller or one
// scan): it carries out the checked requests, paced and with the planned faults, and hands
// the events back.
class SimLink : public QObject
{
    Q_OBJECT
public:
    SimLink(BleSimulator& simulator, int number, std::function<void(const QJsonObject&)> deliver);
    ~SimLink() override;

    void handle(const QJsonObject& request);
    bool isConnected() const { return peripheral != nullptr && connected; }
    // The connection is lost: the planned work is dropped, the station told.
    void drop(bool errorFirst);
    // The peripheral's firmware restarts: the link is lost (disconnected, no error) and the
    // peripheral is away for awayMs.
    void restartPeripheral(int awayMs);
    QString name() const;
    // The station side is gone: nothing more is delivered.
    void detach();

private:
    struct LinkCharacteristic
    {
        SimCharacteristic characteristic;
        bool cccdValid = true;
    };
    struct LinkService
    {
        SimService service;
        bool detailsDiscovered = false;
        QList<LinkCharacteristic> characteristics; // as the details listed them
    };

    void scan();
    void connectTo(const QString& address);
    void discoverServices();
    void discoverDetails(const QJsonObject& request);
    void writeDescriptor(const QJsonObject& request);
    void write(const QJsonObject& request);
    void read(const QJsonObject& request);
    void notify(const QString& characteristic, const QByteArray& reply, int command);
    // A notification the firmware sends on its own timer.
    void notifyOwn(const QString& characteristic, const QByteArray& value);
    bool notificationsOn(const QString& characteristic) const;
    // The connection ended: the peripheral's own notifications stop.
    void endOwnNotifications();

    // Runs action after `packets` connection intervals, behind everything planned before.
    void schedule(int packets, std::function<void()> action, int extraDelayMs = 0);
    void send(const QJsonObject& event);
    void log(const QString& text);
    LinkService* service(const QJsonObject& request);
    const LinkCharacteristic* characteristic(const QJsonObject& request);
    std::optional<BleFaultRule> fault(const QList<BleFailureMode::Value>& modes,
                                      const QStringList& keys);
    int payloadPerPacket() const;

    BleSimulator& simulator;
    const int number;
    std::function<void(const QJsonObject&)> deliver;
    SimPeripheral* peripheral = nullptr;
    // The peripheral whose own notifications come to this link, while connected.
    SimOwnNotifications* ownSource = nullptr;
    // Bumped when the peripheral's own notifications end, so that those planned do not go.
    int ownGeneration = 0;
    bool connected = false;
    bool scanning = false;
    QList<LinkService> services;
    QSet<QString> subscribed; // "service uuid/index" of characteristics with notifications on
    QElapsedTimer clock;
    qint64 busyUntilMs = 0;
    // Bumped when the link drops, so that work planned before it does not run.
    int generation = 0;
};
