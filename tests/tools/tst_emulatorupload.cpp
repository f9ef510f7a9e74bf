#include "checksums.h"
#include "devicekinds.h"
#include "emulatorfixture.h"

#include <QtTest>

// Firmware uploads to a unit's bootloader and to the adapter's: blocks acknowledged by their
// checksum, verified per block, and the new image run only when it is the image offered.
class TestEmulatorUpload : public QObject
{
    Q_OBJECT
private slots:
    void unitUpload_data();
    void unitUpload();
    void wavletNeedsItsPin();
    void adapterUpload();
    void damagedBlockFoundByVerify();
};

namespace {

QList<QByteArray> imageBlocks(int count, char seed)
{
    QList<QByteArray> blocks;
    for (int i = 0; i < count; ++i) {
        QByteArray block(FirmwareStore::blockLength, '\0');
        for (int k = 0; k < block.size(); ++k)
            block[k] = char(seed + i * 7 + k * 3);
        blocks.append(block);
    }
    return blocks;
}

QByteArray joined(const QList<QByteArray>& blocks)
{
    QByteArray image;
    for (const QByteArray& block : blocks)
        image.append(block);
    return image;
}

const QByteArray ok = QByteArrayLiteral("OK");

} // namespace

void TestEmulatorUpload::unitUpload_data()
{
    QTest::addColumn<bool>("kestro");
    QTest::addColumn<bool>("offeredImage");
    QTest::newRow("orvik, offered image") << false << true;
    QTest::newRow("orvik, foreign image") << false << false;
    QTest::newRow("kestro, offered image") << true << true;
}

void TestEmulatorUpload::unitUpload()
{
    QFETCH(bool, kestro);
    QFETCH(bool, offeredImage);
    EmulatorFixture f(kestro ? UnitProfile::kestro()
                             : UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    UnitModel& unit = *f.emulator.unit();
    const QList<QByteArray> blocks = imageBlocks(3, 1);
    unit.firmware.offer(
        {offeredImage ? joined(blocks) : joined(imageBlocks(3, 2)), QStringLiteral("3.6"), -1});

    f.powerCycle(4);
    QCOMPARE(f.ask('V'), kestro ? QByteArray("K1.0") : QByteArray("A1.0P"));
    QCOMPARE(f.ask('c', {}, 100), ok);
    QCOMPARE(f.ask('Y'), QByteArray(1, '\1')); // the program is gone until the upload ends
    if (kestro)
        QCOMPARE(f.ask('Q', QByteArray(1, char(blocks.size()))), ok);
    for (int i = blocks.size() - 1; i >= 0; --i) // in any order, as re-sends come
        QCOMPARE(f.ask('D', char(i) + blocks.at(i), 100),
                 QByteArray(1, char(xorChecksum(blocks.at(i)))));
    QCOMPARE(f.ask('F', {}, 300), ok);
    QCOMPARE(f.ask('C', {}, 100), xorOfBlocks(blocks));
    QVERIFY(f.client.send('N'));
    pause(UnitModel::bootMs + 10);

    if (!offeredImage) {
        QCOMPARE(f.ask('V'), QByteArray("A1.0P"));
        QCOMPARE(f.ask('Y'), QByteArray(1, '\1'));
        f.powerCycle(3); // without a program it comes up in its bootloader again
        QCOMPARE(f.ask('V'), QByteArray("A1.0P"));
        return;
    }
    QCOMPARE(f.ask('V'), kestro ? QByteArray("k3.6") : QByteArray("a3.6P"));
    QCOMPARE(unit.firmware.installedImage(), joined(blocks));
    f.powerCycle(3);
    QVERIFY(!unit.inBootloader());
}

void TestEmulatorUpload::wavletNeedsItsPin()
{
    EmulatorFixture f(UnitProfile::wavlet("246810"));
    QCOMPARE(f.ask(0xB0, "135791"), QByteArray("ER"));
    QCOMPARE(f.ask(0xB0, "246810"), ok);
    QVERIFY(f.emulator.unit()->pinAccepted());
    f.powerCycle(4);
    QCOMPARE(f.ask('V'), QByteArray("C1.0A"));
    QCOMPARE(f.ask('c'), QByteArray("ER")); // the power-up forgot the PIN
    QCOMPARE(f.ask(0xB0, "246810"), ok);
    QCOMPARE(f.ask('c'), ok);
    const QByteArray block = imageBlocks(1, 5).first();
    // Two-byte block index; acknowledged with the CRC-8 of the block.
    QCOMPARE(f.ask('D', QByteArray::fromHex("0000") + block), QByteArray(1, char(crc8(block))));
    QCOMPARE(f.ask('C'), EmulatorFixture::silent());
    QVERIFY(f.client.send('N'));
    pause(UnitModel::bootMs + 10);
    QCOMPARE(f.ask('V'), QByteArray("c2.1A"));
}

void TestEmulatorUpload::adapterUpload()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    const QList<QByteArray> blocks = imageBlocks(2, 9);
    f.emulator.adapter().firmware.offer({joined(blocks), QStringLiteral("0.7"), -1});
    QVERIFY(f.client.send('R'));
    pause(AdapterModel::bootMs + 5);
    QCOMPARE(f.ask('v'), QByteArray("P0.4"));
    QCOMPARE(f.ask('c'), ok);
    for (int i = 0; i < blocks.size(); ++i)
        QCOMPARE(f.ask('D', char(i) + blocks.at(i)),
                 QByteArray(1, char(xorChecksum(blocks.at(i)))));
    QCOMPARE(f.ask('F', {}, 200), ok);
    QCOMPARE(f.ask('C'), xorOfBlocks(blocks));
    // An upload that broke off leaves no program: a reset stays in the bootloader.
    QVERIFY(f.client.send('R'));
    pause(AdapterModel::bootMs + AdapterModel::bootloaderWindowMs + 10);
    QCOMPARE(f.ask('v'), QByteArray("P0.4"));
    QCOMPARE(f.ask('c'), ok);
    for (int i = 0; i < blocks.size(); ++i)
        f.ask('D', char(i) + blocks.at(i));
    QVERIFY(f.client.send('N'));
    pause(AdapterModel::bootMs + UnitModel::bootMs + 10);
    QCOMPARE(f.ask('v'), QByteArray("p0.7a"));
    QCOMPARE(f.ask('V'), QByteArray("a3.5P"));
}

void TestEmulatorUpload::damagedBlockFoundByVerify()
{
    EmulatorFixture f(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    UnitModel& unit = *f.emulator.unit();
    const QList<QByteArray> blocks = imageBlocks(3, 4);
    unit.firmware.offer({joined(blocks), QStringLiteral("3.6"), -1});
    unit.firmware.damageBlock(1);
    f.powerCycle(4);
    QCOMPARE(f.ask('c', {}, 100), ok);
    for (int i = 0; i < blocks.size(); ++i) // acknowledged as sent, damaged or not
        QCOMPARE(f.ask('D', char(i) + blocks.at(i), 100),
                 QByteArray(1, char(xorChecksum(blocks.at(i)))));
    QByteArray sums = xorOfBlocks(blocks);
    sums[1] = char(~sums.at(1)); // one byte inverted changes the XOR by its inversion
    QCOMPARE(f.ask('C', {}, 100), sums);
    QVERIFY(!unit.firmware.verify());
    // The damage was for one store: the block sent again is kept whole.
    f.ask('D', char(1) + blocks.at(1), 100);
    QCOMPARE(f.ask('C', {}, 100), xorOfBlocks(blocks));
    QVERIFY(unit.firmware.verify());
}

QTEST_GUILESS_MAIN(TestEmulatorUpload)
#include "tst_emulatorupload.moc"
