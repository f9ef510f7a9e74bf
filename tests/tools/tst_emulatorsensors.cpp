/*
 * Writes named sensor fields into a unit model and checks them from two sides. One test sends 'A'
 * through the emulator before and after a write and runs both replies through the station's own
 * decoders, so the emulator's layout is held against the code that has to read it. The others stay
 * with the model: one sweeps every field of five unit types for writes that reach into a
 * neighbour, the other checks that values out of range and unknown fields are refused and change
 * nothing.
 */
#include "devicekinds.h"
#include "emulatorfixture.h"
#include "orviksensors.h"
#include "pelvarsensors.h"
#include "sensorlayout.h"

#include <QtTest>

// A unit's sensors moved while it runs: each named field of its sensor reply lands where the
// station's decoder of that family reads the sensor, and leaves the other sensors alone.
class TestEmulatorSensors : public QObject
{
    Q_OBJECT
private slots:
    void fieldReachesTheStationsKey_data();
    void fieldReachesTheStationsKey();
    void otherFieldsStay();
    void refusals();
};

namespace {
// The station's sensor map of a reply of this unit.
QVariantMap decoded(const UnitProfile& profile, const QByteArray& reply)
{
    // An empty map stands for a reply the decoder rejected, which the first check in the test
    // below relies on.
    QVariantMap map;
    const bool read =
        profile.kind == MosfetKind::Pelvar
            ? readPelvarSensors(profile.variant, reply, map)
            : readOrvikSensors(profile.variant, profile.expertStructure(), reply, map);
    return read ? map : QVariantMap();
}
} // namespace

void TestEmulatorSensors::fieldReachesTheStationsKey_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("decodedValue");
    // Temperature words sit at the start for Orvik units, second for Pelvar units.
    QTest::newRow("orvik v3 temperature") << "orvik_v3"
                                          << "temperature" << 0x1234 << "adc_temp" << 0x1234;
    QTest::newRow("pelvar v3 temperature") << "pelvar_v3"
                                           << "temperature" << 210 << "adc_temp" << 210;
    // Analogue channels: raw word, the station divides by five and flags the top bit.
    QTest::newRow("orvik v3 trigger") << "orvik_v3"
                                      << "trigger" << 500 << "adc_trig" << 100;
    // 0x8000 sets the top bit above the same 500, and the flag has a key of its own.
    QTest::newRow("orvik v3 trigger overexposed")
        << "orvik_v3"
        << "trigger" << 0x8000 + 500 << "adc_trig_overexposed" << 1;
    // The adc5_ keys give the word undivided, so 1000 stays 1000, as do the battery and
    // selector_auto rows; adc_sel below turns 250 into 50.
    QTest::newRow("orvik v2_drevo selector") << "orvik_v2_drevo"
                                             << "selector" << 1000 << "adc5_sel" << 1000;
    QTest::newRow("pelvar v3 selector") << "pelvar_v3"
                                        << "selector" << 250 << "adc_sel" << 50;
    QTest::newRow("pelvar v2 selector_safe") << "pelvar_v2"
                                             << "selector_safe" << 600 << "adc5_sel_safe" << 600;
    QTest::newRow("pelvar v3 battery") << "pelvar_v3"
                                       << "battery" << 777 << "adc_acu" << 777;
    QTest::newRow("orvik v2 selector_auto") << "orvik_v2"
                                            << "selector_auto" << 321 << "adc_sel_auto" << 321;
    // Single bytes and bits of the digital bytes.
    QTest::newRow("orvik v2 trigger") << "orvik_v2"
                                      << "trigger" << 1 << "digit_trig" << 1;
    QTest::newRow("orvik v3 selector position") << "orvik_v3"
                                                << "selector_position" << 5 << "digit_sel" << 5;
    // The value is 0 because a row must change something: the starting reply has to decode to
    // another value than the one expected.
    QTest::newRow("orvik v3 gear switch") << "orvik_v3"
                                          << "gear_switch" << 0 << "digit_gear" << 0;
    QTest::newRow("orvik v2_drevo bolt catch") << "orvik_v2_drevo"
                                               << "bolt_catch" << 1 << "digit_bolt_catch" << 1;
    QTest::newRow("orvik v2_drevo selector position")
        << "orvik_v2_drevo"
        << "selector_position" << 3 << "digit_sel" << 3;
    QTest::newRow("orvik v2_drevo trigger_2") << "orvik_v2_drevo"
                                              << "trigger_2" << 1 << "digit_trig_2" << 1;
    QTest::newRow("pelvar v2 trigger_1") << "pelvar_v2"
                                         << "trigger_1" << 1 << "digit_trig_1" << 1;
    QTest::newRow("pelvar v3 selector position") << "pelvar_v3"
                                                 << "selector_position" << 1 << "digit_sel" << 1;
}

void TestEmulatorSensors::fieldReachesTheStationsKey()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(int, decodedValue);
    // The result is dereferenced at once, so a row must name a device type that forDeviceType
    // knows.
    const UnitProfile profile = *UnitProfile::forDeviceType(type, FirmwareEdition::Expert);
    EmulatorFixture f(profile);
    const QVariantMap before = decoded(profile, f.ask('A', QByteArray(1, '\0')));
    QVERIFY(!before.isEmpty());
    // Without this a row could pass although the write did nothing, because the starting reply
    // already held the value.
    QVERIFY(before.value(key) != decodedValue);

    UnitModel& unit = *f.emulator.unit();
    QVERIFY(unit.setSensor(field, value));
    // Reading back gives the raw value as written, before any scaling by the decoder.
    QCOMPARE(unit.sensor(field), value);
    // A second request is needed, as the write shows only in a reply made after it.
    const QVariantMap after = decoded(profile, f.ask('A', QByteArray(1, '\0')));
    QCOMPARE(after.value(key).toInt(), decodedValue);
}

void TestEmulatorSensors::otherFieldsStay()
{
    // Every field set to its largest value in turn, over a reply of neighbours all set to
    // theirs and then all cleared: no write spills into a neighbour's bits.
    for (const char* type : {"orvik_v2", "orvik_v3", "orvik_v2_drevo", "pelvar_v2", "pelvar_v3"}) {
        const UnitProfile profile = *UnitProfile::forDeviceType(type, FirmwareEdition::Expert);
        const QList<SensorField> fields = sensorLayout(profile.kind, profile.variant);
        QVERIFY2(!fields.isEmpty(), type);
        // With 0 the neighbours are cleared and the field is set to its maximum, which finds bits
        // set outside the field. With 1 the neighbours are full and the field is cleared, which
        // finds bits wiped outside it.
        for (int neighbours : {0, 1}) {
            for (const SensorField& field : fields) {
                // A fresh model for each field keeps earlier writes out of the result, and no
                // emulator or port is needed.
                UnitModel unit(profile);
                // This loop also gives the field under test the neighbours' value, so the write
                // after it has to flip all of the field's bits. A three-bit selector position goes
                // from 0 to 7, or from 7 to 0.
                for (const SensorField& other : fields)
                    QVERIFY(unit.setSensor(other.name, neighbours ? other.maximum() : 0));
                QVERIFY(unit.setSensor(field.name, neighbours ? 0 : field.maximum()));
                for (const SensorField& other : fields) {
                    const int expected = other.name == field.name
                                             ? (neighbours ? 0 : field.maximum())
                                             : (neighbours ? other.maximum() : 0);
                    // The message names the unit type, the field that reads wrong and the field
                    // written last.
                    QVERIFY2(
                        unit.sensor(other.name) == expected,
                        qPrintable(
                            QStringLiteral("%1 %2 after %3").arg(type, other.name, field.name)));
                }
            }
        }
    }
}

void TestEmulatorSensors::refusals()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    UnitModel& unit = *f.emulator.unit();
    // A copy from before the refused writes; comparing it afterwards shows that none of them
    // changed part of the reply.
    const QByteArray reply = unit.profile.sensorReply;
    QVERIFY(!unit.setSensor("battery", 1)); // an Orvik reports no battery
    // -1 marks a field the unit does not have; it cannot be mistaken for a value, since negative
    // ones are refused.
    QCOMPARE(unit.sensor("battery"), -1);
    QVERIFY(!unit.setSensor("selector_position", 8)); // three bits
    // One past 0xFFFF, the largest value a 16-bit word can hold.
    QVERIFY(!unit.setSensor("temperature", 0x10000));
    QVERIFY(!unit.setSensor("temperature", -1));
    QCOMPARE(unit.profile.sensorReply, reply);
    // The largest value three bits can hold is still accepted, so the limit lies exactly between 7
    // and 8.
    QVERIFY(unit.setSensor("selector_position", 7));
    QCOMPARE(unit.sensor("selector_position"), 7);

    f.emulator.plugUnit(UnitProfile::kestro());
    // The unit is asked for again because the reference above was taken from the one plugged in
    // before. This kind has no temperature field to set.
    QVERIFY(!f.emulator.unit()->setSensor("temperature", 1));
}

QTEST_GUILESS_MAIN(TestEmulatorSensors)
#include "tst_emulatorsensors.moc"
