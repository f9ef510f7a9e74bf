/*
 * Checks where settings live in a device's EEPROM image. Eeprom::fieldFor turns a layout number, a
 * setting name and a profile into byte addresses and a bit mask, and the tests compare both with
 * fixed numbers. Layout 1 is the expert one, with three profile blocks; layout 0 is the older one,
 * where the profile changes nothing. Some tests run once per row of their _data partner, others
 * walk a table or all names up to SettingsList::count. The totals in different tests back each
 * other up, so a change to the map can touch several of them.
 */
#include "eeprom.h"
#include "settingslist.h"

#include <QtTest>

using N = SettingsList::Name;
using Addresses = QList<quint16>;

// Lets a setting name travel through a QTest data column, which stores values as QVariant. It must
// stay at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(N)

namespace {

// All 32 bits set means "not masked", whatever the width: a one-byte field expects this too, not
// 0xFF. A setting without a place gives the same mask, so only the empty address list tells the
// two apart.
constexpr quint32 whole = 0xFFFFFFFFu;

} // namespace

class TestSettingsMap : public QObject
{
    Q_OBJECT
private slots:
    void fieldFor_data();
    void fieldFor();
    void noPlace_data();
    void noPlace();
    void olderPlacesAndWideExpertFields();
    void layoutSizes();
    void profileBlocks();
};

void TestSettingsMap::fieldFor_data()
{
    // Rows must stream their values in this order and with exactly these types, or Qt Test stops
    // on a type mismatch. Hence the u suffix: a plain 0x07 would be an int, not a quint32.
    QTest::addColumn<int>("layout");
    QTest::addColumn<N>("name");
    QTest::addColumn<int>("profile");
    QTest::addColumn<Addresses>("addresses");
    QTest::addColumn<quint32>("mask");

    // Expert layout, per-profile settings in the three blocks.
    QTest::newRow("ROF_TYPE p0") << 1 << N::ROF_TYPE << 0 << Addresses{0} << 0x07u;
    QTest::newRow("ROF_TYPE p1") << 1 << N::ROF_TYPE << 1 << Addresses{190} << 0x07u;
    QTest::newRow("ROF_TYPE p2") << 1 << N::ROF_TYPE << 2 << Addresses{223} << 0x07u;
    // Profiles 3 and -1, just outside the range on either side, fall back to the first block and
    // do not give an empty field.
    QTest::newRow("ROF_TYPE p3 reads p0") << 1 << N::ROF_TYPE << 3 << Addresses{0} << 0x07u;
    QTest::newRow("ROF_TYPE p-1 reads p0") << 1 << N::ROF_TYPE << -1 << Addresses{0} << 0x07u;
    QTest::newRow("TRIGGER_SENSITIVITY p2")
        << 1 << N::TRIGGER_SENSITIVITY << 2 << Addresses{251, 252} << whole;
    QTest::newRow("TRIGGER_SENSITIVITY_2 p1")
        << 1 << N::TRIGGER_SENSITIVITY_2 << 1 << Addresses{214, 215} << whole;
    // Byte 6 holds two settings, the low seven bits here and the top bit in the next row. The
    // profile shifts the byte and leaves the mask alone: 6 + 190 = 196, 6 + 223 = 229.
    QTest::newRow("PRECOCKING p1") << 1 << N::PRECOCKING << 1 << Addresses{196} << 0x7Fu;
    QTest::newRow("PRECOCKING_SWITCH p2")
        << 1 << N::PRECOCKING_SWITCH << 2 << Addresses{229} << 0x80u;
    // Both trigger mode names mean bit 0 of byte 30 in this layout: 30 + 223 = 253 here and 30 +
    // 190 = 220 in the next row.
    QTest::newRow("TRIGGER_MODE p2") << 1 << N::TRIGGER_MODE << 2 << Addresses{253} << 0x01u;
    QTest::newRow("TRIGGER_MODE_V2 p1") << 1 << N::TRIGGER_MODE_V2 << 1 << Addresses{220} << 0x01u;
    QTest::newRow("VIBRATION p2") << 1 << N::VIBRATION << 2 << Addresses{244} << whole;
    QTest::newRow("BURST_VALUE p1") << 1 << N::BURST_VALUE << 1 << Addresses{194} << whole;
    QTest::newRow("PRECOCKING_VALUE p2")
        << 1 << N::PRECOCKING_VALUE << 2 << Addresses{230} << whole;

    // Expert layout, shared settings ignore the profile.
    QTest::newRow("STATS_BB_COUNTER_TOTAL p2")
        << 1 << N::STATS_BB_COUNTER_TOTAL << 2 << Addresses{128, 129, 130, 131} << whole;
    QTest::newRow("ACTIVE_BRAKE_MODE") << 1 << N::ACTIVE_BRAKE_MODE << 1 << Addresses{40} << whole;
    QTest::newRow("PROFILABILITY") << 1 << N::PROFILABILITY << 0 << Addresses{72} << 0x01u;
    QTest::newRow("PROFILE") << 1 << N::PROFILE << 2 << Addresses{33} << 0x03u;
    QTest::newRow("PROFILE_SWITCH") << 1 << N::PROFILE_SWITCH << 0 << Addresses{33} << 0x80u;
    QTest::newRow("REGIONAL_LOCK") << 1 << N::REGIONAL_LOCK << 0 << Addresses{64} << 0x01u;
    QTest::newRow("ERROR_3") << 1 << N::ERROR_3 << 0 << Addresses{54} << whole;
    QTest::newRow("SELECTOR_COEFF_MAX")
        << 1 << N::SELECTOR_COEFF_MAX << 1 << Addresses{75, 76} << whole;
    QTest::newRow("SELECTOR_MODE") << 1 << N::SELECTOR_MODE << 0 << Addresses{77} << whole;
    QTest::newRow("SNIPER_DELAY_VIBRATION")
        << 1 << N::SNIPER_DELAY_VIBRATION << 0 << Addresses{47, 48} << whole;
    QTest::newRow("STATS_EEPROM_WRITE")
        << 1 << N::STATS_EEPROM_WRITE << 0 << Addresses{165, 166} << whole;
    QTest::newRow("STATS_TIME_SEMI_CYCLE_LAST")
        << 1 << N::STATS_TIME_SEMI_CYCLE_LAST << 0 << Addresses{184, 185} << whole;
    QTest::newRow("TEMP_TRIGGER_CALIBRATION")
        << 1 << N::TEMP_TRIGGER_CALIBRATION << 0 << Addresses{61, 62} << whole;
    QTest::newRow("VIBRATION_BATTERY_ALERT")
        << 1 << N::VIBRATION_BATTERY_ALERT << 0 << Addresses{37} << whole;

    // Older layout: no profiles, masks over non-adjacent and shared bytes.
    QTest::newRow("old SELECTOR_COEFF_MAX p1")
        << 0 << N::SELECTOR_COEFF_MAX << 1 << Addresses{112, 113, 114} << 0xFFC00u;
    // Three bytes are taken as one number and split by mask: bits 0 to 9 here (0x3FF), bits 10 to
    // 19 for the maximum in the row above (0xFFC00). The upper four of the 24 bits belong to
    // neither.
    QTest::newRow("old SELECTOR_COEFF_MIN")
        << 0 << N::SELECTOR_COEFF_MIN << 0 << Addresses{112, 113, 114} << 0x3FFu;
    QTest::newRow("old SELECTOR_COEFF_POSITION_12")
        << 0 << N::SELECTOR_COEFF_POSITION_12 << 0 << Addresses{65, 66} << 0x3FFFu;
    // This mask is the top two bits of byte 65, and 0x3FFF in the row above leaves out the top two
    // bits of the pair 65, 66. They stay apart only if the first address is the high byte, so list
    // order matters.
    QTest::newRow("old SELECTOR_MODE") << 0 << N::SELECTOR_MODE << 0 << Addresses{65} << 0xC0u;
    QTest::newRow("old TRIGGER_MODE p2") << 0 << N::TRIGGER_MODE << 2 << Addresses{2} << 0xC0u;
    QTest::newRow("old TRIGGER_MODE_V2") << 0 << N::TRIGGER_MODE_V2 << 0 << Addresses{15} << whole;
    // The two bytes are not neighbours: the top two bits of byte 2 are TRIGGER_MODE, and byte 15
    // alone is TRIGGER_MODE_V2. A start address and a length could not describe such a field.
    QTest::newRow("old TRIGGER_SENSITIVITY_1")
        << 0 << N::TRIGGER_SENSITIVITY_1 << 1 << Addresses{2, 15} << 0x3FFFu;
    QTest::newRow("old TRIGGER_VALUE_2") << 0 << N::TRIGGER_VALUE_2 << 2 << Addresses{17} << whole;
    QTest::newRow("old STATS_EEPROM_WRITE")
        << 0 << N::STATS_EEPROM_WRITE << 0 << Addresses{24, 36} << whole;
    QTest::newRow("old STATS_BB_COUNTER_TOTAL")
        << 0 << N::STATS_BB_COUNTER_TOTAL << 0 << Addresses{37, 38, 39} << whole;
    QTest::newRow("old STATS_BB_INT_COUNTER_TOTAL")
        << 0 << N::STATS_BB_INT_COUNTER_TOTAL << 0 << Addresses{19, 20, 21} << whole;
    QTest::newRow("old TRIGGER_POSITION_RELEASE")
        << 0 << N::TRIGGER_POSITION_RELEASE << 0 << Addresses{63, 75} << whole;
    QTest::newRow("old TEMP_TRIGGER_CALIBRATION_V2_DREVO")
        << 0 << N::TEMP_TRIGGER_CALIBRATION_V2_DREVO << 0 << Addresses{29} << whole;
    QTest::newRow("old REGIONAL_LOCK") << 0 << N::REGIONAL_LOCK << 0 << Addresses{64} << 0x01u;
    QTest::newRow("old STATS_EEPROM_BAD")
        << 0 << N::STATS_EEPROM_BAD << 0 << Addresses{62} << whole;
}

void TestSettingsMap::fieldFor()
{
    QFETCH(int, layout);
    QFETCH(N, name);
    QFETCH(int, profile);
    QFETCH(Addresses, addresses);
    QFETCH(quint32, mask);
    const EepromField field = Eeprom::fieldFor(layout, name, qint16(profile));
    QCOMPARE(field.addresses, addresses);
    QCOMPARE(field.mask, mask);
}

void TestSettingsMap::noPlace_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("name");
    QTest::newRow("old ROF_TYPE") << 0 << int(N::ROF_TYPE);
    QTest::newRow("old BURST_VALUE") << 0 << int(N::BURST_VALUE);
    QTest::newRow("old VIBRATION_BATTERY_ALERT") << 0 << int(N::VIBRATION_BATTERY_ALERT);
    QTest::newRow("expert BOLT_CATCH") << 1 << int(N::BOLT_CATCH);
    QTest::newRow("expert STATS_BB_INT_COUNTER_TOTAL") << 1 << int(N::STATS_BB_INT_COUNTER_TOTAL);
    // REGIONAL_LOCK sits at byte 64 in both known layouts, so an empty result here can only come
    // from the layout number.
    QTest::newRow("layout 2") << 2 << int(N::REGIONAL_LOCK);
    QTest::newRow("layout -1") << -1 << int(N::ROF_TYPE);
    QTest::newRow("name 100") << 1 << 100;
    QTest::newRow("name -1") << 0 << -1;
}

void TestSettingsMap::noPlace()
{
    QFETCH(int, layout);
    QFETCH(int, name);
    // Each profile is tried, because adding 190 or 223 must not turn a missing setting into an
    // address.
    for (qint16 profile = 0; profile <= 2; ++profile) {
        const EepromField field = Eeprom::fieldFor(layout, N(name), profile);
        QVERIFY(field.addresses.isEmpty());
        QCOMPARE(field.mask, whole);
    }
}

// Every place of the older layout and every expert field wider than one byte or masked.
void TestSettingsMap::olderPlacesAndWideExpertFields()
{
    struct Row
    {
        int layout;
        N name;
        Addresses addresses;
        quint32 mask;
    };
    // Older names overlap: TRIGGER_VALUE covers all of byte 2, while TRIGGER_MODE and
    // TRIGGER_SENSITIVITY_1 take parts of it, so a change to one shows in the others. Expert
    // entries hold first-block addresses, since the loop asks for profile 0.
    const Row rows[] = {
        {0, N::REGIONAL_LOCK, {64}, 0x01},
        {0, N::SELECTOR_COEFF_AUTO_DEFAULT, {65}, whole},
        {0, N::SELECTOR_COEFF_AUTO_USER, {67}, whole},
        {0, N::SELECTOR_COEFF_MAX, {112, 113, 114}, 0xFFC00},
        {0, N::SELECTOR_COEFF_MIN, {112, 113, 114}, 0x3FF},
        {0, N::SELECTOR_COEFF_POSITION_12, {65, 66}, 0x3FFF},
        {0, N::SELECTOR_COEFF_POSITION_23, {67, 68}, whole},
        {0, N::SELECTOR_COEFF_SAFE_DEFAULT, {66}, whole},
        {0, N::SELECTOR_COEFF_SAFE_USER, {68}, whole},
        {0, N::SELECTOR_MODE, {65}, 0xC0},
        {0, N::STATS_BB_COUNTER_1, {48, 49}, whole},
        {0, N::STATS_BB_COUNTER_2, {50, 51}, whole},
        {0, N::STATS_BB_COUNTER_TOTAL, {37, 38, 39}, whole},
        {0, N::STATS_BB_INT_COUNTER_TOTAL, {19, 20, 21}, whole},
        {0, N::STATS_CURRENT_AVG, {46, 47}, whole},
        {0, N::STATS_CURRENT_MAX, {40, 41}, whole},
        {0, N::STATS_CURRENT_SEMI, {25, 26}, whole},
        {0, N::STATS_EEPROM_WRITE, {24, 36}, whole},
        {0, N::STATS_EEPROM_BAD, {62}, whole},
        {0, N::STATS_ROF_AVG, {54}, whole},
        {0, N::STATS_ROF_MAX, {52}, whole},
        {0, N::STATS_ROF_MIN, {53}, whole},
        {0, N::STATS_TEMP_MAX, {30, 31}, whole},
        {0, N::STATS_TEMP_MIN, {32, 33}, whole},
        {0, N::STATS_TRIGGER_RESPONSE_AVG, {59, 60}, whole},
        {0, N::STATS_TRIGGER_RESPONSE_MAX, {55, 56}, whole},
        {0, N::STATS_TRIGGER_RESPONSE_MIN, {57, 58}, whole},
        {0, N::STATS_VOLTAGE_LAST, {34, 35}, whole},
        {0, N::STATS_VOLTAGE_MAX, {42, 43}, whole},
        {0, N::STATS_VOLTAGE_MIN, {44, 45}, whole},
        {0, N::TEMP_TRIGGER_CALIBRATION_V2_DREVO, {29}, whole},
        {0, N::TRIGGER_MODE, {2}, 0xC0},
        {0, N::TRIGGER_MODE_V2, {15}, whole},
        {0, N::TRIGGER_POSITION_PRESS, {76, 77}, whole},
        {0, N::TRIGGER_POSITION_RELEASE, {63, 75}, whole},
        {0, N::TRIGGER_SENSITIVITY, {78, 79}, whole},
        {0, N::TRIGGER_SENSITIVITY_1, {2, 15}, 0x3FFF},
        {0, N::TRIGGER_SENSITIVITY_2, {16, 17}, whole},
        {0, N::TRIGGER_VALUE, {2}, whole},
        {0, N::TRIGGER_VALUE_1, {16}, whole},
        {0, N::TRIGGER_VALUE_2, {17}, whole},
        {1, N::PRECOCKING, {6}, 0x7F},
        {1, N::PRECOCKING_SWITCH, {6}, 0x80},
        {1, N::PROFILABILITY, {72}, 0x01},
        {1, N::PROFILE, {33}, 0x03},
        {1, N::PROFILE_SWITCH, {33}, 0x80},
        {1, N::REGIONAL_LOCK, {64}, 0x01},
        {1, N::ROF_TYPE, {0}, 0x07},
        {1, N::TRIGGER_MODE, {30}, 0x01},
        {1, N::TRIGGER_MODE_V2, {30}, 0x01},
        {1, N::SELECTOR_COEFF_MAX, {75, 76}, whole},
        {1, N::SELECTOR_COEFF_MIN, {73, 74}, whole},
        {1, N::SELECTOR_COEFF_POSITION_12, {65, 66}, whole},
        {1, N::SELECTOR_COEFF_POSITION_23, {67, 68}, whole},
        {1, N::SNIPER_DELAY_VIBRATION, {47, 48}, whole},
        {1, N::STATS_BB_COUNTER_1, {136, 137}, whole},
        {1, N::STATS_BB_COUNTER_2, {138, 139}, whole},
        {1, N::STATS_BB_COUNTER_LAST, {134, 135}, whole},
        {1, N::STATS_BB_COUNTER_TOTAL, {128, 129, 130, 131}, whole},
        {1, N::STATS_CURRENT_AVG, {144, 145}, whole},
        {1, N::STATS_CURRENT_MAX, {142, 143}, whole},
        {1, N::STATS_CURRENT_SEMI, {140, 141}, whole},
        {1, N::STATS_EEPROM_WRITE, {165, 166}, whole},
        {1, N::STATS_MAH_PER_SHOT_AUTO, {180, 181}, whole},
        {1, N::STATS_MAH_PER_SHOT_SEMI, {178, 179}, whole},
        {1, N::STATS_RMS_AUTO, {168, 169}, whole},
        {1, N::STATS_RMS_MAX, {172, 173}, whole},
        {1, N::STATS_RMS_SEMI, {170, 171}, whole},
        {1, N::STATS_TEMP_MAX, {161, 162}, whole},
        {1, N::STATS_TEMP_MIN, {163, 164}, whole},
        {1, N::STATS_TIME_SEMI_CYCLE_LAST, {184, 185}, whole},
        {1, N::STATS_TIME_SEMI_CYCLE_MIN, {182, 183}, whole},
        {1, N::STATS_TRIGGER_RESPONSE_AVG, {156, 157}, whole},
        {1, N::STATS_TRIGGER_RESPONSE_MAX, {152, 153}, whole},
        {1, N::STATS_TRIGGER_RESPONSE_MIN, {154, 155}, whole},
        {1, N::STATS_VOLTAGE_LAST, {150, 151}, whole},
        {1, N::STATS_VOLTAGE_MAX, {146, 147}, whole},
        {1, N::STATS_VOLTAGE_MIN, {148, 149}, whole},
        {1, N::STATS_WORK_AUTO, {174, 175}, whole},
        {1, N::STATS_WORK_SEMI, {176, 177}, whole},
        {1, N::TEMP_TRIGGER_CALIBRATION, {61, 62}, whole},
        {1, N::TRIGGER_POSITION_PRESS, {59, 60}, whole},
        {1, N::TRIGGER_POSITION_RELEASE, {57, 58}, whole},
        {1, N::TRIGGER_SENSITIVITY, {28, 29}, whole},
        {1, N::TRIGGER_SENSITIVITY_1, {26, 27}, whole},
        {1, N::TRIGGER_SENSITIVITY_2, {24, 25}, whole},
    };
    int older = 0;
    for (const Row& row : rows) {
        const EepromField field = Eeprom::fieldFor(row.layout, row.name, 0);
        // The label carries the name but not the layout. For a name listed under both, such as
        // TRIGGER_MODE, a failure does not tell which entry was wrong.
        const QByteArray label = QMetaEnum::fromType<N>().valueToKey(int(row.name));
        QVERIFY2(field.addresses == row.addresses, label);
        QVERIFY2(field.mask == row.mask, label);
        older += row.layout == 0;
    }
    // Guards the table itself, as a dropped older row would otherwise go unnoticed. layoutSizes
    // reaches the same 41 by asking for every name, so the table covers all older places as long
    // as it lists no name twice.
    QCOMPARE(older, 41);
}

void TestSettingsMap::layoutSizes()
{
    int expert = 0;
    int older = 0;
    for (int name = 0; name < SettingsList::count; ++name) {
        expert += !Eeprom::fieldFor(1, N(name), 0).addresses.isEmpty();
        older += !Eeprom::fieldFor(0, N(name), 0).addresses.isEmpty();
    }
    // The totals are exact: a setting that gains or loses a place fails here even if no other test
    // names it. Plain one-byte expert fields are counted here but are not in the table above.
    QCOMPARE(expert, 98);
    QCOMPARE(older, 41);
}

// Every per-profile setting lies in bytes 0-30 and repeats at +190 and +223; every other
// setting stays where it is, and nothing reaches beyond the image.
void TestSettingsMap::profileBlocks()
{
    int perProfile = 0;
    for (int name = 0; name < SettingsList::count; ++name) {
        const EepromField p0 = Eeprom::fieldFor(1, N(name), 0);
        const EepromField p1 = Eeprom::fieldFor(1, N(name), 1);
        const EepromField p2 = Eeprom::fieldFor(1, N(name), 2);
        QCOMPARE(p1.mask, p0.mask);
        QCOMPARE(p2.mask, p0.mask);
        QVERIFY(p0.mask != 0);
        // A setting counts as per-profile when its profile 1 addresses differ from those of
        // profile 0. A name with no expert place has empty lists for both, so it counts as not
        // moving and skips the loop below.
        const bool moves = p1.addresses != p0.addresses;
        perProfile += moves;
        for (int i = 0; i < p0.addresses.size(); ++i) {
            // Profile 2 has the largest offset, so byte 30 ends up at 253, the highest a block can
            // reach. Shared settings pass through this check too, with their own addresses such as
            // 185.
            QVERIFY(p2.addresses.at(i) < Eeprom::imageSize);
            if (moves) {
                QVERIFY2(p0.addresses.at(i) <= 30, qPrintable(QString::number(name)));
                QCOMPARE(p1.addresses.at(i), quint16(p0.addresses.at(i) + 190));
                QCOMPARE(p2.addresses.at(i), quint16(p0.addresses.at(i) + 223));
            } else {
                // Profile 1 already equals profile 0 here, so this catches a setting that moves in
                // profile 2 only.
                QCOMPARE(p2.addresses, p0.addresses);
            }
        }
        const EepromField old0 = Eeprom::fieldFor(0, N(name), 0);
        QCOMPARE(Eeprom::fieldFor(0, N(name), 2), old0);
        for (quint16 address : old0.addresses)
            QVERIFY(address <= 79 || (address >= 112 && address <= 114));
    }
    // This counts settings, not bytes, although a block spans 31 bytes as well:
    // TRIGGER_SENSITIVITY takes two bytes, while byte 6 serves two settings.
    QCOMPARE(perProfile, 31);
}

// Builds a main without a GUI application, so no display is needed. The test class is declared in
// this source file, so its moc output has to be included here, after the class.
QTEST_GUILESS_MAIN(TestSettingsMap)
#include "tst_settingsmap.moc"
