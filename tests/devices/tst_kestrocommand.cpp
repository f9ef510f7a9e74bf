/*
 * Runs the Kestro factory against made-up replies and checks the result code together with what
 * the reply changed in the unit. Each test builds a command, pairs it with reply bytes through
 * answered, and hands it to the resolver, which writes to the unit held by the fixture. Result 0
 * means accepted and 1 refused; the verify command also uses 2 for checksums that arrived in full
 * but differ. The fixture is rebuilt around every test function and data row, so only steps within
 * one function build on each other.
 */
#include "answeredcommand.h"
#include "checksums.h"
#include "devicekinds.h"
#include "kestrocommand.h"
#include "onewiretypes.h"
#include "unitfixture.h"

#include <QtTest>

#include <memory>

// The Kestro card's factory: its block-count command and its resolver.
class TestKestroCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void blockCountCommand_data();
    void blockCountCommand();
    void versionReply_data();
    void versionReply();
    void shortVersionReplyStillResets();
    void textReplies();
    void fastModeFollowsFirstByte_data();
    void fastModeFollowsFirstByte();
    void updateReplies_data();
    void updateReplies();
    void verifyAndDataBlock();

private:
    // Answers a command and passes it straight to the resolver. A measuredMs of -1 means that no
    // reply time was taken, which only the data block test needs to change.
    int resolve(const OneWireCommand& command, const QByteArray& reply, int measuredMs = -1)
    {
        return f->factory.resolve(answered(command, reply, measuredMs));
    }

    // Holds the unit and factory under test; it is filled by init and empty again after cleanup,
    // so nothing may use it outside a test.
    std::unique_ptr<UnitFixture<KestroCommand>> f;
};

// Qt Test calls this before each test function and again before each data row, so every row starts
// with a fresh unit.
void TestKestroCommand::init()
{
    f = std::make_unique<UnitFixture<KestroCommand>>(MosfetKind::Kestro);
}

void TestKestroCommand::cleanup()
{
    f.reset();
}

void TestKestroCommand::blockCountCommand_data()
{
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QByteArray>("frame");
    // The bytes are start, total length 5, letter, block count and checksum: 200 is c8, and ab ^
    // 05 ^ 51 ^ c8 gives 37.
    QTest::newRow("200 blocks") << 200 << QByteArray::fromHex("ab0551c837");
    QTest::newRow("no blocks") << 0 << QByteArray::fromHex("ab055100ff");
    // The count travels in one byte, so 256 becomes 0 and the frame equals the one for no blocks.
    QTest::newRow("256 blocks truncated") << 256 << QByteArray::fromHex("ab055100ff");
}

void TestKestroCommand::blockCountCommand()
{
    QFETCH(int, blocks);
    QFETCH(QByteArray, frame);
    QList<QByteArray> list;
    for (int i = 0; i < blocks; ++i)
        list.append(QByteArray(128, '\0'));
    f->unit.firmwareUpload.setBlocks(list);
    const OneWireCommand command = f->factory.blockCountCommand();
    QCOMPARE(command.target, 2);
    QCOMPARE(command.kind, int(OneWireCommandKind::Control));
    QCOMPARE(int(command.timeoutMs), 80);
    // With a limit of 0 the command is not repeated.
    QCOMPARE(command.retries.limit, 0);
    QCOMPARE(command.toFrame(), frame);
}

void TestKestroCommand::versionReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("inBootloader");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("bootloader");
    QTest::newRow("k1.3") << QByteArray("k1.3") << 0 << false << 1 << true << false << "1.3"
                          << "";
    QTest::newRow("K1.0") << QByteArray("K1.0") << 0 << true << 1 << true << false << ""
                          << "1.0";
    // The suffix still yields program version 1.3, but the edition becomes 3, the same value a
    // refused reply leaves, and the unit is not supported.
    QTest::newRow("k1.3A") << QByteArray("k1.3A") << 0 << false << 3 << false << false << "1.3"
                           << "";
    QTest::newRow("k9.9-01 locked")
        << QByteArray("k9.9-01") << 0 << false << 1 << true << true << "9.9-01"
        << "";
    QTest::newRow("k9.9 locked") << QByteArray("k9.9") << 0 << false << 1 << true << true << "9.9"
                                 << "";
    // The number is 9.9 as in the locked rows, but the capital K reports a bootloader, which
    // leaves the program version empty and the unit unlocked.
    QTest::newRow("K9.9-05 bootloader never locked")
        << QByteArray("K9.9-05") << 0 << true << 1 << true << false << ""
        << "9.9-05";
    // The length of 6 includes the explicit zero, so the suffix has to be found before the
    // terminator and not at the end of the array.
    QTest::newRow("zero-terminated with suffix")
        << QByteArray("k1.3A\0", 6) << 0 << false << 3 << false << false << "1.3"
        << "";
    QTest::newRow("k1.3a lower-case suffix")
        << QByteArray("k1.3a") << 1 << true << 3 << false << false << ""
        << "";
    QTest::newRow("other letter") << QByteArray("T1.3") << 1 << true << 3 << false << false << ""
                                  << "";
}

void TestKestroCommand::versionReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(bool, inBootloader);
    QFETCH(int, edition);
    QFETCH(bool, supported);
    QFETCH(bool, locked);
    QFETCH(QString, program);
    QFETCH(QString, bootloader);
    f->unit.virtualUnit = true;
    f->unit.firmwareType = FirmwareType::Bae;
    f->unit.fastModeSupported = true;
    // Both flags start opposite to the expected values, so a resolver that leaves them alone fails
    // the row.
    f->unit.supported = !supported;
    f->unit.locked = !locked;
    QCOMPARE(resolve(f->factory.readVersionCommand(), reply), result);
    QCOMPARE(f->unit.inBootloader, inBootloader);
    QCOMPARE(f->unit.firmwareInfo.edition, edition);
    QCOMPARE(f->unit.firmwareInfo.program.toString("-"), program);
    QCOMPARE(f->unit.firmwareInfo.bootloader.toString("-"), bootloader);
    // A virtual unit turns into a real one and the type returns to Standard for every reply,
    // refused ones included.
    QVERIFY(!f->unit.virtualUnit);
    QCOMPARE(f->unit.firmwareType, int(FirmwareType::Standard));
    // For refused replies these three flags are not compared; the columns only fill the row.
    if (result == 0) {
        QCOMPARE(f->unit.supported, supported);
        QCOMPARE(f->unit.locked, locked);
        QVERIFY(!f->unit.fastModeSupported);
    }
}

void TestKestroCommand::shortVersionReplyStillResets()
{
    QCOMPARE(resolve(f->factory.readVersionCommand(), "k1.3"), 0);
    // This reply has no dot and is refused, yet it must not leave the 1.3 of the first read
    // standing.
    QCOMPARE(resolve(f->factory.readVersionCommand(), "k13"), 1);
    QVERIFY(!f->unit.firmwareInfo.program.valid);
    QVERIFY(f->unit.inBootloader);
    QCOMPARE(f->unit.firmwareInfo.edition, int(FirmwareEdition::Unknown));
}

void TestKestroCommand::textReplies()
{
    // Seven bytes include the zero and the x after it; the text has to stop at the zero.
    QCOMPARE(resolve(f->factory.readSerialNumberCommand(), QByteArray("KS001\0x", 7)), 0);
    QCOMPARE(f->unit.serialNumber(), QString("KS001"));
    // The card's serial number is stored whatever it held before.
    QCOMPARE(resolve(f->factory.readSerialNumberCommand(), QByteArray()), 0);
    QCOMPARE(f->unit.serialNumber(), QString("Unknown"));
    QCOMPARE(resolve(f->factory.readPcbDataCommand(), "card_1"), 0);
    QCOMPARE(f->unit.pcbData, QString("card_1"));
    // A lone zero byte is empty text and is stored as Unknown, just like an empty reply.
    QCOMPARE(resolve(f->factory.readPcbDataCommand(), QByteArray("\0", 1)), 0);
    QCOMPARE(f->unit.pcbData, QString("Unknown"));
}

void TestKestroCommand::fastModeFollowsFirstByte_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("1") << QByteArray::fromHex("01") << false << true;
    QTest::newRow("0 switches it off") << QByteArray::fromHex("00") << true << false;
    QTest::newRow("empty counts as 0") << QByteArray() << true << false;
    // Any non-zero first byte switches the mode on, and the 00 behind it is ignored.
    QTest::newRow("first of several bytes") << QByteArray::fromHex("0200") << false << true;
}

void TestKestroCommand::fastModeFollowsFirstByte()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, before);
    QFETCH(bool, after);
    f->unit.fastMode = before;
    // The request asks for 1 in every row, so the rows ending in false show that the flag follows
    // the reply and not the request.
    QCOMPARE(resolve(f->factory.setFastModeCommand(1), reply), 0);
    QCOMPARE(f->unit.fastMode, after);
}

void TestKestroCommand::updateReplies_data()
{
    // Kind and letter are raw values handed to the OneWireCommand constructor: kind 0 for the
    // control rows, 1 for the set row and 2 for the read row.
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("pendingBefore");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("pendingAfter");
    QTest::newRow("start update OK") << 0 << 'c' << QByteArray("OK") << true << 0 << false;
    // A refusal leaves the pending flag as it was, so the unit still counts as waiting for its
    // update.
    QTest::newRow("start update ER") << 0 << 'c' << QByteArray("ER") << true << 1 << true;
    QTest::newRow("pending 1") << 0 << 'Y' << QByteArray::fromHex("01") << false << 0 << true;
    QTest::newRow("pending 0") << 0 << 'Y' << QByteArray::fromHex("00") << true << 0 << false;
    // Only a reply of exactly one byte may change the flag; two bytes or none are refused.
    QTest::newRow("pending, two bytes")
        << 0 << 'Y' << QByteArray::fromHex("0101") << false << 1 << false;
    QTest::newRow("pending, empty") << 0 << 'Y' << QByteArray() << true << 1 << true;
    QTest::newRow("erase OK") << 0 << 'F' << QByteArray("OK") << false << 0 << false;
    QTest::newRow("erase KO") << 0 << 'F' << QByteArray("KO") << false << 1 << false;
    // Finish and block count expect no text, so an empty reply counts as success.
    QTest::newRow("finish") << 0 << 'N' << QByteArray() << false << 0 << false;
    QTest::newRow("block count") << 0 << 'Q' << QByteArray() << false << 0 << false;
    QTest::newRow("other control") << 0 << 'Z' << QByteArray("OK") << false << 1 << false;
    QTest::newRow("set commands") << 1 << 'C' << QByteArray("OK") << false << 1 << false;
    QTest::newRow("other read") << 2 << 'A' << QByteArray("OK") << false << 1 << false;
}

void TestKestroCommand::updateReplies()
{
    QFETCH(int, kind);
    QFETCH(char, letter);
    QFETCH(QByteArray, reply);
    QFETCH(bool, pendingBefore);
    QFETCH(int, result);
    QFETCH(bool, pendingAfter);
    f->unit.updatePending = pendingBefore;
    QCOMPARE(resolve(OneWireCommand(2, kind, quint8(letter)), reply), result);
    QCOMPARE(f->unit.updatePending, pendingAfter);
}

void TestKestroCommand::verifyAndDataBlock()
{
    QList<QByteArray> blocks;
    for (int i = 0; i < 8; ++i)
        blocks.append(QByteArray(128, char(0x20 + i)));
    // 128 equal bytes XOR to 0. Changing one byte of block 2 from 22 to 7f makes its checksum 5d,
    // so the zero written into sums[2] further down is a real mismatch.
    blocks[2][5] = '\x7f';
    FirmwareUpload& record = f->unit.firmwareUpload;
    record.setBlocks(blocks);

    const OneWireCommand block = f->factory.dataBlockCommand();
    // One index byte precedes the 128 bytes of the block.
    QCOMPARE(block.request.payload.size(), 129);
    // The card acknowledges a block with its XOR checksum, so a CRC-8 of the same block must be
    // refused.
    QCOMPARE(resolve(block, QByteArray(1, char(crc8(blocks.at(0)))), 30), 1);
    // An accepted block leaves the pending list, which moves on to index 1, and its 30 ms become
    // the time per block.
    QCOMPARE(resolve(block, QByteArray(1, char(xorChecksum(blocks.at(0)))), 30), 0);
    QCOMPARE(record.pendingBlocks.first(), quint16(1));
    QCOMPARE(record.msPerBlock, 30);

    // With the list empty, the entries found at the end can only come from verify.
    record.pendingBlocks.clear();
    const OneWireCommand verify = f->factory.verifyCommand();
    QByteArray sums = xorOfBlocks(blocks);
    QCOMPARE(resolve(verify, sums), 0);
    // Seven checksums for eight blocks is a malformed reply, result 1; a full reply with a wrong
    // value gives 2 and queues just the differing block again.
    QCOMPARE(resolve(verify, sums.left(7)), 1);
    sums[2] = '\0';
    QCOMPARE(resolve(verify, sums), 2);
    QCOMPARE(record.pendingBlocks, (QList<quint16>{2}));
}

QTEST_GUILESS_MAIN(TestKestroCommand)
#include "tst_kestrocommand.moc"
