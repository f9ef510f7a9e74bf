/*
 * Checks what unit objects hold without any link: the state a new object starts with, what the two
 * kinds of reset clear or keep, and how a preview fills a unit in. fillUnit() first gives a unit
 * values unlike the starting ones, so a field that a reset forgets shows up in the comparisons.
 * The other tests are tables for conversions, from serial number forms and sensor values to
 * temperatures and the choice of EEPROM structure. Kinds, variants and editions are often compared
 * as plain integers, so renumbering an enumeration fails here.
 */
#include "cordex.h"
#include "defaultimages.h"
#include "devicekinds.h"
#include "orvik.h"
#include "pelvar.h"
#include "wavlet.h"

#include <QtTest>

using N = SettingsList::Name;

namespace {

// A unit as the link leaves it: identified, connected, read, with a save under way.
void fillUnit(Mosfet& unit)
{
    unit.connected = true;
    unit.fastModeSupported = true;
    unit.fastMode = true;
    unit.inBootloader = false;
    unit.firmwareInfo.program = FirmwareVersion("3.4");
    unit.firmwareInfo.bootloader = FirmwareVersion("0.9");
    unit.firmwareInfo.edition = FirmwareEdition::Expert;
    unit.firmwareType = FirmwareType::Bae;
    unit.setSerialNumber("ABC1234567");
    unit.pcbData = "board";
    unit.firmwareUpload.setBlocks({QByteArray(128, '\1')});
    unit.firmwareUpload.active = true;
    unit.variant = MosfetVariant::V3;
    unit.identifyCounter.step();
    unit.linkErrorCounter.step();
    unit.degraded = unit.supported = unit.locked = unit.updatePending = true;
    unit.pin = "1234";
    unit.profile = 2;
    unit.restoreList = {0, 1};
    unit.sensorMap.insert("adc_temp", 200);
    unit.linkId = 77;
    // Filled with 0x05 so that the all-zero image expected after reset() can only come from
    // clearing it, not from a buffer that was never written.
    unit.eeprom.writeBytes(0, QByteArray(Eeprom::imageSize, '\x05'));
    unit.eeprom.setLoaded(true);
    unit.eeprom.saving = true;
    unit.eeprom.writeErrors = 2;
    SettingsChangeSet set;
    set.settings = {Setting(N::ROF_PWM, 42)};
    set.reason = "user_action:motor";
    // Leaves a change to 42 behind. The preview default for the same setting is 100, and
    // resetDropsQueuedChangesOfTheUnitLetGo() tells a leaked change from the default by that
    // difference.
    unit.eeprom.apply(set);
    // Assigned directly, so that settings and reason are filled for the reset check whatever
    // apply() records while saving is set.
    unit.eeprom.lastChangeSet = set;
}

} // namespace

// Qt Test runs the private slots as tests. For a slot with a partner ending in _data, it calls the
// partner first and then the slot once per row, so the two names must change together.
class TestUnits : public QObject
{
    Q_OBJECT
private slots:
    void serialNumberForms_data();
    void serialNumberForms();
    void freshObjects();
    void cordexResetConnectionKeepsIdentity();
    void unitResetKeepsKindVariantAndType();
    void resetDropsQueuedChangesOfTheUnitLetGo();
    void previewSetUp();
    void previewWithUnknownTexts();
    void sensorData();
    void temperatures_data();
    void temperatures();
    void expertStructureUnderFirmware_data();
    void expertStructureUnderFirmware();
};

// Form 1 gives the last six characters: AB12345678 becomes 345678, and a text of five comes back
// whole. Unknown and PREVIEW have seven characters but are exempt, or they would read nknown and
// REVIEW. The exemption is case-sensitive, so preview in lower case is cut to review.
void TestUnits::serialNumberForms_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ten characters, short") << "AB12345678" << 1 << "345678";
    QTest::newRow("ten characters, full") << "AB12345678" << 0 << "AB12345678";
    QTest::newRow("form 2 is full") << "AB12345678" << 2 << "AB12345678";
    QTest::newRow("five characters") << "12345" << 1 << "12345";
    QTest::newRow("Unknown") << "Unknown" << 1 << "Unknown";
    QTest::newRow("PREVIEW") << "PREVIEW" << 1 << "PREVIEW";
    QTest::newRow("preview lower case") << "preview" << 1 << "review";
    QTest::newRow("empty") << "" << 1 << "";
}

void TestUnits::serialNumberForms()
{
    QFETCH(QString, serial);
    QFETCH(int, form);
    QFETCH(QString, expected);
    Cordex cordex;
    cordex.setSerialNumber(serial);
    QCOMPARE(cordex.serialNumber(form), expected);
}

// The two classes do not start alike: fastMode is set in a new Cordex and clear in a new Wavlet,
// while both begin in the bootloader state with link id -1 and edition 3.
void TestUnits::freshObjects()
{
    Cordex cordex;
    QVERIFY(cordex.fastMode);
    QVERIFY(!cordex.connected);
    QVERIFY(cordex.inBootloader);
    QCOMPARE(cordex.modeByte, quint8(2));
    QCOMPARE(cordex.lineByte, quint8(0));
    QCOMPARE(cordex.linkId, -1);
    QVERIFY(!cordex.activated);
    QCOMPARE(cordex.firmwareInfo.edition, 3);

    Wavlet unit(MosfetKind::Wavlet);
    QCOMPARE(unit.kind, 3);
    QVERIFY(!unit.fastMode);
    QVERIFY(unit.inBootloader);
    QVERIFY(!unit.firmwareInfo.program.valid);
    QCOMPARE(unit.firmwareInfo.edition, 3);
    QCOMPARE(unit.identifyCounter.limit, 4);
    QCOMPARE(unit.linkErrorCounter.limit, 6);
    QCOMPARE(unit.linkId, -1);
    QCOMPARE(unit.eeprom.owner, &unit);
    // A new image already has its full size and is all zeros, so neither length nor content tells
    // whether anything was read. isLoaded() answers that.
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\0'));
    QVERIFY(!unit.eeprom.isLoaded());
}

void TestUnits::cordexResetConnectionKeepsIdentity()
{
    Cordex cordex;
    cordex.connected = cordex.activated = true;
    cordex.linkId = 12;
    // 3 rather than the initial 2, so that falling back to the default would be noticed below.
    // Edition Advanced (1) against the initial 3 serves the same purpose.
    cordex.modeByte = 3;
    cordex.setSerialNumber("CX00001234");
    cordex.firmwareInfo.program = FirmwareVersion("0.6");
    cordex.firmwareInfo.edition = FirmwareEdition::Advanced;
    // Ends the link only: connected, activated and linkId return to their starting values, while
    // mode, serial number and firmware data stay.
    cordex.resetConnection();
    QVERIFY(!cordex.connected);
    QVERIFY(!cordex.activated);
    QCOMPARE(cordex.linkId, -1);
    QCOMPARE(cordex.modeByte, quint8(3));
    QCOMPARE(cordex.serialNumber(), QString("CX00001234"));
    QCOMPARE(cordex.firmwareInfo.program.toString("-"), QString("0.6"));
    QCOMPARE(cordex.firmwareInfo.edition, 1);
}

void TestUnits::unitResetKeepsKindVariantAndType()
{
    Orvik unit(MosfetKind::Orvik);
    fillUnit(unit);
    // This has to be checked while the unit is still full, because reset() afterwards empties the
    // serial number too.
    unit.resetConnection();
    QVERIFY(!unit.connected);
    QCOMPARE(unit.serialNumber(), QString("ABC1234567")); // a link end keeps the rest

    unit.reset();
    // Kind, variant and firmware type describe what the object stands for and survive. The checks
    // after them expect starting values, including inBootloader set and edition 3.
    QCOMPARE(unit.kind, 0);
    QCOMPARE(unit.variant, 1);
    QCOMPARE(unit.firmwareType, 1);
    QCOMPARE(unit.linkId, -1); // the link it had is over
    QVERIFY(!unit.connected && !unit.fastModeSupported && !unit.fastMode);
    QVERIFY(unit.inBootloader);
    QVERIFY(!unit.firmwareInfo.program.valid && !unit.firmwareInfo.bootloader.valid);
    QCOMPARE(unit.firmwareInfo.edition, 3);
    QVERIFY(unit.serialNumber().isEmpty() && unit.pcbData.isEmpty());
    QVERIFY(unit.firmwareUpload.blocks.isEmpty() && !unit.firmwareUpload.active);
    QVERIFY(!unit.degraded && !unit.supported && !unit.locked && !unit.updatePending);
    QVERIFY(!unit.virtualUnit);
    QCOMPARE(unit.identifyCounter.current, 0);
    QCOMPARE(unit.linkErrorCounter.current, 0);
    QVERIFY(unit.sensorMap.isEmpty());
    QCOMPARE(unit.profile, 0);
    QVERIFY(unit.restoreList.isEmpty());
    QVERIFY(unit.pin.isEmpty());
    QVERIFY(!unit.eeprom.isLoaded());
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\0'));
    QVERIFY(!unit.eeprom.saving);
    QCOMPARE(unit.eeprom.writeErrors, 0);
    QVERIFY(unit.eeprom.pendingChangeSets.isEmpty());
    QVERIFY(unit.eeprom.lastChangeSet.settings.isEmpty());
    QVERIFY(unit.eeprom.lastChangeSet.reason.isEmpty());

    Device device; // the base reset keeps the firmware type too
    device.firmwareType = 1;
    device.resetState();
    QCOMPARE(device.firmwareType, 1);
}

// A save cut short by a disconnection must not reach the next unit of the same kind, nor a
// preview built on the same object.
void TestUnits::resetDropsQueuedChangesOfTheUnitLetGo()
{
    Orvik unit(MosfetKind::Orvik);
    fillUnit(unit);
    unit.reset();
    // The same object is reused on purpose: a change left over from fillUnit() would now act on
    // the preview's image.
    unit.setUpPreview("orvik", "v3", "expert");
    SettingsChangeSet mine;
    mine.settings = {Setting(N::BURST_VALUE, 4)};
    mine.reason = "user_action:burst";
    unit.eeprom.apply(mine);
    QCOMPARE(unit.eeprom.getSetting(N::BURST_VALUE), 4);
    QCOMPARE(unit.eeprom.getSetting(N::ROF_PWM), 100); // the old unit's 42 never arrives
    QCOMPARE(unit.eeprom.lastChangeSet.reason, QString("user_action:burst"));
    // Taking back the burst change must land exactly on the defaults for variant 1 (v3) and
    // edition 2 (expert).
    unit.eeprom.restore();
    QCOMPARE(unit.eeprom.image(), OrvikEeprom::defaultImage(1, 2));

    // A real unit of the same kind starts with an empty queue.
    Orvik next(MosfetKind::Orvik);
    fillUnit(next);
    next.reset();
    next.eeprom.restore(); // nothing of the previous unit to undo
    // Asks for the next bytes to write. A change set that outlived the reset would come out here.
    QVERIFY(next.eeprom.takeNextWrites(false).bytes.isEmpty());
}

void TestUnits::previewSetUp()
{
    Orvik unit(MosfetKind::Orvik);
    // Both flags and the bootloader version are set beforehand, so the checks show setUpPreview()
    // clearing them rather than finding them clear.
    unit.locked = unit.degraded = true;
    unit.firmwareInfo.bootloader = FirmwareVersion("0.8");
    unit.setUpPreview("orvik", "v2_drevo", "expert");
    QVERIFY(unit.virtualUnit);
    QCOMPARE(unit.variant, 2);
    QCOMPARE(unit.firmwareInfo.edition, 2);
    QCOMPARE(unit.firmwareType, 1);
    QCOMPARE(unit.firmwareInfo.program.toString("-"), QString("4.0"));
    QVERIFY(!unit.firmwareInfo.bootloader.valid);
    QCOMPARE(unit.serialNumber(1), QString("PREVIEW"));
    QVERIFY(unit.supported && !unit.locked && !unit.degraded && !unit.inBootloader);
    QVERIFY(!unit.connected);
    // A preview has a filled image but does not count as loaded, so isLoaded() cannot be used to
    // ask whether the image has content.
    QVERIFY(!unit.eeprom.isLoaded());
    QCOMPARE(unit.eeprom.image(), OrvikEeprom::defaultImage(2, 2));
}

void TestUnits::previewWithUnknownTexts()
{
    Pelvar unit(MosfetKind::Pelvar);
    unit.variant = MosfetVariant::V2;
    // Variant texts are matched with case: v3 would give 1, but V3 ends as 0. The text pro is no
    // known edition and gives 3. The default image is still built, from these two values.
    unit.setUpPreview("pelvar", "V3", "pro");
    QCOMPARE(unit.variant, 0);
    QCOMPARE(unit.firmwareInfo.edition, 3);
    QCOMPARE(unit.eeprom.image(), PelvarEeprom::defaultImage(0, 3));

    Orvik other(MosfetKind::Orvik);
    other.eeprom.writeBytes(0, QByteArray(Eeprom::imageSize, '\x09'));
    // The text names a different kind from the object's. The unit still becomes virtual with
    // variant 1, but no default image is written, so the 0x09 bytes stay.
    other.setUpPreview("kestro", "v3", "basic");
    QVERIFY(other.virtualUnit);
    QCOMPARE(other.variant, 1);
    QCOMPARE(other.eeprom.image(), QByteArray(Eeprom::imageSize, '\x09'));
}

// Numbers are cut toward zero, not rounded: 12.7 gives 12 and -3.9 gives -3, where
// QVariant::toInt() would give 13 and -4. A text counts only as a whole number, so "12" gives 12,
// while "12.5", "twelve" and a missing key give 0. A result of 0 therefore does not prove that a
// reading exists.
void TestUnits::sensorData()
{
    Orvik unit(MosfetKind::Orvik);
    unit.sensorMap.insert("digit_sel", QStringLiteral("12"));
    unit.sensorMap.insert("adc_sel", 60);
    unit.sensorMap.insert("label", QStringLiteral("twelve"));
    unit.sensorMap.insert("ratio", 12.7);
    unit.sensorMap.insert("negative", -3.9);
    unit.sensorMap.insert("fraction text", QStringLiteral("12.5"));
    QCOMPARE(unit.getSensorData("digit_sel"), 12);
    QCOMPARE(unit.getSensorData("adc_sel"), 60);
    QCOMPARE(unit.getSensorData("label"), 0);
    QCOMPARE(unit.getSensorData("absent"), 0);
    QCOMPARE(unit.getSensorData("ratio"), 12);
    QCOMPARE(unit.getSensorData("negative"), -3);
    QCOMPARE(unit.getSensorData("fraction text"), 0);
}

// The temperature falls as the raw value rises. For Orvik one count is about 1.33 degrees, from
// 279 at 0 through 19 at 195 to -1082 at 1023, and the result is not limited to a plausible range.
void TestUnits::temperatures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("degrees");
    QTest::newRow("Orvik 195") << 0 << 0 << 195 << 19;
    QTest::newRow("Orvik 194") << 0 << 1 << 194 << 21;
    QTest::newRow("Orvik 0") << 0 << 2 << 0 << 279;
    QTest::newRow("Orvik 1023") << 0 << 0 << 1023 << -1082;
    // At the same slope, -86991 belongs to a raw value near 65535, which is -1 read as 16 unsigned
    // bits. A negative raw thus gives a huge negative temperature and no error.
    QTest::newRow("Orvik negative raw is unsigned") << 0 << 0 << -1 << -86991;
    QTest::newRow("Pelvar v2 0") << 2 << 0 << 0 << 320;
    QTest::newRow("Pelvar v2 195") << 2 << 0 << 195 << 19;
    QTest::newRow("Pelvar v3 0") << 2 << 1 << 0 << 159;
    QTest::newRow("Pelvar v3 300") << 2 << 1 << 300 << 72;
    // Combinations without a conversion give 0, here Pelvar with variant 2, Kestro and Wavlet. A
    // caller cannot tell this from a real 0 degrees.
    QTest::newRow("Pelvar v2_drevo") << 2 << 2 << 300 << 0;
    QTest::newRow("Kestro") << 1 << 0 << 300 << 0;
    QTest::newRow("Wavlet") << 3 << 0 << 300 << 0;
}

void TestUnits::temperatures()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(int, raw);
    QFETCH(int, degrees);
    QCOMPARE(temperatureFromAdc(kind, variant, raw), degrees);
}

// In these rows the version matters only for Orvik with edition 0 or 1: 3.0-00 is still false and
// 3.0-01 is true, so the number after the dash takes part in the comparison. Editions 2 and 3 give
// true even at 1.0, as do Pelvar and Kestro with the basic edition.
void TestUnits::expertStructureUnderFirmware_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("expert");
    QTest::newRow("Orvik advanced 2.9") << 0 << 1 << "2.9" << false;
    QTest::newRow("Orvik advanced 3.0-01") << 0 << 1 << "3.0-01" << true;
    QTest::newRow("Orvik basic 3.0-00") << 0 << 0 << "3.0-00" << false;
    QTest::newRow("Orvik expert 1.0") << 0 << 2 << "1.0" << true;
    QTest::newRow("Orvik unknown edition") << 0 << 3 << "1.0" << true;
    QTest::newRow("Pelvar basic 1.0") << 2 << 0 << "1.0" << true;
    QTest::newRow("Kestro basic 1.0") << 1 << 0 << "1.0" << true;
}

void TestUnits::expertStructureUnderFirmware()
{
    QFETCH(int, kind);
    QFETCH(int, edition);
    QFETCH(QString, version);
    QFETCH(bool, expert);
    // The variant must not influence the answer, so each row is tried with 0, 1 and 2.
    for (int variant = 0; variant <= 2; ++variant)
        QCOMPARE(usesExpertEepromStructure(kind, variant, edition, FirmwareVersion(version)),
                 expert);
}

// Runs the slots under a QCoreApplication, without a GUI. The .moc include is needed because a
// Q_OBJECT class is defined in a source file, and its generated code must see that definition.
QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
