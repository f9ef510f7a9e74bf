// The packet queue's three policies and the family state-machine frame, the latter driven by a
// small family of its own against the simulated Tallo.
#include "blelinkqueuecontroller.h"
#include "blelinkqueuemanager.h"
#include "devicemanager.h"
#include "simulatedtallo.h"
#include "tallobledevice.h"

#include <QtTest>

#include <memory>

namespace {

// The code also names the operation, so code 3 gives "read_3", which lets a test tell reads apart.
// The default timeout of -1 marks a packet whose reply is not awaited.
BleLinkCommandPacket packet(BleLinkPacketKind kind, int code, qint16 timeoutMs = -1)
{
    BleLinkCommandPacket p;
    p.kind = kind;
    p.command.command = quint8(code);
    p.command.characteristic = QStringLiteral("communication");
    p.operation = QStringLiteral("read_%1").arg(code);
    p.timeoutMs = timeoutMs;
    return p;
}

std::unique_ptr<BleLinkQueueController> makeController(const QString& policy)
{
    if (policy == QLatin1String("tallo"))
        return std::make_unique<TalloQueueController>();
    if (policy == QLatin1String("wavlet"))
        return std::make_unique<WavletQueueController>();
    // Any other name ends up here, so a misspelt policy in the table would quietly test the orvbt
    // controller.
    return std::make_unique<OrvBtQueueController>();
}

// Plain ints on purpose: they are passed as event types and show up in ProbeFamily::ran as text,
// for example "4" for Connected.
enum Events { Continue = 0, SendPin = 2, Connected = 4, Probe = 9 };

// A family with a PIN step and a probe event, recording what runs.
class ProbeFamily : public BleLinkQueueManager
{
public:
    // The queue and the link are taken by reference and not owned; the tests declare them before
    // the family so that they outlive it.
    ProbeFamily(DeviceManager* devices, BleLinkQueueController& queue,
                BleLinkCommunicationManager& link)
        : BleLinkQueueManager(devices, queue, link)
    {
    }

    // Event numbers, "reply N" and "lost" in the order they happened; the tests compare or search
    // this list.
    QStringList ran;
    // When set, an error reported to the family ends the attempt as failed; otherwise
    // familyError() does nothing.
    bool failOnError = false;

protected:
    QString familyName() const override { return QStringLiteral("tallo"); }
    // The tallo's record is used whichever queue policy a test picks, because the simulated device
    // is a tallo.
    BleDevice& familyRecord() const override { return deviceManager->talloBleDevice(); }
    void runEvent(const BleLinkEvent& event) override
    {
        ran << QString::number(event.type);
        if (event.type == SendPin) {
            // The PIN packet is appended here but not started by this handler.
            linkQueue().appendPackets({SimulatedTallo::pinPacket()});
        } else if (event.type == Connected) {
            familyRecord().connected = true;
            // Closes the attempt together with setting the connected flag, so a test that waits
            // for the flag knows the attempt is over.
            endAttempt();
        }
    }
    void parseReply(const QString&, const QByteArray& data, const BleLinkCommandPacket&) override
    {
        // Skips header, length and command: in 56 06 b0 4f 4b 41 the two bytes from index 3 are
        // "OK". A shorter reply gives a shorter text and so counts as refused.
        familyRecord().pinAccepted = data.mid(3, 2) == "OK";
    }
    bool dispatchesReply(const BleLinkCommandPacket& inFlight) const override
    {
        return inFlight.valid;
    }
    void actOnReply(int responseId) override
    {
        ran << QStringLiteral("reply %1").arg(responseId);
        // Stopping first clears busy, so the follow-up event queued next runs at once and is not
        // set aside. Its type depends on pinAccepted, which parseReply() has written by then.
        linkQueue().stop();
        // The handler reads the record after stop: set-aside events must not have run yet.
        linkQueue().queueEvent(BleLinkEvent(familyRecord().pinAccepted ? Connected : Continue,
                                            true));
    }
    BleLinkEvent pinEvent() const override { return BleLinkEvent(SendPin, false); }
    void onLinkLost() override { ran << QStringLiteral("lost"); }
    void familyError(const QString&) override
    {
        if (failOnError)
            failAttempt();
    }
};

} // namespace

class TestBleLinkQueue : public QObject
{
    Q_OBJECT
private slots:
    void policies_data();
    void policies();
    void fifoAndClearQueue();
    void executeNextOnAnEmptyQueueKeepsInFlight();
    void resendByKind();
    void twoTimeoutsThenTimeoutEvent();
    void setAsideEventsRunAfterTheFollowUp();
    void connectionFailedOnlyWhileAnAttemptIsUnderWay();
};

void TestBleLinkQueue::policies_data()
{
    // The differences between the three policies: whether an awaited frame makes the queue busy,
    // whether the packet in flight stays valid after stop(), and whether raw packets are sent. The
    // last column is the same for all three.
    QTest::addColumn<QString>("policy");
    QTest::addColumn<bool>("busyAfterFrame");
    QTest::addColumn<bool>("validAfterStop");
    QTest::addColumn<bool>("rawSent");
    QTest::addColumn<bool>("busyAfterUnawaited");
    QTest::newRow("tallo") << "tallo" << false << true << false << false;
    QTest::newRow("wavlet") << "wavlet" << true << false << false << false;
    QTest::newRow("orvbt") << "orvbt" << true << false << true << false;
}

void TestBleLinkQueue::policies()
{
    QFETCH(QString, policy);
    QFETCH(bool, busyAfterFrame);
    QFETCH(bool, validAfterStop);
    QFETCH(bool, rawSent);
    QFETCH(bool, busyAfterUnawaited);
    auto queue = makeController(policy);
    // Packets leave the queue by two signals: frames and raw data through sendCommand,
    // characteristic reads through executeOperation.
    QSignalSpy sent(queue.get(), &BleLinkQueueController::sendCommand);
    QSignalSpy reads(queue.get(), &BleLinkQueueController::executeOperation);

    queue->appendPackets({packet(BleLinkPacketKind::Frame, 1, 1000)});
    queue->executeNext();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(queue->busy, busyAfterFrame);
    queue->stop();
    QVERIFY(!queue->busy);
    QCOMPARE(queue->inFlight.valid, validAfterStop);

    queue->appendPackets({packet(BleLinkPacketKind::Raw, 2, 1000)});
    queue->executeNext();
    // The count includes the frame sent above, so 2 means that the raw packet went out and 1 that
    // it did not.
    QCOMPARE(sent.count(), rawSent ? 2 : 1);
    queue->stop();

    queue->appendPackets({packet(BleLinkPacketKind::ReadCharacteristic, 3, 1000)});
    queue->executeNext();
    QCOMPARE(reads.count(), 1);
    QCOMPARE(reads.at(0).at(0).toString(), QStringLiteral("read_3"));
    queue->stop();

    // With a timeout of -1 there is no reply to wait for, so even the policies that go busy after
    // a frame stay free.
    queue->appendPackets({packet(BleLinkPacketKind::Frame, 4, -1)});
    queue->executeNext();
    QCOMPARE(queue->busy, busyAfterUnawaited);
    queue->stop();

    // A Stop packet leaves the queue free although it has a timeout.
    queue->appendPackets({packet(BleLinkPacketKind::Stop, 5, 1000)});
    queue->executeNext();
    QCOMPARE(queue->busy, false);
}

void TestBleLinkQueue::fifoAndClearQueue()
{
    WavletQueueController queue;
    QSignalSpy sent(&queue, &BleLinkQueueController::sendCommand);
    QSignalSpy events(&queue, &BleLinkQueueController::executeEvent);
    queue.appendPackets({packet(BleLinkPacketKind::Frame, 1, 1000),
                         packet(BleLinkPacketKind::Frame, 2, 1000),
                         packet(BleLinkPacketKind::Frame, 3, 1000)});
    queue.executeNext();
    // The wavlet policy is busy after a frame; stop() frees it for the second packet.
    queue.stop();
    queue.executeNext();
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.at(0).at(0).value<BleLinkCommandPacket>().command.command, quint8(1));
    QCOMPARE(sent.at(1).at(0).value<BleLinkCommandPacket>().command.command, quint8(2));
    queue.stop();
    // clearQueue drops what waits, not the packet in flight.
    queue.queueEvent(BleLinkEvent(7, true));
    // The queue is idle after stop(), so the event runs at once. Its true flag clears the waiting
    // packets, which here means packet 3.
    QCOMPARE(events.count(), 1);
    QVERIFY(queue.packetQueue.isEmpty());
    // Packet 2 can still be read although this policy has marked it invalid on stop().
    QCOMPARE(queue.inFlight.command.command, quint8(2));
}

void TestBleLinkQueue::executeNextOnAnEmptyQueueKeepsInFlight()
{
    TalloQueueController queue;
    queue.appendPackets({packet(BleLinkPacketKind::Frame, 8, 1000)});
    queue.executeNext();
    // The tallo policy is not busy after a frame, so this call does get as far as the empty queue.
    // It must not wipe packet 8, whose reply may still come.
    queue.executeNext();
    QCOMPARE(queue.inFlight.command.command, quint8(8));
    QVERIFY(queue.inFlight.valid);
}

void TestBleLinkQueue::resendByKind()
{
    WavletQueueController queue;
    QSignalSpy sent(&queue, &BleLinkQueueController::sendCommand);
    QSignalSpy reads(&queue, &BleLinkQueueController::executeOperation);
    queue.appendPackets({packet(BleLinkPacketKind::ReadCharacteristic, 3, 1000)});
    queue.executeNext();
    queue.resend();
    // A read is read again; no frame goes out for it.
    QCOMPARE(reads.count(), 2);
    QCOMPARE(sent.count(), 0);
    queue.stop();
    queue.appendPackets({packet(BleLinkPacketKind::Frame, 4, 1000)});
    queue.executeNext();
    queue.resend();
    // The frame and its repeat; the read before them added nothing to this count.
    QCOMPARE(sent.count(), 2);
}

void TestBleLinkQueue::twoTimeoutsThenTimeoutEvent()
{
    SimulatedTallo tallo;
    DeviceManager devices;
    TalloQueueController queue;
    ProbeFamily family(&devices, queue, tallo.manager);
    QVERIFY(tallo.connectUpToPin());
    // Event 4 is Connected, so the PIN of the connection itself has been answered before the fault
    // is injected.
    QVERIFY(waitFor([&] { return family.ran.contains("4"); }, 1000));
    // Silence the PIN twice: sent, sent again after its timeout, then the timeout event.
    tallo.inject(BleFailureMode::Silence, QStringLiteral("0xb0"), 1, -1);
    queue.stop();
    BleLinkCommandPacket pin = SimulatedTallo::pinPacket();
    // Short enough to keep the test quick, and set together with the event to run once the resend
    // has gone unanswered too.
    pin.timeoutMs = 150;
    pin.timeoutEvent = Probe;
    queue.appendPackets({pin});
    queue.executeNext();
    QVERIFY(waitFor([&] { return family.ran.contains(QString::number(Probe)); }, 3000));
    const QList<SimLogEntry> writes = tallo.simulator.log().matching("write communication");
    QCOMPARE(writes.size(), 3); // the chain's PIN, then this one twice
    // The repeat waits for the 150 ms timeout; the limit of 130 leaves room for timer inaccuracy.
    QVERIFY(writes.at(2).ms - writes.at(1).ms >= 130);
    QVERIFY(!queue.busy);
    // The retried mark on the packet in flight is what tells a first timeout from a second. It can
    // be read here because the packet is kept after the queue gives up.
    QVERIFY(queue.inFlight.retried);
}

void TestBleLinkQueue::setAsideEventsRunAfterTheFollowUp()
{
    SimulatedTallo tallo;
    DeviceManager devices;
    // The wavlet policy is needed although the device is a tallo: it is busy while a frame waits
    // for its reply, and events are set aside while the queue is busy. The tallo policy would not
    // be busy.
    WavletQueueController queue;
    ProbeFamily family(&devices, queue, tallo.manager);
    QVERIFY(tallo.connectUpToPin());
    QVERIFY(queue.busy); // the PIN is in flight
    // A lost link and a probe arrive while the PIN waits for its reply.
    queue.queueEvent(BleLinkEvent(Probe, false));
    QCOMPARE(queue.pendingEvents.size(), 1);
    // The test calls nothing further: the PIN reply leads to actOnReply(), which stops the queue
    // and queues Connected, and the probe gets its turn after that.
    QVERIFY(waitFor([&] { return family.ran.contains(QString::number(Probe)); }, 2000));
    // The reply's follow-up (Connected, read from the record after stop) ran first.
    QCOMPARE(family.ran, (QStringList{"2", "reply 1", "4", QString::number(Probe)}));
    QVERIFY(queue.pendingEvents.isEmpty());
}

void TestBleLinkQueue::connectionFailedOnlyWhileAnAttemptIsUnderWay()
{
    SimulatedTallo tallo;
    DeviceManager devices;
    TalloQueueController queue;
    ProbeFamily family(&devices, queue, tallo.manager);
    // Makes familyError() call failAttempt(), which leads to the state report awaited below.
    family.failOnError = true;
    QSignalSpy states(&family, &BleLinkQueueManager::updateDeviceState);
    tallo.manager.setRetryInterval(20);
    tallo.inject(BleFailureMode::ConnectFailure, QStringLiteral("*"), 1, 3);
    tallo.manager.connectToDevice(SimulatedTallo::device());
    QVERIFY(waitFor([&] { return states.count() == 1; }, 3000));
    // Family name, state and reason, in that order.
    QCOMPARE(states.at(0), (QVariantList{"tallo", "error", "connection_failed"}));
    QVERIFY(!family.attemptUnderWay());

    // A connection that succeeds, then errors after it: no report.
    QVERIFY(tallo.connectUpToPin());
    // runEvent() sets this flag in the same step in which it ends the attempt, so from here on no
    // attempt is under way.
    QVERIFY(waitFor([&] { return devices.talloBleDevice().connected; }, 2000));
    // Keeps the link from starting a reconnection, which could bring reports of its own.
    tallo.manager.reconnectEnabled = false;
    emit tallo.manager.communication.connectionError(QStringLiteral("after the loss"));
    // failOnError is still set, so the count stays at 1 because the attempt is over, not because
    // the family ignores errors.
    QCOMPARE(states.count(), 1);
}

QTEST_GUILESS_MAIN(TestBleLinkQueue)
#include "tst_blelinkqueue.moc"
