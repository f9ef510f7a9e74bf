/*
 * Checks the text that a Mosfet returns from reportValue for the device type, the firmware type
 * and the sensor summary. Each test takes a unit from a DeviceManager, sets its kind, variant,
 * edition and program through unitOf, fills in the firmware type or sensor map if needed, and then
 * asks for a key. The summary comes back as Base64 text without padding that holds a JSON object,
 * so most tests decode it before comparing. Which sensor keys are read, and how raw values are
 * translated, depends on the kind and variant, and for Orvik v2 also on the edition and program.
 */
#include "devicekinds.h"
#include "devicemanager.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// A unit running its program, as its version reply left it.
Mosfet& unitOf(DeviceManager& manager, int kind, int variant, int edition,
               const QString& program = QStringLiteral("3.5"))
{
    // The unit belongs to the manager and is changed in place. sensorMap and firmwareType are left
    // alone here, so a test that depends on them sets them after this call.
    Mosfet& unit = *manager.mosfet(kind);
    unit.variant = variant;
    unit.firmwareInfo.edition = edition;
    unit.firmwareInfo.program = FirmwareVersion(program);
    unit.inBootloader = false;
    return unit;
}

// Text that is empty or does not parse gives an empty object, the same as an encoded empty object.
// A caller that must tell them apart has to look at the text itself, as sensorSummary does.
QJsonObject decodedSummary(const QString& text)
{
    const QByteArray json = QByteArray::fromBase64(text.toLatin1());
    return QJsonDocument::fromJson(json).object();
}

// Builds the expected object from name and number pairs. The order of the pairs does not matter
// when objects are compared.
QJsonObject object(std::initializer_list<QPair<QString, int>> fields)
{
    QJsonObject result;
    for (const auto& field : fields)
        result.insert(field.first, field.second);
    return result;
}

} // namespace

class TestReportValues : public QObject
{
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void otherKeysAreEmpty();
    void sensorSummary_data();
    void sensorSummary();
    void selectorCodes_data();
    void selectorCodes();
    void summaryEncoding();
};

void TestReportValues::codes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("firmwareType");
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("firmwareCode");
    // Kept as int because the type of each value put in a row must match the type of its column.
    const int bae = FirmwareType::Bae, standard = FirmwareType::Standard;
    // The kind, variant and edition come first, in column order, and the two codes last. Qt Test
    // stores the string literals as QString, which is what the last two columns hold. For Orvik,
    // the firmware type splits edition 2 into 4 and 5 and edition 1 into 3 and 1, while both
    // edition 0 rows give 2.
    QTest::newRow("orvik v2 bae expert") << 0 << 0 << 2 << bae << "1"
                                         << "4";
    QTest::newRow("orvik v2 standard expert") << 0 << 0 << 2 << standard << "1"
                                              << "5";
    QTest::newRow("orvik v2 standard advanced") << 0 << 0 << 1 << standard << "1"
                                                << "1";
    QTest::newRow("orvik v2 bae advanced") << 0 << 0 << 1 << bae << "1"
                                           << "3";
    QTest::newRow("orvik v2 standard basic") << 0 << 0 << 0 << standard << "1"
                                             << "2";
    // Edition 3 gives the firmware code 99, but the device type still follows from the variant: 0,
    // 1 and 2 give 1, 2 and 3.
    QTest::newRow("orvik v3 unknown edition") << 0 << 1 << 3 << bae << "2"
                                              << "99";
    QTest::newRow("orvik v2_drevo bae basic") << 0 << 2 << 0 << bae << "3"
                                              << "2";
    QTest::newRow("pelvar v3 expert") << 2 << 1 << 2 << bae << "9"
                                      << "4";
    QTest::newRow("pelvar v2 basic") << 2 << 0 << 0 << bae << "8"
                                     << "2";
    QTest::newRow("pelvar v2 advanced") << 2 << 0 << 1 << bae << "8"
                                        << "3";
    // The reverse case: this variant has no device type of its own for Pelvar and gives 99, while
    // the edition still gives its usual firmware code.
    QTest::newRow("pelvar v2_drevo preview") << 2 << 2 << 1 << bae << "99"
                                             << "3";
    QTest::newRow("pelvar unknown edition") << 2 << 0 << 3 << bae << "8"
                                            << "99";
    // Kestro reports 2 in both rows, even for edition 3, which gives 99 on Orvik and Pelvar.
    QTest::newRow("kestro") << 1 << 0 << 1 << standard << "0"
                            << "2";
    QTest::newRow("kestro unknown edition") << 1 << 0 << 3 << standard << "0"
                                            << "2";
    // Wavlet likewise reports 3 for both editions tested, so its code does not follow the Pelvar
    // pattern, where edition 0 gives 2.
    QTest::newRow("wavlet") << 3 << 0 << 1 << bae << "7"
                            << "3";
    QTest::newRow("wavlet basic") << 3 << 0 << 0 << bae << "7"
                                  << "3";
    QTest::newRow("unknown") << 4 << 0 << 1 << bae << "99"
                             << "99";
}

void TestReportValues::codes()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(int, firmwareType);
    QFETCH(QString, deviceType);
    QFETCH(QString, firmwareCode);
    DeviceManager manager;
    Mosfet& unit = unitOf(manager, kind, variant, edition);
    // Set separately because unitOf does not touch it, and the Orvik codes depend on it.
    unit.firmwareType = firmwareType;
    QCOMPARE(unit.reportValue("device_type"), deviceType);
    QCOMPARE(unit.reportValue("device_firmware_type"), firmwareCode);
}

// Keys must match exactly: another case, a trailing space or an empty key gives an empty value for
// every kind from 0 to 4.
void TestReportValues::otherKeysAreEmpty()
{
    DeviceManager manager;
    for (int kind = 0; kind <= 4; ++kind) {
        Mosfet& unit = unitOf(manager, kind, 1, 2);
        // The map needs an entry, since an empty map gives no summary even for the kinds that send
        // one, and the check of r_sensors below would then fail for them.
        unit.sensorMap.insert("adc_temp", 195);
        for (const char* key : {"r_dt", "serial", "Device_Type", "device_type ", ""})
            QVERIFY2(unit.reportValue(key).isEmpty(), key);
        // Only the Orvik and Pelvar units send a sensor summary.
        const bool summary = kind == MosfetKind::Orvik || kind == MosfetKind::Pelvar;
        QCOMPARE(unit.reportValue("r_sensors").isEmpty(), !summary);
        QVERIFY(unit.reportValue("R_SENSORS").isEmpty());
    }
}

// Each row gives raw sensor values and the exact object expected from them, so an extra key fails
// as surely as a missing one. Several maps hold a sensor that the unit must ignore.
void TestReportValues::sensorSummary_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QVariantMap>("sensors");
    QTest::addColumn<QJsonObject>("expected");

    // An absent adc_temp counts as a reading of 0, which translates to 279, so a missing
    // temperature does not show up as 0.
    QTest::newRow("orvik v3, missing keys read 0")
        << 0 << 1 << 1 << "3.5" << QVariantMap{{"digit_sel", 4}, {"digit_trig_1", 133}}
        << object({{"temperature", 279},
                   {"gear_tooth_anal", 0},
                   {"sel_pos", 1},
                   {"trig_fire_1", 1},
                   {"trig_fire_2", 0},
                   {"trig_sensor", 0},
                   {"sel_sensor", 0}});
    // sel_sensor takes its 1023 from adc5_sel; the adc_sel value of 60 must not appear. A trigger
    // reading of 133 is reported as 1 and a reading of 0 as 0.
    QTest::newRow("orvik v3") << 0 << 1 << 2 << "3.5"
                              << QVariantMap{{"adc_temp", 195},     {"digit_gear", 1},
                                             {"digit_sel", 2},      {"digit_trig_1", 0},
                                             {"digit_trig_2", 133}, {"adc5_trig", 300},
                                             {"adc5_sel", 1023},    {"adc_sel", 60}}
                              << object({{"temperature", 19},
                                         {"gear_tooth_anal", 1},
                                         {"sel_pos", 2},
                                         {"trig_fire_1", 0},
                                         {"trig_fire_2", 1},
                                         {"trig_sensor", 300},
                                         {"sel_sensor", 1023}});
    // This variant has two gear sections: the half section gives gear_tooth_anal and the full
    // section gear_tooth_digi, so the digit_gear value of 5 must be ignored. The bolt catch gives
    // mag_empty.
    QTest::newRow("orvik v2_drevo") << 0 << 2 << 1 << "0.2"
                                    << QVariantMap{{"adc_temp", 194},
                                                   {"digit_gear_half_section", 1},
                                                   {"digit_gear_full_section", 0},
                                                   {"digit_sel", 2},
                                                   {"digit_trig_1", 1},
                                                   {"digit_trig_2", 0},
                                                   {"adc5_trig", 12},
                                                   {"adc5_sel", 34},
                                                   {"digit_bolt_catch", 1},
                                                   {"digit_gear", 5}}
                                    << object({{"temperature", 21},
                                               {"gear_tooth_anal", 1},
                                               {"gear_tooth_digi", 0},
                                               {"sel_pos", 3},
                                               {"trig_fire_1", 1},
                                               {"trig_fire_2", 0},
                                               {"trig_sensor", 12},
                                               {"sel_sensor", 34},
                                               {"mag_empty", 1}});
    // 0x13 is binary 10011. Bits 0, 1 and 4 are set, and counting up from bit 0 they give trig_1,
    // trig_2 and trig_5. The adc5_trig value has no place in this structure and is left out.
    QTest::newRow("orvik v2, expert structure: switches from bit 0")
        << 0 << 0 << 2 << "3.5"
        << QVariantMap{{"digit_gear", 1},   {"digit_sel", 1},    {"digit_trig", 0x13},
                       {"digit_trig_1", 1}, {"digit_trig_2", 1}, {"adc5_trig", 40}}
        << object({{"temperature", 279},
                   {"gear_tooth_anal", 1},
                   {"sel_pos", 2},
                   {"trig_1", 1},
                   {"trig_2", 1},
                   {"trig_3", 0},
                   {"trig_4", 0},
                   {"trig_5", 1},
                   {"trig_fire_1", 1},
                   {"trig_fire_2", 1}});
    // Edition 1 moves to the expert structure by its program version. The trigger value 133 is
    // passed on unchanged here, whereas the older structure below turns it into 1.
    QTest::newRow("orvik v2, advanced at 3.0-01 has the expert structure")
        << 0 << 0 << 1 << "3.0-01"
        << QVariantMap{{"digit_sel", 0}, {"digit_trig", 0x01}, {"digit_trig_1", 133}}
        << object({{"temperature", 279},
                   {"gear_tooth_anal", 0},
                   {"sel_pos", 1},
                   {"trig_1", 1},
                   {"trig_2", 0},
                   {"trig_3", 0},
                   {"trig_4", 0},
                   {"trig_5", 0},
                   {"trig_fire_1", 133},
                   {"trig_fire_2", 0}});
    // The switches are counted down from bit 4, so 0x01 sets trig_5 and not trig_1. For the
    // trigger sensors 133 becomes 1 while a raw 1 becomes 0. The selector sends a letter: H is 72
    // and gives position 2.
    QTest::newRow("orvik v2, older structure: switches from bit 4")
        << 0 << 0 << 1 << "2.9"
        << QVariantMap{{"digit_sel", int('H')},
                       {"digit_trig", 0x01},
                       {"digit_trig_1", 133},
                       {"digit_trig_2", 1}}
        << object({{"temperature", 279},
                   {"gear_tooth_anal", 0},
                   {"sel_pos", 2},
                   {"trig_1", 0},
                   {"trig_2", 0},
                   {"trig_3", 0},
                   {"trig_4", 0},
                   {"trig_5", 1},
                   {"trig_fire_1", 1},
                   {"trig_fire_2", 0}});
    // 0x18 is binary 11000: bit 4 gives trig_1 and bit 3 gives trig_2.
    QTest::newRow("orvik v2, older structure, bits 3 and 4")
        << 0 << 0 << 0 << "2.9" << QVariantMap{{"digit_sel", int('D')}, {"digit_trig", 0x18}}
        << object({{"temperature", 279},
                   {"gear_tooth_anal", 0},
                   {"sel_pos", 3},
                   {"trig_1", 1},
                   {"trig_2", 1},
                   {"trig_3", 0},
                   {"trig_4", 0},
                   {"trig_5", 0},
                   {"trig_fire_1", 0},
                   {"trig_fire_2", 0}});
    // 0x3F sets bits 0 to 5. Bit 5 overrides the five switch bits, so all of them are reported as
    // 0.
    QTest::newRow("orvik v2, older structure, bit 5 blanks the switches")
        << 0 << 0 << 1 << "2.9" << QVariantMap{{"digit_sel", int('P')}, {"digit_trig", 0x3F}}
        << object({{"temperature", 279},
                   {"gear_tooth_anal", 0},
                   {"sel_pos", 1},
                   {"trig_1", 0},
                   {"trig_2", 0},
                   {"trig_3", 0},
                   {"trig_4", 0},
                   {"trig_5", 0},
                   {"trig_fire_1", 0},
                   {"trig_fire_2", 0}});
    // Selector value 3 gives position 10, as other unmatched values do on Orvik, whereas the 7 in
    // the next row drops sel_pos altogether.
    QTest::newRow("pelvar v3") << 2 << 1 << 2 << "1.0"
                               << QVariantMap{{"adc_temp", 300},   {"digit_gear", 1},
                                              {"digit_sel", 3},    {"digit_trig_1", 1},
                                              {"digit_trig_2", 0}, {"adc5_trig", 500},
                                              {"adc5_sel", 250}}
                               << object({{"temperature", 72},
                                          {"gear_tooth_anal", 1},
                                          {"sel_pos", 10},
                                          {"trig_fire_1", 1},
                                          {"trig_fire_2", 0},
                                          {"trig_sensor", 500},
                                          {"sel_sensor", 250}});
    // Variant 0 also leaves out sel_sensor, although adc5_sel has a value, while trig_sensor is
    // still reported.
    QTest::newRow("pelvar v2, unknown selector value left out")
        << 2 << 0 << 0 << "1.0"
        << QVariantMap{{"adc_temp", 195}, {"digit_sel", 7}, {"adc5_sel", 99}, {"adc5_trig", 7}}
        << object({{"temperature", 19},
                   {"gear_tooth_anal", 0},
                   {"trig_fire_1", 0},
                   {"trig_fire_2", 0},
                   {"trig_sensor", 7}});
    // The map is not empty, so a summary is sent, but it holds an empty object.
    QTest::newRow("pelvar v2_drevo preview")
        << 2 << 2 << 1 << "4.0" << QVariantMap{{"adc_temp", 1}} << QJsonObject();
}

void TestReportValues::sensorSummary()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(QString, program);
    QFETCH(QVariantMap, sensors);
    QFETCH(QJsonObject, expected);
    DeviceManager manager;
    Mosfet& unit = unitOf(manager, kind, variant, edition, program);
    unit.sensorMap = sensors;
    const QString text = unit.reportValue("r_sensors");
    // Needed for the preview row: decoding an empty text would also give the empty object expected
    // there.
    QVERIFY(!text.isEmpty());
    QVERIFY(!text.endsWith('='));
    QCOMPARE(decodedSummary(text), expected);
    // Building the summary must not change the map, for example by inserting the missing keys that
    // it reads as 0.
    QCOMPARE(unit.sensorMap, sensors);
}

// Flattens a list of raw and expected selector codes per rule into one row for each pair, so that
// a failure names both the rule and the raw value.
void TestReportValues::selectorCodes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("code"); // -1: left out
    // Code 10 stands for a raw value that matches no position. The older Orvik v2 structure uses
    // the letters H, P and D, that is 72, 80 and 68, and its codes are not valid in the expert
    // structure: 72 gives 10 there, and 1 gives 10 here. Pelvar reports 10 for 3 but drops the
    // field for 4 and 7.
    const struct
    {
        const char* rule;
        int kind, variant, edition;
        QVector<QPair<int, int>> codes;
    } rules[] = {
        {"orvik v3", 0, 1, 1, {{2, 2}, {4, 1}, {1, 3}, {0, 10}, {3, 10}, {8, 10}}},
        {"orvik v2_drevo", 0, 2, 1, {{1, 2}, {0, 1}, {2, 3}, {3, 10}, {4, 10}}},
        {"orvik v2 expert", 0, 0, 2, {{1, 2}, {0, 1}, {2, 3}, {3, 10}, {72, 10}}},
        {"orvik v2 older", 0, 0, 1, {{72, 2}, {80, 1}, {68, 3}, {1, 10}, {104, 10}}},
        {"pelvar", 2, 0, 1, {{1, 2}, {0, 1}, {2, 3}, {3, 10}, {4, -1}, {7, -1}}},
    };
    for (const auto& rule : rules)
        for (const auto& code : rule.codes)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(rule.rule).arg(code.first)))
                << rule.kind << rule.variant << rule.edition << code.first << code.second;
}

void TestReportValues::selectorCodes()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(int, raw);
    QFETCH(int, code);
    DeviceManager manager;
    // The program matters for Orvik v2: at 2.9 edition 1 still uses the older structure, while
    // edition 2 uses the expert codes. From the 3.0-01 row of sensorSummary_data, edition 1 would
    // use the expert codes too.
    Mosfet& unit = unitOf(manager, kind, variant, edition, "2.9");
    unit.sensorMap.insert("digit_sel", raw);
    const QJsonObject summary = decodedSummary(unit.reportValue("r_sensors"));
    // Presence is checked on its own, because toInt on a missing field gives 0 and would hide that
    // it was left out.
    QCOMPARE(summary.contains("sel_pos"), code >= 0);
    if (code >= 0)
        QCOMPARE(summary.value("sel_pos").toInt(), code);
}

// Pins the exact text of the summary. The other tests compare decoded objects and would not notice
// a change in spacing or key order.
void TestReportValues::summaryEncoding()
{
    DeviceManager manager;
    // An empty map gives no summary at all, not an encoded empty object.
    for (int variant = 0; variant <= 2; ++variant) {
        // These checks come before any sensor value is stored, as they need the maps of both kinds
        // to be empty.
        QVERIFY(unitOf(manager, MosfetKind::Orvik, variant, 2).reportValue("r_sensors").isEmpty());
        QVERIFY(unitOf(manager, MosfetKind::Pelvar, variant, 2).reportValue("r_sensors").isEmpty());
    }
    // "{}" without its padding.
    Mosfet& preview = unitOf(manager, MosfetKind::Pelvar, MosfetVariant::V2Drevo, 1);
    preview.sensorMap.insert("adc_temp", 5);
    // Two bytes encode to three characters and one padding sign, and that sign must be dropped.
    QCOMPARE(preview.reportValue("r_sensors"), QString("e30"));
    // Compact JSON with the keys in sorted order.
    Mosfet& unit = unitOf(manager, MosfetKind::Orvik, MosfetVariant::V3, 1);
    // The same values as in the first row of sensorSummary_data, so that row shows the decoded
    // content of the text below. Assigning the whole map also discards any earlier entries.
    unit.sensorMap = {{"digit_sel", 4}, {"digit_trig_1", 133}};
    QCOMPARE(
        unit.reportValue("r_sensors"),
        QString("eyJnZWFyX3Rvb3RoX2FuYWwiOjAsInNlbF9wb3MiOjEsInNlbF9zZW5zb3IiOjAsInRlbXBlcmF0"
                "dXJlIjoyNzksInRyaWdfZmlyZV8xIjoxLCJ0cmlnX2ZpcmVfMiI6MCwidHJpZ19zZW5zb3IiOjB9"));
}

// The tests need no GUI, so a core application is enough. As the test class is defined in this
// source file, its moc output has to be included at the end.
QTEST_GUILESS_MAIN(TestReportValues)
#include "tst_reportvalues.moc"
