// Settings saves against the emulated unit: the writes of one change set and of several, what
// a refused, unanswered or interrupted write does, and the regional lock's two ways.

#include "emulatedlink.h"
#include "settingschanges.h"
#include "unitprofile.h"

#include <QtTest>

namespace {

UnitProfile orvikExpert()
{
    return UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert);
}

// The emulator's image and the station's agree byte for byte.
void compareImages(EmulatedLink& link, const Mosfet& unit)
{
    // Comparing makes sense only with a loaded image. A failed check leaves just this helper: the
    // test counts as failed, but the caller carries on.
    QVERIFY(unit.eeprom.isLoaded());
    for (int address = 0; address < Eeprom::imageSize; ++address)
        if (link.model->byte(address) != quint8(unit.eeprom.image().at(address)))
            QFAIL(qPrintable(QStringLiteral("images differ at %1").arg(address)));
}

} // namespace

// Each test builds its own link and unit, so no image, fault or log entry carries over. The checks
// read the link's log, where requests start with "> " and save results with "settings ".
class TestSettingsSave : public QObject
{
    Q_OBJECT
private slots:
    void oneChangeSet_data();
    void oneChangeSet();
    void changeSetsQueuedDuringSave();
    void refusedWrite();
    void unansweredWrite();
    void saveInterruptedByUnplugging();
    void regionalLock_data();
    void regionalLock();
};

void TestSettingsSave::oneChangeSet_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("no change") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("ten bytes") << 10;
}

void TestSettingsSave::oneChangeSet()
{
    QFETCH(int, bytes);
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    // A copy of the image as it was; the save changes the unit's image but not this one.
    const QByteArray before = unit->eeprom.image();
    const SettingsChangeSet changeSet = changeSetOfBytes(unit->eeprom, bytes, "general");
    // Marks the end of the log before the save, so that entries from connecting the unit are not
    // mistaken for its own.
    const int from = link.size();
    queueChangeSet(link, unit->eeprom, changeSet);
    QVERIFY(link.link->waitForEntry("settings general ", 5000, from) > 0);
    QVERIFY(!unit->eeprom.saving);
    QCOMPARE(unit->eeprom.writeErrors, 0);

    const QStringList frames = entriesStartingWith(link.since(from), "> ");
    const int open = frames.indexOf("> 2 04");
    // Searched from the opening frame onwards, so that the closing frame found belongs to this
    // save.
    const int close = frames.indexOf("> 2 03", open);
    QVERIFY2(open >= 0 && close > open, qPrintable(frames.join(" | ")));
    // Counts the writes between opening and closing, one per byte. With no change both frames are
    // still sent, with no write between them.
    QCOMPARE(entriesStartingWith(frames.mid(open, close - open), "> w").size(), bytes);
    // The start command opens the unit for writing; polling follows the save.
    QVERIFY(frames.at(open + 1) == "> U 01" || frames.at(open + 1).startsWith("> I"));
    // The search starts at the save's result, so polls from before the save do not count.
    QVERIFY(link.link->waitForEntry("> A 00", 2000, link.link->indexOf("settings general ", from)) >
            0);
    compareImages(link, *unit);
    int changed = 0;
    for (int i = 0; i < before.size(); ++i)
        changed += before.at(i) != unit->eeprom.image().at(i);
    // The image comparison would also pass if neither side had changed, so at least one byte must
    // differ from the old image when something was to be written.
    QVERIFY(changed <= bytes && (bytes == 0 || changed > 0));
}

void TestSettingsSave::changeSetsQueuedDuringSave()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    const SettingsChangeSet all = changeSetOfBytes(unit->eeprom, 12, QString());
    const int third = all.settings.size() / 3;
    // With fewer than three settings the first two sets would be empty and the test would prove
    // nothing.
    QVERIFY(third > 0);
    const int from = link.size();
    queueChangeSet(link, unit->eeprom, {all.settings.mid(0, third), "first"});
    // Queued while the first save is on the line, without asking again.
    QVERIFY(link.link->waitForEntry("> 2 04", 3000, from) > 0);
    queueChangeSet(link, unit->eeprom, {all.settings.mid(third, third), "second"});
    // Takes all that is left, so a remainder of the division is saved as well: 14 settings would
    // be split into 4, 4 and 6.
    queueChangeSet(link, unit->eeprom, {all.settings.mid(2 * third), "third"});
    QVERIFY(link.link->waitForEntry("settings third ", 5000, from) > 0);
    pause(300);
    const QStringList answers = entriesStartingWith(link.since(from), "settings ");
    // Three saves give one result, named after the last set; nothing follows the name when all
    // went well.
    QCOMPARE(answers, QStringList{"settings third "});
    QVERIFY(!unit->eeprom.saving);
    // The sets are not merged: each save opens the unit for itself.
    QCOMPARE(entriesStartingWith(link.since(from), "> 2 04").size(), 3);
    compareImages(link, *unit);
    for (const Setting& setting : all.settings)
        QCOMPARE(unit->eeprom.getProfilableSetting(setting.name, setting.profile), setting.value);
    // The later saves each end with their own poll; the unit is still polled.
    const int polls = link.emulator.log().requestCount('A');
    // Needs at least four further polls, which shows regular polling rather than the single poll
    // that ends a save.
    QVERIFY(waitFor([&] { return link.emulator.log().requestCount('A') > polls + 3; }, 2000));
}

void TestSettingsSave::refusedWrite()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    const int from = link.size();
    // Refuses the second write, so there are writes both before and after the failure.
    link.emulator.faults().add(FaultRule('w', FailureMode::Refusal, 2));
    queueChangeSet(link, unit->eeprom, changeSetOfBytes(unit->eeprom, 4, "motor"));
    // Waits for the closing frame instead of the error, because the error is logged twice and the
    // first one comes in mid-save.
    QVERIFY(link.link->waitForEntry("> 2 03", 5000, from) > 0);
    pause(200);
    // Reported at the refused write and once more at the end; the save went on.
    QCOMPARE(entriesStartingWith(link.since(from), "settings "),
             QStringList({"settings motor error", "settings motor error"}));
    // Four writes for four bytes: the refused one is not repeated and the two after it are still
    // sent.
    QCOMPARE(entriesStartingWith(link.since(from), "> w").size(), 4);
    QCOMPARE(unit->eeprom.writeErrors, 0);
    // A refusal is still an answer, so the unit counts as connected, unlike in unansweredWrite().
    QVERIFY(unit->connected && !unit->eeprom.saving);
    // The refused byte is in neither image.
    compareImages(link, *unit);
}

void TestSettingsSave::unansweredWrite()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    const int from = link.size();
    // Silence begins at the second write, so one byte has been acknowledged before the unit seems
    // gone.
    link.emulator.faults().add(FaultRule('w', FailureMode::Silence, 2, -1));
    queueChangeSet(link, unit->eeprom, changeSetOfBytes(unit->eeprom, 4, "motor"));
    const int error = link.link->waitForEntry("settings motor error", 8000, from);
    QVERIFY(error > 0);
    // Fixes the order in the log: the settings error, then the report, then the disconnection,
    // with nothing in between.
    QCOMPARE(link.link->waitForEntry("mosfet: disconnected", 2000, error), error + 2);
    QCOMPARE(link.link->log.at(error + 1), QStringLiteral("report 7 link 42"));
    QVERIFY(!link.link->devices.currentMosfet());
    // The lost unit must not stay marked as saving, and its image no longer counts as loaded.
    QVERIFY(!unit->eeprom.saving && !unit->eeprom.isLoaded());
    // The detection loop looks for a unit again.
    QVERIFY(link.link->waitForEntry("> 3 00", 2000, error) > 0);
    // Reported once, in contrast to a refusal, because the save stops here and has no regular end
    // that would report again.
    QCOMPARE(entriesStartingWith(link.since(from), "settings ").size(), 1);
}

void TestSettingsSave::saveInterruptedByUnplugging()
{
    EmulatedLink link;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    const int from = link.size();
    // The unit disappears at the third write of six, which leaves a partly written change set.
    link.emulator.faults().add(FaultRule('w', FailureMode::UnitUnplug, 3));
    queueChangeSet(link, unit->eeprom, changeSetOfBytes(unit->eeprom, 6, "trigger"));
    const int disconnected = link.link->waitForEntry("mosfet: disconnected", 8000, from);
    QVERIFY(disconnected > 0);
    QCOMPARE(entriesStartingWith(link.since(from), "settings "),
             QStringList{"settings trigger error"});
    // With the unit gone, the search that follows must end in a failed recognition before it is
    // plugged back in.
    QVERIFY(link.link->waitForEntry("mosfet: recognizing_failed", 3000, disconnected) > 0);
    // Plugged back, the unit is read anew: the two acknowledged writes are in both images.
    link.emulator.replugUnit();
    const int again = link.link->waitForEntry("mosfet: connected!", 12000, disconnected);
    QVERIFY(again > 0);
    QVERIFY(link.link->waitForEntry("> A 00", 3000, again) > 0);
    // Asks for the current unit again, because the pointer from the start belongs to the
    // connection that was lost.
    compareImages(link, *link.link->devices.currentMosfet());
}

// The adapter's edition decides which frame carries the lock: a relay command of its own or an
// ordinary byte write.
void TestSettingsSave::regionalLock_data()
{
    QTest::addColumn<char>("editionSuffix");
    QTest::addColumn<QString>("write");
    QTest::newRow("advanced adapter relays it") << 'a' << "> 6 0101";
    QTest::newRow("basic adapter: plain write") << char(0) << "> w 004001";
}

void TestSettingsSave::regionalLock()
{
    QFETCH(char, editionSuffix);
    QFETCH(QString, write);
    EmulatedLink link;
    // Set before connecting, so that the station meets the adapter with this edition from the
    // start.
    link.emulator.adapter().identity.editionSuffix = editionSuffix;
    Mosfet* unit = link.connectUnit(orvikExpert(), "> A 00");
    QVERIFY(unit);
    // Starts from 0, so that the 1 found at the end must come from this save.
    QCOMPARE(link.model->byte(Eeprom::regionalLockAddress), quint8(0));
    const int from = link.size();
    queueChangeSet(link, unit->eeprom,
                   {{Setting(SettingsList::Name::REGIONAL_LOCK, 1)}, QStringLiteral("lock")});
    QVERIFY(link.link->waitForEntry("settings lock ", 5000, from) > 0);
    const QStringList frames = entriesStartingWith(link.since(from), "> ");
    QVERIFY2(frames.contains(write), qPrintable(frames.join(" | ")));
    // Both ways must end with the same byte in the unit, and the station's image has to follow
    // even when the adapter did the writing.
    QCOMPARE(link.model->byte(Eeprom::regionalLockAddress), quint8(1));
    compareImages(link, *unit);
}

QTEST_GUILESS_MAIN(TestSettingsSave)
#include "tst_settingssave.moc"
