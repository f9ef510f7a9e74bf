// The connected unit's loops against the emulator: sensor polling and the actions that break
// in, keep-alive, fast-mode recovery, and the units given up.

#include "emulatedlink.h"
#include "settingschanges.h"
#include "unitprofile.h"

#include <QtTest>

namespace {

// The usual unit of these tests. Left as it is, it comes up in fast mode and is polled with 'A';
// two tests alter a copy first, one to lock it and one to hold it in its bootloader.
UnitProfile orvikExpert()
{
    return UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert);
}

} // namespace

// Each test builds its own EmulatedLink, so log indexes, fault rules and unit state never carry
// over from one to the next. Entries starting with "> " are commands sent to the adapter or unit;
// the others are what the program published or reported.
class TestPolling : public QObject
{
    Q_OBJECT
private slots:
    void sensorsFollowTheUnit();
    void saveWaitsForThePollOnTheLine();
    void keepAlive();
    void keepAliveFindsAnotherUnit();
    void keepAliveInBootloader();
    void fastModeRecovered();
    void fastModeRecoveryGivesUp();
    void deadUnitDropped();
};

void TestPolling::sensorsFollowTheUnit()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    QVERIFY(unit->fastMode);
    // The log's size is the index of the next entry, so what connecting logged is not counted.
    const int from = link.size();
    QVERIFY(waitFor([&] { return entriesStartingWith(link.since(from), "sensors").size() >= 5; },
                    2000));
    const QVariantMap before = unit->sensorMap;
    QVERIFY(!before.isEmpty());
    // The unit's readings change: the next polls publish the new values.
    QByteArray reply = link.model->profile.sensorReply;
    // Flipping one bit gives a different byte whatever was there, 0x00 becoming 0x10 and 0x1F
    // becoming 0x0F, and the reply keeps its length.
    reply[0] = char(quint8(reply.at(0)) ^ 0x10);
    link.model->profile.sensorReply = reply;
    QVERIFY(waitFor([&] { return unit->sensorMap != before; }, 2000));
    QVERIFY(unit->connected);
    QVERIFY(!link.since(from).contains("mosfet: disconnected"));
}

void TestPolling::saveWaitsForThePollOnTheLine()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    pause(100);
    const int from = link.size();
    queueChangeSet(link, unit->eeprom, changeSetOfBytes(unit->eeprom, 2, "general"));
    const int open = link.link->waitForEntry("> 2 04", 3000, from);
    QVERIFY(open > 0);
    // The 'A' that was on the line finished, unpublished; nothing was sent over it.
    QVERIFY(!link.link->log.mid(from, open - from).contains("sensors"));
    const QList<FrameLogEntry>& frames = link.emulator.log().entries();
    for (int i = 1; i < frames.size(); ++i) {
        if (frames.at(i).direction != FrameLogEntry::Request)
            continue;
        // Walks back to the nearest reply and stops there, as requests that got no reply may lie
        // between. A reply ending at 500 ns allows a request from 500 ns on, but not at 499.
        for (int j = i - 1; j >= 0; --j) {
            if (frames.at(j).direction == FrameLogEntry::Reply) {
                QVERIFY2(frames.at(j).endNs <= frames.at(i).startNs,
                         qPrintable(QStringLiteral("request %1 over a reply").arg(i)));
                break;
            }
        }
    }
    // Both searches start at the save's first command, so a poll from before the save cannot pass
    // for polling that has resumed.
    QVERIFY(link.link->waitForEntry("settings general ", 3000, open) > 0);
    QVERIFY(link.link->waitForEntry("sensors", 2000, open) > 0);
}

void TestPolling::keepAlive()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(UnitProfile::kestro(), "> G");
    QVERIFY(unit);
    // The entry at this index counts too, so five keep-alives means this one and four more.
    const int from = link.link->log.lastIndexOf("> G");
    QVERIFY(
        waitFor([&] { return entriesStartingWith(link.since(from), "> G").size() >= 5; }, 3000));
    const QStringList frames = entriesStartingWith(link.since(from), "> ");
    // Equal counts mean that no command other than 'G' was sent: this unit gets no sensor polls.
    QCOMPARE(entriesStartingWith(frames, "> G").size(), frames.size());
    // Each keep-alive waits 250 ms after the one before.
    for (int i = from + 1; i < link.size(); ++i)
        if (link.link->log.at(i) == "> G")
            QVERIFY(link.link->msBetween(i - 1, i) >= 245);
    QVERIFY(unit->connected);
}

void TestPolling::keepAliveFindsAnotherUnit()
{
    EmulatedLink link;
    // A locked Orvik is kept alive, and knows its unit by the serial number.
    UnitProfile locked = orvikExpert();
    // This version is what makes the unit come up locked, so the test waits for 'G' where an
    // unlocked unit would be polled with 'A'.
    locked.programVersion = QStringLiteral("9.9-01");
    Mosfet* unit = link.connectUnit(locked, "> G");
    QVERIFY(unit && unit->locked);
    const int from = link.size();
    // Added only once the unit is connected: the serial number it was identified by has to be the
    // true one for a later 'G' reply to differ from it.
    link.emulator.faults().add(FaultRule('G', FailureMode::OtherSerial));
    // Another serial number: that unit is dropped, forced, and the detection loop finds the one
    // on the line.
    const int forced = link.link->waitForEntry("mosfet: forced_disconnect", 3000, from);
    QVERIFY2(forced > 0, qPrintable(link.link->dump()));
    QCOMPARE(link.link->log.mid(forced + 1, 2),
             QStringList({"report 7 link 42", "mosfet: disconnected"}));
    QVERIFY(link.link->waitForEntry("mosfet: connected!", 8000, forced) > 0);
}

void TestPolling::keepAliveInBootloader()
{
    EmulatedLink link;
    UnitProfile profile = orvikExpert();
    profile.programValid = false;
    // Plugging and starting separately, without connectUnit, gives the index of the connected
    // entry, from which the frames below are counted.
    link.model = link.emulator.plugUnit(profile);
    QVERIFY(link.startAdapter());
    const int connected = link.link->waitForEntry("mosfet: connected!", 30000);
    QVERIFY2(connected > 0, qPrintable(link.link->dump()));
    Mosfet* unit = link.link->devices.currentMosfet();
    QVERIFY(unit && unit->inBootloader && unit->supported && !unit->locked);
    // Four 'G' are enough for the eight frames compared below, since a mode change comes before
    // each of them.
    QVERIFY(waitFor([&] { return entriesStartingWith(link.since(connected), "> G").size() >= 4; },
                    4000));
    // The adapter's mode alternates between 3 and 0 from one pass to the next, each mode
    // change 250 ms after the command before it.
    const QStringList frames = entriesStartingWith(link.since(connected), "> ");
    QCOMPARE(frames.mid(0, 8),
             QStringList({"> 2 00", "> G", "> 2 03", "> G", "> 2 00", "> G", "> 2 03", "> G"}));
    // The gap is measured from the entry just before the mode change, with 5 ms of tolerance on
    // the 250 ms wait.
    for (int i = connected + 1; i < link.size(); ++i)
        if (link.link->log.at(i).startsWith("> 2 "))
            QVERIFY(link.link->msBetween(i - 1, i) >= 245);
}

void TestPolling::fastModeRecovered()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit && unit->fastMode);
    const int from = link.size();
    // One poll fails with all its re-sends.
    link.emulator.faults().add(FaultRule('A', FailureMode::Silence, 1, 3));
    const int adapterOff = link.link->waitForEntry("> t 00", 3000, from);
    QVERIFY2(adapterOff > 0, qPrintable(link.link->dump()));
    // A published poll ends the recovery, so by then all six frames are in the log.
    QVERIFY(link.link->waitForEntry("sensors", 3000, adapterOff) > 0);
    const QStringList frames = entriesStartingWith(link.since(adapterOff), "> ");
    QCOMPARE(frames.mid(0, 6),
             QStringList({"> t 00", "> T 01", "> T 01", "> t 01", "> G", "> A 00"}));
    // The second 'T' 1 waits 250 ms.
    const int second = link.link->indexOf("> T 01", link.link->indexOf("> T 01", adapterOff) + 1);
    QVERIFY(link.link->msBetween(second - 1, second) >= 245);
    // The failed poll must leave no count behind, or later single failures would add up to a lost
    // unit.
    QCOMPARE(unit->linkErrorCounter.current, 0);
    QVERIFY(unit->fastMode && link.link->devices.cordex().fastMode);
    // The recovery stays hidden from the rest of the program: no mosfet event is published for it.
    QVERIFY(entriesStartingWith(link.since(from), "mosfet:").isEmpty());
}

void TestPolling::fastModeRecoveryGivesUp()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    const int from = link.size();
    link.emulator.faults().add(FaultRule('A', FailureMode::Silence, 1, 3));
    // Five silent replies use up every attempt, as the five 'T' frames below show. With fewer, a
    // later attempt would be answered and the recovery would succeed.
    link.emulator.faults().add(FaultRule('T', FailureMode::Silence, 1, 5));
    const int interrupted = link.link->waitForEntry("mosfet: connection_interrupted", 5000, from);
    QVERIFY2(interrupted > 0, qPrintable(link.link->dump()));
    const QStringList frames =
        entriesStartingWith(link.link->log.mid(from, interrupted - from), "> ");
    // The frames before 't' 0 are the failing poll and its re-sends, so the comparison starts
    // after them.
    QCOMPARE(frames.mid(frames.indexOf("> t 00")),
             QStringList({"> t 00", "> T 01", "> T 01", "> T 01", "> T 01", "> T 01"}));
    // The report has to come directly before the event, with no entry between them.
    QCOMPARE(link.link->log.at(interrupted - 1), QStringLiteral("report 7 link 42"));
    // The unit stays current; the detection loop finds it and it is connected again.
    QCOMPARE(link.link->devices.currentMosfet(), unit);
    QVERIFY(!unit->fastMode);
    QVERIFY(link.link->waitForEntry("mosfet: connected!", 8000, interrupted) > 0);
    QVERIFY(!link.since(interrupted).contains("mosfet: forced_disconnect"));
}

void TestPolling::deadUnitDropped()
{
    EmulatedLink link;
    UnitProfile profile = UnitProfile::pelvar(MosfetVariant::V3, FirmwareEdition::Expert);
    // Without fast mode there is nothing to recover, so the failed polls lead straight to the
    // drop; the check for "> t 00" below relies on this.
    profile.fastModeSupported = false;
    Mosfet* unit = link.connectUnit(profile, "> A 00");
    QVERIFY(unit);
    QVERIFY(!unit->fastMode);
    const int from = link.size();
    link.emulator.unplugUnit();
    const int dropped = link.link->waitForEntry("mosfet: disconnected", 5000, from);
    QVERIFY2(dropped > 0, qPrintable(link.link->dump()));
    QCOMPARE(link.link->log.at(dropped - 1), QStringLiteral("report 7 link 42"));
    QVERIFY(!entriesStartingWith(link.since(from), "> ").contains("> t 00"));
    // Unlike after an interrupted connection, no unit stays current.
    QVERIFY(!link.link->devices.currentMosfet());
    // The detection loop goes on after the drop and finds no unit to recognize.
    QVERIFY(link.link->waitForEntry("mosfet: recognizing_failed", 3000, dropped) > 0);
}

QTEST_GUILESS_MAIN(TestPolling)
#include "tst_polling.moc"
