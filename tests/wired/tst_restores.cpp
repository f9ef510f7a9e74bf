// Default and factory restores and the trouble-code clear against the emulated unit, and
// what their failures report.

#include "emulatedlink.h"
#include "unitprofile.h"

#include <QtTest>

namespace {

// A unit whose image differs from its factory image in every part a restore can reach.
UnitModel* changedUnit(EmulatedLink& link)
{
    UnitModel* model =
        link.emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    // Flips the lowest bit of every ninth byte, so each of them is sure to change. Address 72, the
    // profilability byte that the factory restore test looks at, is one of them (8 * 9).
    for (int address = 0; address < UnitModel::imageSize; address += 9)
        model->setByte(address, quint8(model->byte(address) ^ 0x01));
    // Set after the loop so that the flips cannot alter the codes. All five are nonzero, which
    // makes a later clear visible.
    model->setTroubleCodes(QByteArray::fromHex("0102030405"));
    return model;
}

// Brings the link up to regular polling with the changed unit and returns the station's view of
// it, or null if a stage does not come in time. Callers have to check for null.
Mosfet* connectChangedUnit(EmulatedLink& link)
{
    // Plugged in before the adapter starts, so the first connection already reads the changed
    // image.
    link.model = changedUnit(link);
    if (!link.startAdapter())
        return nullptr;
    // The second wait makes sure that polling has begun, so each test starts its operation from
    // the same state.
    if (link.link->waitForEntry("settings connection ", 12000) < 0 ||
        link.link->waitForEntry("> A 00", 2000) < 0)
        return nullptr;
    return link.link->devices.currentMosfet();
}

// The bytes the station reads of an expert Orvik image.
bool readByStation(int address)
{
    // Leaves out 80 to 127 and the two bytes 188 and 189. The station's image says nothing about
    // the unit there, so these must not be compared.
    return address < 80 || (address >= 128 && address < 188) || address >= 190;
}

// Byte by byte instead of as a whole because of the gaps. QFAIL returns from this helper alone:
// the test is marked as failed, but its caller goes on.
void compareImages(EmulatedLink& link, const Mosfet& unit)
{
    for (int address = 0; address < Eeprom::imageSize; ++address)
        if (readByStation(address) &&
            link.model->byte(address) != quint8(unit.eeprom.image().at(address)))
            QFAIL(qPrintable(QStringLiteral("images differ at %1").arg(address)));
}

} // namespace

// Runs each operation through the same slots the station uses and judges it by the link's log, in
// which "> " marks frames to the unit and "settings " marks reports, and by the images on both
// sides.
class TestRestores : public QObject
{
    Q_OBJECT
private slots:
    void restoreParts_data();
    void restoreParts();
    void defaultRestore_data();
    void defaultRestore();
    void factoryRestore();
    void clearDtc();
    void failures_data();
    void failures();
    void unknownRestoreType();
};

void TestRestores::restoreParts_data()
{
    QTest::addColumn<QList<int>>("restoreList");
    QTest::addColumn<QList<quint8>>("parts");
    // Part 0 stands for the whole image, which is what an empty list asks for.
    QTest::newRow("empty") << QList<int>{} << QList<quint8>{0};
    QTest::newRow("outside and profile 2") << QList<int>{0, 2} << QList<quint8>{8, 2};
    // Entry 0, outside the profiles, maps to 8, and profiles 1, 2 and 3 map to the bits 1, 2 and
    // 4.
    QTest::newRow("every part") << QList<int>{0, 1, 2, 3} << QList<quint8>{8, 1, 2, 4};
    QTest::newRow("first above 3") << QList<int>{5} << QList<quint8>{0};
    // An entry outside 0 to 3 takes over the part before it, so {1, 7} gives 1 twice. In first
    // place there is none before it and it becomes 0, as in the row above.
    QTest::newRow("above 3 repeats") << QList<int>{1, 7} << QList<quint8>{1, 1};
    QTest::newRow("negative first") << QList<int>{-1, 3} << QList<quint8>{0, 4};
    QTest::newRow("negative repeats") << QList<int>{2, -5} << QList<quint8>{2, 2};
    QTest::newRow("far outside") << QList<int>{INT_MIN, INT_MAX} << QList<quint8>{0, 0};
}

void TestRestores::restoreParts()
{
    QFETCH(QList<int>, restoreList);
    QFETCH(QList<quint8>, parts);
    QCOMPARE(OneWireQueueManager::restoreParts(restoreList), parts);
}

void TestRestores::defaultRestore_data()
{
    QTest::addColumn<QList<int>>("restoreList");
    QTest::addColumn<QStringList>("restores");
    QTest::newRow("whole image") << QList<int>{} << QStringList{"> d"};
    QTest::newRow("outside profiles and profile 2")
        << QList<int>{0, 2} << QStringList{"> d 08", "> d 02"};
    QTest::newRow("entry above 3") << QList<int>{5} << QStringList{"> d"};
    // -2 comes first and becomes part 0, sent as a bare "> d" without a part byte; 1 follows as
    // its own frame.
    QTest::newRow("negative entry") << QList<int>{-2, 1} << QStringList{"> d", "> d 01"};
}

void TestRestores::defaultRestore()
{
    QFETCH(QList<int>, restoreList);
    QFETCH(QStringList, restores);
    EmulatedLink link;
    Mosfet* unit = connectChangedUnit(link);
    QVERIFY(unit);
    unit->restoreList = restoreList;
    // Marks the end of the log before the operation, so that entries from the connection phase
    // cannot satisfy the waits and comparisons below.
    const int from = link.size();
    link.wired().onRestoreSettings("default");
    const int done = link.link->waitForEntry("settings restore_default_settings ", 6000, from);
    QVERIFY(done > 0);
    const QStringList frames = entriesStartingWith(link.since(from), "> ");
    const int open = frames.indexOf("> 2 04");
    QVERIFY(open >= 0);
    QCOMPARE(entriesStartingWith(frames, "> d"), restores);
    // Exactly one other frame comes between the opening "> 2 04" and the first restore.
    QCOMPARE(frames.at(open + 2), restores.first());
    // The image is read back before the save is closed, and polling goes on.
    const int close = frames.indexOf("> 2 03", open);
    QCOMPARE(entriesStartingWith(frames.mid(open, close - open), "> r").size(), 14);
    QVERIFY(link.link->waitForEntry("> A 00", 2000, done) > 0);
    compareImages(link, *unit);
    // A list with a single bare "> d" restores the whole image, so the first 52 bytes must equal
    // the factory image again. The rows that name parts are left out of this comparison.
    if (restores == QStringList{"> d"})
        QCOMPARE(link.model->image().mid(0, 52), link.model->factoryImage().mid(0, 52));
}

void TestRestores::factoryRestore()
{
    EmulatedLink link;
    Mosfet* unit = connectChangedUnit(link);
    QVERIFY(unit);
    const int from = link.size();
    link.wired().onRestoreSettings("factory");
    const int done = link.link->waitForEntry("settings restore_factory_settings ", 6000, from);
    QVERIFY(done > 0);
    const QStringList frames = entriesStartingWith(link.since(from), "> ");
    const int restore = frames.indexOf("> D");
    // Greater than 0 and not just found: at least one frame has to precede the restore.
    QVERIFY(restore > 0);
    // The expert unit's profilability byte is cleared after the restore.
    QCOMPARE(frames.at(restore + 1), QStringLiteral("> w 004800"));
    // The frame above carries address 0x0048, which is 72, and the value 00. The byte was changed
    // before the test, so the zero has to come from this operation.
    QCOMPARE(link.model->byte(72), quint8(0));
    compareImages(link, *unit);
}

void TestRestores::clearDtc()
{
    EmulatedLink link;
    Mosfet* unit = connectChangedUnit(link);
    QVERIFY(unit);
    const int codes = link.model->troubleCodeAddress();
    // The station has to hold the codes first; otherwise the zeros at the end would prove nothing.
    QCOMPARE(unit->eeprom.image().mid(codes, 5), QByteArray::fromHex("0102030405"));
    const int from = link.size();
    link.wired().onClearDtc();
    QVERIFY(link.link->waitForEntry("settings clear_dtc ", 5000, from) > 0);
    QVERIFY(entriesStartingWith(link.since(from), "> ").contains("> C"));
    QCOMPARE(link.model->troubleCodes(), QByteArray(5, '\0'));
    // The station's own copy is cleared too, not just the memory of the unit.
    QCOMPARE(unit->eeprom.image().mid(codes, 5), QByteArray(5, '\0'));
}

void TestRestores::failures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reason");
    // A refusal is a failure like no answer at all.
    const QList<QPair<int, QString>> modes = {{FailureMode::Refusal, "refused"},
                                              {FailureMode::Silence, "silent"}};
    for (const auto& mode : modes) {
        QTest::addRow("default restore %s", qPrintable(mode.second))
            << "default" << 'd' << mode.first << "restore_default_settings";
        QTest::addRow("factory restore %s", qPrintable(mode.second))
            << "factory" << 'D' << mode.first << "restore_factory_settings";
        QTest::addRow("trouble-code clear %s", qPrintable(mode.second))
            << "dtc" << 'C' << mode.first << "clear_dtc";
    }
}

void TestRestores::failures()
{
    QFETCH(QString, operation);
    QFETCH(char, letter);
    QFETCH(int, mode);
    QFETCH(QString, reason);
    EmulatedLink link;
    Mosfet* unit = connectChangedUnit(link);
    QVERIFY(unit);
    // Taken before the fault is set, to show at the end that a failed operation changed nothing in
    // the unit.
    const QByteArray before = link.model->image();
    // The rule is tied to the letter of the operation's own command, so the frames around it are
    // answered as usual.
    link.emulator.faults().add(FaultRule(quint8(letter), FailureMode::Value(mode), 1, -1));
    const int from = link.size();
    if (operation == "dtc")
        link.wired().onClearDtc();
    else
        link.wired().onRestoreSettings(operation);
    const int error = link.link->waitForEntry("settings " + reason + " error", 6000, from);
    QVERIFY2(error > 0, qPrintable(link.link->dump()));
    // One entry lies between the error report and the disconnection, hence error + 2. After this
    // the unit is gone from the device list, so `unit` is not used again.
    QCOMPARE(link.link->waitForEntry("mosfet: disconnected", 2000, error), error + 2);
    QVERIFY(!link.link->devices.currentMosfet());
    // The error is the one report of the operation; a success report must not appear next to it.
    QCOMPARE(entriesStartingWith(link.since(from), "settings "),
             QStringList{"settings " + reason + " error"});
    // Nothing after the failed command: no read-back, no profilability write.
    const QStringList frames = entriesStartingWith(link.since(from), "> ");
    QCOMPARE(entriesStartingWith(frames, "> r").size(), 0);
    QCOMPARE(entriesStartingWith(frames, "> w").size(), 0);
    QCOMPARE(link.model->image(), before);
}

void TestRestores::unknownRestoreType()
{
    EmulatedLink link;
    Mosfet* unit = connectChangedUnit(link);
    QVERIFY(unit);
    const int from = link.size();
    // The type has to match exactly, including case: "Default" and "FACTORY" are as unknown as an
    // empty string.
    link.wired().onRestoreSettings("Default");
    link.wired().onRestoreSettings("FACTORY");
    link.wired().onRestoreSettings(QString());
    // There is no entry to wait for when nothing should happen, so a fixed time has to pass before
    // the log is checked.
    pause(600);
    // Polling goes on during the pause and sends frames of its own, so the check looks for the
    // frame that opens a save and not for an empty log.
    QVERIFY(!entriesStartingWith(link.since(from), "> ").contains("> 2 04"));
    QVERIFY(entriesStartingWith(link.since(from), "settings ").isEmpty());
}

QTEST_GUILESS_MAIN(TestRestores)
#include "tst_restores.moc"
