#pragma once

#include "blelinkcommandpacket.h"
#include "bleevents.h"

#include <QList>
#include <QObject>
#include <QQueue>
#include <QTimer>

// One packet in flight for a link family: the packets wait in a queue and go out one at a
// time, each with its reply timeout. What taking a packet means differs per family; the
// policies are the hooks below.
class BleLinkQueueController : public QObject
{
    Q_OBJECT
public:
    explicit BleLinkQueueController(QObject* parent = nullptr);
    ~BleLinkQueueController() override;

    void queueEvent(const BleLinkEvent& event);
    void appendPackets(const QList<BleLinkCommandPacket>& packets);
    void executeNext();
    void stop();
    void resend();
    // Runs the events set aside while busy, in order, for as long as the controller stays idle.
    void runPendingEvents();

    bool busy = false;
    QQueue<BleLinkCommandPacket> packetQueue;
    BleLinkCommandPacket inFlight;
    QList<BleLinkEvent> pendingEvents;

signals:
    void sendCommand(BleLinkCommandPacket command);
    void executeOperation(QString operation);
    void commandTimeoutOccured();
    void executeEvent(BleLinkEvent event);

protected:
    // Taking a packet makes the controller busy until stop.
    virtual bool becomesBusy() const = 0;
    // A packet that awaits no reply (timeout -1) ends at once.
    virtual bool endsUnawaitedPackets() const = 0;
    // stop also marks the packet in flight as done.
    virtual bool stopInvalidates() const = 0;
    // The kinds that go out through sendCommand (Frame, for some families also Raw).
    virtual bool sendsKind(BleLinkPacketKind kind) const;
    // A Stop packet stops the controller.
    virtual bool stopsOnStopPacket() const = 0;

private:
    void run(const BleLinkEvent& event);
    // Sends the packet in flight by its kind.
    void send();

    QTimer timeoutTimer;
    bool runningPending = false;
};

// The Tallo's policy: never busy, so its events always run at once.
class TalloQueueController : public BleLinkQueueController
{
    Q_OBJECT
public:
    using BleLinkQueueController::BleLinkQueueController;

protected:
    bool becomesBusy() const override { return false; }
    bool endsUnawaitedPackets() const override { return false; }
    bool stopInvalidates() const override { return false; }
    bool stopsOnStopPacket() const override { return false; }
};

// The Wavlet's policy: busy from taking a packet until stop; Stop packets and packets that
// await no reply end at once.
class WavletQueueController : public BleLinkQueueController
{
    Q_OBJECT
public:
    using BleLinkQueueController::BleLinkQueueController;

protected:
    bool becomesBusy() const override { return true; }
    bool endsUnawaitedPackets() const override { return true; }
    bool stopInvalidates() const override { return true; }
    bool stopsOnStopPacket() const override { return true; }
};

// The Orvik Bluetooth policy: the Wavlet's, and Raw packets go out as they are.
class OrvBtQueueController : public WavletQueueController
{
    Q_OBJECT
public:
    using WavletQueueController::WavletQueueController;

protected:
    bool sendsKind(BleLinkPacketKind kind) const override
    {
        return kind == BleLinkPacketKind::Frame || kind == BleLinkPacketKind::Raw;
    }
};
