/*
 * Checks how each device family reads a version reply such as "T2.2-05" and what it concludes from
 * it. The first letter picks the family, the variant and whether the unit is in its bootloader;
 * letter, version and suffix then decide edition, firmware type, fast mode, support and lock. The
 * family tests share one path: build a unit, set its variant where the family has one, let
 * identify fill in the rest, then let compareCapabilities hold it against the row. Both helpers
 * are templates that call the family's static functions, so a family must offer the same set to be
 * tested this way.
 */
#include "devicekinds.h"
#include "kestro.h"
#include "orvik.h"
#include "pelvar.h"
#include "replyreaders.h"
#include "unknowndevice.h"
#include "wavlet.h"

#include <QtTest>

namespace {

// Stores what a version reply tells into the unit, by the family's own answers.
template <typename Unit> void identify(Unit& unit, const QByteArray& text)
{
    const VersionReply reply = readVersionReply(text, VersionReply::UpperCaseSuffix);
    // A reply that does not match fails the test, but the macro returns only from this helper. The
    // caller still goes on to its comparisons, with the unit not filled in.
    QVERIFY(reply.matched);
    unit.inBootloader = Unit::isBootloaderLetter(reply.letter);
    unit.firmwareInfo.edition = Unit::editionOfSuffix(reply.suffix);
    unit.firmwareType = Unit::firmwareTypeOf(reply.letter, reply.suffix);
    // Cleared before the new version is stored, so a unit in its bootloader ends up with no valid
    // program version, while a running unit gets its version put back into this field two steps
    // later.
    unit.firmwareInfo.program.clear();
    FirmwareVersion& version =
        unit.inBootloader ? unit.firmwareInfo.bootloader : unit.firmwareInfo.program;
    version = reply.version;
}

void addCapabilityColumns()
{
    // Rows must stream their values in this order. All families share these columns, so a new one
    // has to be added to every row and to compareCapabilities.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("locked");
}

template <typename Unit> void compareCapabilities(const Unit& unit)
{
    QFETCH(bool, bootloader);
    QFETCH(int, edition);
    QFETCH(int, type);
    QFETCH(bool, fast);
    QFETCH(bool, supported);
    QFETCH(bool, locked);
    // The stored state is compared before the answers derived from it. The first mismatch ends the
    // comparison, so a misread letter or suffix shows up as such and not as a wrong capability.
    QCOMPARE(unit.inBootloader, bootloader);
    QCOMPARE(unit.firmwareInfo.edition, edition);
    QCOMPARE(unit.firmwareType, type);
    QCOMPARE(Unit::fastModeCapable(unit), fast);
    QCOMPARE(Unit::firmwareSupported(unit), supported);
    QCOMPARE(Unit::firmwareLocked(unit), locked);
}

} // namespace

class TestUnitFamilies : public QObject
{
    Q_OBJECT
private slots:
    void familyLetters_data();
    void familyLetters();
    void orvik_data();
    void orvik();
    void orvikUnsupportedBoards();
    void pelvar_data();
    void pelvar();
    void kestro_data();
    void kestro();
    void wavlet_data();
    void wavlet();
    void unknown_data();
    void unknown();
};

void TestUnitFamilies::familyLetters_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<int>("variant");
    // Case carries meaning: 'u' is a running Orvik and 'U' its bootloader, yet 'T' is a running
    // Orvik while 't' belongs to the unknown family. The kind is also the index into the arrays in
    // familyLetters. Variants matter for kinds 0 and 2 only; the other rows hold 0 and are not
    // compared.
    const struct
    {
        char letter;
        int kind;
        bool bootloader;
        int variant;
    } rows[] = {
        {'T', 0, false, 0}, {'u', 0, false, 0}, {'a', 0, false, 1}, {'q', 0, false, 1},
        {'n', 0, false, 2}, {'B', 0, true, 0},  {'U', 0, true, 0},  {'A', 0, true, 1},
        {'Q', 0, true, 1},  {'N', 0, true, 2},  {'x', 2, false, 0}, {'z', 2, false, 1},
        {'X', 2, true, 0},  {'Z', 2, true, 1},  {'k', 1, false, 0}, {'K', 1, true, 0},
        {'c', 3, false, 0}, {'C', 3, true, 0},  {'t', 4, true, 0},  {'b', 4, true, 0},
        {'M', 4, true, 0},  {'m', 4, true, 0},  {'P', 4, true, 0},
    };
    for (const auto& row : rows)
        QTest::newRow(QByteArray(1, row.letter).constData())
            << row.letter << row.kind << row.bootloader << row.variant;
}

// Every letter belongs to exactly one family; the family says whether it runs its program.
void TestUnitFamilies::familyLetters()
{
    QFETCH(char, letter);
    QFETCH(int, kind);
    QFETCH(bool, bootloader);
    QFETCH(int, variant);
    const bool claims[] = {Orvik::isFamilyLetter(letter), Kestro::isFamilyLetter(letter),
                           Pelvar::isFamilyLetter(letter), Wavlet::isFamilyLetter(letter),
                           UnknownDevice::isFamilyLetter(letter)};
    // Checks all five answers, so a letter claimed by two families fails just like one claimed by
    // none. The arrays must stay in the order of the kind numbers.
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(claims[k], k == kind);
    const bool inBootloader[] = {
        Orvik::isBootloaderLetter(letter), Kestro::isBootloaderLetter(letter),
        Pelvar::isBootloaderLetter(letter), Wavlet::isBootloaderLetter(letter),
        UnknownDevice::isBootloaderLetter(letter)};
    QCOMPARE(inBootloader[kind], bootloader);
    if (kind == MosfetKind::Orvik)
        QCOMPARE(Orvik::variantOfLetter(letter), variant);
    if (kind == MosfetKind::Pelvar)
        QCOMPARE(Pelvar::variantOfLetter(letter), variant);
    // For a letter of another family the variant must be negative, so it cannot be mistaken for
    // variant 0.
    QCOMPARE(Orvik::variantOfLetter(letter) >= 0, kind == MosfetKind::Orvik);
    QCOMPARE(Pelvar::variantOfLetter(letter) >= 0, kind == MosfetKind::Pelvar);
    // The unknown family is not a catch-all: a digit or a zero byte is no device letter at all.
    QVERIFY(!UnknownDevice::isFamilyLetter('3') && !UnknownDevice::isFamilyLetter('\0'));
}

void TestUnitFamilies::orvik_data()
{
    addCapabilityColumns();
    // reply, bootloader, edition, type, fast, supported, locked
    QTest::newRow("T2.30") << QByteArray("T2.30") << false << 1 << 0 << true << true << false;
    // The digits after the point are not compared as whole numbers, where 5 would beat 2. 2.05
    // counts as less than 2.2, so fast mode is off here, while 2.30 above has it.
    QTest::newRow("T2.05: 2.05 is below 2.2")
        << QByteArray("T2.05") << false << 1 << 0 << false << true << false;
    QTest::newRow("T2.2-05") << QByteArray("T2.2-05") << false << 1 << 0 << true << true << false;
    // The number after the dash decides at the limit: 2.2-05 has fast mode and 2.2-04 does not.
    QTest::newRow("T2.2-04") << QByteArray("T2.2-04") << false << 1 << 0 << false << true << false;
    QTest::newRow("u3.12P") << QByteArray("u3.12P") << false << 2 << 1 << true << true << false;
    QTest::newRow("T1.6B: 1.6 is not above 1.6")
        << QByteArray("T1.6B") << false << 0 << 0 << false << false << false;
    // A dash number does not lift 1.6 over the limit for this letter and suffix; 1.7 in the next
    // row does. With the letter u, 1.6B is supported, as its firmware type is 1 and not 0.
    QTest::newRow("T1.6-03B") << QByteArray("T1.6-03B") << false << 0 << 0 << false << false
                              << false;
    QTest::newRow("T1.7B") << QByteArray("T1.7B") << false << 0 << 0 << false << true << false;
    QTest::newRow("u1.6B: bae") << QByteArray("u1.6B") << false << 0 << 1 << false << true << false;
    QTest::newRow("T3.1P: expert standard")
        << QByteArray("T3.1P") << false << 2 << 0 << true << true << false;
    // An unknown edition (3) does not rule out support for this running variant, but it does for
    // q9.9-01X and n0.1X below, and for the bootloader reply U0.8X.
    QTest::newRow("u2.0X: v2 unknown edition")
        << QByteArray("u2.0X") << false << 3 << 0 << false << true << false;
    QTest::newRow("a0.2-07A") << QByteArray("a0.2-07A") << false << 1 << 1 << false << true
                              << false;
    QTest::newRow("a0.3B") << QByteArray("a0.3B") << false << 0 << 1 << true << true << false;
    QTest::newRow("q9.9-01X: v3 unknown edition, locked")
        << QByteArray("q9.9-01X") << false << 3 << 0 << false << false << true;
    // Lock and support are separate answers: 9.9 locks a running unit with or without a dash
    // number, and this one still counts as supported. 9.8 in the next row is not locked.
    QTest::newRow("q9.9A: locked")
        << QByteArray("q9.9A") << false << 1 << 1 << true << true << true;
    QTest::newRow("q9.8A") << QByteArray("q9.8A") << false << 1 << 1 << true << true << false;
    QTest::newRow("n0.1A: drevo") << QByteArray("n0.1A") << false << 1 << 1 << true << true
                                  << false;
    QTest::newRow("n0.1X: drevo unknown edition")
        << QByteArray("n0.1X") << false << 3 << 0 << false << false << false;
    QTest::newRow("N0.9: bootloader")
        << QByteArray("N0.9") << true << 1 << 0 << true << true << false;
    QTest::newRow("B0.7A: old bootloader")
        << QByteArray("B0.7A") << true << 1 << 1 << false << true << false;
    QTest::newRow("U0.8X: bootloader, unknown edition")
        << QByteArray("U0.8X") << true << 3 << 0 << true << false << false;
    QTest::newRow("Q9.9-01: a bootloader is never locked")
        << QByteArray("Q9.9-01") << true << 1 << 0 << true << true << false;
}

void TestUnitFamilies::orvik()
{
    QFETCH(QByteArray, reply);
    Orvik unit(MosfetKind::Orvik);
    // The variant comes from the letter and is not set by identify, so it has to be in place
    // before the capabilities are compared.
    unit.variant = Orvik::variantOfLetter(reply.at(0));
    identify(unit, reply);
    compareCapabilities(unit);
    QCOMPARE(unit.firmwareInfo.program.valid, !unit.inBootloader);
}

void TestUnitFamilies::orvikUnsupportedBoards()
{
    for (const char* board : {"2016_08_03_P_1.0", "2016_07_13_P_1.0"}) {
        QVERIFY(Orvik::isUnsupportedBoard(MosfetVariant::V2, board));
        QVERIFY(!Orvik::isUnsupportedBoard(MosfetVariant::V3, board));
        QVERIFY(!Orvik::isUnsupportedBoard(MosfetVariant::V2Drevo, board));
    }
    // The board name is matched with regard to case: a small p is enough for it not to be on the
    // list.
    QVERIFY(!Orvik::isUnsupportedBoard(MosfetVariant::V2, "2016_08_03_p_1.0"));
    QVERIFY(!Orvik::isUnsupportedBoard(MosfetVariant::V2, "Unknown"));
}

void TestUnitFamilies::pelvar_data()
{
    addCapabilityColumns();
    QTest::newRow("x3.1A") << QByteArray("x3.1A") << false << 1 << 1 << true << true << false;
    QTest::newRow("x3.1B") << QByteArray("x3.1B") << false << 0 << 1 << true << true << false;
    // A missing suffix means unknown edition (3) here, whereas for Orvik and Kestro it means
    // edition 1.
    QTest::newRow("Z1.2: no suffix is unknown")
        << QByteArray("Z1.2") << true << 3 << 1 << true << false << false;
    QTest::newRow("z9.9-02P") << QByteArray("z9.9-02P") << false << 2 << 1 << true << true << true;
    QTest::newRow("x2.0S: other suffix")
        << QByteArray("x2.0S") << false << 3 << 1 << true << false << false;
    QTest::newRow("X9.9P: bootloader")
        << QByteArray("X9.9P") << true << 2 << 1 << true << true << false;
}

void TestUnitFamilies::pelvar()
{
    QFETCH(QByteArray, reply);
    Pelvar unit(MosfetKind::Pelvar);
    unit.variant = Pelvar::variantOfLetter(reply.at(0));
    identify(unit, reply);
    compareCapabilities(unit);
}

void TestUnitFamilies::kestro_data()
{
    addCapabilityColumns();
    QTest::newRow("k1.3") << QByteArray("k1.3") << false << 1 << 0 << false << true << false;
    QTest::newRow("K1.0") << QByteArray("K1.0") << true << 1 << 0 << false << true << false;
    QTest::newRow("k1.3A: a suffix is unknown")
        << QByteArray("k1.3A") << false << 3 << 0 << false << false << false;
    QTest::newRow("k9.9-01") << QByteArray("k9.9-01") << false << 1 << 0 << false << true << true;
}

void TestUnitFamilies::kestro()
{
    QFETCH(QByteArray, reply);
    Kestro unit(MosfetKind::Kestro);
    identify(unit, reply);
    compareCapabilities(unit);
}

void TestUnitFamilies::wavlet_data()
{
    addCapabilityColumns();
    QTest::newRow("c2.1A") << QByteArray("c2.1A") << false << 1 << 1 << false << true << false;
    QTest::newRow("c2.1") << QByteArray("c2.1") << false << 3 << 1 << false << false << false;
    // Only edition 1, the suffix A, is supported in these rows; B and P are recognised as editions
    // 0 and 2 but still refused.
    QTest::newRow("C1.0B") << QByteArray("C1.0B") << true << 0 << 1 << false << false << false;
    QTest::newRow("c3.0P") << QByteArray("c3.0P") << false << 2 << 1 << false << false << false;
    QTest::newRow("c9.9-05A") << QByteArray("c9.9-05A") << false << 1 << 1 << false << true << true;
}

void TestUnitFamilies::wavlet()
{
    QFETCH(QByteArray, reply);
    Wavlet unit(MosfetKind::Wavlet);
    identify(unit, reply);
    compareCapabilities(unit);
}

void TestUnitFamilies::unknown_data()
{
    addCapabilityColumns();
    QTest::newRow("M2.0") << QByteArray("M2.0") << true << 1 << 0 << false << false << false;
    // Small and capital letters alike count as bootloader in this family. The suffix still sets
    // edition and type, yet fast mode and support stay off in every row.
    QTest::newRow("m2.0") << QByteArray("m2.0") << true << 1 << 0 << false << false << false;
    QTest::newRow("m2.0B") << QByteArray("m2.0B") << true << 0 << 1 << false << false << false;
    QTest::newRow("m2.0P") << QByteArray("m2.0P") << true << 2 << 1 << false << false << false;
    QTest::newRow("m2.0X") << QByteArray("m2.0X") << true << 3 << 0 << false << false << false;
    QTest::newRow("m9.9-01A: never locked")
        << QByteArray("m9.9-01A") << true << 1 << 1 << false << false << false;
}

void TestUnitFamilies::unknown()
{
    QFETCH(QByteArray, reply);
    UnknownDevice unit(MosfetKind::Unknown);
    identify(unit, reply);
    compareCapabilities(unit);
    QVERIFY(!unit.firmwareInfo.program.valid);
    // Even if something marked it as running, an unknown unit never counts as locked.
    unit.inBootloader = false;
    // Sets up what locks a running unit of the other families, a 9.9 program outside the
    // bootloader, so the check below does not pass merely because of the bootloader flag.
    unit.firmwareInfo.program = FirmwareVersion("9.9-01");
    QVERIFY(!UnknownDevice::firmwareLocked(unit));
}

QTEST_GUILESS_MAIN(TestUnitFamilies)
#include "tst_unitfamilies.moc"
