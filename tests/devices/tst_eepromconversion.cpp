/*
 * The tests convert a unit's EEPROM image between two layouts, 0 and 1, and compare the settings
 * read afterwards with those read before. Each data-driven case goes through convert(), which
 * fills the image with seeded noise, plants a known total, records the settings through the source
 * layout, asks the unit for the conversion writes and applies them. The settings are then read
 * through the target layout and cut to the width of the target field. Two further tests fix the
 * exact order of the writes and the result of a direction name that the conversion does not know.
 */
#include "devicekinds.h"
#include "eeprom.h"
#include "kestro.h"
#include "orvik.h"
#include "pelvar.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using N = SettingsList::Name;
using Names = QList<N>;

namespace {

// Settings that must survive the step from layout 0 to layout 1 for each kind of unit tested.
// toExpert() expects the three current values times ten and the rest unchanged.
const Names statistics{N::STATS_BB_COUNTER_1,
                       N::STATS_BB_COUNTER_2,
                       N::STATS_CURRENT_AVG,
                       N::STATS_CURRENT_MAX,
                       N::STATS_CURRENT_SEMI,
                       N::STATS_ROF_AVG,
                       N::STATS_ROF_MAX,
                       N::STATS_ROF_MIN,
                       N::STATS_TEMP_MAX,
                       N::STATS_TEMP_MIN,
                       N::STATS_TRIGGER_RESPONSE_AVG,
                       N::STATS_TRIGGER_RESPONSE_MAX,
                       N::STATS_TRIGGER_RESPONSE_MIN,
                       N::STATS_VOLTAGE_LAST,
                       N::STATS_VOLTAGE_MAX,
                       N::STATS_VOLTAGE_MIN};

// Calibration that toExpert() and toOlder() expect to keep its value for this variant, in both
// directions.
const Names v2Calibration{N::SELECTOR_COEFF_AUTO_USER, N::SELECTOR_COEFF_SAFE_USER,
                          N::TRIGGER_MODE_V2,          N::TRIGGER_VALUE,
                          N::TRIGGER_VALUE_1,          N::TRIGGER_VALUE_2};
const Names v3Calibration{
    N::SELECTOR_COEFF_MAX,         N::SELECTOR_COEFF_MIN,     N::SELECTOR_COEFF_POSITION_12,
    N::SELECTOR_COEFF_POSITION_23, N::SELECTOR_MODE,          N::TRIGGER_MODE,
    N::TRIGGER_POSITION_RELEASE,   N::TRIGGER_POSITION_PRESS, N::TRIGGER_SENSITIVITY,
    N::TRIGGER_SENSITIVITY_1,      N::TRIGGER_SENSITIVITY_2};
// Unlike the v3 list this one has no SELECTOR_MODE, because the mode is not carried over here: the
// tests expect 3 in layout 1 and 0 in layout 0.
const Names drevoCalibration{N::SELECTOR_COEFF_MAX,
                             N::SELECTOR_COEFF_MIN,
                             N::SELECTOR_COEFF_POSITION_12,
                             N::SELECTOR_COEFF_POSITION_23,
                             N::TEMP_TRIGGER_CALIBRATION_V2_DREVO,
                             N::TRIGGER_MODE,
                             N::TRIGGER_POSITION_RELEASE,
                             N::TRIGGER_POSITION_PRESS,
                             N::TRIGGER_SENSITIVITY,
                             N::TRIGGER_SENSITIVITY_1,
                             N::TRIGGER_SENSITIVITY_2};

// A kind other than Pelvar or Kestro gives an Orvik. The caller owns the unit.
std::unique_ptr<Mosfet> unitOf(int kind, int variant)
{
    std::unique_ptr<Mosfet> unit;
    if (kind == MosfetKind::Pelvar)
        unit = std::make_unique<Pelvar>(kind);
    else if (kind == MosfetKind::Kestro)
        unit = std::make_unique<Kestro>(kind);
    else
        unit = std::make_unique<Orvik>(kind);
    unit->variant = variant;
    return unit;
}

QByteArray noise(quint32 seed)
{
    // The same seed gives the same bytes, so a failing row can be repeated exactly.
    QRandomGenerator random(seed);
    QByteArray bytes(Eeprom::imageSize, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The bits a field holds in a layout.
quint32 widthMask(int layout, N name)
{
    const EepromField field = Eeprom::fieldFor(layout, name, 0);
    // A masked field is shifted down to bit 0, so a mask of 0x30 gives 0x03, the largest value the
    // field can hold.
    if (field.mask != EepromField::wholeValue)
        return field.mask >> qCountTrailingZeroBits(field.mask);
    // An unmasked field spans all bits of its addresses: two addresses give 16 bits and 0xFFFF.
    // Shifting a 32-bit value by 32 is undefined, so four bytes or more take the constant instead.
    const int bits = 8 * field.addresses.size();
    return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
}

// Reads as unsigned, so that a total with its top bit set compares as a large number and not as a
// negative one.
quint32 read(const Eeprom& eeprom, int layout, N name)
{
    return quint32(eeprom.readValue(Eeprom::fieldFor(layout, name, 0)));
}

// Runs a conversion over a random image with the given total and returns the image that the
// writes build, with the values each setting had before.
QMap<N, quint32> convert(Mosfet& unit, const QString& direction, int from, quint32 total,
                         QList<EepromByteWrite>* writesOut = nullptr)
{
    // Kind and variant together make the seed, so the rows of one table get different noise:
    // Pelvar variant 1 uses 21, Orvik variant 1 uses 1.
    unit.eeprom.replaceImage(noise(quint32(unit.kind * 10 + unit.variant)));
    QList<EepromByteWrite> seed;
    // Both totals get the same known value in place of noise, because the expected result depends
    // on how large the total is.
    unit.eeprom.writeValue(seed, Eeprom::fieldFor(from, N::STATS_BB_COUNTER_TOTAL, 0),
                           qint32(total));
    unit.eeprom.writeValue(seed, Eeprom::fieldFor(from, N::STATS_BB_INT_COUNTER_TOTAL, 0),
                           qint32(total));
    for (const EepromByteWrite& write : seed)
        unit.eeprom.setByte(write.address, write.value);
    // The settings must be read before the conversion, which clears the image.
    QMap<N, quint32> before;
    for (int name = 0; name < SettingsList::count; ++name)
        before[N(name)] = read(unit.eeprom, from, N(name));

    // The conversion hands back its result only as a list of writes. Until they are applied below,
    // the image does not hold the converted settings.
    const QList<EepromByteWrite> writes = unit.eeprom.convertLayout(direction);
    if (writesOut)
        *writesOut = writes;
    for (const EepromByteWrite& write : writes)
        unit.eeprom.setByte(write.address, write.value);
    return before;
}

} // namespace

class TestEepromConversion : public QObject
{
    Q_OBJECT
private slots:
    void toExpert_data();
    void toExpert();
    void toOlder_data();
    void toOlder();
    void toOlderWriteOrder();
    void unknownDirectionClearsImage();
};

void TestEepromConversion::toExpert_data()
{
    // The kinds are plain numbers: 0 is Orvik, 1 Kestro and 2 Pelvar. An empty calibration list
    // means that only statistics are carried over, as for the Orvik variant 4, which matches none
    // of the known variants.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<Names>("calibration");
    QTest::newRow("Orvik v2") << 0 << 0 << v2Calibration;
    QTest::newRow("Orvik v3") << 0 << 1 << v3Calibration;
    QTest::newRow("Orvik v2_drevo") << 0 << 2 << drevoCalibration;
    QTest::newRow("Orvik variant 4") << 0 << 4 << Names();
    QTest::newRow("Pelvar v2") << 2 << 0 << Names();
    QTest::newRow("Kestro") << 1 << 0 << Names();
}

void TestEepromConversion::toExpert()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(Names, calibration);
    const auto unit = unitOf(kind, variant);
    const auto before = convert(*unit, "nzev_to_zev", 0, 123456);
    const Eeprom& eeprom = unit->eeprom;

    QCOMPARE(read(eeprom, 1, N::STATS_BB_COUNTER_TOTAL), 123456u);
    for (N name : statistics + calibration) {
        const bool current = name == N::STATS_CURRENT_AVG || name == N::STATS_CURRENT_MAX ||
                             name == N::STATS_CURRENT_SEMI;
        // The scaled value wraps at the width of the target field. In a 16-bit field 7000 would
        // become 70000 and be stored as 4464.
        const quint32 expected = (before[name] * (current ? 10 : 1)) & widthMask(1, name);
        // The setting's number goes into the message, since the loop would otherwise not tell
        // which one failed.
        QVERIFY2(read(eeprom, 1, name) == expected, qPrintable(QString::number(int(name))));
    }
    const bool drevo = kind == MosfetKind::Orvik && variant == MosfetVariant::V2Drevo;
    // Without a mode in the calibration list the target field has to stay zero.
    const quint32 mode = calibration.contains(N::SELECTOR_MODE) ? before[N::SELECTOR_MODE] : 0;
    QCOMPARE(read(eeprom, 1, N::SELECTOR_MODE), drevo ? 3u : mode);
    // Whatever is not converted is zero.
    QCOMPARE(read(eeprom, 1, N::ROF_TYPE), 0u);
    QCOMPARE(read(eeprom, 1, N::STATS_BB_COUNTER_LAST), 0u);
    QCOMPARE(read(eeprom, 1, N::REGIONAL_LOCK), 0u);
    // The comparison covers length as well as content, so it also fixes the image size at 256 + 72
    // = 328 bytes.
    QCOMPARE(eeprom.image().mid(256), QByteArray(72, '\0'));
    if (calibration.isEmpty())
        QCOMPARE(read(eeprom, 1, N::TRIGGER_SENSITIVITY), 0u);
}

void TestEepromConversion::toOlder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::addColumn<quint32>("total");
    QTest::addColumn<quint32>("expectedTotal");
    QTest::addColumn<Names>("calibration");
    // A total is kept up to 2999999 and becomes 0 from 3000000 on.
    QTest::newRow("Orvik v2, 2999999") << 0 << 0 << 2999999u << 2999999u << v2Calibration;
    QTest::newRow("Orvik v3, 3000000") << 0 << 1 << 3000000u << 0u << v3Calibration;
    // As a signed number this total is negative and would pass a signed test against the limit,
    // yet 0 is expected, so the limit has to be applied to the unsigned value.
    QTest::newRow("Orvik v2_drevo, top bit") << 0 << 2 << 0x80000001u << 0u << drevoCalibration;
    QTest::newRow("Pelvar v3, 17") << 2 << 1 << 17u << 17u << Names();
}

void TestEepromConversion::toOlder()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    QFETCH(quint32, total);
    QFETCH(quint32, expectedTotal);
    QFETCH(Names, calibration);
    const auto unit = unitOf(kind, variant);
    const auto before = convert(*unit, "zev_to_nzev", 1, total);
    const Eeprom& eeprom = unit->eeprom;

    QCOMPARE(read(eeprom, 0, N::STATS_BB_COUNTER_TOTAL), expectedTotal);
    QCOMPARE(read(eeprom, 0, N::STATS_BB_INT_COUNTER_TOTAL), expectedTotal);
    // No scaling applies on the way back; values are only cut to the narrower of the fields by the
    // layout 0 mask.
    for (N name : calibration)
        QVERIFY2(read(eeprom, 0, name) == (before[name] & widthMask(0, name)),
                 qPrintable(QString::number(int(name))));
    // Only the totals travel back; the other statistics start again from zero.
    QCOMPARE(read(eeprom, 0, N::STATS_BB_COUNTER_1), 0u);
    QCOMPARE(read(eeprom, 0, N::STATS_VOLTAGE_MAX), 0u);
    if (kind == MosfetKind::Orvik && variant == MosfetVariant::V2Drevo)
        QCOMPARE(read(eeprom, 0, N::SELECTOR_MODE), 0u);
    if (calibration.isEmpty())
        QCOMPARE(read(eeprom, 0, N::TRIGGER_VALUE), 0u);
}

void TestEepromConversion::toOlderWriteOrder()
{
    Orvik unit(MosfetKind::Orvik);
    unit.variant = MosfetVariant::V2;
    // The total is 1000, stored with its high byte first. The other bytes all differ, so each one
    // can be followed to its new address.
    unit.eeprom.writeBytes(128, QByteArray::fromHex("000003e8"));
    unit.eeprom.writeBytes(24, QByteArray::fromHex("667755"));
    unit.eeprom.setByte(30, 0x01);
    unit.eeprom.writeBytes(67, QByteArray::fromHex("2143"));
    const QList<EepromByteWrite> writes = unit.eeprom.convertLayout("zev_to_nzev");
    // The low three bytes of the total go out twice, low byte first, to 39..37 and 21..19. Then 67
    // and 68 keep their place, 30 moves to 15, 26 to 2, and 24 and 25 to 16 and 17.
    const QList<EepromByteWrite> expected{{39, 0xE8}, {38, 0x03}, {37, 0x00}, {21, 0xE8},
                                          {20, 0x03}, {19, 0x00}, {67, 0x21}, {68, 0x43},
                                          {15, 0x01}, {2, 0x55},  {16, 0x66}, {17, 0x77}};
    QCOMPARE(writes, expected);
    // The writes were not applied here, so this shows that the conversion itself leaves the image
    // zeroed.
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\0'));
}

// An unknown direction yields no writes but still clears the image, while the loaded flag stays
// set.
void TestEepromConversion::unknownDirectionClearsImage()
{
    Orvik unit(MosfetKind::Orvik);
    unit.eeprom.writeBytes(0, noise(7));
    unit.eeprom.setLoaded(true);
    QVERIFY(unit.eeprom.convertLayout("sideways").isEmpty());
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\0'));
    QVERIFY(unit.eeprom.isLoaded());
}

// The tests need no GUI application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestEepromConversion)
#include "tst_eepromconversion.moc"
