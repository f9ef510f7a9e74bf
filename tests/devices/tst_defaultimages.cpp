/*
 * Checks the built-in EEPROM images of the Orvik and Pelvar units, first as raw bytes from
 * defaultImage() and then as settings read through a previewed unit. Orvik variant 1 serves as the
 * base: sharedProperties() holds the other variants against it and fixes the layout they share,
 * while valuesThroughPreview() spot-checks decoded settings. The bytes reach a unit through
 * setUpPreview(), which takes variant and edition by name where defaultImage() takes numbers, so
 * both must be asked for the same variant.
 */
#include "defaultimages.h"
#include "eeprom.h"
#include "orvik.h"
#include "pelvar.h"

#include <QtTest>

#include <memory>

using N = SettingsList::Name;

// Registers the enum as a meta type, which lets it be a column of the value table and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(N)

namespace {

// The caller owns the unit. Any family name other than orvik gives a Pelvar, as it does in
// imageOf().
std::unique_ptr<Mosfet> previewUnit(const QString& family, const QString& variant,
                                    const QString& edition)
{
    std::unique_ptr<Mosfet> unit;
    if (family == "orvik")
        unit = std::make_unique<Orvik>(0);
    else
        unit = std::make_unique<Pelvar>(2);
    unit->setUpPreview(family, variant, edition);
    return unit;
}

QByteArray imageOf(const QString& family, int variant, int edition)
{
    return family == "orvik" ? OrvikEeprom::defaultImage(variant, edition)
                             : PelvarEeprom::defaultImage(variant, edition);
}

} // namespace

class TestDefaultImages : public QObject
{
    Q_OBJECT
private slots:
    void sharedProperties_data();
    void sharedProperties();
    void baseImageIsOrvikAndPelvarV3();
    void variantsWithoutImageAreZero();
    void valuesThroughPreview_data();
    void valuesThroughPreview();
};

void TestDefaultImages::sharedProperties_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("variant");
    QTest::newRow("Orvik v2") << "orvik" << 0;
    QTest::newRow("Orvik v3") << "orvik" << 1;
    QTest::newRow("Orvik v2_drevo") << "orvik" << 2;
    QTest::newRow("Pelvar v2") << "pelvar" << 0;
    QTest::newRow("Pelvar v3") << "pelvar" << 1;
}

void TestDefaultImages::sharedProperties()
{
    QFETCH(QString, family);
    QFETCH(int, variant);
    const QByteArray image = imageOf(family, variant, 2);
    const QByteArray base = OrvikEeprom::defaultImage(1, 2);
    QCOMPARE(image.size(), Eeprom::imageSize);
    // Bytes 0 to 32 are repeated at 190 and at 223, and 190 + 33 = 223 makes the two copies
    // adjacent. The second ends at 255, just before the tail compared below.
    QCOMPARE(image.mid(190, 33), image.left(33));
    QCOMPARE(image.mid(223, 33), image.left(33));
    QCOMPARE(image.mid(80, 48), QByteArray(48, '\0'));
    QCOMPARE(image.mid(186, 4), QByteArray(4, '\0'));
    // Bytes 128 to 189 and everything from 256 on are the same in all five rows, so a change to
    // the base there has to be made for the other variants too.
    QCOMPARE(image.mid(128, 62), base.mid(128, 62));
    QCOMPARE(image.mid(256), base.mid(256));
    // The tail is two equal runs of 36 bytes, 256 to 291 and 292 to 327, which fill the image of
    // 328 bytes.
    QCOMPARE(image.mid(256, 36), image.mid(292, 36));

    // The list position is the variant number: 0 is v2, 1 is v3 and 2 is v2_drevo.
    const auto unit =
        previewUnit(family, QStringList{"v2", "v3", "v2_drevo"}.at(variant), "expert");
    QCOMPARE(unit->eeprom.image(), image);
    // With both copies equal to the first 33 bytes, no setting may count as profiled. The message
    // carries the number of the setting, as the loop runs over the whole list.
    for (int name = 0; name < SettingsList::count; ++name)
        QVERIFY2(!unit->eeprom.isSettingProfiled(N(name)), qPrintable(QString::number(name)));
}

void TestDefaultImages::baseImageIsOrvikAndPelvarV3()
{
    for (int edition = 0; edition <= 3; ++edition) {
        QCOMPARE(OrvikEeprom::defaultImage(1, edition), PelvarEeprom::defaultImage(1, edition));
        // Orvik v2 must give the same bytes for editions 0 to 3.
        QCOMPARE(OrvikEeprom::defaultImage(0, edition), OrvikEeprom::defaultImage(0, 0));
    }
    const QByteArray base = OrvikEeprom::defaultImage(1, 0);
    QCOMPARE(base.left(16), QByteArray::fromHex("00 05 64 12 03 00 00 01 14 0A 0A 00 01 02 00 1E"));
    QCOMPARE(base.mid(320), QByteArray::fromHex("00c1004300000000"));
    // Orvik v2 differs from the base in bytes 22-79 only, and its copies in the profile blocks.
    const QByteArray v2 = OrvikEeprom::defaultImage(0, 0);
    QCOMPARE(v2.left(22), base.left(22));
    QCOMPARE(quint8(v2.at(65)), quint8(0x14));
    // Byte 25 lies in the repeated range 0 to 32, so its value shows up again at 190 + 25 = 215
    // and at 223 + 25 = 248.
    QCOMPARE(quint8(v2.at(190 + 25)), quint8(0x04));
    QCOMPARE(quint8(v2.at(223 + 25)), quint8(0x04));
}

// A variant number that has no image, even -1, gives a full-sized image of zeros and not an empty
// array.
void TestDefaultImages::variantsWithoutImageAreZero()
{
    const QByteArray zero(Eeprom::imageSize, '\0');
    QCOMPARE(PelvarEeprom::defaultImage(2, 2), zero);
    QCOMPARE(PelvarEeprom::defaultImage(3, 0), zero);
    QCOMPARE(OrvikEeprom::defaultImage(3, 1), zero);
    QCOMPARE(OrvikEeprom::defaultImage(-1, 1), zero);

    // A Pelvar v2_drevo preview gets the zero image.
    QCOMPARE(previewUnit("pelvar", "v2_drevo", "basic")->eeprom.image(), zero);
}

void TestDefaultImages::valuesThroughPreview_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<N>("name");
    QTest::addColumn<int>("value");
    QTest::newRow("base ROF_TYPE") << "orvik"
                                   << "v3" << N::ROF_TYPE << 0;
    QTest::newRow("base BURST_VALUE") << "orvik"
                                      << "v3" << N::BURST_VALUE << 3;
    QTest::newRow("base ROF_PWM") << "pelvar"
                                  << "v3" << N::ROF_PWM << 100;
    QTest::newRow("base STATS_BB_COUNTER_TOTAL") << "orvik"
                                                 << "v3" << N::STATS_BB_COUNTER_TOTAL << 1829;
    QTest::newRow("base ERROR_3") << "orvik"
                                  << "v3" << N::ERROR_3 << 32;
    QTest::newRow("base TRIGGER_SENSITIVITY") << "orvik"
                                              << "v3" << N::TRIGGER_SENSITIVITY << 134;
    QTest::newRow("base STATS_TIME_SEMI_CYCLE_MIN") << "pelvar"
                                                    << "v3" << N::STATS_TIME_SEMI_CYCLE_MIN << 0x70;
    QTest::newRow("Pelvar v2 ROF_ADAPTIVE") << "pelvar"
                                            << "v2" << N::ROF_ADAPTIVE << 100;
    QTest::newRow("Pelvar v2 ROF_DELAY") << "pelvar"
                                         << "v2" << N::ROF_DELAY << 1;
    QTest::newRow("Pelvar v2 ERROR_3") << "pelvar"
                                       << "v2" << N::ERROR_3 << 0;
    QTest::newRow("Pelvar v2 TRIGGER_SENSITIVITY_2") << "pelvar"
                                                     << "v2" << N::TRIGGER_SENSITIVITY_2 << 0x0124;
    QTest::newRow("Pelvar v2 SELECTOR_COEFF_MAX") << "pelvar"
                                                  << "v2" << N::SELECTOR_COEFF_MAX << 0;
    QTest::newRow("Pelvar v2 SELECTOR_MODE") << "pelvar"
                                             << "v2" << N::SELECTOR_MODE << 0xFA;
    QTest::newRow("Orvik v2 SELECTOR_COEFF_POSITION_12")
        << "orvik"
        << "v2" << N::SELECTOR_COEFF_POSITION_12 << 0x140D;
    QTest::newRow("Orvik v2 SELECTOR_COEFF_MIN") << "orvik"
                                                 << "v2" << N::SELECTOR_COEFF_MIN << 0x4063;
    QTest::newRow("Orvik v2_drevo SELECTOR_MODE") << "orvik"
                                                  << "v2_drevo" << N::SELECTOR_MODE << 3;
    QTest::newRow("Orvik v2_drevo TEMP_TRIGGER_CALIBRATION")
        << "orvik"
        << "v2_drevo" << N::TEMP_TRIGGER_CALIBRATION << 0xC400;
    QTest::newRow("Orvik v2_drevo TRIGGER_POSITION_PRESS")
        << "orvik"
        << "v2_drevo" << N::TRIGGER_POSITION_PRESS << 0x004D;
}

void TestDefaultImages::valuesThroughPreview()
{
    QFETCH(QString, family);
    QFETCH(QString, variant);
    QFETCH(N, name);
    QFETCH(int, value);
    // The edition name must not change the outcome: a preview has the expert structure even when
    // it is set up as basic. Reading for profile 2 gives the same value because the profile copies
    // repeat the main settings.
    for (const char* edition : {"basic", "advanced", "expert"}) {
        const auto unit = previewUnit(family, variant, edition);
        QVERIFY(unit->eeprom.hasExpertEepromStructure());
        QCOMPARE(unit->eeprom.getSetting(name), value);
        QCOMPARE(unit->eeprom.getProfilableSetting(name, 2), value);
    }
}

QTEST_GUILESS_MAIN(TestDefaultImages)
#include "tst_defaultimages.moc"
