/*
 * Sets up an emulated unit in memory and checks what the station's own decoders make of its
 * replies. A test builds a UnitModel from a device type name, may write settings into its image
 * with store(), moves the trigger model, and compares keys of the map that station() decodes. Time
 * is a nanosecond argument, so no test waits for a real clock. The trigger keys have two sources:
 * the unit's fixed sensor reply while the trigger model is not in use, and the model once a test
 * has positioned or moved it. Setting the reading itself through setSensor() switches back to the
 * fixed reply.
 */
#include "devicekinds.h"
#include "imagesettings.h"
#include "orviksensors.h"
#include "pelvarsensors.h"
#include "unitmodel.h"

#include <QtTest>

// The emulated unit's trigger as the station sees it: readings set under the station's keys
// come back from the station's own decoders; the trigger's position is mapped onto the stored
// (or the sensor's own) travel in each model's direction, its stage flags follow the stored
// thresholds of the active profile, the Orvik v2 reports zones with covered ones, and timed
// movements run on the emulator's clock.
class TestEmulatorTrigger : public QObject
{
    Q_OBJECT
private slots:
    void keysReachTheStation_data();
    void keysReachTheStation();
    void positionOnTheTravel_data();
    void positionOnTheTravel();
    void stageFlags_data();
    void stageFlags();
    void zones_data();
    void zones();
    void timedMovement();
    void saturationAndNoise();
    void setSensorHandsTheKeyBack();
};

namespace {
using N = SettingsList::Name;
// Nanoseconds in a millisecond; the trigger model and sensorReplyAt() take their times in
// nanoseconds.
constexpr qint64 ms = 1000000;

// The type must be one that forDeviceType() knows, because its result is dereferenced without a
// check.
UnitProfile profileOf(const QString& type, int edition = FirmwareEdition::Expert)
{
    return *UnitProfile::forDeviceType(type, edition);
}

// Pelvar replies have their own decoder; the Orvik one must also be told which settings structure
// the unit has. If decoding fails, whatever was already filled in is dropped and the map comes
// back empty.
QVariantMap decoded(const UnitProfile& profile, const QByteArray& reply)
{
    QVariantMap map;
    const bool read = profile.kind == MosfetKind::Pelvar
                          ? readPelvarSensors(profile.variant, reply, map)
                          : readOrvikSensors(profile.variant, profile.expertStructure(), reply, map);
    return read ? map : QVariantMap();
}

// The station's map of the unit's reply at `at` ns.
QVariantMap station(UnitModel& unit, qint64 at = 0)
{
    return decoded(unit.profile, unit.sensorReplyAt(at));
}

// Works on a copy of the image and hands it back after the setting was accepted, so a refused
// setting leaves the unit as it was. QVERIFY needs a void function and on failure returns from
// this helper alone: the test is marked as failed, but its caller runs on.
void store(UnitModel& unit, N name, int value, int profile = 0)
{
    QByteArray image = unit.image();
    QVERIFY(storeSetting(unit.profile, image, name, value, profile));
    unit.setImage(image);
}
} // namespace

// Qt Test runs keysReachTheStation() once for each row here. QFETCH finds a column by its name and
// type, so both must change together in the two functions.
void TestEmulatorTrigger::keysReachTheStation_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::newRow("orvik v3 adc_trig") << "orvik_v3" << "adc_trig" << 612;
    QTest::newRow("orvik v3 overexposed") << "orvik_v3" << "adc_trig_overexposed" << 1;
    QTest::newRow("orvik v3 digit_trig_1") << "orvik_v3" << "digit_trig_1" << 133;
    QTest::newRow("orvik v3 adc_sel") << "orvik_v3" << "adc_sel" << 300;
    QTest::newRow("orvik v2 digit_trig") << "orvik_v2" << "digit_trig" << 0b00110;
    QTest::newRow("orvik v2 adc_temp") << "orvik_v2" << "adc_temp" << 640;
    QTest::newRow("drevo adc_trig") << "orvik_v2_drevo" << "adc_trig" << 1000;
    QTest::newRow("drevo digit_trig_2") << "orvik_v2_drevo" << "digit_trig_2" << 1;
    QTest::newRow("pelvar v2 adc_trig") << "pelvar_v2" << "adc_trig" << 455;
    QTest::newRow("pelvar v2 adc_sel_safe") << "pelvar_v2" << "adc_sel_safe" << 120;
    QTest::newRow("pelvar v3 adc_temp") << "pelvar_v3" << "adc_temp" << 321;
    QTest::newRow("pelvar v3 overexposed") << "pelvar_v3" << "adc_trig_overexposed" << 1;
}

void TestEmulatorTrigger::keysReachTheStation()
{
    QFETCH(QString, type);
    QFETCH(QString, key);
    QFETCH(int, value);
    UnitModel unit(profileOf(type));
    const QVariantMap before = station(unit);
    QVERIFY(before.contains(key));
    // The new value must differ from the initial one, or the comparison after setSensor() would
    // prove nothing.
    QVERIFY(before.value(key).toInt() != value);
    QVERIFY(unit.setSensor(key, value));
    const QVariantMap after = station(unit);
    QCOMPARE(after.value(key).toInt(), value);
    QCOMPARE(unit.reading(key, 0), value);
    // Only that key moved (the overexposure flag shares its word with the reading).
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // The exception for the shared word works in one direction: setting adc_trig_overexposed
        // may change adc_trig, because the key starts with that name, but setting adc_trig must
        // leave the flag alone. Keys starting with adc5_ are not compared.
        if (it.key() != key && !it.key().startsWith(QLatin1String("adc5_")) &&
            !(key.endsWith(QLatin1String("_overexposed")) && key.startsWith(it.key())))
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    QVERIFY(!unit.setSensor(key, 0x10000)); // beyond every field
}

// The expected reading is release + position * (press - release), whichever end is larger.
void TestEmulatorTrigger::positionOnTheTravel_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("triggerType");
    QTest::addColumn<int>("release");
    QTest::addColumn<int>("press");
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("reading");
    // Stored travel in the model's direction.
    QTest::newRow("orvik v3 half") << "orvik_v3" << 0 << 200 << 700 << 0.5 << 450;
    QTest::newRow("pelvar v3 pulled") << "pelvar_v3" << 0 << 150 << 650 << 1.0 << 650;
    // The stored trigger type decides the direction on this model. Type 0 falls: 700 + 0.3 * (200
    // - 700) = 550. Type 1 in the next row rises: 300 + 0.2 * 500 = 400.
    QTest::newRow("pelvar v2 regular falls") << "pelvar_v2" << 0 << 700 << 200 << 0.3 << 550;
    QTest::newRow("pelvar v2 ruvell rises") << "pelvar_v2" << 1 << 300 << 800 << 0.2 << 400;
    QTest::newRow("drevo falls") << "orvik_v2_drevo" << 0 << 900 << 400 << 1.0 << 400;
    // Not calibrated (equal, zero or reversed): the sensor's own travel in the model's direction.
    QTest::newRow("orvik v3 uncalibrated") << "orvik_v3" << 0 << 0 << 0 << 1.0 << 700;
    // This model rises, so a release above the press is not used as a travel. The sensor's own 200
    // to 700 applies, and the released trigger reads 200, not the stored 700.
    QTest::newRow("orvik v3 reversed") << "orvik_v3" << 0 << 700 << 200 << 0.0 << 200;
    // The falling counterpart: with no usable travel stored, the sensor's own runs from 700 down
    // to 200.
    QTest::newRow("pelvar v2 regular equal") << "pelvar_v2" << 0 << 500 << 500 << 1.0 << 200;
    QTest::newRow("drevo uncalibrated") << "orvik_v2_drevo" << 0 << 0 << 0 << 0.0 << 700;
}

void TestEmulatorTrigger::positionOnTheTravel()
{
    QFETCH(QString, type);
    QFETCH(int, triggerType);
    QFETCH(int, release);
    QFETCH(int, press);
    QFETCH(double, position);
    QFETCH(int, reading);
    UnitModel unit(profileOf(type));
    store(unit, N::TRIGGER_TYPE, triggerType);
    store(unit, N::TRIGGER_POSITION_RELEASE, release);
    store(unit, N::TRIGGER_POSITION_PRESS, press);
    unit.sensors().trigger.setPosition(position);
    QCOMPARE(station(unit).value("adc_trig").toInt(), reading);
    QCOMPARE(station(unit).value("adc_trig_overexposed").toInt(), 0);
    // A travel a test sets wins over the stored one.
    unit.sensors().trigger.setTravel(100, 110);
    // The travel set here is taken as given, even on falling models: at 0.3 the Pelvar v2 row
    // expects 100 + 3 = 103, although its stored travel fell.
    QCOMPARE(station(unit).value("adc_trig").toInt(), qRound(100 + 10 * position));
}

void TestEmulatorTrigger::stageFlags_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("stage1");
    QTest::addColumn<int>("stage2");
    // Rising 200 -> 700 with S = 300, S1 = 300, S2 = 500 (falling models: mirrored).
    QTest::newRow("v3 one stage below") << "orvik_v3" << 0 << 0.1 << 0 << 0;
    // The reading is 200 + 0.2 * 500 = 300, exactly the threshold, so reaching it is enough to set
    // the flag. At 0.1 it is 250 and the flag stays clear. A set flag reads 133 on the Orvik v3
    // rows and 1 on the others.
    QTest::newRow("v3 one stage at") << "orvik_v3" << 0 << 0.2 << 133 << 0;
    QTest::newRow("v3 two stages first") << "orvik_v3" << 1 << 0.5 << 133 << 0;
    QTest::newRow("v3 two stages both") << "orvik_v3" << 1 << 0.7 << 133 << 133;
    QTest::newRow("pelvar v3 both") << "pelvar_v3" << 1 << 1.0 << 1 << 1;
    // Mirrored, the thresholds are 600 and 400 and a stage fires at or below its own. Position 0.5
    // reads 450, which has passed the first but not the second.
    QTest::newRow("pelvar v2 falling first") << "pelvar_v2" << 1 << 0.5 << 1 << 0;
    QTest::newRow("drevo released") << "orvik_v2_drevo" << 1 << 0.0 << 0 << 0;
    QTest::newRow("drevo both") << "orvik_v2_drevo" << 1 << 0.9 << 1 << 1;
}

void TestEmulatorTrigger::stageFlags()
{
    QFETCH(QString, type);
    QFETCH(int, mode);
    QFETCH(double, position);
    QFETCH(int, stage1);
    QFETCH(int, stage2);
    UnitModel unit(profileOf(type));
    const bool falls = type == "pelvar_v2" || type == "orvik_v2_drevo";
    // Turns a distance from the released end into a reading, so that one set of distances serves
    // both directions: at(100) is 300 on a rising model and 600 on a falling one.
    const auto at = [&](int travel) { return falls ? 700 - travel : 200 + travel; };
    store(unit, N::TRIGGER_TYPE, 0);
    store(unit, N::TRIGGER_POSITION_RELEASE, at(0));
    store(unit, N::TRIGGER_POSITION_PRESS, at(500));
    // Profile 1 is the active one; profile 0 holds thresholds that would never fire.
    store(unit, N::PROFILE, 1);
    // The distance 600 in profile 0 lies beyond the 500 of the travel: 800 when rising, 100 when
    // falling. If the unit took its thresholds from the wrong profile, the rows that expect a set
    // flag would fail.
    for (int profile : {0, 1}) {
        store(unit, N::TRIGGER_MODE, profile == 1 ? mode : 0, profile);
        store(unit, N::TRIGGER_SENSITIVITY, at(profile == 1 ? 100 : 600), profile);
        store(unit, N::TRIGGER_SENSITIVITY_1, at(profile == 1 ? 100 : 600), profile);
        store(unit, N::TRIGGER_SENSITIVITY_2, at(profile == 1 ? 300 : 600), profile);
    }
    unit.sensors().trigger.setPosition(position);
    const QVariantMap map = station(unit);
    QCOMPARE(map.value("digit_trig_1").toInt(), stage1);
    QCOMPARE(map.value("digit_trig_2").toInt(), stage2);
}

// Pulling covers the five zones from the lowest bit up, one for each 0.2 of the travel. A stage
// flag is set when the bit at its stored index is set: 0.6 gives 0b00111, where bit 1 is set and
// bit 3 is not.
void TestEmulatorTrigger::zones_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("covered");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("stage1");
    QTest::addColumn<int>("stage2");
    // Two stages at zone indices 1 and 3.
    QTest::newRow("released") << 0.0 << 0 << 0 << 0 << 0;
    QTest::newRow("first zone") << 0.2 << 0 << 0b00001 << 0 << 0;
    QTest::newRow("three zones") << 0.6 << 0 << 0b00111 << 1 << 0;
    QTest::newRow("pulled") << 1.0 << 0 << 0b11111 << 1 << 1;
    QTest::newRow("two covered at rest") << 0.0 << 2 << 0b00011 << 1 << 0;
    // Covered zones are merged with the pulled ones, not added to them: four pulled and two
    // covered still give four bits.
    QTest::newRow("covered below the trigger") << 0.8 << 2 << 0b01111 << 1 << 1;
}

void TestEmulatorTrigger::zones()
{
    QFETCH(double, position);
    QFETCH(int, covered);
    QFETCH(int, bits);
    QFETCH(int, stage1);
    QFETCH(int, stage2);
    UnitModel unit(profileOf("orvik_v2"));
    store(unit, N::TRIGGER_MODE, 1, 0);
    store(unit, N::TRIGGER_VALUE_1, 1, 0);
    store(unit, N::TRIGGER_VALUE_2, 3, 0);
    unit.sensors().trigger.setCoveredZones(covered);
    unit.sensors().trigger.setPosition(position);
    const QVariantMap map = station(unit);
    QCOMPARE(map.value("digit_trig").toInt(), bits);
    QCOMPARE(map.value("digit_trig_1").toInt(), stage1);
    QCOMPARE(map.value("digit_trig_2").toInt(), stage2);
}

// Each step of a movement is a target position and the milliseconds taken to reach it in a
// straight line from where the previous step ended.
void TestEmulatorTrigger::timedMovement()
{
    UnitModel unit(profileOf("orvik_v3"));
    TriggerModel& trigger = unit.sensors().trigger;
    QVERIFY(!trigger.inUse());
    const QByteArray fixed = unit.profile.sensorReply;
    QCOMPARE(unit.sensorReplyAt(0), fixed); // not in use: the fixed reply
    trigger.setTravel(200, 700);
    // Pull in 200 ms, hold 300 ms, release in 100 ms, from t = 1000 ms.
    trigger.move({{1.0, 200}, {1.0, 300}, {0.0, 100}}, false, 1000 * ms);
    // The steps end at 1200, 1500 and 1600 ms. So 1100 is halfway through the pull, 1400 lies in
    // the hold, 1550 is halfway through the release, and at 1700 the trigger rests at the last
    // target.
    QCOMPARE(trigger.position(1000 * ms), 0.0);
    QCOMPARE(trigger.position(1100 * ms), 0.5);
    QCOMPARE(trigger.position(1400 * ms), 1.0);
    QCOMPARE(trigger.position(1550 * ms), 0.5);
    QVERIFY(trigger.moving(1550 * ms));
    QCOMPARE(trigger.position(1700 * ms), 0.0);
    QVERIFY(!trigger.moving(1700 * ms));
    QCOMPARE(station(unit, 1100 * ms).value("adc_trig").toInt(), 450);
    // Over and over: pull 100 ms, release 100 ms.
    trigger.move({{1.0, 100}, {0.0, 100}}, true, 0);
    // The cycle lasts 200 ms, so 250 ms is the same point as 50 ms, and 2100 ms is 100 ms into a
    // cycle, fully pulled. A repeating movement does not end by itself.
    QCOMPARE(trigger.position(50 * ms), 0.5);
    QCOMPARE(trigger.position(250 * ms), 0.5);
    QCOMPARE(trigger.position(2100 * ms), 1.0);
    QVERIFY(trigger.moving(5000 * ms));
    // A new movement starts where the trigger stands.
    trigger.move({{0.0, 100}}, false, 2050 * ms);
    // At 2050 ms the old cycle stood at 0.5 on its way up. The new step takes 100 ms from there to
    // 0, so 50 ms later it is at 0.25.
    QCOMPARE(trigger.position(2050 * ms), 0.5);
    QCOMPARE(trigger.position(2100 * ms), 0.25);
}

void TestEmulatorTrigger::saturationAndNoise()
{
    UnitModel unit(profileOf("pelvar_v3"));
    TriggerModel& trigger = unit.sensors().trigger;
    trigger.setTravel(200, 700);
    trigger.setPosition(0.5);
    trigger.setSaturated(true);
    QCOMPARE(station(unit).value("adc_trig_overexposed").toInt(), 1);
    // Unlike adc_trig, setting this flag does not end the model's control; it changes the model's
    // saturation.
    QVERIFY(unit.setSensor("adc_trig_overexposed", 0)); // the model keeps the trigger
    QVERIFY(trigger.inUse());
    QCOMPARE(station(unit).value("adc_trig_overexposed").toInt(), 0);
    trigger.setNoise(3);
    QSet<int> seen;
    // The trigger stands still and each reply is for time 0, so differing readings can come from
    // the noise alone. Around 450 with noise 3 there are seven possible values, 447 to 453.
    for (int i = 0; i < 200; ++i) {
        const int reading = station(unit).value("adc_trig").toInt();
        QVERIFY2(reading >= 447 && reading <= 453, qPrintable(QString::number(reading)));
        seen << reading;
    }
    QVERIFY(seen.size() > 3);
}

void TestEmulatorTrigger::setSensorHandsTheKeyBack()
{
    UnitModel unit(profileOf("orvik_v3"));
    unit.sensors().trigger.setPosition(1.0);
    // The pressed end is taken from the model, so the test does not depend on the travel in the
    // default image.
    const int press = unit.sensors().trigger.travel(unit.profile, unit.image()).second;
    QCOMPARE(station(unit).value("adc_trig").toInt(), press);
    // Setting the reading itself ends the model's control: the position of 1.0 no longer counts
    // and the fixed reply carries 321.
    QVERIFY(unit.setSensor("adc_trig", 321));
    QVERIFY(!unit.sensors().trigger.inUse());
    QCOMPARE(station(unit).value("adc_trig").toInt(), 321);
    // The raw names of the reply still work beside the keys.
    QVERIFY(unit.setSensor("temperature", 210));
    QCOMPARE(station(unit).value("adc_temp").toInt(), 210);
}

QTEST_GUILESS_MAIN(TestEmulatorTrigger)
#include "tst_emulatortrigger.moc"
