// The wired link against the emulator when things go wrong: faulty and refused version
// replies, a degraded connection, a unit stuck in its bootloader, a locked unit, a silent
// adapter, and the adapter pulled out in the middle of an exchange.

#include "devicekinds.h"
#include "emulatorlink.h"

#include <QtTest>

namespace {

const QStringList adapterStart = {"cordex: recognizing",
                                  "> v",
                                  "> 4",
                                  "> 5",
                                  "cordex: connected",
                                  "cordex report",
                                  "state cordex connected Cordex 110427"};
const QStringList probe = {"> 3 00", "> 3 01", "> V"};
const QStringList connected = {"> G", "> P", "mosfet: connected!", "report 1 link 42",
                               "mosfet firmware"};

// An identification round after an answered probe: the line switched off and on and the
// unit's own version sent `versionWrites` times.
QStringList roundLog(bool firstRound, int versionWrites)
{
    QStringList log = probe;
    log << "mosfet: recognizing";
    if (firstRound)
        log << "> 2 03";
    log << "> 3 00"
        << "> 3 01";
    for (int i = 0; i < versionWrites; ++i)
        log << "> V";
    return log;
}

} // namespace

class TestWiredLinkEmulatorFaults : public QObject
{
    Q_OBJECT
private slots:
    void faultyVersionReply_data();
    void faultyVersionReply();
    void degradedConnection();
    void unitStuckInBootloader();
    void lockedUnit();
    void silentAdapterLeavesPortOpen_data();
    void silentAdapterLeavesPortOpen();
    void adapterUnpluggedMidExchange_data();
    void adapterUnpluggedMidExchange();
};

void TestWiredLinkEmulatorFaults::faultyVersionReply_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("afterStart");
    const QStringList once = roundLog(true, 1) + connected;
    const QStringList resent = roundLog(true, 2) + connected;
    // Stray bytes around the frame and a frame in pieces are read through.
    QTest::newRow("noise before the frame") << int(FailureMode::NoiseBeforeFrame) << 1 << once;
    QTest::newRow("trailing bytes") << int(FailureMode::TrailingBytes) << 1 << once;
    QTest::newRow("split reply") << int(FailureMode::SplitReply) << 1 << once;
    // An unreadable or late frame is no reply: the version is sent again.
    QTest::newRow("bad checksum") << int(FailureMode::BadChecksum) << 1 << resent;
    QTest::newRow("wrong letter") << int(FailureMode::WrongLetter) << 1 << resent;
    QTest::newRow("late reply") << int(FailureMode::LateReply) << 1 << resent;
    // Refused, or unanswered through all eleven writes: one failed identification, then the
    // next round from the detection loop.
    QTest::newRow("refused") << int(FailureMode::Refusal) << 1
                             << roundLog(true, 1) + roundLog(false, 1) + connected;
    QTest::newRow("silent") << int(FailureMode::Silence) << 11
                            << roundLog(true, 11) + roundLog(false, 1) + connected;
}

void TestWiredLinkEmulatorFaults::faultyVersionReply()
{
    QFETCH(int, mode);
    QFETCH(int, times);
    QFETCH(QStringList, afterStart);
    EmulatorLink e(UnitProfile::kestro());
    // The first 'V' is the probe of the detection loop, the second the unit's own.
    e.emulator.faults().add(FaultRule('V', FailureMode::Value(mode), 2, times));
    EXPECT_LOG_PREFIX(*e.link, adapterStart + afterStart, 10000);
    const Mosfet& unit = *e.link->devices.currentMosfet();
    QVERIFY(unit.connected);
    QVERIFY(!unit.degraded);
    QCOMPARE(unit.identifyCounter.current, 0);
    QCOMPARE(e.emulator.log().replies('V').first().fault, FailureMode::None);
}

void TestWiredLinkEmulatorFaults::degradedConnection()
{
    // Paced as a 57600-baud line. The unit refuses its version four times: the counter is
    // exhausted, so even the answered fifth round ends in a degraded connection, which reads
    // the version once more after a short wait.
    EmulatorLink e(UnitProfile::kestro(), true);
    for (int round = 1; round <= 4; ++round)
        e.emulator.faults().add(FaultRule('V', FailureMode::Refusal, 2 * round));
    QStringList expected = adapterStart;
    for (int round = 0; round < 5; ++round)
        expected += roundLog(round == 0, 1);
    expected += probe + connected;
    EXPECT_LOG_PREFIX(*e.link, expected, 15000);
    QVERIFY(e.link->devices.currentMosfet()->degraded);
    const int version = expected.size() - connected.size() - 1;
    QVERIFY(e.link->msBetween(version - 1, version) >= 78);
    QCOMPARE(e.emulator.log().replies('V').last().fault, FailureMode::None);
}

void TestWiredLinkEmulatorFaults::unitStuckInBootloader()
{
    // Its program is missing, so it boots into its bootloader and reports an update pending
    // every time: counted as failed identifications, then connected degraded.
    UnitProfile profile = UnitProfile::kestro();
    profile.programValid = false;
    EmulatorLink e(profile);
    QStringList expected = adapterStart;
    for (int round = 0; round < 5; ++round) {
        expected += roundLog(round == 0, 1);
        if (round < 4)
            expected << "> Y";
    }
    expected += probe + connected;
    EXPECT_LOG_PREFIX(*e.link, expected, 15000);
    const Mosfet& unit = *e.link->devices.currentMosfet();
    QVERIFY(unit.connected && unit.degraded && unit.inBootloader);
    QCOMPARE(e.emulator.log().replies('Y').first().frame.payload, QByteArray(1, '\1'));
}

void TestWiredLinkEmulatorFaults::lockedUnit()
{
    UnitProfile profile = UnitProfile::kestro();
    profile.programVersion = QStringLiteral("9.9-01");
    EmulatorLink e(profile);
    EXPECT_LOG_PREFIX(*e.link, adapterStart + roundLog(true, 1) + connected, 6000);
    const Mosfet& unit = *e.link->devices.currentMosfet();
    QVERIFY(unit.connected && unit.locked && !unit.inBootloader);
    QCOMPARE(e.emulator.log().replies('V').last().frame.payload, QByteArray("k9.9-01"));
}

void TestWiredLinkEmulatorFaults::silentAdapterLeavesPortOpen_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("version silent") << 'v' << int(FailureMode::Silence) << QStringList{"> v"};
    QTest::newRow("version refused") << 'v' << int(FailureMode::Refusal) << QStringList{"> v"};
    QTest::newRow("serial number silent")
        << '4' << int(FailureMode::Silence) << QStringList{"> v", "> 4"};
    QTest::newRow("PCB data with a bad checksum")
        << '5' << int(FailureMode::BadChecksum) << QStringList{"> v", "> 4", "> 5"};
}

void TestWiredLinkEmulatorFaults::silentAdapterLeavesPortOpen()
{
    QFETCH(char, letter);
    QFETCH(int, mode);
    QFETCH(QStringList, requests);
    EmulatorLink e(UnitProfile::kestro());
    e.emulator.faults().add(FaultRule(quint8(letter), FailureMode::Value(mode), 1, -1));
    const QStringList expected = QStringList{"cordex: recognizing"} + requests +
                                 QStringList{"cordex: disconnected", "state cordex disconnected"};
    EXPECT_LOG_PREFIX(*e.link, expected, 5000);
    // The port stays open: no scan, no further request.
    const int requestsSeen = e.emulator.log().requests().size();
    pause(1200);
    QCOMPARE(e.link->log, expected);
    QCOMPARE(e.emulator.log().requests().size(), requestsSeen);
    QVERIFY(!e.link->devices.cordex().connected);

    // Signing out closes the port; signing in again finds the adapter, which answers now.
    e.emulator.faults().clear();
    e.link->wired->onUpdateSerialPortManagerState(false);
    QVERIFY(e.link->waitForEntry("cordex: disconnected", 2000, expected.size()) > 0);
    e.link->wired->onUpdateSerialPortManagerState(true);
    QVERIFY(e.link->waitForEntry("mosfet: connected!", 8000, expected.size()) > 0);
}

void TestWiredLinkEmulatorFaults::adapterUnpluggedMidExchange_data()
{
    QTest::addColumn<bool>("unitConnected");
    QTest::addColumn<QStringList>("afterUnplug");
    QTest::newRow("while the unit's serial number is awaited")
        << false
        << QStringList{"> G", "cordex: disconnected", "state cordex disconnected",
                       "mosfet: connection_interrupted"};
    QTest::newRow("with the unit connected")
        << true
        << QStringList{"cordex: disconnected", "state cordex disconnected", "report 7 link 42",
                       "mosfet: connection_interrupted"};
}

void TestWiredLinkEmulatorFaults::adapterUnpluggedMidExchange()
{
    QFETCH(bool, unitConnected);
    QFETCH(QStringList, afterUnplug);
    EmulatorLink e(UnitProfile::kestro());
    WiredLinkFixture& f = *e.link;
    const QStringList before = adapterStart + roundLog(true, 1);
    if (unitConnected) {
        EXPECT_LOG_PREFIX(f, before + connected, 6000);
        e.emulator.unplugAdapter();
    } else {
        e.emulator.faults().add(FaultRule('G', FailureMode::AdapterUnplug));
    }
    const QStringList lost = before + (unitConnected ? connected : QStringList()) + afterUnplug;
    EXPECT_LOG_PREFIX(f, lost, 6000);
    pause(600);
    QCOMPARE(f.log, lost);
    QVERIFY(!f.devices.cordex().connected);
    QCOMPARE(f.devices.cordex().linkId, -1);

    // Plugged in again: the adapter starts anew in its power-on state (fast mode counted as on,
    // so it is switched off first; mode byte 2, so the identification sets mode 3 again) and the
    // same unit connects again.
    QVERIFY(e.emulator.replugAdapter());
    QStringList restart = adapterStart;
    restart.insert(2, "> t 00");
    EXPECT_LOG_PREFIX(f, lost + restart + roundLog(true, 1), 6000);
    QVERIFY(f.waitForEntry("mosfet: connected!", 6000, lost.size()) > 0);
    QCOMPARE(f.devices.currentMosfet(), &f.devices.kestro());
}

QTEST_GUILESS_MAIN(TestWiredLinkEmulatorFaults)
#include "tst_wiredlink_emulator_faults.moc"
