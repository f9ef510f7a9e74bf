/*
 * Tests the Orvik factory in both directions: the frames it builds for a given unit, and what its
 * resolver does to that unit for a given reply. Variant, edition, type and program version decide
 * between an expert and an older image structure, and with it addresses, block lists and sensor
 * layouts. Most tests therefore identify the unit first, then build a command, answer it and
 * compare the result code and the stored state. Result 0 is accepted, 1 a malformed or unknown
 * reply, and 2 a well-formed reply that says no or does not match.
 */
#include "answeredcommand.h"
#include "checksums.h"
#include "devicekinds.h"
#include "onewiretypes.h"
#include "orvikcommand.h"
#include "unitfixture.h"

#include <QtTest>

namespace {

// Ties the shared fixture to the Orvik kind, so each test and each row can create a fresh unit as
// a local variable.
struct Fixture : UnitFixture<OrvikCommand>
{
    Fixture() : UnitFixture(MosfetKind::Orvik) {}
};

// Puts the unit into the state that a version reply would leave, without going through the
// resolver. The support, lock and fast mode flags are not touched, so tests that depend on them
// must set them.
void identify(Mosfet& unit, int variant, int edition, int type, const char* program)
{
    unit.variant = variant;
    unit.firmwareInfo.edition = edition;
    unit.firmwareType = type;
    unit.firmwareInfo.program = FirmwareVersion(program);
    unit.inBootloader = false;
}

// Builds a command by hand, for kinds, letters and addresses that the factory itself does not
// produce.
OneWireCommand sent(int kind, char letter, const QByteArray& payload = QByteArray())
{
    OneWireCommand command(OneWireTarget::Orvik, kind, quint8(letter));
    command.request.payload = payload;
    return command;
}

// Fixes target and kind, because the start, read and write commands checked here are all set
// commands; the frame, timeout and retry limit remain to be compared.
void checkCommand(const OneWireCommand& command, const QByteArray& frame, int timeoutMs,
                  int retryLimit)
{
    checkBuiltCommand(command, OneWireTarget::Orvik, OneWireCommandKind::Set, frame, timeoutMs,
                      retryLimit);
}

} // namespace

class TestOrvikCommand : public QObject
{
    Q_OBJECT
private slots:
    void startCommand_data();
    void startCommand();
    void readLists_data();
    void readLists();
    void writeCommands();

    void versionReply_data();
    void versionReply();
    void serialNumberReply_data();
    void serialNumberReply();
    void pcbReply();
    void fastModeReply_data();
    void fastModeReply();

    void expertBlockReads();
    void olderBlockReads();
    void setAcknowledgements_data();
    void setAcknowledgements();
    void regionalLockSetsWholeByte();
    void troubleCodesClearedInTheImageStructure();

    void sensorLayouts_data();
    void sensorLayouts();
    void shortSensorReplyIsRefused_data();
    void shortSensorReplyIsRefused();

    void firmwareUpdateReplies();
    void unlistedKindsAndLetters();
};

void TestOrvikCommand::startCommand_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("frame"); // empty: no command

    const int v2 = MosfetVariant::V2, v3 = MosfetVariant::V3, drevo = MosfetVariant::V2Drevo;
    const int basic = FirmwareEdition::Basic, advanced = FirmwareEdition::Advanced;
    const int expert = FirmwareEdition::Expert, unknown = FirmwareEdition::Unknown;
    const int standard = FirmwareType::Standard, bae = FirmwareType::Bae;
    // The letter and one payload byte make up the command: ab ^ 05 ^ 49 ^ 58 gives the checksum
    // bf.
    const QByteArray iX = QByteArray::fromHex("ab054958bf");
    const QByteArray iS = QByteArray::fromHex("ab054953b4");
    const QByteArray uS = QByteArray::fromHex("ab055553a8");
    // The older v3 and v2_drevo rows expect a small s as payload, where the older v2 rows use a
    // capital S.
    const QByteArray iLowS = QByteArray::fromHex("ab05497394");

    QTest::newRow("v2 basic, older") << v2 << basic << standard << "2.9" << iS;
    // For the basic and advanced editions 3.0-01 counts as expert structure, while 3.0-00 in a
    // later row is still older.
    QTest::newRow("v2 basic, expert") << v2 << basic << standard << "3.0-01" << iX;
    QTest::newRow("v2 advanced bae, older") << v2 << advanced << bae << "2.9" << iS;
    QTest::newRow("v2 advanced standard, older") << v2 << advanced << standard << "2.9" << uS;
    QTest::newRow("v2 advanced standard, pre-release below")
        << v2 << advanced << standard << "3.0-00" << uS;
    QTest::newRow("v2 advanced standard, expert") << v2 << advanced << standard << "3.0-01" << iX;
    // The expert edition uses the expert command at any version, even 1.0.
    QTest::newRow("v2 expert") << v2 << expert << standard << "1.0" << iX;
    QTest::newRow("v3 basic, older") << v3 << basic << bae << "2.0" << iLowS;
    QTest::newRow("v3 advanced, expert") << v3 << advanced << bae << "3.1" << iX;
    QTest::newRow("v3 expert") << v3 << expert << bae << "0.5" << iX;
    QTest::newRow("v2_drevo advanced, older") << drevo << advanced << bae << "0.5" << iLowS;
    // Without a known edition there is no command to choose, and the empty frame tells the test to
    // expect an invalid one.
    QTest::newRow("unknown edition") << v2 << unknown << standard << "3.1" << QByteArray();
}

void TestOrvikCommand::startCommand()
{
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(int, type);
    QFETCH(QString, program);
    QFETCH(QByteArray, frame);
    Fixture f;
    identify(f.unit, variant, edition, type, program.toUtf8().constData());

    // Fast mode must not change this command: the timeout stays 100 in both passes.
    for (bool fast : {false, true}) {
        f.unit.fastMode = fast;
        const OneWireCommand command = f.factory.startCommand();
        if (frame.isEmpty()) {
            QVERIFY(!command.request.valid);
            // A command that was not built keeps the default timeout of -1.
            QCOMPARE(int(command.timeoutMs), -1);
        } else {
            checkCommand(command, frame, 100, 0);
        }
    }
}

void TestOrvikCommand::readLists_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("expertBlocks");

    // The expert edition reads 14 blocks whatever its version; the older lists have 4 or 5.
    QTest::newRow("expert") << int(MosfetVariant::V2) << int(FirmwareEdition::Expert) << "1.0" << 14
                            << true;
    // The image structure test says "older" here, the block test "expert".
    QTest::newRow("unknown edition")
        << int(MosfetVariant::V3) << int(FirmwareEdition::Unknown) << "1.0" << 14 << true;
    QTest::newRow("basic at 3.0-01")
        << int(MosfetVariant::V2) << int(FirmwareEdition::Basic) << "3.0-01" << 14 << true;
    // An older v2 has no fifth block, although its 2.9 is above the versions at which the other
    // two variants gain one.
    QTest::newRow("older v2") << int(MosfetVariant::V2) << int(FirmwareEdition::Advanced) << "2.9"
                              << 4 << false;
    // For v3 the calibration block starts at 0.5-01; the next row, 0.5-00, is the last version
    // without it.
    QTest::newRow("older v3 at 0.5-01")
        << int(MosfetVariant::V3) << int(FirmwareEdition::Basic) << "0.5-01" << 5 << false;
    QTest::newRow("older v3 at 0.5-00")
        << int(MosfetVariant::V3) << int(FirmwareEdition::Basic) << "0.5-00" << 4 << false;
    // The v2_drevo has its own threshold, 0.1-20, so the limit must be chosen by variant.
    QTest::newRow("older v2_drevo at 0.1-20")
        << int(MosfetVariant::V2Drevo) << int(FirmwareEdition::Advanced) << "0.1-20" << 5 << false;
    QTest::newRow("older v2_drevo at 0.1-19")
        << int(MosfetVariant::V2Drevo) << int(FirmwareEdition::Advanced) << "0.1-19" << 4 << false;
}

void TestOrvikCommand::readLists()
{
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(QString, program);
    QFETCH(int, count);
    QFETCH(bool, expertBlocks);
    Fixture f;
    identify(f.unit, variant, edition, FirmwareType::Bae, program.toUtf8().constData());

    QList<OneWireCommand> reads = f.factory.readEepromCommands();
    QCOMPARE(reads.size(), count);
    if (expertBlocks) {
        // The payload is a two-byte address and a length: address 0, 20 bytes. The timeout is 450
        // and one retry is allowed.
        checkCommand(reads.at(0), QByteArray::fromHex("ab0772000014ca"), 450, 1);
        // Address 00fa is 250. Ten blocks of 20 bytes in a row would end at 200, so the list skips
        // part of the image.
        checkCommand(reads.at(10), QByteArray::fromHex("ab077200fa1430"), 450, 1);
        QCOMPARE(reads.at(11).request.payload, QByteArray::fromHex("010e14"));
        QCOMPARE(reads.at(12).request.payload, QByteArray::fromHex("012214"));
        // The last block starts at 0136, which is 310, and is only 18 bytes long, since the image
        // ends at 328.
        checkCommand(reads.at(13), QByteArray::fromHex("ab0772013612fb"), 450, 1);
    } else {
        // The older structure sends a one-byte address: 3c is 60, with 20 bytes to read and a
        // shorter timeout of 250.
        checkCommand(reads.at(3), QByteArray::fromHex("ab06723c14f7"), 250, 1);
        // The optional fifth read is the calibration block: address 70, which is 112, and 7 bytes.
        if (count == 5)
            checkCommand(reads.at(4), QByteArray::fromHex("ab06727007a8"), 250, 1);
    }

    f.unit.fastMode = true;
    // The timeout is fixed when a command is built, so the list has to be built again after
    // switching the mode.
    reads = f.factory.readEepromCommands();
    QCOMPARE(int(reads.last().timeoutMs), expertBlocks ? 120 : 60);
}

void TestOrvikCommand::writeCommands()
{
    Fixture f;
    identify(f.unit, MosfetVariant::V2, FirmwareEdition::Expert, FirmwareType::Bae, "3.4");
    QByteArray image(Eeprom::imageSize, '\0');
    // Marks the first and the last byte that will be written, so the test sees both ends of the
    // range.
    image[128] = '\x5a';
    image[291] = '\x07';
    f.unit.eeprom.writeBytes(0, image);

    const QList<OneWireCommand> writes = f.factory.writeEepromCommands();
    // One command per byte from address 128 to 291 inclusive: 291 - 128 + 1 = 164. Bytes outside
    // this range are not sent.
    QCOMPARE(writes.size(), 164);
    // Address 0080 carries the marked 5a. Writes from the list may be retried once, unlike the
    // single write further down.
    checkCommand(writes.first(), QByteArray::fromHex("ab077700805a01"), 450, 1);
    QCOMPARE(writes.at(1).request.payload, QByteArray::fromHex("008100"));
    QCOMPARE(writes.last().request.payload, QByteArray::fromHex("012307"));

    // A single write waits 240 instead of 450 and has no retry. In fast mode both kinds drop to
    // 120.
    checkCommand(f.factory.writeByteCommand(72, 0), QByteArray::fromHex("ab077700480093"), 240, 0);
    f.unit.fastMode = true;
    QCOMPARE(int(f.factory.writeByteCommand(72, 0).timeoutMs), 120);
    QCOMPARE(int(f.factory.writeEepromCommands().first().timeoutMs), 120);

    // Without the expert structure the address is one byte.
    f.unit.fastMode = false;
    identify(f.unit, MosfetVariant::V2, FirmwareEdition::Advanced, FirmwareType::Bae, "2.9");
    // The same write to address 72 is one byte shorter here, so the length falls from 07 to 06 and
    // the checksum changes with it.
    checkCommand(f.factory.writeByteCommand(72, 0), QByteArray::fromHex("ab0677480092"), 240, 0);
}

void TestOrvikCommand::versionReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("inBootloader");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("bootloader");
    QTest::addColumn<bool>("fastModeSupported");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("locked");

    const int v2 = MosfetVariant::V2, v3 = MosfetVariant::V3, drevo = MosfetVariant::V2Drevo;
    const int basic = FirmwareEdition::Basic, advanced = FirmwareEdition::Advanced;
    const int expert = FirmwareEdition::Expert, unknown = FirmwareEdition::Unknown;
    const int std = FirmwareType::Standard, bae = FirmwareType::Bae;
    // The unit held before: variant v2_drevo, bootloader 0.1, every flag set.
    QTest::newRow("T2.30") << QByteArray("T2.30") << 0 << false << v2 << advanced << std << "2.30"
                           << "0.1" << true << true << false;
    // 2.05 is compared as a number, so it lies below 2.2 and has no fast mode, whereas 2.30 has
    // it.
    QTest::newRow("T2.05 below 2.2-05")
        << QByteArray("T2.05") << 0 << false << v2 << advanced << std << "2.05"
        << "0.1" << false << true << false;
    // The first letter u selects type Bae and the suffix P the expert edition; the variant is v2
    // as for T.
    QTest::newRow("u3.12P") << QByteArray("u3.12P") << 0 << false << v2 << expert << bae << "3.12"
                            << "0.1" << true << true << false;
    // A standard v2 must be above 1.6 to be supported, so 1.6 itself is not.
    QTest::newRow("T1.6B not above 1.6")
        << QByteArray("T1.6B") << 0 << false << v2 << basic << std << "1.6"
        << "0.1" << false << false << false;
    // As a pre-release 1.6-03 ranks below 1.6, so it is unsupported too; the suffix A still gives
    // the advanced edition.
    QTest::newRow("T1.6-03A pre-release")
        << QByteArray("T1.6-03A") << 0 << false << v2 << advanced << std << "1.6-03"
        << "0.1" << false << false << false;
    // The same version as in the T1.6B row is supported here, so the lower limit does not apply to
    // type Bae.
    QTest::newRow("u1.6B bae") << QByteArray("u1.6B") << 0 << false << v2 << basic << bae << "1.6"
                               << "0.1" << false << true << false;
    // An unlisted suffix does not refuse the reply: the version is stored and just the edition is
    // unknown.
    QTest::newRow("T2.0X unknown edition")
        << QByteArray("T2.0X") << 0 << false << v2 << unknown << std << "2.0"
        << "0.1" << false << true << false;
    QTest::newRow("a0.2-07A") << QByteArray("a0.2-07A") << 0 << false << v3 << advanced << bae
                              << "0.2-07"
                              << "0.1" << false << true << false;
    // This row and the one above share the letter a but differ in type, so for v3 the letter alone
    // does not decide the type.
    QTest::newRow("a0.3") << QByteArray("a0.3") << 0 << false << v3 << advanced << std << "0.3"
                          << "0.1" << true << true << false;
    // A 9.9 program locks the unit, and this row is also unsupported; the two flags are checked
    // separately.
    QTest::newRow("q9.9-01X locked")
        << QByteArray("q9.9-01X") << 0 << false << v3 << unknown << std << "9.9-01"
        << "0.1" << false << false << true;
    QTest::newRow("n1.0") << QByteArray("n1.0") << 0 << false << drevo << advanced << std << "1.0"
                          << "0.1" << true << true << false;
    QTest::newRow("n1.0Z unknown edition")
        << QByteArray("n1.0Z") << 0 << false << drevo << unknown << std << "1.0"
        << "0.1" << false << false << false;
    // The capital N reports a bootloader: the old program version 5.0 is cleared and the
    // bootloader version replaced, where program replies keep the stored 0.1. Case alone is no
    // general rule, since T reports a program.
    QTest::newRow("N0.9 bootloader")
        << QByteArray("N0.9") << 0 << true << drevo << advanced << std << ""
        << "0.9" << true << true << false;
    QTest::newRow("B0.7P bootloader")
        << QByteArray("B0.7P") << 0 << true << v2 << expert << bae << ""
        << "0.7" << false << true << false;
    QTest::newRow("Q1.0X bootloader")
        << QByteArray("Q1.0X") << 0 << true << v3 << unknown << std << ""
        << "1.0" << true << false << false;
    // The number 9.9 locks a unit only when it is the program version, so the bootloader row stays
    // unlocked and supported.
    QTest::newRow("U9.9-05B bootloader never locked")
        << QByteArray("U9.9-05B") << 0 << true << v2 << basic << bae << ""
        << "9.9-05" << true << true << false;
    // Zero-terminated replies are read up to the zero, the suffix included.
    QTest::newRow("u3.12P zero-terminated")
        << QByteArray("u3.12P\0\0\0", 9) << 0 << false << v2 << expert << bae << "3.12"
        << "0.1" << true << true << false;
    // The length of 8 covers the zero and the two bytes after it, which must not be taken for a
    // revision or suffix.
    QTest::newRow("T2.30 with bytes after the zero")
        << QByteArray("T2.30\0x9", 8) << 0 << false << v2 << advanced << std << "2.30"
        << "0.1" << true << true << false;

    // Refused: the unit stays in its bootloader with unknown edition and no program version.
    const auto refused = [&](const char* name, const QByteArray& reply) {
        // A refused reply resets edition, type and program version, but leaves the earlier
        // variant, bootloader version and three flags in place.
        QTest::newRow(name) << reply << 1 << true << drevo << unknown << std << ""
                            << "0.1" << true << true << true;
    };
    refused("x1.0 not an Orvik letter", "x1.0");
    refused("T1 no minor", "T1");
    refused("three bytes", "T2.");
    refused("empty", QByteArray());
    // Suffixes are capital letters only, so the whole reply is refused rather than read as 2.0
    // with an unknown edition.
    refused("lower-case suffix", "T2.0a");
    refused("leading zero", "T02.0");
    refused("one-digit revision", "T2.0-1");
    // The literal is split because \0 followed by 2 would be read as one octal escape. The six
    // bytes are T, a zero and 2.30, so the text ends right after the letter.
    refused("zero before the version", QByteArray("T\0"
                                                  "2.30",
                                                  6));
}

void TestOrvikCommand::versionReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    Fixture f;
    Mosfet& unit = f.unit;
    // Every field starts with a value that most rows do not expect, so a field the resolver
    // forgets to write shows up.
    unit.variant = MosfetVariant::V2Drevo;
    unit.virtualUnit = true;
    unit.inBootloader = false;
    unit.firmwareInfo.program = FirmwareVersion("5.0");
    unit.firmwareInfo.bootloader = FirmwareVersion("0.1");
    unit.firmwareInfo.edition = FirmwareEdition::Expert;
    unit.firmwareType = FirmwareType::Bae;
    unit.fastModeSupported = unit.supported = unit.locked = true;

    QCOMPARE(f.factory.resolve(answered(f.factory.readVersionCommand(), reply)), result);
    // This holds for refused replies as well: any version reply means that a real unit is
    // connected.
    QCOMPARE(unit.virtualUnit, false);
    // QTEST compares with the column of that name in the current row, which saves fetching eight
    // more values by hand.
    QTEST(unit.inBootloader, "inBootloader");
    QTEST(unit.variant, "variant");
    QTEST(unit.firmwareInfo.edition, "edition");
    QTEST(unit.firmwareType, "type");
    QTEST(unit.firmwareInfo.program.toString("-"), "program");
    QTEST(unit.firmwareInfo.bootloader.toString("-"), "bootloader");
    QTEST(unit.fastModeSupported, "fastModeSupported");
    QTEST(unit.supported, "supported");
    QTEST(unit.locked, "locked");
}

// The stored number decides the meaning of a reply. With no number or a preview it is a first read
// and gets stored; otherwise it must match, and a different one gives 2 and leaves the stored
// number alone.
void TestOrvikCommand::serialNumberReply_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after");

    QTest::newRow("first read") << "" << QByteArray("AB1234") << 0 << "AB1234";
    QTest::newRow("first read, empty") << "" << QByteArray() << 0 << "Unknown";
    // A preview number does not belong to a real unit, so the first real number replaces it
    // instead of counting as a mismatch.
    QTest::newRow("after a preview") << "PREVIEW" << QByteArray("AB1234") << 0 << "AB1234";
    QTest::newRow("same unit") << "AB1234" << QByteArray("AB1234\0zz", 9) << 0 << "AB1234";
    QTest::newRow("another unit") << "AB1234" << QByteArray("AB1235") << 2 << "AB1234";
    QTest::newRow("another unit answers empty") << "AB1234" << QByteArray() << 2 << "AB1234";
    // A unit that answered empty is stored as "Unknown" and must still be the same unit.
    QTest::newRow("empty again") << "Unknown" << QByteArray() << 0 << "Unknown";
    QTest::newRow("empty again, zero byte") << "Unknown" << QByteArray(1, '\0') << 0 << "Unknown";
    // Unknown is a stored number like any other here, so a unit that now sends a real one is taken
    // for a different unit.
    QTest::newRow("number after empty") << "Unknown" << QByteArray("AB1234") << 2 << "Unknown";
}

void TestOrvikCommand::serialNumberReply()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(QString, after);
    Fixture f;
    f.unit.setSerialNumber(stored);
    // The command is built once the stored number is in place, and the same command is then
    // answered.
    const OneWireCommand command = f.factory.readSerialNumberCommand();
    QCOMPARE(command.request.letter, quint8('G'));
    QCOMPARE(f.factory.resolve(answered(command, reply)), result);
    QCOMPARE(f.unit.serialNumber(), after);
}

void TestOrvikCommand::pcbReply()
{
    Fixture f;
    // Sets supported back to true before each reply, so a cleared flag can only come from the
    // reply just resolved.
    const auto readBoard = [&](int variant, const QByteArray& reply) {
        f.unit.variant = variant;
        f.unit.supported = true;
        return f.factory.resolve(answered(f.factory.readPcbDataCommand(), reply));
    };
    for (const char* board : {"2016_07_13_P_1.0", "2016_08_03_P_1.0"}) {
        QCOMPARE(readBoard(MosfetVariant::V2, board), 0);
        QCOMPARE(f.unit.pcbData, QString(board));
        // These two board names make a v2 unit unsupported although the read itself succeeds; on
        // v3 the same names have no effect.
        QVERIFY(!f.unit.supported);
        QCOMPARE(readBoard(MosfetVariant::V3, board), 0);
        QVERIFY(f.unit.supported);
    }
    // The comparison is case-sensitive: a small p is another board and leaves the unit supported.
    QCOMPARE(readBoard(MosfetVariant::V2, "2016_07_13_p_1.0"), 0);
    QVERIFY(f.unit.supported);
    QCOMPARE(readBoard(MosfetVariant::V2, QByteArray("\0rest", 5)), 0);
    QCOMPARE(f.unit.pcbData, QString("Unknown"));
}

void TestOrvikCommand::fastModeReply_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("after");
    QTest::newRow("on") << false << QByteArray::fromHex("01") << 0 << true;
    // Any non-zero byte means on, not just 01.
    QTest::newRow("any other byte") << false << QByteArray::fromHex("80") << 0 << true;
    QTest::newRow("off") << true << QByteArray::fromHex("00") << 0 << false;
    // The reply must be exactly one byte; otherwise the result is 1 and the flag keeps its value.
    QTest::newRow("empty keeps") << true << QByteArray() << 1 << true;
    QTest::newRow("two bytes keep") << false << QByteArray::fromHex("0101") << 1 << false;
}

void TestOrvikCommand::fastModeReply()
{
    QFETCH(bool, before);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    Fixture f;
    f.unit.fastMode = before;
    // The request asks for the opposite of the current state, so a resolver that applied the
    // request after a refused reply would be caught.
    QCOMPARE(f.factory.resolve(answered(f.factory.setFastModeCommand(before ? 0 : 1), reply)),
             result);
    QTEST(f.unit.fastMode, "after");
}

void TestOrvikCommand::expertBlockReads()
{
    Fixture f;
    identify(f.unit, MosfetVariant::V3, FirmwareEdition::Expert, FirmwareType::Bae, "1.0");
    const QList<OneWireCommand> reads = f.factory.readEepromCommands();
    const OneWireCommand& last = reads.last();

    // The last block holds 18 bytes, so 20 would run past the end of the image. The reply is
    // refused as a whole and nothing is stored.
    QCOMPARE(f.factory.resolve(answered(last, QByteArray(20, '\x11'))), 1);
    QCOMPARE(f.unit.eeprom.image(), QByteArray(Eeprom::imageSize, '\0'));
    QCOMPARE(f.factory.resolve(answered(last, QByteArray(18, '\x22'))), 0);
    QCOMPARE(f.unit.eeprom.image().mid(310), QByteArray(18, '\x22'));
    // The byte just before the block is untouched, which rules out a start address that is off by
    // one.
    QCOMPARE(f.unit.eeprom.image().at(309), '\0');

    // This read starts at 010e, which is 270, so the resolver has to use both address bytes; 0e
    // alone would store at 14.
    QCOMPARE(f.factory.resolve(answered(reads.at(11), QByteArray(20, '\x33'))), 0);
    QCOMPARE(f.unit.eeprom.image().mid(270, 20), QByteArray(20, '\x33'));
    // One byte short is refused, and the data of the earlier good reply stays.
    QCOMPARE(f.factory.resolve(answered(reads.at(11), QByteArray(19, '\x44'))), 1);
    QCOMPARE(f.unit.eeprom.image().mid(270, 20), QByteArray(20, '\x33'));

    // An address that starts no block is answered, but nothing is stored.
    QCOMPARE(f.factory.resolve(
                 answered(sent(OneWireCommandKind::Set, 'r', QByteArray::fromHex("005014")),
                          QByteArray(20, '\x55'))),
             0);
    QCOMPARE(f.unit.eeprom.image().mid(80, 20), QByteArray(20, '\0'));
}

void TestOrvikCommand::olderBlockReads()
{
    Fixture f;
    identify(f.unit, MosfetVariant::V3, FirmwareEdition::Basic, FirmwareType::Bae, "0.5-01");
    const QList<OneWireCommand> reads = f.factory.readEepromCommands();
    QCOMPARE(reads.size(), 5);

    // The second read covers addresses 20 to 39, taken from the one-byte address in the request.
    QCOMPARE(f.factory.resolve(answered(reads.at(1), QByteArray(20, '\x11'))), 0);
    QCOMPARE(f.unit.eeprom.image().mid(20, 20), QByteArray(20, '\x11'));
    QCOMPARE(f.factory.resolve(answered(reads.at(2), QByteArray(21, '\x22'))), 1);
    QCOMPARE(f.unit.eeprom.image().mid(40, 20), QByteArray(20, '\0'));
    // The calibration block is 7 bytes long, so its reply is checked against 7 and not against the
    // 20 of the other blocks.
    QCOMPARE(f.factory.resolve(answered(reads.at(4), QByteArray(7, '\x33'))), 0);
    QCOMPARE(f.unit.eeprom.image().mid(112, 7), QByteArray(7, '\x33'));
    QCOMPARE(f.factory.resolve(answered(reads.at(4), QByteArray(6, '\x44'))), 1);

    // A firmware without the calibration block: a reply to 112 is ignored.
    identify(f.unit, MosfetVariant::V3, FirmwareEdition::Basic, FirmwareType::Bae, "0.5-00");
    // The command was built under 0.5-01 but is judged by the firmware the unit has now, so the
    // result is 0 and the old 33 bytes remain.
    QCOMPARE(f.factory.resolve(answered(reads.at(4), QByteArray(7, '\x55'))), 0);
    QCOMPARE(f.unit.eeprom.image().mid(112, 7), QByteArray(7, '\x33'));
}

// Two bytes are needed for an answer at all: OK gives 0, any other pair 2, and any other length 1.
// Only an exact OK may change the image.
void TestOrvikCommand::setAcknowledgements_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("stored");
    QTest::newRow("OK") << QByteArray("OK") << 0 << true;
    QTest::newRow("refused") << QByteArray("ER") << 2 << false;
    QTest::newRow("lower case") << QByteArray("ok") << 2 << false;
    QTest::newRow("one byte") << QByteArray("O") << 1 << false;
    QTest::newRow("three bytes") << QByteArray("OKK") << 1 << false;
    QTest::newRow("empty") << QByteArray() << 1 << false;
}

void TestOrvikCommand::setAcknowledgements()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(bool, stored);
    Fixture f;

    // Byte writes, with two address bytes under the expert structure and one without.
    identify(f.unit, MosfetVariant::V2, FirmwareEdition::Expert, FirmwareType::Bae, "3.4");
    // Starts from a non-zero byte, because writing 0 over 0 would look the same whether or not it
    // was stored.
    f.unit.eeprom.setByte(72, 0x5A);
    QCOMPARE(f.factory.resolve(answered(f.factory.writeByteCommand(72, 0), reply)), result);
    QCOMPARE(int(quint8(f.unit.eeprom.image().at(72))), stored ? 0 : 0x5A);
    // Address 270 is 010e; a resolver that read one address byte would store the value somewhere
    // else.
    QCOMPARE(f.factory.resolve(answered(f.factory.writeByteCommand(270, 5), reply)), result);
    QCOMPARE(int(f.unit.eeprom.image().at(270)), stored ? 5 : 0);
    identify(f.unit, MosfetVariant::V2, FirmwareEdition::Advanced, FirmwareType::Bae, "2.9");
    // The same reply rule with a one-byte address, where the value is the second payload byte
    // instead of the third.
    QCOMPARE(f.factory.resolve(answered(f.factory.writeByteCommand(15, 9), reply)), result);
    QCOMPARE(int(f.unit.eeprom.image().at(15)), stored ? 9 : 0);

    // Restores store nothing, but answer by the same rule.
    const QByteArray before = f.unit.eeprom.image();
    // The unit changes its own memory on a restore, so the stored image stays as it is until it is
    // read again.
    QCOMPARE(f.factory.resolve(answered(f.factory.restoreDefaultCommand(3), reply)), result);
    QCOMPARE(f.factory.resolve(answered(f.factory.restoreFactoryCommand(), reply)), result);
    QCOMPARE(f.unit.eeprom.image(), before);
}

void TestOrvikCommand::regionalLockSetsWholeByte()
{
    Fixture f;
    identify(f.unit, MosfetVariant::V2, FirmwareEdition::Expert, FirmwareType::Bae, "3.4");
    f.manager.cordex().firmwareInfo.program = FirmwareVersion("0.6");
    // Every bit except the lowest is set. Setting one bit would end at FF, so the 01 expected at
    // the end proves that the whole byte is replaced.
    f.unit.eeprom.setByte(64, 0xFE);
    // The Cordex factory builds this command, but it addresses the Orvik unit and is answered with
    // the letter w, so the Orvik resolver has to handle it.
    const OneWireCommand lock = f.commands.cordexCommand.regionalLockCommand(1);
    QCOMPARE(lock.target, int(OneWireTarget::Orvik));
    QCOMPARE(lock.reply.letter, quint8('w'));

    QCOMPARE(f.factory.resolve(answered(lock, "ER")), 2);
    QCOMPARE(quint8(f.unit.eeprom.image().at(64)), quint8(0xFE));
    QCOMPARE(f.factory.resolve(answered(lock, "OKK")), 1);
    QCOMPARE(f.factory.resolve(answered(lock, "OK")), 0);
    QCOMPARE(quint8(f.unit.eeprom.image().at(64)), quint8(0x01));
}

void TestOrvikCommand::troubleCodesClearedInTheImageStructure()
{
    Fixture f;
    const QByteArray filled(Eeprom::imageSize, '\x07');
    // Built before the unit is identified and used for both structures: the resolver picks the
    // addresses to clear, not the command.
    const OneWireCommand clear = f.factory.clearDtcCommand();

    identify(f.unit, MosfetVariant::V3, FirmwareEdition::Expert, FirmwareType::Bae, "1.0");
    f.unit.eeprom.writeBytes(0, filled);
    QCOMPARE(f.factory.resolve(answered(clear, "NO")), 2);
    QCOMPARE(f.unit.eeprom.image(), filled);
    QCOMPARE(f.factory.resolve(answered(clear, "OK")), 0);
    // Starting one byte early and ending one byte late shows that exactly the five bytes from 52
    // to 56 are cleared.
    QCOMPARE(f.unit.eeprom.image().mid(51, 7), QByteArray::fromHex("07000000000007"));
    // This is where the older structure keeps its codes, so it must stay filled under the expert
    // one.
    QCOMPARE(f.unit.eeprom.image().mid(70, 5), QByteArray(5, '\x07'));

    identify(f.unit, MosfetVariant::V3, FirmwareEdition::Advanced, FirmwareType::Bae, "2.0");
    f.unit.eeprom.writeBytes(0, filled);
    QCOMPARE(f.factory.resolve(answered(clear, "OK")), 0);
    // In the older structure the codes are at 70 to 74, and the expert addresses are left alone in
    // turn.
    QCOMPARE(f.unit.eeprom.image().mid(69, 7), QByteArray::fromHex("07000000000007"));
    QCOMPARE(f.unit.eeprom.image().mid(52, 5), QByteArray(5, '\x07'));
}

void TestOrvikCommand::sensorLayouts_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QVariantMap>("map");

    // Read as big-endian pairs, 00c3 is 195, 0102 is 258 and 0304 is 772; single bytes follow, and
    // the final 0a is not used.
    const QByteArray v2Reply = QByteArray::fromHex("00c30102030405060708090a");
    // The selector byte 06 gives 2 here, the value of its low two bits; the older structure in the
    // next row takes the whole 6.
    QTest::newRow("v2, expert structure")
        << int(MosfetVariant::V2) << int(FirmwareEdition::Expert) << v2Reply
        << QVariantMap{{"adc_temp", 195},   {"adc_sel_auto", 258}, {"adc_sel_safe", 772},
                       {"digit_gear", 1},   {"digit_sel", 2},      {"digit_trig", 7},
                       {"digit_trig_1", 8}, {"digit_trig_2", 9}};
    QTest::newRow("v2, older structure: the whole selector byte")
        << int(MosfetVariant::V2) << int(FirmwareEdition::Advanced) << v2Reply
        << QVariantMap{{"adc_temp", 195},   {"adc_sel_auto", 258}, {"adc_sel_safe", 772},
                       {"digit_gear", 1},   {"digit_sel", 6},      {"digit_trig", 7},
                       {"digit_trig_1", 8}, {"digit_trig_2", 9}};
    // The top bit of 812c is the overexposed flag and the rest is 300, which divided by 5 gives
    // adc_sel 60. In the same way 800a gives the flag, 10 and 2. The byte ff appears in no entry.
    QTest::newRow("v3") << int(MosfetVariant::V3) << int(FirmwareEdition::Expert)
                        << QByteArray::fromHex("00c3812c800a011cff8500")
                        << QVariantMap{
                               {"adc_temp", 195},           {"adc_sel", 60},    {"adc5_sel", 300},
                               {"adc_sel_overexposed", 1},  {"adc_trig", 2},    {"adc5_trig", 10},
                               {"adc_trig_overexposed", 1}, {"digit_gear", 1},  {"digit_sel", 7},
                               {"digit_trig_1", 133},       {"digit_trig_2", 0}};
    // 7fff has no flag and is 32767; integer division by 5 cuts it to 6553. The last byte, 55,
    // packs all the digit values: from the lowest bit up it reads 1, 0, 1, then 10 as the selector
    // value 2, then 0 and 1.
    QTest::newRow("v2_drevo") << int(MosfetVariant::V2Drevo) << int(FirmwareEdition::Expert)
                              << QByteArray::fromHex("0100000f7fff2a55")
                              << QVariantMap{{"adc_temp", 256},
                                             {"adc_sel", 3},
                                             {"adc5_sel", 15},
                                             {"adc_sel_overexposed", 0},
                                             {"adc_trig", 6553},
                                             {"adc5_trig", 32767},
                                             {"adc_trig_overexposed", 0},
                                             {"adc_gear_a", 42},
                                             {"digit_gear_half_section", 1},
                                             {"digit_gear_full_section", 0},
                                             {"digit_bolt_catch", 1},
                                             {"digit_sel", 2},
                                             {"digit_trig_1", 0},
                                             {"digit_trig_2", 1}};
}

void TestOrvikCommand::sensorLayouts()
{
    QFETCH(int, variant);
    QFETCH(int, edition);
    QFETCH(QByteArray, reply);
    QFETCH(QVariantMap, map);
    Fixture f;
    identify(f.unit, variant, edition, FirmwareType::Bae, "2.0");
    // Keys of an earlier layout do not survive a new reply.
    f.unit.sensorMap = {{"adc_sel_auto", 1}, {"stale", 2}};

    QCOMPARE(f.factory.resolve(answered(f.factory.readSensorsCommand(), reply)), 0);
    // The keys of a QVariantMap are sorted, so comparing the lists finds missing, extra and stale
    // entries at once.
    QCOMPARE(f.unit.sensorMap.keys(), map.keys());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The type is checked separately because toInt would also convert text or a bool without
        // complaint.
        QCOMPARE(f.unit.sensorMap.value(it.key()).userType(), int(QMetaType::Int));
        QCOMPARE(f.unit.sensorMap.value(it.key()).toInt(), it.value().toInt());
    }
}

void TestOrvikCommand::shortSensorReplyIsRefused_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("result");
    QTest::newRow("v2, 10 bytes") << int(MosfetVariant::V2) << 10 << 1;
    // The last byte in use for v2 is at index 10, so 11 bytes are enough and 10 are not.
    QTest::newRow("v2, 11 bytes") << int(MosfetVariant::V2) << 11 << 0;
    QTest::newRow("v3, 10 bytes") << int(MosfetVariant::V3) << 10 << 1;
    QTest::newRow("v3, 12 bytes") << int(MosfetVariant::V3) << 12 << 0;
    QTest::newRow("v2_drevo, 7 bytes") << int(MosfetVariant::V2Drevo) << 7 << 1;
    // The v2_drevo layout is shorter and needs 8 bytes, so the minimum has to depend on the
    // variant.
    QTest::newRow("v2_drevo, 8 bytes") << int(MosfetVariant::V2Drevo) << 8 << 0;
    QTest::newRow("empty") << int(MosfetVariant::V3) << 0 << 1;
}

void TestOrvikCommand::shortSensorReplyIsRefused()
{
    QFETCH(int, variant);
    QFETCH(int, size);
    QFETCH(int, result);
    Fixture f;
    identify(f.unit, variant, FirmwareEdition::Expert, FirmwareType::Bae, "2.0");
    const QVariantMap before{{"adc_temp", 100}};
    f.unit.sensorMap = before;
    QCOMPARE(f.factory.resolve(answered(f.factory.readSensorsCommand(), QByteArray(size, '\1'))),
             result);
    // A refused reply must leave the earlier map whole, not partly overwritten. An accepted one is
    // filled with 01 bytes, so the temperature pair reads 0x0101.
    if (result == 1)
        QCOMPARE(f.unit.sensorMap, before);
    else
        QCOMPARE(f.unit.sensorMap.value("adc_temp").toInt(), 0x0101);
}

void TestOrvikCommand::firmwareUpdateReplies()
{
    Fixture f;
    FirmwareUpload& upload = f.unit.firmwareUpload;
    QList<QByteArray> blocks;
    for (int i = 0; i < 10; ++i)
        blocks.append(QByteArray(128, char(i * 3 + 1)));
    upload.setBlocks(blocks);

    OneWireCommand block = f.factory.dataBlockCommand();
    QCOMPARE(block.request.payload.size(), 129);
    // Flipping one bit of the right checksum gives the smallest possible mismatch.
    const QByteArray wrongAcknowledgement(1, char(xorChecksum(blocks[0]) ^ 1));
    QCOMPARE(f.factory.resolve(answered(block, wrongAcknowledgement, 37)), 1);
    // A wrong acknowledgement removes nothing, so the same block remains first in the list and can
    // be sent again.
    QCOMPARE(upload.pendingBlocks.size(), 10);
    QCOMPARE(f.factory.resolve(answered(block, QByteArray(1, char(xorChecksum(blocks[0]))), 37)),
             0);
    QCOMPARE(upload.pendingBlocks.first(), quint16(1));
    QCOMPARE(upload.msPerBlock, 37);
    // The command carries the first pending block, so it has to be built again now that block 0 is
    // gone.
    block = f.factory.dataBlockCommand();
    QCOMPARE(f.factory.resolve(answered(block, QByteArray(1, char(xorChecksum(blocks[1]))), 90)),
             0);
    // Only the first accepted block sets the time; the 90 of the second does not replace 37.
    QCOMPARE(upload.msPerBlock, 37);

    // Verify works on the full block list and refills this one, so it is emptied to show what
    // verify adds.
    upload.pendingBlocks.clear();
    const OneWireCommand verify = f.factory.verifyCommand();
    QByteArray sums = xorOfBlocks(blocks);
    QCOMPARE(f.factory.resolve(answered(verify, sums)), 0);
    QVERIFY(upload.pendingBlocks.isEmpty());
    // Nine checksums for ten blocks cannot be matched up, which makes the reply malformed, not a
    // mismatch.
    QCOMPARE(f.factory.resolve(answered(verify, sums.left(9))), 1);
    sums[3] = char(sums[3] ^ 0xFF);
    sums[7] = char(sums[7] ^ 0x01);
    QCOMPARE(f.factory.resolve(answered(verify, sums)), 2);
    // Only the blocks whose checksums differ are queued again, in rising order, so a repeat sends
    // two blocks instead of ten.
    QCOMPARE(upload.pendingBlocks, (QList<quint16>{3, 7}));

    QCOMPARE(f.factory.resolve(answered(f.factory.eraseCommand(), "OK")), 0);
    QCOMPARE(f.factory.resolve(answered(f.factory.eraseCommand(), "ER")), 1);
    QCOMPARE(f.factory.resolve(answered(f.factory.finishUpdateCommand(), QByteArray())), 0);
    // This sets the flag that the next steps rely on: a refused start must keep it, and an
    // accepted one must clear it.
    QCOMPARE(f.factory.resolve(answered(f.factory.updatePendingCommand(), "\x01")), 0);
    QVERIFY(f.unit.updatePending);
    QCOMPARE(f.factory.resolve(answered(f.factory.startUpdateCommand(), "OKK")), 1);
    QVERIFY(f.unit.updatePending);
    QCOMPARE(f.factory.resolve(answered(f.factory.startUpdateCommand(), "OK")), 0);
    QVERIFY(!f.unit.updatePending);
    QCOMPARE(f.factory.resolve(answered(f.factory.updatePendingCommand(), "\x01\x01")), 1);
}

void TestOrvikCommand::unlistedKindsAndLetters()
{
    Fixture f;
    // The letter r belongs to the set commands, so under the read kind it is unknown; kind and
    // letter have to match together.
    QCOMPARE(f.factory.resolve(answered(sent(OneWireCommandKind::Read, 'r'), "OK")), 1);
    QCOMPARE(f.factory.resolve(answered(sent(OneWireCommandKind::Control, 'A'), "OK")), 1);
    QCOMPARE(f.factory.resolve(answered(sent(OneWireCommandKind::Set, 'Q'), "OK")), 1);
    // 7 is not a known kind, so even a proper version text is refused.
    QCOMPARE(f.factory.resolve(answered(sent(7, 'V'), "T2.30")), 1);

    // The start reply is one byte, 1 when the unit took the command.
    const OneWireCommand start = sent(OneWireCommandKind::Set, 'U', "S");
    QCOMPARE(f.factory.resolve(answered(start, "\x01")), 0);
    QCOMPARE(f.factory.resolve(answered(start, QByteArray(1, '\0'))), 1);
    QCOMPARE(f.factory.resolve(answered(start, "\x01\x01")), 1);

    // Without a current unit nothing is resolved or built.
    f.manager.clearMosfet();
    QCOMPARE(f.factory.resolve(answered(f.factory.readVersionCommand(), "T2.30")), 1);
    QVERIFY(!f.factory.startCommand().request.valid);
    QVERIFY(f.factory.readEepromCommands().isEmpty());
    QVERIFY(f.factory.writeEepromCommands().isEmpty());
    // T2.30 would have given the advanced edition, so an unknown one shows that the reply did not
    // reach the record.
    QCOMPARE(f.manager.orvik().firmwareInfo.edition, int(FirmwareEdition::Unknown));
}

QTEST_GUILESS_MAIN(TestOrvikCommand)
#include "tst_orvikcommand.moc"
