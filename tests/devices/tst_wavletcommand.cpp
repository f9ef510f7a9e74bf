/*
 * Checks the commands and reply handling for a Wavlet reached by wire, from the bytes of the PIN
 * frame to the fields a reply changes in the unit. The tests pair a command with reply bytes and
 * hand both to the factory's resolver, whose code is 0 for accepted, 1 for not usable and 2 for a
 * PIN answered with ER. The unit is compared after the code, because a refused reply may leave a
 * field alone, as with the PIN, or still clear one, as with virtualUnit after a bad version.
 */
#include "answeredcommand.h"
#include "checksums.h"
#include "devicekinds.h"
#include "onewiretypes.h"
#include "unitfixture.h"
#include "wavletcommand.h"

#include <QtTest>

#include <memory>

// The factory of a Wavlet on the wired link: its PIN command and its resolver.
class TestWavletCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pinCommand();
    void pinReply_data();
    void pinReply();
    void versionReply_data();
    void versionReply();
    void textReplies();
    void dataBlockIsAcknowledgedByCrc8();
    void otherReplies_data();
    void otherReplies();

private:
    // measuredMs is the time the exchange took, with -1 for no measurement. Only the data block
    // test passes one.
    int resolve(const OneWireCommand& command, const QByteArray& reply, int measuredMs = -1)
    {
        return f->factory.resolve(answered(command, reply, measuredMs));
    }

    std::unique_ptr<UnitFixture<WavletCommand>> f;
};

void TestWavletCommand::init()
{
    f = std::make_unique<UnitFixture<WavletCommand>>(MosfetKind::Wavlet);
}

void TestWavletCommand::cleanup()
{
    f.reset();
}

void TestWavletCommand::pinCommand()
{
    // Seven characters go in, but the frame below carries six, 31 to 36, so a longer PIN is cut
    // and not refused.
    const OneWireCommand command = f->factory.pinCommand("1234567");
    QCOMPARE(command.target, 4);
    QCOMPARE(command.kind, int(OneWireCommandKind::Read));
    QCOMPARE(command.request.letter, quint8(0xB0));
    QCOMPARE(command.reply.letter, quint8(0xB0));
    QCOMPARE(int(command.timeoutMs), 250);
    QCOMPARE(command.retries.limit, 0);
    // The second byte, 0x0A, equals the frame's length of ten bytes. The last is the XOR of the
    // nine before it: AB ^ 0A ^ B0 is 11, the six digits together give 07, and 11 ^ 07 is 16.
    QCOMPARE(command.toFrame(), QByteArray::fromHex("ab0ab031323334353616"));
}

// Only the start of the reply counts: OK followed by another byte is accepted, a lone O is not. ER
// has its own code, so a PIN turned down can be told from a reply that makes no sense.
void TestWavletCommand::pinReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("pin");
    QTest::newRow("OK") << QByteArray("OK") << 0 << "123456";
    QTest::newRow("OK and more") << QByteArray("OK\x01") << 0 << "123456";
    QTest::newRow("ER refused") << QByteArray("ER") << 2 << "000000";
    QTest::newRow("O alone") << QByteArray("O") << 1 << "000000";
    QTest::newRow("empty") << QByteArray() << 1 << "000000";
    QTest::newRow("other") << QByteArray("NO") << 1 << "000000";
}

void TestWavletCommand::pinReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(QString, pin);
    // The reply does not carry the PIN, so the stored one comes from the command. The old value
    // shows that it is replaced only after OK.
    f->unit.pin = "000000";
    QCOMPARE(resolve(f->factory.pinCommand("123456"), reply), result);
    QCOMPARE(f->unit.pin, pin);
}

// The case of the letter tells the two states apart: c2.1A fills the program version, C1.0B the
// bootloader version. Only suffix A makes the unit supported. A missing suffix or an X gives
// edition 3 and is still accepted, while a lower-case a refuses the whole reply.
void TestWavletCommand::versionReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("inBootloader");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("bootloader");
    QTest::newRow("c2.1A") << QByteArray("c2.1A") << 0 << false << 1 << true << "2.1"
                           << "";
    QTest::newRow("c2.1") << QByteArray("c2.1") << 0 << false << 3 << false << "2.1"
                          << "";
    QTest::newRow("C1.0B") << QByteArray("C1.0B") << 0 << true << 0 << false << ""
                           << "1.0";
    QTest::newRow("c3.0P") << QByteArray("c3.0P") << 0 << false << 2 << false << "3.0"
                           << "";
    QTest::newRow("c3.0X") << QByteArray("c3.0X") << 0 << false << 3 << false << "3.0"
                           << "";
    QTest::newRow("c2.1-04A") << QByteArray("c2.1-04A") << 0 << false << 1 << true << "2.1-04"
                              << "";
    QTest::newRow("zero-terminated with suffix")
        << QByteArray("c2.1A\0\0\0", 8) << 0 << false << 1 << true << "2.1"
        << "";
    QTest::newRow("k2.1A") << QByteArray("k2.1A") << 1 << true << 3 << false << ""
                           << "";
    QTest::newRow("c2.1a") << QByteArray("c2.1a") << 1 << true << 3 << false << ""
                           << "";
}

void TestWavletCommand::versionReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(bool, inBootloader);
    QFETCH(int, edition);
    QFETCH(bool, supported);
    QFETCH(QString, program);
    QFETCH(QString, bootloader);
    f->unit.virtualUnit = true;
    f->unit.fastModeSupported = true;
    // The opposite of the expected value, so an accepted reply has to write the flag in both
    // directions.
    f->unit.supported = !supported;
    QCOMPARE(resolve(f->factory.readVersionCommand(), reply), result);
    QCOMPARE(f->unit.inBootloader, inBootloader);
    QCOMPARE(f->unit.firmwareInfo.edition, edition);
    QCOMPARE(f->unit.firmwareInfo.program.toString("-"), program);
    QCOMPARE(f->unit.firmwareInfo.bootloader.toString("-"), bootloader);
    QCOMPARE(f->unit.firmwareType, int(FirmwareType::Bae));
    // Stands outside the if because even a version reply that cannot be read ends the virtual
    // state.
    QVERIFY(!f->unit.virtualUnit);
    if (result == 0) {
        QCOMPARE(f->unit.supported, supported);
        QVERIFY(!f->unit.fastModeSupported);
        QVERIFY(!f->unit.locked);
    }
}

void TestWavletCommand::textReplies()
{
    QCOMPARE(resolve(f->factory.readSerialNumberCommand(), "WV0099"), 0);
    QCOMPARE(f->unit.serialNumber(), QString("WV0099"));
    QCOMPARE(resolve(f->factory.readPcbDataCommand(), QByteArray()), 0);
    QCOMPARE(f->unit.pcbData, QString("Unknown"));
}

void TestWavletCommand::dataBlockIsAcknowledgedByCrc8()
{
    QList<QByteArray> blocks;
    for (int i = 0; i < 3; ++i)
        blocks.append(QByteArray(128, char(0x31 + i)));
    f->unit.firmwareUpload.setBlocks(blocks);
    const OneWireCommand block = f->factory.dataBlockCommand();
    // Block 0 holds nothing but 0x31, so these two zero bytes must stand in front of the data.
    QCOMPARE(block.request.payload.left(2), QByteArray::fromHex("0000"));

    // The XOR checksum must not pass for the CRC-8. All three blocks stay pending, so block 0 can
    // be sent again.
    QCOMPARE(resolve(block, QByteArray(1, char(xorChecksum(blocks.at(0)))), 25), 1);
    QCOMPARE(f->unit.firmwareUpload.pendingBlocks.size(), 3);
    // The same command is answered once more, now with the CRC-8 of its data. Block 0 leaves the
    // queue, 1 and 2 remain, and the measured 25 ms become the time per block.
    QCOMPARE(resolve(block, QByteArray(1, char(crc8(blocks.at(0)))), 25), 0);
    QCOMPARE(f->unit.firmwareUpload.pendingBlocks, (QList<quint16>{1, 2}));
    QCOMPARE(f->unit.firmwareUpload.msPerBlock, 25);
}

// Unlike the PIN reply, the start reply must be exactly OK, so OKOK gives 1. 'C', 'F' and 'Q' are
// refused with the same empty or OK replies that pass for 'N' and 'c': the letter decides.
void TestWavletCommand::otherReplies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::newRow("start update OK") << 0 << 'c' << QByteArray("OK") << 0;
    QTest::newRow("start update OKOK") << 0 << 'c' << QByteArray("OKOK") << 1;
    QTest::newRow("update pending") << 0 << 'Y' << QByteArray::fromHex("01") << 0;
    QTest::newRow("finish") << 0 << 'N' << QByteArray() << 0;
    QTest::newRow("verify never") << 0 << 'C' << QByteArray() << 1;
    QTest::newRow("erase never") << 0 << 'F' << QByteArray("OK") << 1;
    QTest::newRow("block count never") << 0 << 'Q' << QByteArray() << 1;
    QTest::newRow("set") << 1 << 'A' << QByteArray(17, '\0') << 1;
    QTest::newRow("fast mode is no Wavlet read") << 2 << 'T' << QByteArray::fromHex("01") << 1;
}

void TestWavletCommand::otherReplies()
{
    QFETCH(int, kind);
    QFETCH(char, letter);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    f->unit.updatePending = true;
    QCOMPARE(resolve(OneWireCommand(4, kind, quint8(letter)), reply), result);
    // An accepted start clears updatePending, and a refused one must keep it, or the update would
    // be forgotten without having begun.
    if (letter == 'c')
        QCOMPARE(f->unit.updatePending, result != 0);
}

QTEST_GUILESS_MAIN(TestWavletCommand)
#include "tst_wavletcommand.moc"
