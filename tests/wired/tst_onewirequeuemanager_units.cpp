// The wired link's unit road: the detection loop, identification by the version reply, its
// failures and retries, the unit's mode, the PIN entry and the connection.

#include "defaultimages.h"
#include "testresponder.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"
#include "wiredlinkscripts.h"

#include <QtTest>

using namespace WiredLinkScripts;

namespace {

// Stands for a unit that answers wrongly. It costs one write per failure, whereas an empty entry
// in the rows below stands for a silent unit and costs all the re-sends.
const QByteArray refused("k1."); // too short to be read

// The unit answers its identity; what it answers to 'V' is scripted per test.
void scriptUnitIdentity(TestResponder& peer)
{
    peer.answerAlways('G', {QByteArray("KS-0042")});
    peer.answerAlways('P', {QByteArray("KPCB-2")});
    // A zero means that no update is pending, so a unit in its bootloader goes on to be connected.
    // bootloaderWithUpdatePending() answers 1 instead.
    peer.answerAlways('Y', {QByteArray(1, '\0')});
}

// One identification round: the probe answered, the unit's own 'V' answered (or silent with
// all its re-sends), as ReadUnitVersion sends it.
QStringList roundLog(bool firstRound, int versionWrites)
{
    // A round starts with the probe and ends with the unit's own 'V'. What comes of that reply is
    // added by the caller.
    QStringList log = answeredProbeLog();
    log << "mosfet: recognizing";
    // Sent only when the unit is first found; later rounds repeat the line switching and the
    // version, not this.
    if (firstRound)
        log << "> 2 03";
    log << "> 3 00"
        << "> 3 01";
    for (int i = 0; i < versionWrites; ++i)
        log << "> V";
    return log;
}

// The end of a successful connection to a supported unit without settings to read: its identity
// first, then the signals.
const QStringList connectedLog = {"> G", "> P", "mosfet: connected!", "report 1 link 42",
                                  "mosfet firmware"};

} // namespace

// Each test scripts its 'V' replies after start(). There is time for that, because the adapter's
// own start takes more than 1.5 seconds before the first probe goes out. Replies queued with
// answerOnce are used up in the order they were queued.
class TestOneWireQueueManagerUnits : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void detectionLoopDelays();
    void unreadableIdentification_data();
    void unreadableIdentification();
    void unitConnects_data();
    void unitConnects();
    void identificationRetries_data();
    void identificationRetries();
    void bootloaderWithUpdatePending();
    void identificationCounterStartsAfreshWhenConnected();
    void pinEntry_data();
    void pinEntry();
    void otherFamilyForcesDisconnect_data();
    void otherFamilyForcesDisconnect();
    void identificationEndsPreview();
    void orvikExpertWithSettings();

private:
    void start(const QByteArray& adapterVersion = "p0.4");
    // The log index of the first detection pass, that is of its "> 3 00".
    int afterStart() const { return adapterStartLog().size(); }

    std::unique_ptr<TestResponder> peer;
    std::unique_ptr<WiredLinkFixture> f;
};

// Leaves 'V' to the tests: with no reply queued for it, each detection pass stays silent.
void TestOneWireQueueManagerUnits::start(const QByteArray& adapterVersion)
{
    peer = std::make_unique<TestResponder>();
    QVERIFY(peer->isReady());
    scriptAdapter(*peer, adapterVersion);
    scriptUnitIdentity(*peer);
    f = std::make_unique<WiredLinkFixture>(peer->portName());
    logRequests(*peer, *f);
    f->startScan();
}

void TestOneWireQueueManagerUnits::cleanup()
{
    f.reset();
    peer.reset();
}

// Measures the delays from the log's own times, so what is checked is the gap between requests as
// the peer received them.
void TestOneWireQueueManagerUnits::detectionLoopDelays()
{
    start();
    const QStringList expected =
        adapterStartLog() + silentPassLog() + silentPassLog() + silentPassLog();
    EXPECT_LOG_PREFIX(*f, expected, 8000);
    // '3' 1 and the probe wait 40 and 80 ms in the first pass, 150 and 200 in the second, and
    // the short delays again in the third.
    QList<qint64> lineGaps;
    QList<qint64> probeGaps;
    for (int pass = 0; pass < 3; ++pass) {
        // A pass begins with "> 3 00", followed by "> 3 01" and the probe. With the pass length
        // added per round, the three indices stay lined up.
        const int lineOff = afterStart() + pass * silentPassLog().size();
        lineGaps << f->msBetween(lineOff, lineOff + 1);
        probeGaps << f->msBetween(lineOff + 1, lineOff + 2);
    }
    // The lower bounds leave 2 ms for timer rounding.
    QVERIFY(lineGaps.at(0) >= 38 && probeGaps.at(0) >= 78);
    QVERIFY(lineGaps.at(1) >= 148 && probeGaps.at(1) >= 198);
    QVERIFY(lineGaps.at(2) >= 38 && probeGaps.at(2) >= 78);
    // Compared with one another as well, since a lower bound alone would also accept long delays
    // in every pass.
    QVERIFY(lineGaps.at(0) < lineGaps.at(1) && lineGaps.at(2) < lineGaps.at(1));
    QVERIFY(probeGaps.at(0) < probeGaps.at(1) && probeGaps.at(2) < probeGaps.at(1));
}

// Each reply breaks one rule of the version's form: its least length, a minor number of at most
// two digits, an upper-case edition letter, a family letter in front.
void TestOneWireQueueManagerUnits::unreadableIdentification_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("three bytes") << QByteArray("k1.");
    QTest::newRow("three-digit minor number") << QByteArray("k1.234");
    QTest::newRow("lower-case edition letter") << QByteArray("k1.3a");
    QTest::newRow("no family letter") << QByteArray("11.3");
}

void TestOneWireQueueManagerUnits::unreadableIdentification()
{
    QFETCH(QByteArray, reply);
    start();
    peer->answerOnce('V', {reply});
    // A probe that can't be read fails at once and the next pass begins. There is no "mosfet:
    // recognizing", because no unit was chosen.
    const QStringList expected = adapterStartLog() + answeredProbeLog() +
                                 QStringList{"mosfet: recognizing_failed", "> 3 00"};
    EXPECT_LOG_PREFIX(*f, expected, 6000);
    QVERIFY(!f->devices.currentMosfet());
}

// The case of the first letter tells program from bootloader, as k1.3 and K1.0 show. Each tail
// lists what follows the answered probe.
void TestOneWireQueueManagerUnits::unitConnects_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("faultOfIdentity");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inBootloader");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("supported");

    // A known family is asked for its version a second time, after the line has been switched off
    // and on.
    const QStringList readsVersion = {"mosfet: recognizing", "> 2 03", "> 3 00", "> 3 01", "> V"};
    QTest::newRow("Kestro running its program")
        << QByteArray("k1.3") << int(ScriptedReply::Normal) << readsVersion + connectedLog
        << int(MosfetKind::Kestro) << false << false << true;
    // Only a unit in its bootloader is asked 'Y'. The zero scripted in scriptUnitIdentity() lets
    // it connect.
    QTest::newRow("Kestro in its bootloader") << QByteArray("K1.0") << int(ScriptedReply::Normal)
                                              << readsVersion + QStringList{"> Y"} + connectedLog
                                              << int(MosfetKind::Kestro) << true << false << true;
    // The suffix after the version marks the unit as locked; it still connects and still counts as
    // supported.
    QTest::newRow("locked Kestro")
        << QByteArray("k9.9-01") << int(ScriptedReply::Normal) << readsVersion + connectedLog
        << int(MosfetKind::Kestro) << false << true << true;
    // Connected after its serial number and PCB data, whatever they answer; no firmware list.
    const QStringList unknownHead = {"mosfet: recognizing", "> 2 03"};
    QTest::newRow("unknown unit") << QByteArray("M2.0") << int(ScriptedReply::Normal)
                                  << unknownHead + QStringList{"> G", "> P", "mosfet: connected!",
                                                               "report 1 link 42"}
                                  << int(MosfetKind::Unknown) << true << false << false;
    // Each identity request is sent twice, first try and one re-send, and then given up without
    // failing the connection.
    QTest::newRow("unknown unit silent after its version")
        << QByteArray("M2.0") << int(ScriptedReply::Silent)
        << unknownHead +
               QStringList{"> G", "> G", "> P", "> P", "mosfet: connected!", "report 1 link 42"}
        << int(MosfetKind::Unknown) << true << false << false;
}

void TestOneWireQueueManagerUnits::unitConnects()
{
    QFETCH(QByteArray, version);
    QFETCH(int, faultOfIdentity);
    QFETCH(QStringList, tail);
    QFETCH(int, kind);
    QFETCH(bool, inBootloader);
    QFETCH(bool, locked);
    QFETCH(bool, supported);
    start();
    peer->answerOnce('V', {version});
    // For the unit's own 'V'. An unknown unit never asks for it, and the reply is left unused.
    peer->answerOnce('V', {version});
    // Set again after start(), so these answers take the place of those from scriptUnitIdentity().
    peer->answerAlways('G', {QByteArray("KS-0042"), ScriptedReply::Fault(faultOfIdentity)});
    peer->answerAlways('P', {QByteArray("KPCB-2"), ScriptedReply::Fault(faultOfIdentity)});
    EXPECT_LOG_PREFIX(*f, adapterStartLog() + answeredProbeLog() + tail, 8000);

    const Mosfet* unit = f->devices.currentMosfet();
    QVERIFY(unit);
    QCOMPARE(unit->kind, kind);
    QVERIFY(unit->connected);
    QCOMPARE(unit->inBootloader, inBootloader);
    QCOMPARE(unit->locked, locked);
    QCOMPARE(unit->supported, supported);
    QVERIFY(!unit->degraded);
    QCOMPARE(unit->linkId, f->linkIdAnswer);
    // With a silent unit there is no serial number to compare.
    if (faultOfIdentity == ScriptedReply::Normal)
        QCOMPARE(unit->serialNumber(), QStringLiteral("KS-0042"));
    if (kind == MosfetKind::Kestro) {
        // Its own 'V' waits 300 ms after the line is switched on.
        const int version = afterStart() + answeredProbeLog().size() + 4;
        // The index counts four entries past the probe: "mosfet: recognizing", "> 2 03", "> 3 00"
        // and "> 3 01" come first. The gap is the one between switching the line on and the 'V'.
        QVERIFY(f->msBetween(version - 1, version) >= 295);
    }
}

// Each list entry is one round's reply to the unit's own 'V'; the probe before it is answered in
// each round.
void TestOneWireQueueManagerUnits::identificationRetries_data()
{
    QTest::addColumn<QList<QByteArray>>("unitReplies"); // empty: silent with every re-send
    QTest::addColumn<bool>("degraded");
    QTest::newRow("accepted at once") << QList<QByteArray>{"k1.3"} << false;
    QTest::newRow("refused once") << QList<QByteArray>{refused, "k1.3"} << false;
    QTest::newRow("silent once") << QList<QByteArray>{QByteArray(), "k1.3"} << false;
    QTest::newRow("refused three times")
        << QList<QByteArray>{refused, refused, refused, "k1.3"} << false;
    // The counter is exhausted after four repeats, even when the fifth try is answered.
    QTest::newRow("refused four times: degraded")
        << QList<QByteArray>{refused, refused, refused, refused, "k1.3"} << true;
    QTest::newRow("refused five times: degraded")
        << QList<QByteArray>{refused, refused, refused, refused, refused} << true;
}

// Builds the expected log along with the script, round by round. With three refusals and then
// "k1.3", there are four rounds and a normal connection. With four refusals there are five rounds,
// and the link then connects degraded without another probe.
void TestOneWireQueueManagerUnits::identificationRetries()
{
    QFETCH(QList<QByteArray>, unitReplies);
    QFETCH(bool, degraded);
    start();
    QStringList expected = adapterStartLog();
    for (int i = 0; i < unitReplies.size(); ++i) {
        const QByteArray reply = unitReplies.at(i);
        // Each failed round goes back to the detection loop, so each one needs a probe reply of
        // its own.
        peer->answerOnce('V', {QByteArray("k1.3")});
        // The unit's 'V' is sent up to 11 times before it counts as unanswered.
        for (int write = 0; write < (reply.isEmpty() ? 11 : 1); ++write)
            peer->answerOnce(
                'V', {reply, reply.isEmpty() ? ScriptedReply::Silent : ScriptedReply::Normal});
        // A silent round shows "> V" 11 times, a refused one only once.
        expected += roundLog(i == 0, reply.isEmpty() ? 11 : 1);
    }
    if (degraded) {
        // The degraded connection sends one more 'V' after the fifth round, so one more reply is
        // needed.
        peer->answerOnce('V', {QByteArray("k1.3")});
        expected += QStringList{"> 3 00", "> 3 01", "> V"};
    }
    expected += connectedLog;
    // The time limit has to cover a round in which all 11 writes run into their timeout.
    EXPECT_LOG_PREFIX(*f, expected, 15000);
    const Mosfet& unit = *f->devices.currentMosfet();
    QCOMPARE(unit.degraded, degraded);
    // A connection clears the counter, whether degraded or not.
    QCOMPARE(unit.identifyCounter.current, 0);
    if (degraded) {
        // The degraded connection's own 'V' waits 80 ms after the line is switched on.
        const int version = expected.size() - connectedLog.size() - 1;
        // The 'V' is the last entry before those of the connection.
        QVERIFY(f->msBetween(version - 1, version) >= 78);
    }
}

void TestOneWireQueueManagerUnits::bootloaderWithUpdatePending()
{
    start();
    // A unit in its bootloader that keeps saying an update is pending is sent back to the
    // detection loop, counted like a failed identification, and then connected degraded.
    peer->answerAlways('Y', {QByteArray(1, '\1')});
    QStringList expected = adapterStartLog();
    // The first try and four repeats make five rounds, as with refused versions.
    for (int round = 0; round < 5; ++round) {
        peer->answerOnce('V', {QByteArray("K1.0")});
        peer->answerOnce('V', {QByteArray("K1.0")});
        expected += roundLog(round == 0, 1);
        // In the fifth round the counter is used up, and the link connects degraded right after
        // the 'V' instead of asking 'Y' again.
        if (round < 4)
            expected << "> Y";
    }
    peer->answerOnce('V', {QByteArray("K1.0")});
    // The degraded connection does not ask about the update either, or it would meet the same
    // answer again.
    expected += QStringList{"> 3 00", "> 3 01", "> V"} + connectedLog;
    EXPECT_LOG_PREFIX(*f, expected, 12000);
    QVERIFY(f->devices.currentMosfet()->degraded);
}

// Three failures before the first connection and two after it make five, enough for a degraded
// connection if they were added up. Counted apart, both stay within the four repeats.
void TestOneWireQueueManagerUnits::identificationCounterStartsAfreshWhenConnected()
{
    start();
    for (int i = 0; i < 3; ++i) {
        peer->answerOnce('V', {QByteArray("k1.3")});
        peer->answerOnce('V', {refused});
    }
    // The fourth round succeeds: one reply for the probe, one for the unit's own 'V'.
    peer->answerOnce('V', {QByteArray("k1.3")});
    peer->answerOnce('V', {QByteArray("k1.3")});
    const int firstConnection = f->waitForEntry("mosfet: connected!", 10000);
    QVERIFY(firstConnection > 0);

    // Found again later (the adapter picked anew), the same unit fails twice more: two
    // failures of this identification, not five of the session.
    for (int i = 0; i < 2; ++i) {
        peer->answerOnce('V', {QByteArray("k1.3")});
        peer->answerOnce('V', {refused});
    }
    peer->answerOnce('V', {QByteArray("k1.3")});
    peer->answerOnce('V', {QByteArray("k1.3")});
    // Picking the adapter again sends the link back to the detection loop. The replies are queued
    // beforehand, so they are ready for its first probe.
    f->deviceList.connectCordex(true);
    // Searched past the first connection, which would otherwise be found again.
    QVERIFY(f->waitForEntry("mosfet: connected!", 10000, firstConnection + 1) > 0);
    QVERIFY(!f->devices.currentMosfet()->degraded);
    QCOMPARE(f->devices.currentMosfet(), &f->devices.kestro());
}

// The payload in the log is the PIN's digits as ASCII codes: 31 is '1' and 36 is '6'. After an
// accepted PIN the line is switched and the version read, but "> 2 03" is not repeated.
void TestOneWireQueueManagerUnits::pinEntry_data()
{
    QTest::addColumn<QList<QByteArray>>("pinReplies");
    QTest::addColumn<QStringList>("tail");
    QTest::newRow("accepted") << QList<QByteArray>{"OK"}
                              << QStringList{"> b0 313233343536",
                                             "mosfet: pin_authorization_success!",
                                             "mosfet: recognizing",
                                             "> 3 00",
                                             "> 3 01",
                                             "> V"} +
                                     connectedLog;
    // Both refusals reach the pages; the link then waits for the next PIN.
    QTest::newRow("refused twice")
        << QList<QByteArray>{"ER", "ER"}
        << QStringList{"> b0 313233343536", "mosfet: pin_authorization_failed!",
                       "> b0 313233343536", "mosfet: pin_authorization_failed!"};
}

// A unit of this family is selected and then held until a PIN is entered; no version is read and
// nothing is connected before that.
void TestOneWireQueueManagerUnits::pinEntry()
{
    QFETCH(QList<QByteArray>, pinReplies);
    QFETCH(QStringList, tail);
    start();
    peer->answerOnce('V', {QByteArray("c2.1A")});
    // Meant for the 'V' that follows an accepted PIN. In the refused row it is never asked for.
    peer->answerOnce('V', {QByteArray("c2.1A")});
    const QStringList asked =
        adapterStartLog() + answeredProbeLog() +
        QStringList{"mosfet: recognizing", "mosfet: pin_authorization_request", "> 2 03"};
    EXPECT_LOG_PREFIX(*f, asked, 6000);
    pause(400);
    // Waiting for the user must not send anything, the detection loop included.
    QCOMPARE(f->log, asked);

    for (const QByteArray& reply : pinReplies) {
        // Queued one at a time before each entry, so the reply is there when the PIN arrives.
        peer->answerOnce(0xB0, {reply});
        const int before = f->log.size();
        f->wired->onPinAuthorizationRequest(QStringLiteral("123456"));
        // Two entries per PIN, the request and its outcome. Waiting for both keeps the second PIN
        // from overtaking the first.
        QVERIFY(f->waitForEntries(before + 2, 2000));
    }
    EXPECT_LOG_PREFIX(*f, asked + tail, 4000);
    const Mosfet& unit = *f->devices.currentMosfet();
    QCOMPARE(unit.kind, int(MosfetKind::Wavlet));
    // The PIN is kept only if the unit accepted it; after a refusal it is empty again.
    QCOMPARE(unit.pin, pinReplies.first() == "OK" ? QStringLiteral("123456") : QString());
    QCOMPARE(unit.connected, pinReplies.first() == "OK");
    if (pinReplies.first() != "OK") {
        // After the last refusal the link falls silent again instead of going back to detection.
        pause(400);
        QCOMPARE(f->log, asked + tail);
    }
}

// A unit of another known family makes the pages leave the old one first. An unknown unit is
// announced without that step.
void TestOneWireQueueManagerUnits::otherFamilyForcesDisconnect_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("next");
    QTest::newRow("Pelvar after a connected Kestro")
        << QByteArray("x1.0") << int(MosfetKind::Pelvar) << "mosfet: forced_disconnect";
    QTest::newRow("unknown unit after a connected Kestro")
        << QByteArray("M2.0") << int(MosfetKind::Unknown) << "mosfet: recognizing";
}

// Connects a Kestro, lets the user pick the adapter again and then answers the probe as a
// different unit.
void TestOneWireQueueManagerUnits::otherFamilyForcesDisconnect()
{
    QFETCH(QByteArray, version);
    QFETCH(int, kind);
    QFETCH(QString, next);
    start();
    peer->answerOnce('V', {QByteArray("k1.3")});
    peer->answerOnce('V', {QByteArray("k1.3")});
    QVERIFY(f->waitForEntry("mosfet firmware", 8000) > 0);

    // Only the probe is answered, which is enough: the check looks no further than the first
    // signal after it.
    peer->answerOnce('V', {version});
    f->deviceList.connectCordex(true);
    const int activated = f->waitForEntry("cordex: activated", 1000);
    // Searched from the new activation, since the first connection left the same request in the
    // log.
    const int probed = f->waitForEntry("> 3 01", 3000, activated);
    QVERIFY(probed > 0);
    // Three entries counted from "> 3 01" itself: that request, the probe, and the first signal,
    // which is the one compared.
    QVERIFY(f->waitForEntries(probed + 3, 2000));
    QCOMPARE(signalsSince(*f, probed).first(), next);
    // The new unit is current in both rows, with or without the forced disconnect.
    QCOMPARE(f->devices.currentMosfet(), f->devices.mosfet(kind));
}

// A preview is a virtual unit shown without hardware. It has to survive a silent detection pass
// and give way as soon as a real unit answers.
void TestOneWireQueueManagerUnits::identificationEndsPreview()
{
    Mosfet* preview = nullptr;
    start();
    // Shown before the adapter is started: the detection loop does not disturb it.
    preview = &f->devices.orvik();
    preview->setUpPreview("orvik", "v3", "expert");
    f->devices.selectMosfet(MosfetKind::Orvik);
    // Two silent replies cover the first probe and its one re-send, that is one whole pass.
    peer->answerOnce('V', {QByteArray(), ScriptedReply::Silent});
    peer->answerOnce('V', {QByteArray(), ScriptedReply::Silent});
    peer->answerOnce('V', {QByteArray("k1.3")});
    peer->answerOnce('V', {QByteArray("k1.3")});
    // The silent pass has no "mosfet: recognizing_failed" here, unlike the passes with no unit
    // shown: a failure signal would disturb the preview.
    const QStringList expected =
        adapterStartLog() + QStringList{"> 3 00", "> 3 01", "> V", "> V"} + answeredProbeLog() +
        QStringList{"mosfet: forced_disconnect", "mosfet: recognizing", "> 2 03"};
    EXPECT_LOG_PREFIX(*f, expected, 8000);
    // Besides losing its place, the preview is cleared: it is no longer virtual and its serial
    // number is empty.
    QVERIFY(!preview->virtualUnit);
    QCOMPARE(preview->serialNumber(), QString());
    QCOMPARE(f->devices.currentMosfet(), &f->devices.kestro());
}

// Follows the longest road to a connection: fast mode, identity, settings image and sensor reply
// all come before the unit counts as connected.
void TestOneWireQueueManagerUnits::orvikExpertWithSettings()
{
    start("p0.6");
    // The unit's replies are cut from this image, and what the link has put together is compared
    // with it at the end.
    const QByteArray image = OrvikEeprom::defaultImage(MosfetVariant::V3, FirmwareEdition::Expert);
    peer->answerOnce('V', {QByteArray("a3.1P")});
    peer->answerOnce('V', {QByteArray("a3.1P")});
    // 'T' goes to the unit and 't' to the adapter. Both answer 1, and only then is fast mode on at
    // both ends.
    peer->answerAlways('T', {QByteArray(1, '\1')});
    peer->answerOnce('t', {QByteArray(1, '\1')});
    peer->answerAlways('A', {QByteArray::fromHex("01f4812c0190000cff0101")});
    QStringList reads;
    // Offset and length of each read. The blocks cover 0 to 79, 128 to 187 and 190 to 327; the
    // bytes between them are not read.
    const QList<QPair<int, int>> blocks = {{0, 20},   {20, 20},  {40, 20},  {60, 20},  {128, 20},
                                           {148, 20}, {168, 20}, {190, 20}, {210, 20}, {230, 20},
                                           {250, 20}, {270, 20}, {290, 20}, {310, 18}};
    for (const auto& block : blocks) {
        // The replies are handed out in the order queued, so this list must follow the order in
        // which the link reads.
        peer->answerOnce('r', {image.mid(block.first, block.second)});
        // Four hex digits of offset and two of length: the last block, 310 and 18, becomes "> r
        // 013612".
        reads << QStringLiteral("> r %1%2")
                     .arg(block.first, 4, 16, QLatin1Char('0'))
                     .arg(block.second, 2, 16, QLatin1Char('0'));
    }
    // Fast mode on both sides, the identity, the whole image and a first sensor reply.
    const QStringList expected = adapterStartLog() + answeredProbeLog() +
                                 QStringList{"mosfet: recognizing",
                                             "> 2 03",
                                             "> 3 00",
                                             "> 3 01",
                                             "> V",
                                             "> T 01",
                                             "> t 01",
                                             "> G",
                                             "> P"} +
                                 reads +
                                 QStringList{"> A 00", "mosfet: connected!", "report 1 link 42",
                                             "mosfet firmware", "settings connection "};
    // The fixed order matters here: a read that is missing, doubled or out of turn fails the
    // comparison, even if the image came out right.
    EXPECT_LOG_PREFIX(*f, expected, 10000);
    const Mosfet& unit = *f->devices.currentMosfet();
    QCOMPARE(unit.kind, int(MosfetKind::Orvik));
    QVERIFY(unit.fastMode && f->devices.cordex().fastMode);
    QVERIFY(unit.eeprom.isLoaded());
    // Compared block by block, because the bytes in the gaps never came from the unit.
    for (const auto& block : blocks)
        QCOMPARE(unit.eeprom.image().mid(block.first, block.second),
                 image.mid(block.first, block.second));
    // The expert unit's own 'V' waits 510 ms after the line is switched on.
    const int version = f->indexOf("> T 01") - 1;
    // The 'V' stands right before the first fast mode request, and "> 3 01" right before the 'V'.
    QVERIFY(f->msBetween(version - 1, version) >= 505);
}

QTEST_GUILESS_MAIN(TestOneWireQueueManagerUnits)
#include "tst_onewirequeuemanager_units.moc"
