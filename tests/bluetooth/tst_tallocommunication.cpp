// The Tallo family's GATT client and connection keeper against the simulated Tallo: the
// connection chain, its errors, the retries and the collection of replies.
#include "simulatedtallo.h"

#include <QElapsedTimer>
#include <QtTest>

// Drives the Tallo manager and its communication object through connecting, discovery, enabling
// notifications and sending the PIN, and checks what comes out at each end. A test builds its own
// SimulatedTallo, may inject a failure, starts a connection or hands bytes straight to the
// manager, then waits on recorded errors, replies, PIN requests and losses. Connection errors and
// reported errors are separate: the first kind may still lead to a retry, the second comes once
// the retries are used up. Order and timing are read from the simulator's log. The metatype
// declaration lets a failure mode be a column of test data.
Q_DECLARE_METATYPE(BleFailureMode::Value)

namespace {

// The six bytes the tests expect as an intact reply to the PIN. They are also cut in two by hand
// to feed the reply buffers.
const QByteArray accepted = QByteArray::fromHex("5606b04f4b41");
// In the braced form in which the expected error texts carry the uuid.
const QString talloUuid = QStringLiteral("{426f0666-f2ae-bb9e-5947-3972490ef624}");

// Returns the first entry at or after from that begins with prefix, or -1. The entry at from is
// searched too, so a caller that passes the previous hit needs a prefix that does not match that
// same entry: "connected" does not match "connect C0:FF:EE:00:00:01".
int indexOf(const QStringList& texts, const QString& prefix, int from = 0)
{
    for (int i = from; i < texts.size(); ++i)
        if (texts.at(i).startsWith(prefix))
            return i;
    return -1;
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls each _data slot before the
// test of the same name. The class holds no fields, so no test depends on what an earlier one left
// behind.
class TestTalloCommunication : public QObject
{
    Q_OBJECT
private slots:
    void chainRunsInOrderUpToThePinRequest();
    void connectionErrorTexts_data();
    void connectionErrorTexts();
    void connectFailureInsideTheCall();
    void replyShapes_data();
    void replyShapes();
    void halfReplyBeforeADropDoesNotStallTheNextConnection();
    void twoRetriesThenErrorOccurred();
    void everyConnectRequestGetsTwoRetries();
    void aNewConnectRetiresTheOldController();
    void buffersPerCharacteristic();
    void disconnectRequestReportsTheLoss();
};

void TestTalloCommunication::chainRunsInOrderUpToThePinRequest()
{
    SimulatedTallo tallo;
    QVERIFY(tallo.connectUpToPin());
    const QStringList log = tallo.logTexts();
    const int connect = indexOf(log, "connect C0:FF:EE:00:00:01");
    const int connected = indexOf(log, "connected", connect);
    const int services = indexOf(log, "discover services", connected);
    const int details = indexOf(log, "discover details of tallo", services);
    // 0x2902 is the standard descriptor that switches notifications on; 01 00 is the value 1, low
    // byte first. It has to come last, since the characteristic is known only after the details
    // are discovered.
    const int notify = indexOf(log, "0x2902 of communication = 01 00", details);
    // Strictly rising positions prove the order. On failure the whole log is printed, because a
    // bare index would not show which step is missing.
    QVERIFY2(connect >= 0 && connected > connect && services > connected && details > services
                 && notify > details,
             qPrintable(log.join('\n')));
    QCOMPARE(tallo.connectionErrors.count(), 0);
    QVERIFY(tallo.manager.communication.connectionTime >= 0);

    // The chain ends ready for the PIN: its frame goes out and the accepting reply comes back.
    tallo.manager.sendCommand(SimulatedTallo::pinPacket());
    QVERIFY(waitFor([&] { return tallo.replies.count() == 1; }, 2000));
    QCOMPARE(tallo.replies.at(0).at(0).toString(), QStringLiteral("communication"));
    QCOMPARE(tallo.replies.at(0).at(1).toByteArray().toHex(), accepted.toHex());
    QVERIFY(indexOf(tallo.logTexts(), "malformed") < 0);
}

// The rows break the chain at successive stages: connecting, finding the service, creating its
// object, discovering its details, enabling notifications. Two different causes may share one
// text, as the last two rows do.
void TestTalloCommunication::connectionErrorTexts_data()
{
    QTest::addColumn<bool>("secondUuidOnly");
    QTest::addColumn<BleFailureMode::Value>("mode");
    QTest::addColumn<QString>("text");
    QTest::newRow("connect failure") << false << BleFailureMode::ConnectFailure
                                     << "Controller: onErrorReceived(): Error occurred trying to "
                                        "connect to remote device.";
    QTest::newRow("missing service") << false << BleFailureMode::MissingService
                                     << "onDiscoveryFinished(): at least one service invalid";
    // Nothing is injected in this row: the simulated device itself is built differently, and the
    // result has to read like a missing service.
    QTest::newRow("second uuid only") << true << BleFailureMode::None
                                      << "onDiscoveryFinished(): at least one service invalid";
    QTest::newRow("null service object")
        << false << BleFailureMode::NullServiceObject
        << "onServiceDiscovered(): cannot create service for uuid " + talloUuid;
    QTest::newRow("detail discovery error") << false << BleFailureMode::DetailDiscoveryError
                                            << "onServiceError(" + talloUuid + "): 4";
    QTest::newRow("missing characteristic")
        << false << BleFailureMode::MissingCharacteristic
        << "unable to set notification on communication characteristic";
    QTest::newRow("invalid 0x2902") << false << BleFailureMode::InvalidCccd
                                    << "unable to set notification on communication characteristic";
}

void TestTalloCommunication::connectionErrorTexts()
{
    QFETCH(bool, secondUuidOnly);
    QFETCH(BleFailureMode::Value, mode);
    QFETCH(QString, text);
    // The flag has to be given on construction, the failure mode afterwards but before the
    // connect, so that the first attempt already meets both.
    SimulatedTallo tallo(secondUuidOnly);
    if (mode != BleFailureMode::None)
        tallo.inject(mode);
    tallo.manager.connectToDevice(SimulatedTallo::device());
    // A service without object also leaves the discovery without it: a second text follows.
    QVERIFY(waitFor([&] { return tallo.connectionErrors.count() >= 1; }, 3000));
    QCOMPARE(tallo.connectionErrors.at(0).at(0).toString(), text);
    // Each of these failures ends the chain before the PIN is asked for.
    QCOMPARE(tallo.pinRequests.count(), 0);
    // The first error is retried, not reported upward.
    QVERIFY(tallo.manager.retryPending());
    QCOMPARE(tallo.errors.count(), 0);
}

void TestTalloCommunication::connectFailureInsideTheCall()
{
    SimulatedTallo tallo;
    tallo.inject(BleFailureMode::ConnectFailureInCall);
    // Set before the connect, because the failure is reported inside that call and the retry
    // follows from it.
    tallo.manager.setRetryInterval(50);
    tallo.manager.connectToDevice(SimulatedTallo::device());
    // Reported before connectToDevice returned, and the layers go on: the retry connects.
    QCOMPARE(tallo.connectionErrors.count(), 1);
    // A PIN request can come only from a later attempt, as the first one has already failed.
    QVERIFY(waitFor([&] { return tallo.pinRequests.count() == 1; }, 3000));
}

// The column "replied" says whether the manager has to hand a reply up. Split, repeated or
// surrounded frames still yield one; a frame with a wrong checksum or header yields none, just
// like silence.
void TestTalloCommunication::replyShapes_data()
{
    QTest::addColumn<BleFailureMode::Value>("mode");
    QTest::addColumn<bool>("replied");
    QTest::newRow("plain") << BleFailureMode::None << true;
    QTest::newRow("split") << BleFailureMode::SplitReply << true;
    QTest::newRow("junk before") << BleFailureMode::JunkBeforeFrame << true;
    QTest::newRow("duplicate") << BleFailureMode::DuplicateReply << true;
    QTest::newRow("trailing bytes") << BleFailureMode::TrailingBytes << true;
    QTest::newRow("bad crc") << BleFailureMode::BadCrc << false;
    QTest::newRow("unswapped header") << BleFailureMode::UnswappedHeader << false;
    QTest::newRow("silence") << BleFailureMode::Silence << false;
}

void TestTalloCommunication::replyShapes()
{
    QFETCH(BleFailureMode::Value, mode);
    QFETCH(bool, replied);
    SimulatedTallo tallo;
    QVERIFY(tallo.connectUpToPin());
    // Injected after the connection is up and aimed at 0xb0, the PIN command, so the connection
    // chain itself runs undisturbed.
    if (mode != BleFailureMode::None)
        tallo.inject(mode, QStringLiteral("0xb0"));
    tallo.manager.sendCommand(SimulatedTallo::pinPacket());
    if (!replied) {
        // That nothing arrives can be shown only by waiting a while; there is no signal to wait
        // for.
        pause(150);
        QCOMPARE(tallo.replies.count(), 0);
        return;
    }
    QVERIFY(waitFor([&] { return tallo.replies.count() >= 1; }, 2000));
    // Gives a second reply time to arrive. Without it the count below could be read too early and
    // a wrongly repeated reply would go unnoticed.
    pause(50);
    const QByteArray reply = tallo.replies.at(0).at(1).toByteArray();
    // Compares the beginning only, which leaves room for the extra bytes of the "trailing bytes"
    // row.
    QVERIFY2(reply.startsWith(accepted), reply.toHex().constData());
    if (mode == BleFailureMode::DuplicateReply) {
        // The second copy is one more intact reply.
        QCOMPARE(tallo.replies.count(), 2);
        QCOMPARE(tallo.replies.at(1).at(1).toByteArray().toHex(), accepted.toHex());
    } else {
        QCOMPARE(tallo.replies.count(), 1);
    }
}

void TestTalloCommunication::halfReplyBeforeADropDoesNotStallTheNextConnection()
{
    SimulatedTallo tallo;
    QVERIFY(tallo.connectUpToPin());
    tallo.inject(BleFailureMode::HalfReplyThenDrop, QStringLiteral("0xb0"));
    tallo.manager.sendCommand(SimulatedTallo::pinPacket());
    // A link that drops in the middle of the PIN exchange shows up as a connection error, and the
    // half frame is not handed up as a reply.
    QVERIFY(waitFor([&] { return tallo.connectionErrors.count() >= 1; }, 2000));
    QCOMPARE(tallo.replies.count(), 0);

    // Half a reply waits in the keeper; the next connection starts without it.
    tallo.manager.connectToDevice(SimulatedTallo::device());
    // The count runs on from the first connection, so the second PIN request makes it 2.
    QVERIFY(waitFor([&] { return tallo.pinRequests.count() == 2; }, 3000));
    tallo.manager.sendCommand(SimulatedTallo::pinPacket());
    QVERIFY(waitFor([&] { return tallo.replies.count() == 1; }, 2000));
    // The exact comparison would fail if bytes of the old half stood in front of the new frame.
    QCOMPARE(tallo.replies.at(0).at(1).toByteArray().toHex(), accepted.toHex());
}

void TestTalloCommunication::twoRetriesThenErrorOccurred()
{
    SimulatedTallo tallo;
    // The -1 keeps the failure in force for all the attempts of this test, where a positive number
    // ends it after that many.
    tallo.inject(BleFailureMode::ConnectFailure, QStringLiteral("*"), 1, -1);
    const int retryMs = 300;
    tallo.manager.setRetryInterval(retryMs);
    QElapsedTimer clock;
    clock.start();
    tallo.manager.connectToDevice(SimulatedTallo::device());
    QVERIFY(waitFor([&] { return tallo.errors.count() == 1; }, 5000));
    const QList<SimLogEntry> attempts = tallo.simulator.log().matching("connect C0");
    // The first attempt and two retries.
    QCOMPARE(attempts.size(), 3);
    // With 300 ms and a tenth allowed for the timer, a gap of 270 ms or more passes.
    QVERIFY(attempts.at(1).ms - attempts.at(0).ms >= retryMs - retryMs / 10); // a coarse timer may fire early
    QVERIFY(attempts.at(2).ms - attempts.at(1).ms >= retryMs - retryMs / 10); // a coarse timer may fire early
    QCOMPARE(tallo.connectionErrors.count(), 3);
    QVERIFY(!tallo.manager.reconnectEnabled);
    QVERIFY(!tallo.manager.retryPending());
    // A fourth error goes straight up, without a retry.
    pause(retryMs + 100);
    // The pause of 400 ms is longer than one retry interval, so a further retry would have shown
    // up as a fourth attempt.
    QCOMPARE(tallo.simulator.log().matching("connect C0").size(), 3);
    // The signal is emitted by hand, which tests the manager's handling without another attempt.
    // The count is read right after it, so the manager has to report the error within the emit.
    emit tallo.manager.communication.connectionError(QStringLiteral("late"));
    QCOMPARE(tallo.errors.count(), 2);
    QVERIFY(!tallo.manager.retryPending());
}

void TestTalloCommunication::everyConnectRequestGetsTwoRetries()
{
    SimulatedTallo tallo;
    tallo.manager.setRetryInterval(50);
    // The first attempt succeeds after one retry.
    tallo.inject(BleFailureMode::ConnectFailure, QStringLiteral("*"), 1, 1);
    QVERIFY(tallo.connectUpToPin());
    tallo.manager.disconnectFromDevice();
    // The first connection has to be over before the next failure is injected, or its end could
    // mix with the new request.
    QVERIFY(waitFor([&] { return tallo.lost.count() == 1; }, 2000));

    // The next request fails twice and succeeds on its second retry.
    tallo.inject(BleFailureMode::ConnectFailure, QStringLiteral("*"), 1, 2);
    // Two failures use up the full allowance of this request. If the retry spent on the first
    // request still counted, that would make three and an error would be reported.
    QVERIFY(tallo.connectUpToPin());
    QCOMPARE(tallo.errors.count(), 0);
}

void TestTalloCommunication::aNewConnectRetiresTheOldController()
{
    SimulatedTallo tallo;
    QVERIFY(tallo.connectUpToPin());
    // The starting point for the check below that the count returns to one after the second
    // connect.
    QCOMPARE(tallo.simulator.linkCount(), 1);
    tallo.manager.connectToDevice(SimulatedTallo::device());
    QVERIFY(waitFor([&] { return tallo.pinRequests.count() == 2; }, 3000));
    // The old link was asked to disconnect and is gone; its end reached nobody.
    QVERIFY(tallo.logTexts().contains(QStringLiteral("disconnect requested")));
    // The old link closes some time after the request, so for a while both may be counted.
    QVERIFY(waitFor([&] { return tallo.simulator.linkCount() == 1; }, 2000));
    QCOMPARE(tallo.lost.count(), 0);
    QCOMPARE(tallo.connectionErrors.count(), 0);
    tallo.manager.sendCommand(SimulatedTallo::pinPacket());
    // A reply shows that the new connection is wired up and not merely that the old one went away.
    QVERIFY(waitFor([&] { return tallo.replies.count() == 1; }, 2000));
}

// No connection is made: the fragments go straight into the manager's receiving slot, so their
// order across the two characteristics is fixed.
void TestTalloCommunication::buffersPerCharacteristic()
{
    SimulatedTallo tallo;
    // Put in place by hand, since no command is sent in this test.
    tallo.manager.lastSentPacket = SimulatedTallo::pinPacket();
    // A "data" transfer is under way when a reply on "communication" arrives.
    tallo.manager.onResponseDataReceived(QStringLiteral("data"), QByteArray::fromHex("80aabb"));
    // The first three bytes must yield nothing; the remaining three complete the frame and give
    // exactly one reply, although "data" is still unfinished.
    tallo.manager.onResponseDataReceived(QStringLiteral("communication"), accepted.left(3));
    tallo.manager.onResponseDataReceived(QStringLiteral("communication"), accepted.mid(3));
    QCOMPARE(tallo.replies.count(), 1);
    QCOMPARE(tallo.replies.at(0).at(1).toByteArray().toHex(), accepted.toHex());
    tallo.manager.onResponseDataReceived(QStringLiteral("data"), QByteArray::fromHex("01cc"));
    QCOMPARE(tallo.replies.count(), 2);
    QCOMPARE(tallo.replies.at(1).at(0).toString(), QStringLiteral("data"));
    // The first byte of each fragment is dropped and the rest joined: 80 aa bb and 01 cc give aa
    // bb cc. The reply in between has left the "data" buffer untouched.
    QCOMPARE(tallo.replies.at(1).at(1).toByteArray().toHex(), QByteArray("aabbcc"));
    // Other characteristics are handed up at once.
    tallo.manager.onResponseDataReceived(QStringLiteral("unknown"), QByteArray("x"));
    QCOMPARE(tallo.replies.at(2).at(1).toByteArray(), QByteArray("x"));
}

void TestTalloCommunication::disconnectRequestReportsTheLoss()
{
    SimulatedTallo tallo;
    // Without a controller a disconnect request does nothing.
    tallo.manager.disconnectFromDevice();
    // Lets the event loop run, so that a loss reported late would still be counted.
    pause(20);
    QCOMPARE(tallo.lost.count(), 0);
    QVERIFY(tallo.connectUpToPin());
    tallo.manager.disconnectFromDevice();
    QVERIFY(waitFor([&] { return tallo.lost.count() == 1; }, 2000));
    // After the loss the communication object no longer holds the service of the ended connection.
    QVERIFY(!tallo.manager.communication.TalloService.hasService());
}

// Runs the tests with an event loop but without a GUI. The moc file is included at the end because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTalloCommunication)
#include "tst_tallocommunication.moc"
