/*
 * Sends one-letter requests with an optional payload to an emulated adapter and compares the reply
 * bytes, or the silence, with what is expected. The letter decides who answers: 'V' asks the unit
 * for its version, 'v' the adapter. Each test or data row builds its own fixture, so mode, line
 * power and log do not carry over. Tests that plug in a unit, switch power or reset the adapter
 * must let the boot time pass before they ask again, because a request sent to a booting unit is
 * lost.
 */
#include "checksums.h"
#include "defaultimages.h"
#include "devicekinds.h"
#include "emulatorfixture.h"
#include "firmwarepackage.h"

#include <QtTest>

// The adapter and every unit family answer the station's requests as the protocol gives them:
// identity, sensors, settings image, routing by letter and line power.
class TestEmulator : public QObject
{
    Q_OBJECT
private slots:
    void identity_data();
    void identity();
    void editionsAndBootloaderVersions();
    void imageBlocks_data();
    void imageBlocks();
    void unitsWithoutImageIgnoreImageCommands();
    void adapterIdentity();
    void noUnitAnswersNothing();
    void linePowerBootsTheUnit();
    void modeFourHoldsTheUnitInItsBootloader();
    void adapterResetOpensItsBootloaderWindow();
    void fastModeShortensUnitReplies();
};

namespace {
// Each entry is a big-endian address and a length: "003c14" is address 60, 20 bytes. The blocks do
// not cover the image without gaps: bytes 80 to 127 and 188 to 189 are left out. The last block
// has 18 bytes instead of 20 and ends at 328.
const QByteArray expertBlocks[] = {
    QByteArray::fromHex("000014"), QByteArray::fromHex("001414"), QByteArray::fromHex("002814"),
    QByteArray::fromHex("003c14"), QByteArray::fromHex("008014"), QByteArray::fromHex("009414"),
    QByteArray::fromHex("00a814"), QByteArray::fromHex("00be14"), QByteArray::fromHex("00d214"),
    QByteArray::fromHex("00e614"), QByteArray::fromHex("00fa14"), QByteArray::fromHex("010e14"),
    QByteArray::fromHex("012214"), QByteArray::fromHex("013612"),
};
} // namespace

void TestEmulator::identity_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("version");
    // 0 means that the family does not answer the sensor request at all.
    QTest::addColumn<int>("sensorLength");
    QTest::newRow("orvik v2") << "orvik_v2" << QByteArray("u3.5P") << 11;
    QTest::newRow("orvik v3") << "orvik_v3" << QByteArray("a3.5P") << 11;
    QTest::newRow("orvik v2_drevo") << "orvik_v2_drevo" << QByteArray("n3.5P") << 8;
    QTest::newRow("pelvar v2") << "pelvar_v2" << QByteArray("x3.1P") << 17;
    QTest::newRow("pelvar v3") << "pelvar_v3" << QByteArray("z3.1P") << 17;
    QTest::newRow("kestro") << "kestro" << QByteArray("k1.3") << 0;
    QTest::newRow("wavlet") << "wavlet" << QByteArray("c2.1A") << 0;
    QTest::newRow("unknown unit") << "unknown_device" << QByteArray("M2.0") << 0;
}

void TestEmulator::identity()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, version);
    QFETCH(int, sensorLength);
    // The result is dereferenced unchecked, so a type name in the table must be one that
    // forDeviceType() knows.
    const UnitProfile profile = *UnitProfile::forDeviceType(type, FirmwareEdition::Expert);
    EmulatorFixture f(profile);

    const QByteArray reply = f.ask('V');
    QCOMPARE(reply, version);
    char family = 0;
    QCOMPARE(versionFamilyLetter(reply, family), 0);
    QCOMPARE(f.ask('G'), profile.serial.toUtf8());
    QVERIFY(!profile.serial.isEmpty());
    QCOMPARE(f.ask('P'), profile.pcb.toUtf8());

    const QByteArray sensors = f.ask('A', QByteArray(1, '\0'));
    if (sensorLength == 0) {
        QCOMPARE(sensors, EmulatorFixture::silent());
        return;
    }
    QCOMPARE(sensors.size(), sensorLength);
    // Room temperature: raw 195 in the temperature word of each family's layout.
    QCOMPARE(readUInt16BE(sensors, profile.kind == MosfetKind::Pelvar ? 2 : 0), 195);
}

void TestEmulator::editionsAndBootloaderVersions()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Basic));
    QCOMPARE(f.ask('V'), QByteArray("a3.5B"));
    // Plugging in replaces the unit in the same emulator, which lets one test go through several
    // editions. The power-up in mode 4 then stops in the bootloader, and the one in mode 3 starts
    // the program.
    f.emulator.plugUnit(
        UnitProfile::orvik(MosfetVariant::V2, FirmwareEdition::Advanced, FirmwareType::Standard));
    f.powerCycle(4);
    // A standard v2 bootloader names no edition.
    QCOMPARE(f.ask('V'), QByteArray("B1.0"));
    f.powerCycle(3);
    QCOMPARE(f.ask('V'), QByteArray("T3.5A"));
    f.emulator.plugUnit(UnitProfile::pelvar(MosfetVariant::V2, FirmwareEdition::Unknown));
    // The new unit boots as soon as it is plugged in, without a power cycle, and would miss a
    // request sent before it is up.
    pause(UnitModel::bootMs + 5);
    // An unknown edition adds no suffix, where Basic, Advanced and Expert give 'B', 'A' and 'P'.
    QCOMPARE(f.ask('V'), QByteArray("x3.1"));
}

void TestEmulator::imageBlocks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("variant");
    QTest::newRow("orvik v2") << int(MosfetKind::Orvik) << int(MosfetVariant::V2);
    QTest::newRow("orvik v3") << int(MosfetKind::Orvik) << int(MosfetVariant::V3);
    QTest::newRow("orvik v2_drevo") << int(MosfetKind::Orvik) << int(MosfetVariant::V2Drevo);
    QTest::newRow("pelvar v2") << int(MosfetKind::Pelvar) << int(MosfetVariant::V2);
    QTest::newRow("pelvar v3") << int(MosfetKind::Pelvar) << int(MosfetVariant::V3);
}

void TestEmulator::imageBlocks()
{
    QFETCH(int, kind);
    QFETCH(int, variant);
    const int edition = FirmwareEdition::Expert;
    const bool orvik = kind == MosfetKind::Orvik;
    // Taken from the same variant and edition as the unit, so the expected bytes follow the
    // default image and need no table here.
    const QByteArray image = orvik ? OrvikEeprom::defaultImage(variant, edition)
                                   : PelvarEeprom::defaultImage(variant, edition);
    EmulatorFixture f(orvik ? UnitProfile::orvik(variant, edition)
                            : UnitProfile::pelvar(variant, edition));
    for (const QByteArray& block : expertBlocks) {
        const int address = readUInt16BE(block);
        // The block serves as request payload and as the key to the expected slice: "00be14" must
        // return 20 bytes from address 190.
        QCOMPARE(f.ask('r', block), image.mid(address, quint8(block.at(2))));
    }
    // Older-structure reads carry a one-byte address.
    QCOMPARE(f.ask('r', QByteArray::fromHex("7007")), image.mid(112, 7));
    // 20 bytes from address 310 would end at 330. The 18-byte read from the same address, ending
    // at 328, was answered in the loop, so the length alone causes the refusal.
    QCOMPARE(f.ask('r', QByteArray::fromHex("013614")), QByteArray("ER"));
}

void TestEmulator::unitsWithoutImageIgnoreImageCommands()
{
    EmulatorFixture f(UnitProfile::kestro());
    QCOMPARE(f.ask('r', expertBlocks[0]), EmulatorFixture::silent());
    QCOMPARE(f.ask('I', "s"), EmulatorFixture::silent());
    // Shows that the unit is running and that the silence before was its answer to the image
    // commands, not a missing or booting unit.
    QCOMPARE(f.ask('V'), QByteArray("k1.3"));
}

void TestEmulator::adapterIdentity()
{
    EmulatorFixture f;
    QCOMPARE(f.ask('v'), QByteArray("p0.6a"));
    QCOMPARE(f.ask('4'), f.emulator.adapter().identity.serial.toUtf8());
    QCOMPARE(f.ask('5'), f.emulator.adapter().identity.pcb.toUtf8());
    // A valid mode is acknowledged and stored, as modeByte() confirms; 7 is refused with "ER".
    // Line power takes 0 or 1 elsewhere in these tests, and 2 is refused.
    QCOMPARE(f.ask('2', QByteArray(1, '\3')), QByteArray("OK"));
    QCOMPARE(f.emulator.adapter().modeByte(), quint8(3));
    QCOMPARE(f.ask('2', QByteArray(1, '\7')), QByteArray("ER"));
    QCOMPARE(f.ask('3', QByteArray(1, '\2')), QByteArray("ER"));
    // The suffix is read when the request is answered, so a change to the identity shows in the
    // next reply; 0 leaves the letter out.
    f.emulator.adapter().identity.editionSuffix = 0;
    QCOMPARE(f.ask('v'), QByteArray("p0.6"));
}

void TestEmulator::noUnitAnswersNothing()
{
    EmulatorFixture f;
    for (quint8 letter : {quint8('V'), quint8('G'), quint8('A'), quint8('6')})
        QCOMPARE(f.ask(letter, QByteArray(1, '\1'), 80, letter == '6' ? 'w' : 0),
                 EmulatorFixture::silent());
    QCOMPARE(f.ask('v'), QByteArray("p0.6a"));
    // Silence alone could also mean that the request never arrived. The log proves that it did and
    // that it was addressed to nobody. The 'v' just before is a different letter and does not
    // count.
    const auto requests = f.emulator.log().requests('V');
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().addressee, Addressee::Nobody);
}

void TestEmulator::linePowerBootsTheUnit()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    f.ask('3', QByteArray(1, '\0'));
    QCOMPARE(f.ask('V'), EmulatorFixture::silent());
    f.ask('3', QByteArray(1, '\1'));
    // Still booting: the request is lost, not answered late.
    QCOMPARE(f.ask('V', {}, 10), EmulatorFixture::silent());
    pause(UnitModel::bootMs);
    QCOMPARE(f.ask('V'), QByteArray("a3.5P"));
}

void TestEmulator::modeFourHoldsTheUnitInItsBootloader()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    f.powerCycle(4);
    QCOMPARE(f.ask('V'), QByteArray("A1.0P"));
    // Checks the model's state as well as the version, which names the bootloader by its own
    // letter and number: "A1.0P" against "a3.5P" for the program.
    QVERIFY(f.emulator.unit()->inBootloader());
    QCOMPARE(f.ask('Y'), QByteArray(1, '\0'));
    // The mode alone does not move a running unit; the next power-up does.
    f.ask('2', QByteArray(1, '\3'));
    QCOMPARE(f.ask('V'), QByteArray("A1.0P"));
    f.powerCycle(3);
    QCOMPARE(f.ask('V'), QByteArray("a3.5P"));
}

void TestEmulator::adapterResetOpensItsBootloaderWindow()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    // Sent without waiting for a reply, unlike the requests made through ask().
    QVERIFY(f.client.send('R'));
    pause(AdapterModel::bootMs + 5);
    // The adapter's bootloader has a version of its own, "P0.4", and answers this request while
    // leaving both the unit's 'V' and the mode command unanswered.
    QCOMPARE(f.ask('v'), QByteArray("P0.4"));
    QCOMPARE(f.ask('V'), EmulatorFixture::silent());
    QCOMPARE(f.ask('2', QByteArray(1, '\3')), EmulatorFixture::silent());
    // Spoken to within its window, the bootloader stays until 'N' starts the program.
    pause(AdapterModel::bootloaderWindowMs);
    QCOMPARE(f.ask('v'), QByteArray("P0.4"));
    QVERIFY(f.client.send('N'));
    // The boots follow one another: the unit gets power once the adapter's program runs, so the
    // times add up. In the second half, where no 'N' is sent, the bootloader window comes on top.
    pause(AdapterModel::bootMs + UnitModel::bootMs + 10);
    QCOMPARE(f.ask('v'), QByteArray("p0.6a"));
    QCOMPARE(f.ask('V'), QByteArray("a3.5P"));

    // Left alone, it starts its program when the window has passed, and powers the line.
    QVERIFY(f.client.send('R'));
    pause(AdapterModel::bootMs + AdapterModel::bootloaderWindowMs + UnitModel::bootMs + 10);
    QCOMPARE(f.ask('v'), QByteArray("p0.6a"));
    // The mode is 2 after this start; the 3 sent to the bootloader earlier went unanswered.
    QCOMPARE(f.emulator.adapter().modeByte(), quint8(2));
    QCOMPARE(f.ask('V'), QByteArray("a3.5P"));
}

void TestEmulator::fastModeShortensUnitReplies()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    // This first reply, at normal speed, is the baseline for the comparison below.
    f.ask('G');
    // Fast mode is switched on separately in the unit with 'T' and in the adapter with 't'. A
    // reply of 1 means that it is on, 0 that it is not available.
    QCOMPARE(f.ask('T', QByteArray(1, '\1')), QByteArray(1, '\1'));
    QCOMPARE(f.ask('t', QByteArray(1, '\1')), QByteArray(1, '\1'));
    f.ask('G');
    const auto replies = f.emulator.log().replies('G');
    QCOMPARE(replies.size(), 2);
    // Compares the two logged times with each other, so the test does not depend on an absolute
    // duration.
    QVERIFY(replies.at(1).replyTimeMs < replies.at(0).replyTimeMs);
    // A power-up ends the unit's fast mode; an adapter below 0.5 has none.
    f.powerCycle(3);
    QVERIFY(!f.emulator.unit()->fastMode());
    // Changing the version of the running adapter is enough: 't' is checked against it when the
    // request arrives, and 0.4 is below the 0.5 that fast mode needs.
    f.emulator.adapter().identity.programVersion = "0.4";
    QCOMPARE(f.ask('t', QByteArray(1, '\1')), QByteArray(1, '\0'));
    // A kestro has no fast mode, so its 'T' returns 0 whatever the adapter supports.
    f.emulator.plugUnit(UnitProfile::kestro());
    pause(UnitModel::bootMs + 5);
    QCOMPARE(f.ask('T', QByteArray(1, '\1')), QByteArray(1, '\0'));
}

QTEST_GUILESS_MAIN(TestEmulator)
#include "tst_emulator.moc"
