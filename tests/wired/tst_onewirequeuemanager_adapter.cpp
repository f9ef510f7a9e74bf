// The wired link's adapter road: start, activation, the user's pick and drop, a silent
// adapter, and the port lost and found again.

#include "testresponder.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"
#include "wiredlinkscripts.h"

#include <QtTest>

using namespace WiredLinkScripts;

// The tests compare the log as one sequence of requests and signals. A prefix check suits a link
// that keeps running, and a pause followed by a full comparison shows that it has stopped.
class TestOneWireQueueManagerAdapter : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void adapterStart_data();
    void adapterStart();
    void startFramesAndDelays();
    void silentAdapterLeavesPortOpen_data();
    void silentAdapterLeavesPortOpen();
    void userPicksAndDropsAdapter();
    void unplugMidExchange_data();
    void unplugMidExchange();
    void nothingStartsWithoutAdapter();

private:
    // With a Bluetooth device connected, the adapter is only offered and waits for the user's
    // pick; without one it is activated by itself.
    void start(bool bleConnected = false, const QByteArray& version = "p0.4");

    std::unique_ptr<TestResponder> peer;
    std::unique_ptr<WiredLinkFixture> f;
};

void TestOneWireQueueManagerAdapter::start(bool bleConnected, const QByteArray& version)
{
    peer = std::make_unique<TestResponder>();
    QVERIFY(peer->isReady());
    scriptAdapter(*peer, version);
    f = std::make_unique<WiredLinkFixture>(peer->portName());
    logRequests(*peer, *f);
    // Set before the scan, because it decides whether the adapter found is activated or left ready
    // to connect.
    f->devices.wavletBleDevice().connected = bleConnected;
    f->startScan();
}

void TestOneWireQueueManagerAdapter::cleanup()
{
    f.reset();
    peer.reset();
}

// Each row spells out the log from the first scan up to the point where the link either begins its
// second detection pass or falls idle.
void TestOneWireQueueManagerAdapter::adapterStart_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QStringList>("expected");
    // Version, serial number and PCB data are read in this order before the adapter counts as
    // connected.
    const QStringList head = {"cordex: recognizing", "> v", "> 4", "> 5"};
    const QStringList connected = {"cordex: connected", "cordex report",
                                   "state cordex connected Cordex 123456"};
    QTest::newRow("basic edition") << QByteArray("p0.4")
                                   << head + connected + QStringList{"cordex firmware"} +
                                          silentPassLog() + QStringList{"> 3 00"};
    // Fast mode is switched off before the next pass; no firmware list for this edition.
    QTest::newRow("advanced edition with fast mode")
        << QByteArray("p0.6a")
        << head + connected + silentPassLog() + QStringList{"> t 00", "> 3 00"};
    // Connected, and idle until its own firmware is updated.
    QTest::newRow("adapter in its bootloader")
        << QByteArray("P0.4") << head + connected + QStringList{"cordex firmware"};
}

void TestOneWireQueueManagerAdapter::adapterStart()
{
    QFETCH(QByteArray, version);
    QFETCH(QStringList, expected);
    start(false, version);
    EXPECT_LOG_PREFIX(*f, expected, 6000);
    QVERIFY(f->devices.cordex().connected);
    QVERIFY(f->devices.cordex().activated);
    // The link id is not tied to a log entry, so it is awaited separately.
    QVERIFY(waitFor([this] { return f->devices.cordex().linkId == f->linkIdAnswer; }, 500));
    // Only the bootloader row ends in silence. The other rows keep detecting, so their log may
    // already be longer than expected.
    if (version.startsWith('P')) {
        pause(600);
        QCOMPARE(f->log, expected);
    }
}

void TestOneWireQueueManagerAdapter::startFramesAndDelays()
{
    start();
    // This entry closes the first silent pass, so by then all seven requests compared below have
    // arrived.
    QVERIFY(f->waitForEntry("mosfet: recognizing_failed", 6000) > 0);
    QStringList frames;
    for (const TestResponder::Request& request : peer->requests().mid(0, 7))
        frames << FrameCodec::encode(request.frame.startByte, request.frame.letter,
                                     request.frame.payload)
                      .toHex();
    // Each frame carries its own length in the second byte and the XOR of the preceding bytes at
    // the end: ab ^ 05 ^ 33 ^ 01 = 9c. The probe appears twice because an unanswered one is sent
    // once more.
    QCOMPARE(frames, (QStringList{"ab0476d9", "ab04349b", "ab04359a", "ab0533009d", "ab0533019c",
                                  "ab0456f9", "ab0456f9"}));
    // The version waits 100 ms after the port opened, the PCB data 1500 ms.
    QVERIFY(f->msBetween(f->indexOf("cordex: recognizing"), f->indexOf("> v")) >= 95);
    QVERIFY(f->msBetween(f->indexOf("> 4"), f->indexOf("> 5")) >= 1490);
}

// Each row stops at the request that fails, and each request appears once: the adapter's start
// sends nothing a second time.
void TestOneWireQueueManagerAdapter::silentAdapterLeavesPortOpen_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("version silent") << 'v' << int(ScriptedReply::Silent) << QStringList{"> v"};
    QTest::newRow("version refused") << 'v' << int(ScriptedReply::Normal) << QStringList{"> v"};
    QTest::newRow("serial number silent")
        << '4' << int(ScriptedReply::Silent) << QStringList{"> v", "> 4"};
    QTest::newRow("PCB data silent")
        << '5' << int(ScriptedReply::Silent) << QStringList{"> v", "> 4", "> 5"};
}

void TestOneWireQueueManagerAdapter::silentAdapterLeavesPortOpen()
{
    QFETCH(char, letter);
    QFETCH(int, fault);
    QFETCH(QStringList, requests);
    start();
    // Replaces the scripted answer in time, as the first request waits 100 ms after the port
    // opens. The payload matters only in the "version refused" row, since a silent fault sends
    // nothing.
    peer->answerAlways(quint8(letter), {QByteArray("x0.4"), ScriptedReply::Fault(fault)});
    const QStringList expected = QStringList{"cordex: recognizing"} + requests +
                                 QStringList{"cordex: disconnected", "state cordex disconnected"};
    EXPECT_LOG_PREFIX(*f, expected, 5000);
    // The port stays open: no scan, no further request, nothing more to report.
    pause(1200);
    // The whole log is compared, so a rescan or a repeated request during the pause would show up.
    QCOMPARE(f->log, expected);
    QVERIFY(!f->devices.cordex().connected);

    // Signing out closes the port; signing in again finds the adapter anew.
    f->wired->onUpdateSerialPortManagerState(false);
    // Searched from the end of the expected entries, or the earlier "cordex: disconnected" would
    // be found instead.
    QVERIFY(f->waitForEntry("cordex: disconnected", 2000, expected.size()) > 0);
    f->wired->onUpdateSerialPortManagerState(true);
    QVERIFY(f->waitForEntry("> v", 3000, expected.size()) > 0);
}

void TestOneWireQueueManagerAdapter::userPicksAndDropsAdapter()
{
    // The connected Bluetooth device keeps the adapter from being activated on its own.
    start(true);
    const QStringList ready = {"cordex: recognizing",
                               "> v",
                               "> 4",
                               "> 5",
                               "cordex: ready_to_connect",
                               "state cordex ready_to_connect Cordex 123456"};
    EXPECT_LOG_PREFIX(*f, ready, 5000);
    pause(500);
    // Nothing moves until the pick, not even the detection loop.
    QCOMPARE(f->log, ready);
    QVERIFY(!f->devices.cordex().connected);

    f->deviceList.connectCordex(true);
    const QStringList picked =
        ready +
        QStringList{"cordex: activated", "cordex: connected", "cordex report",
                    "state cordex connected Cordex 123456", "cordex firmware"} +
        silentPassLog();
    EXPECT_LOG_PREFIX(*f, picked, 3000);

    // Dropped: idle with the port open until picked again.
    f->deviceList.connectCordex(false);
    // The search starts behind the entries of the pick, because the same state entry was already
    // logged when the adapter was first found.
    const int dropped =
        f->waitForEntry("state cordex ready_to_connect Cordex 123456", 2000, picked.size());
    QVERIFY(dropped > 0);
    QCOMPARE(f->log.at(dropped - 1), QStringLiteral("cordex: disconnected"));
    pause(800);
    const QStringList idle = f->log.mid(dropped + 1);
    QVERIFY2(idle.isEmpty(), qPrintable(idle.join(" | ")));
    // The drop is reported as a disconnection, yet the adapter stays connected as far as the port
    // goes. What holds the detection loop back is "activated" alone.
    QVERIFY(f->devices.cordex().connected);
    QVERIFY(!f->devices.cordex().activated);

    f->deviceList.connectCordex(true);
    QVERIFY(f->waitForEntry("> 3 00", 2000, dropped + 1) > 0);
}

// The closing report goes out only for a unit that had been connected. One still being identified
// gets just the interruption.
void TestOneWireQueueManagerAdapter::unplugMidExchange_data()
{
    QTest::addColumn<bool>("unitConnected");
    QTest::addColumn<QStringList>("afterUnplug");
    QTest::newRow("while the unit's serial number is awaited")
        << false
        << QStringList{"cordex: disconnected", "state cordex disconnected",
                       "mosfet: connection_interrupted"};
    QTest::newRow("with the unit connected")
        << true
        << QStringList{"cordex: disconnected", "state cordex disconnected", "report 7 link 42",
                       "mosfet: connection_interrupted"};
}

void TestOneWireQueueManagerAdapter::unplugMidExchange()
{
    QFETCH(bool, unitConnected);
    QFETCH(QStringList, afterUnplug);
    start();
    // The first reply answers the detection probe, the second the unit's own 'V'.
    peer->answerOnce('V', {QByteArray("k1.3")});
    peer->answerOnce('V', {QByteArray("k1.3")});
    // A silent serial number holds the link in the middle of an exchange, with that command still
    // at the port when the adapter vanishes.
    peer->answerAlways('G', {QByteArray("KS-0042"),
                             unitConnected ? ScriptedReply::Normal : ScriptedReply::Silent});
    peer->answerAlways('P', {QByteArray("KPCB")});
    QVERIFY(f->waitForEntry(unitConnected ? "mosfet firmware" : "> G", 8000) > 0);
    const int before = f->log.size();
    peer->unplug();
    // An empty name leaves the rescans nothing to find, so the log stays still until the new port
    // is set.
    f->pointAdapterPortAt(QString());
    EXPECT_LOG_PREFIX(*f, f->log.mid(0, before) + afterUnplug, 3000);
    pause(600);
    QCOMPARE(f->log.size(), before + afterUnplug.size());
    QVERIFY(!f->devices.cordex().connected);
    QCOMPARE(f->devices.cordex().linkId, -1);
    // Losing the port does not drop the unit: it stays the current one, only interrupted.
    QVERIFY(f->devices.currentMosfet() == &f->devices.kestro());

    // Plugged in again (a new port): the adapter starts anew, the queue is not held up.
    auto replugged = std::make_unique<TestResponder>();
    scriptAdapter(*replugged);
    logRequests(*replugged, *f);
    f->pointAdapterPortAt(replugged->portName());
    QVERIFY(f->waitForEntry("cordex: connected", 5000, before) > 0);
    QVERIFY(f->waitForEntry("> 3 00", 2000, before) > 0);
    // The new responder is local to this test. The fixture has to let go of its port before that
    // responder is destroyed, which cleanup() would do too late.
    f.reset();
}

void TestOneWireQueueManagerAdapter::nothingStartsWithoutAdapter()
{
    start(true);
    QVERIFY(f->waitForEntry("cordex: ready_to_connect", 5000) > 0);
    peer->unplug();
    f->pointAdapterPortAt(QString());
    QVERIFY(f->waitForEntry("state cordex disconnected", 3000) > 0);
    // Marks the end of the loss; what the three calls below log is counted from here.
    const int lost = f->log.size();

    // A pick of the adapter, a PIN and a settings request meet a closed port: none of their
    // steps runs, and none of their commands is left waiting.
    f->deviceList.connectCordex(true);
    f->wired->onPinAuthorizationRequest(QStringLiteral("123456"));
    f->wired->onClearDtc();
    pause(300);
    // The entry comes from the pick itself. No request and no PIN result follow.
    QCOMPARE(f->log.mid(lost), QStringList{"cordex: activated"});
    QVERIFY(!f->devices.cordex().connected);

    auto replugged = std::make_unique<TestResponder>();
    scriptAdapter(*replugged);
    logRequests(*replugged, *f);
    f->pointAdapterPortAt(replugged->portName());
    // The pick made while the port was closed is not remembered: the adapter is offered again
    // instead of being activated.
    QVERIFY(f->waitForEntry("state cordex ready_to_connect Cordex 123456", 5000, lost) > 0);
    // One entry is skipped, the "cordex: activated" of the pick. A command left over from the
    // closed port would break this run of requests.
    QCOMPARE(f->log.mid(lost + 1, 4), (QStringList{"cordex: recognizing", "> v", "> 4", "> 5"}));
    f.reset();
}

QTEST_GUILESS_MAIN(TestOneWireQueueManagerAdapter)
#include "tst_onewirequeuemanager_adapter.moc"
