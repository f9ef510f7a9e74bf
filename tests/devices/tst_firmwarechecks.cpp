/*
 * The tests check which firmware packages a device accepts and what upload plan it then records.
 * Most of them build a package with the test key recipe, decode it again and hand the resulting
 * parts to the device's prepareFirmware(); one passes hand-made part lists directly. The outcome
 * is read from the device's firmwareUpload record: blocks, pending indices, target version and,
 * for some families, the edition and EEPROM layout change. The recipe has to be installed before a
 * package is decoded, which init() does for each test.
 */
#include "devicekinds.h"
#include "devicemanager.h"
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "packagebuilder.h"
#include "testkeyrecipe.h"

#include <QtTest>

namespace {

const QByteArray vector = QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
// Accepted images are cut into blocks of this many bytes, so the tables give image sizes as block
// counts.
constexpr int blockLength = 128;

// Bytes that are never zero, so that the decoder strips no trailing block.
QByteArray image(int length)
{
    // The values run from 1 to 251. As 251 is no multiple of the block length, neighbouring blocks
    // differ: they start with 1, 129, 6 and so on, so blocks in the wrong order show up when they
    // are joined and compared.
    QByteArray bytes;
    for (int i = 0; i < length; ++i)
        bytes.append(char(i % 251 + 1));
    return bytes;
}

// Builds and decodes a package in one step. The decoder gets only the file, so the recipe that
// init() installs has to match the one used here for building.
QList<QByteArray> decoded(int type, const QByteArray& header, int blocks)
{
    const FirmwareKeyRecipe recipe = FirmwareKeyRecipe::parse(testKeyRecipe());
    const QByteArray file =
        buildFirmwarePackage(quint8(type), header, image(blocks * blockLength), recipe, vector);
    return decodeFirmwarePackage(file);
}

// The pending list expected right after a package is accepted: each block once, counted from 0.
QList<quint16> indices(int count)
{
    QList<quint16> list;
    for (int i = 0; i < count; ++i)
        list.append(quint16(i));
    return list;
}

// The device that a row names, set up as a version reply would leave it.
Device& deviceFor(DeviceManager& manager, const QString& name, int variant, int firmwareType)
{
    // The adapter has neither variant nor firmware type here, so those columns have no effect in
    // its rows.
    if (name == QLatin1String("cordex"))
        return manager.cordex();
    // The position in this list is the unit's index in the manager, so the order must not change.
    // The last name stands for the unit of unknown kind.
    const QStringList units = {"orvik", "kestro", "pelvar", "wavlet", "unknown"};
    Mosfet& unit = *manager.mosfet(units.indexOf(name));
    unit.variant = variant;
    unit.firmwareType = firmwareType;
    return unit;
}

bool check(Device& device, const QList<QByteArray>& parts)
{
    // prepareFirmware() is reached through the concrete types, not through Device. Whatever is not
    // a Cordex must be a Mosfet, or the cast below is invalid.
    if (auto* cordex = dynamic_cast<Cordex*>(&device))
        return cordex->prepareFirmware(parts);
    return static_cast<Mosfet&>(device).prepareFirmware(parts);
}

} // namespace

class TestFirmwareChecks : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so no row
    // depends on a recipe that an earlier one left behind.
    void init() { FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe())); }
    void cleanup() { FirmwareKeyRecipe::install(FirmwareKeyRecipe()); }
    void packages_data();
    void packages();
    void malformedParts_data();
    void malformedParts();
    void editionPlan_data();
    void editionPlan();
    void otherFamiliesKeepTheEditionPlan();
    void refusalKeepsUnitRecordButResetsCordex();
    void acceptanceReplacesAnEarlierPlan();
};

void TestFirmwareChecks::packages_data()
{
    // A header is a family letter, the version text and an edition letter: U3.12P splits into U,
    // 3.12 and P. The blocks column is the image size in blocks.
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("firmwareType");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QString>("target"); // empty: refused

    const int v2 = MosfetVariant::V2, v3 = MosfetVariant::V3, drevo = MosfetVariant::V2Drevo;
    const int standard = FirmwareType::Standard, bae = FirmwareType::Bae;
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

    // Family letter against the unit's variant and firmware type.
    row("orvik v2 standard takes B")
        << "orvik" << v2 << standard << 2 << QByteArray("B3.1A") << 4 << "3.1";
    row("orvik v2 standard refuses U")
        << "orvik" << v2 << standard << 2 << QByteArray("U3.1A") << 4 << "";
    // The firmware type changes the letter for the same variant: a v2 unit takes B with the
    // standard type and U with the Bae type.
    row("orvik v2 bae takes U") << "orvik" << v2 << bae << 2 << QByteArray("U3.12P") << 4 << "3.12";
    row("orvik v2 bae refuses B") << "orvik" << v2 << bae << 2 << QByteArray("B3.1A") << 4 << "";
    row("orvik v3 bae takes Q") << "orvik" << v3 << bae << 2 << QByteArray("Q0.5-01B") << 4
                                << "0.5-01";
    row("orvik v3 bae refuses U") << "orvik" << v3 << bae << 2 << QByteArray("U3.1A") << 4 << "";
    row("orvik v3 bae refuses N") << "orvik" << v3 << bae << 2 << QByteArray("N3.1A") << 4 << "";
    row("orvik v3 standard refuses Q")
        << "orvik" << v3 << standard << 2 << QByteArray("Q3.1A") << 4 << "";
    row("orvik drevo bae takes N")
        << "orvik" << drevo << bae << 2 << QByteArray("N0.2S") << 4 << "0.2";
    row("orvik drevo standard refuses N")
        << "orvik" << drevo << standard << 2 << QByteArray("N0.2A") << 4 << "";
    row("orvik refuses a Pelvar package")
        << "orvik" << v2 << bae << 2 << QByteArray("X3.1A") << 4 << "";
    row("orvik refuses a lower-case letter")
        << "orvik" << v2 << bae << 2 << QByteArray("u3.1A") << 4 << "";
    row("pelvar v2 takes X") << "pelvar" << v2 << bae << 2 << QByteArray("X2.3B") << 4 << "2.3";
    row("pelvar v3 takes Z") << "pelvar" << v3 << bae << 2 << QByteArray("Z1.0P") << 4 << "1.0";
    row("pelvar v2 refuses Z") << "pelvar" << v2 << bae << 2 << QByteArray("Z1.0P") << 4 << "";
    row("pelvar v3 refuses X") << "pelvar" << v3 << bae << 2 << QByteArray("X1.0P") << 4 << "";
    row("pelvar standard refuses X")
        << "pelvar" << v2 << standard << 2 << QByteArray("X2.3B") << 4 << "";
    // The family has a letter for v2 and one for v3, so a unit with the drevo variant takes
    // neither. Only X is tried here.
    row("pelvar drevo refuses X and Z")
        << "pelvar" << drevo << bae << 2 << QByteArray("X2.3B") << 4 << "";
    row("pelvar refuses an Orvik package")
        << "pelvar" << v2 << bae << 2 << QByteArray("U2.3B") << 4 << "";
    row("kestro takes K") << "kestro" << v2 << standard << 2 << QByteArray("K1.4S") << 4 << "1.4";
    row("kestro refuses C") << "kestro" << v2 << standard << 2 << QByteArray("C1.4S") << 4 << "";
    row("wavlet takes C") << "wavlet" << v2 << bae << 2 << QByteArray("C2.1A") << 4 << "2.1";
    row("wavlet refuses K") << "wavlet" << v2 << bae << 2 << QByteArray("K2.1A") << 4 << "";
    row("cordex takes P with S") << "cordex" << v2 << standard << 2 << QByteArray("P0.6S") << 4
                                 << "0.6";
    row("cordex takes P with X") << "cordex" << v2 << standard << 2 << QByteArray("P0.7-02X") << 4
                                 << "0.7-02";
    row("cordex refuses U") << "cordex" << v2 << standard << 2 << QByteArray("U0.6S") << 4 << "";
    // Each header is acceptable to some other device, so the refusal comes from the unit's kind
    // and not from a malformed header.
    for (const char* header : {"B3.1A", "U3.1A", "X3.1A", "K1.0S", "C2.1A", "P0.6S"})
        row(qPrintable(QStringLiteral("unknown refuses %1").arg(header)))
            << "unknown" << v2 << bae << 2 << QByteArray(header) << 4 << "";

    // Edition letters end the version text within header positions 1 to 9.
    row("orvik edition letter at 9")
        << "orvik" << v2 << bae << 2 << QByteArray("U99.99-99P") << 4 << "99.99-99";
    row("orvik without edition letter")
        << "orvik" << v2 << bae << 2 << QByteArray("U3.12") << 4 << "";
    // The version text fills positions 1 to 9 and pushes the P to position 10, where it is no
    // longer looked for. In the 99.99-99 row above it stands exactly at 9.
    row("orvik edition letter past 9")
        << "orvik" << v2 << bae << 2 << QByteArray("U3.1200000P") << 4 << "";
    // X is an edition letter for the adapter only, so the search finds none that fits this unit.
    row("orvik letter of another family")
        << "orvik" << v2 << bae << 2 << QByteArray("U3.12X") << 4 << "";
    row("orvik invalid version") << "orvik" << v2 << bae << 2 << QByteArray("U3.123P") << 4 << "";
    row("orvik empty version") << "orvik" << v2 << bae << 2 << QByteArray("UP") << 4 << "";
    row("pelvar refuses S") << "pelvar" << v2 << bae << 2 << QByteArray("X2.3S") << 4 << "";
    row("kestro refuses A") << "kestro" << v2 << standard << 2 << QByteArray("K1.4A") << 4 << "";
    row("wavlet refuses S") << "wavlet" << v2 << bae << 2 << QByteArray("C2.1S") << 4 << "";
    row("cordex refuses A") << "cordex" << v2 << standard << 2 << QByteArray("P0.6A") << 4 << "";

    // Type bytes: the decoder takes 1, the checks only 2; 3 never gets past the decoder.
    for (const char* device : {"orvik", "pelvar", "kestro", "wavlet", "cordex"}) {
        // Each device gets a header that it would accept, so that in the rows below only the type
        // byte or the image size can cause a refusal.
        const QByteArray header = QByteArray(device) == "orvik"    ? "U3.1A"
                                  : QByteArray(device) == "pelvar" ? "X3.1A"
                                  : QByteArray(device) == "kestro" ? "K3.1S"
                                  : QByteArray(device) == "wavlet" ? "C3.1A"
                                                                   : "P3.1S";
        // The largest image in blocks: 816 are 104448 bytes, 32 are 4096 and 216 are 27648. The
        // rows below try exactly this size and one block more.
        const int largest = QByteArray(device) == "wavlet"   ? 816
                            : QByteArray(device) == "cordex" ? 32
                                                             : 216;
        auto named = [&](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(device, what)));
        };
        // The two type rows end in a refusal for different reasons: type 1 gives parts that the
        // device turns down, type 3 gives an empty list.
        named("type 1") << device << v2 << bae << 1 << header << 4 << "";
        named("type 3") << device << v2 << bae << 3 << header << 4 << "";
        named("largest image") << device << v2 << bae << 2 << header << largest << "3.1";
        named("one block more") << device << v2 << bae << 2 << header << largest + 1 << "";
        named("one block") << device << v2 << bae << 2 << header << 1 << "3.1";
        // The package still decodes to a non-empty list of parts, so the device itself has to
        // refuse an image without blocks.
        named("empty image") << device << v2 << bae << 2 << header << 0 << "";
    }
}

void TestFirmwareChecks::packages()
{
    QFETCH(QString, device);
    QFETCH(int, variant);
    QFETCH(int, firmwareType);
    QFETCH(int, type);
    QFETCH(QByteArray, header);
    QFETCH(int, blocks);
    QFETCH(QString, target);

    DeviceManager manager;
    Device& checked = deviceFor(manager, device, variant, firmwareType);
    const QList<QByteArray> parts = decoded(type, header, blocks);
    // Shows where a refusal arises. For types 1 and 2 the parts must exist, so a refusal below is
    // the device's own and no decoding failure.
    QCOMPARE(parts.isEmpty(), type != 1 && type != 2);

    QCOMPARE(check(checked, parts), !target.isEmpty());
    const FirmwareUpload& upload = checked.firmwareUpload;
    // The manager is new for each row, so a refused package must leave the record as empty as it
    // was at the start.
    if (target.isEmpty()) {
        QVERIFY(upload.blocks.isEmpty() && upload.pendingBlocks.isEmpty());
        QVERIFY(!upload.target.valid);
        return;
    }
    QCOMPARE(upload.target.toString("-"), target);
    QCOMPARE(upload.blocks.size(), blocks);
    QCOMPARE(upload.pendingBlocks, indices(blocks));
    // Joining the blocks proves content and order at once, and that nothing was added at the end.
    QCOMPARE(upload.blocks.join(), image(blocks * blockLength));
    QVERIFY(!upload.active); // left to whoever starts the update
}

void TestFirmwareChecks::malformedParts_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<int>("blocks"); // -1: refused
    // A list holds the type byte, the header and the image, in this order. The rows shorten or
    // empty one of them at a time.
    const QByteArray type(1, '\x02');
    const QByteArray block = image(blockLength);
    QTest::newRow("empty list") << QList<QByteArray>() << -1;
    QTest::newRow("type only") << QList<QByteArray>{type} << -1;
    QTest::newRow("no image") << QList<QByteArray>{type, "U3.1A"} << -1;
    QTest::newRow("empty type") << QList<QByteArray>{"", "U3.1A", block} << -1;
    QTest::newRow("empty header") << QList<QByteArray>{type, "", block} << -1;
    QTest::newRow("header of the letter only") << QList<QByteArray>{type, "U", block} << -1;
    // Without an edition letter the end of the version is unknown, so the search must stop at the
    // end of the header and refuse.
    QTest::newRow("header ends before the edition") << QList<QByteArray>{type, "U3.1", block} << -1;
    QTest::newRow("zero header") << QList<QByteArray>{type, QByteArray(32, '\0'), block} << -1;
    // 100 bytes do not fill a single block, which leaves nothing to send.
    QTest::newRow("image under one block")
        << QList<QByteArray>{type, "U3.1A", QByteArray(100, '\x01')} << -1;
    QTest::newRow("short header, one block") << QList<QByteArray>{type, "U3.1A", block} << 1;
    // 300 bytes are two blocks of 128 and a rest of 44, which is dropped without refusing the
    // package.
    QTest::newRow("a tail under one block is left out")
        << QList<QByteArray>{type, "U3.1A", image(300)} << 2;
}

// Lists that the decoder never returns, handed in directly: nothing is read past an end.
void TestFirmwareChecks::malformedParts()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(int, blocks);
    // The variant stays at its default. The accepted rows rely on that being one which takes the
    // letter U with the Bae type.
    Orvik unit(MosfetKind::Orvik);
    unit.firmwareType = FirmwareType::Bae;
    QCOMPARE(unit.prepareFirmware(parts), blocks >= 0);
    if (blocks >= 0) {
        QCOMPARE(unit.firmwareUpload.blocks.size(), blocks);
        // For the 300-byte image this compares the first 256 bytes.
        QCOMPARE(unit.firmwareUpload.blocks.join(), parts.at(2).left(blocks * blockLength));
    }
}

void TestFirmwareChecks::editionPlan_data()
{
    // Editions are 0 basic, 1 advanced, 2 expert and 3 unknown. In a header B means 0, A and S
    // mean 1, P means 2. A higher package edition gives "upgrade", a lower one "downgrade", and an
    // equal one or an unknown edition on the unit gives "update".
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("packageEdition");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("layoutNow");
    QTest::addColumn<int>("layoutAfter");

    QTest::newRow("advanced to expert")
        << "orvik" << 0 << 1 << "3.2" << QByteArray("U3.12P") << 2 << "upgrade" << 1 << 1;
    QTest::newRow("expert stays") << "orvik" << 0 << 2 << "3.2" << QByteArray("U3.12P") << 2
                                  << "update" << 1 << 1;
    // With the edition unknown the present layout is taken as 0 even at 3.2, where the expert row
    // above gives 1.
    QTest::newRow("unknown edition")
        << "orvik" << 0 << 3 << "3.2" << QByteArray("U3.12P") << 2 << "update" << 0 << 1;
    QTest::newRow("basic below 3.0-01 to advanced 3.1")
        << "orvik" << 0 << 0 << "2.9" << QByteArray("U3.1A") << 1 << "upgrade" << 0 << 1;
    // Expert firmware uses layout 1 at 2.9 as well, while basic and advanced firmware of an Orvik
    // v2 reaches it only from 3.0-01 on.
    QTest::newRow("basic to expert")
        << "orvik" << 0 << 0 << "2.9" << QByteArray("U2.9P") << 2 << "upgrade" << 0 << 1;
    // Both versions lie below 3.0-01, so the layout stays 0 and no conversion is planned.
    QTest::newRow("advanced stays below 3.0-01")
        << "orvik" << 0 << 1 << "2.5" << QByteArray("U2.9S") << 1 << "update" << 0 << 0;
    QTest::newRow("advanced 3.0-01 to basic 2.9")
        << "orvik" << 0 << 1 << "3.0-01" << QByteArray("U2.9B") << 0 << "downgrade" << 1 << 0;
    QTest::newRow("expert to advanced")
        << "orvik" << 0 << 2 << "3.4" << QByteArray("U2.9A") << 1 << "downgrade" << 1 << 0;
    // 3.0-01 itself already counts as layout 1, so this downgrade changes the edition but not the
    // layout.
    QTest::newRow("expert to basic 3.0-01")
        << "orvik" << 0 << 2 << "3.4" << QByteArray("U3.0-01B") << 0 << "downgrade" << 1 << 1;
    // The search stops at B, so the version is 3.1 and the edition basic; the P after it has no
    // effect. The layout still changes, as 2.9 lies below the bound and 3.1 above it.
    QTest::newRow("first edition letter ends the version")
        << "orvik" << 0 << 0 << "2.9" << QByteArray("U3.1BP") << 0 << "update" << 0 << 1;
    // An edition change alone does not change the layout here: 0.4 and 0.5 are both on layout 0.
    QTest::newRow("v3 basic to advanced")
        << "orvik" << 1 << 0 << "0.4" << QByteArray("Q0.5A") << 1 << "upgrade" << 0 << 0;
    // For Pelvar the bound at 3.0-01 does not apply: 2.3 basic is on layout 1, and so are the 1.0
    // and 1.1 rows below with a known edition.
    QTest::newRow("pelvar advanced to basic")
        << "pelvar" << 0 << 1 << "3.1" << QByteArray("X2.3B") << 0 << "downgrade" << 1 << 1;
    QTest::newRow("pelvar basic to expert")
        << "pelvar" << 1 << 0 << "1.0" << QByteArray("Z1.1P") << 2 << "upgrade" << 1 << 1;
    QTest::newRow("pelvar unknown edition")
        << "pelvar" << 0 << 3 << "1.0" << QByteArray("X1.1A") << 1 << "update" << 0 << 1;
}

void TestFirmwareChecks::editionPlan()
{
    QFETCH(QString, device);
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(QString, program);
    QFETCH(QByteArray, header);
    QFETCH(int, packageEdition);
    QFETCH(QString, mode);
    QFETCH(int, layoutNow);
    QFETCH(int, layoutAfter);

    DeviceManager manager;
    // The cast holds because the rows name only orvik and pelvar, never the adapter.
    Mosfet& unit = static_cast<Mosfet&>(deviceFor(manager, device, variant, FirmwareType::Bae));
    unit.inBootloader = false;
    unit.firmwareInfo.edition = edition;
    unit.firmwareInfo.program = FirmwareVersion(program);
    // The image gets a recognisable fill, so that a conversion started too early would show in the
    // comparison at the end. The check may only plan the change of layout.
    unit.eeprom.writeBytes(0, QByteArray(Eeprom::imageSize, '\x07'));
    unit.supported = true;

    QVERIFY(unit.prepareFirmware(decoded(2, header, 3)));
    QCOMPARE(unit.firmwareUpload.packageEdition, packageEdition);
    QCOMPARE(unit.firmwareUpload.mode, mode);
    QCOMPARE(unit.firmwareUpload.layoutNow, layoutNow);
    QCOMPARE(unit.firmwareUpload.layoutAfter, layoutAfter);
    // The check reads the unit and changes nothing of it but its upload record.
    QCOMPARE(unit.firmwareInfo.edition, edition);
    QCOMPARE(unit.variant, variant);
    QVERIFY(unit.supported && !unit.inBootloader);
    QCOMPARE(unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\x07'));
}

// Only the Orvik and Pelvar checks plan an edition change; the others leave it alone.
void TestFirmwareChecks::otherFamiliesKeepTheEditionPlan()
{
    DeviceManager manager;
    const QList<QPair<Device*, QByteArray>> devices = {
        {&manager.kestro(), "K1.0S"}, {&manager.wavlet(), "C1.0A"}, {&manager.cordex(), "P1.0X"}};
    // The plan fields get values that a computed plan would not leave standing, so any write to
    // them by the check is noticed.
    for (const auto& entry : devices) {
        FirmwareUpload& upload = entry.first->firmwareUpload;
        upload.mode = "downgrade";
        upload.packageEdition = 2;
        upload.layoutNow = upload.layoutAfter = 1;
        QVERIFY(check(*entry.first, decoded(2, entry.second, 2)));
        QCOMPARE(upload.packageEdition, 2);
        QCOMPARE(upload.layoutNow, 1);
        QCOMPARE(upload.layoutAfter, 1);
        // The adapter's record is reset before its check, which sets the mode back.
        QCOMPARE(upload.mode, QString(entry.first == &manager.cordex() ? "update" : "downgrade"));
    }
}

void TestFirmwareChecks::refusalKeepsUnitRecordButResetsCordex()
{
    DeviceManager manager;
    Orvik& unit = manager.orvik();
    unit.firmwareType = FirmwareType::Bae;
    // The first package is accepted and gives the record some state, which the refused one must
    // then leave alone.
    QVERIFY(unit.prepareFirmware(decoded(2, "U3.1P", 5)));
    // Block 0 counts as sent, so 1 to 4 remain. If a refusal rebuilt the list, 0 would be back or
    // the list would be empty.
    unit.firmwareUpload.dropFirstPending();
    unit.firmwareUpload.msPerBlock = 40;
    // This unit takes U, so the letter Q is refused before the record is touched.
    QVERIFY(!unit.prepareFirmware(decoded(2, "Q3.2A", 2)));
    QCOMPARE(unit.firmwareUpload.blocks.size(), 5);
    QCOMPARE(unit.firmwareUpload.pendingBlocks, QList<quint16>({1, 2, 3, 4}));
    QCOMPARE(unit.firmwareUpload.target.toString("-"), QString("3.1"));
    QCOMPARE(unit.firmwareUpload.mode, QString("update"));
    QCOMPARE(unit.firmwareUpload.msPerBlock, 40);

    Cordex& cordex = manager.cordex();
    QVERIFY(cordex.prepareFirmware(decoded(2, "P0.6S", 3)));
    // A value other than the default shows that the reset happens: after the refusal it must be -1
    // again.
    cordex.firmwareUpload.msPerBlock = 30;
    // The family letter fits, but A is no edition letter for the adapter. Its record is cleared
    // before the check, so the earlier accepted package is gone as well.
    QVERIFY(!cordex.prepareFirmware(decoded(2, "P0.7A", 3)));
    QVERIFY(cordex.firmwareUpload.blocks.isEmpty());
    QVERIFY(cordex.firmwareUpload.pendingBlocks.isEmpty());
    QVERIFY(!cordex.firmwareUpload.target.valid);
    QCOMPARE(cordex.firmwareUpload.msPerBlock, -1);
    QVERIFY(!cordex.prepareFirmware({}));
}

// A unit's record is not reset between plans: indices left pending by an earlier upload (or an
// earlier accepted package) must not join the new package's, or blocks of the old image, or
// indices past the new one, would be sent.
void TestFirmwareChecks::acceptanceReplacesAnEarlierPlan()
{
    DeviceManager manager;
    Pelvar& unit = manager.pelvar();
    unit.firmwareType = FirmwareType::Bae;
    QVERIFY(unit.prepareFirmware(decoded(2, "X3.0A", 10)));
    // Stands for an upload that stopped half way. Index 7 does not exist in the next package,
    // which has four blocks, so keeping it would point past the end of the image.
    unit.firmwareUpload.pendingBlocks = {3, 7};
    QVERIFY(unit.prepareFirmware(decoded(2, "X3.1A", 4)));
    QCOMPARE(unit.firmwareUpload.blocks.size(), 4);
    QCOMPARE(unit.firmwareUpload.pendingBlocks, indices(4));
    // Accepting the same package twice must not append: four indices are expected again, not
    // eight.
    QVERIFY(unit.prepareFirmware(decoded(2, "X3.1A", 4)));
    QCOMPARE(unit.firmwareUpload.pendingBlocks, indices(4));
    QCOMPARE(unit.firmwareUpload.target.toString("-"), QString("3.1"));
}

QTEST_GUILESS_MAIN(TestFirmwareChecks)
#include "tst_firmwarechecks.moc"
