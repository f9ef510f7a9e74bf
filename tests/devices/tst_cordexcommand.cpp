/*
 * Tests both directions of the adapter's protocol: the frames CordexCommand builds, and the
 * changes its resolve() makes to the Cordex record when a reply comes in. The tests open no port;
 * answered() attaches a reply to a built command, and the returned result and the fields of
 * cordex() are then compared. A result of 0 means accepted and 1 refused, while a verify reply can
 * also give 2. The manager and the command set are shared through members, and QtTest calls init()
 * and cleanup() around each data row, so no state passes from one row to the next.
 */
#include "answeredcommand.h"
#include "checksums.h"
#include "devicecommandset.h"
#include "devicekinds.h"
#include "devicemanager.h"
#include "onewireevents.h"
#include "onewiretypes.h"

#include <QtTest>

// The adapter's commands and the resolver of its replies.
class TestCordexCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void adapterCommands_data();
    void adapterCommands();
    void regionalLock_data();
    void regionalLock();

    void versionReply_data();
    void versionReply();
    void refusedVersionLeavesBootloaderMark();
    void textReplies_data();
    void textReplies();
    void modeAndLineNeedExactOk_data();
    void modeAndLineNeedExactOk();
    void fastModeFollowsReplyByte_data();
    void fastModeFollowsReplyByte();
    void verifyReply();
    void dataBlockReply();
    void controlAndOtherReplies_data();
    void controlAndOtherReplies();

private:
    DeviceManager* manager = nullptr;
    DeviceCommandSet* set = nullptr;
    Cordex& cordex() { return manager->cordex(); }
};

void TestCordexCommand::init()
{
    manager = new DeviceManager;
    set = new DeviceCommandSet(manager);
}

void TestCordexCommand::cleanup()
{
    // The set was built with a pointer to the manager, so it goes first.
    delete set;
    delete manager;
}

// In these frames 0xab comes first, then the length of the whole frame, the letter, the payload
// and an XOR over everything before it. For mode 3 that is ab 05 32 03, and ab ^ 05 ^ 32 ^ 03 =
// 9f, the last byte. Commands without payload have length 4, those with one byte length 5.
void TestCordexCommand::adapterCommands_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("version") << 'v' << 2 << 100 << QByteArray::fromHex("ab0476d9");
    QTest::newRow("mode 3") << '2' << 1 << 120 << QByteArray::fromHex("ab0532039f");
    QTest::newRow("pcb") << '5' << 2 << 180 << QByteArray::fromHex("ab04359a");
    QTest::newRow("serial") << '4' << 2 << 120 << QByteArray::fromHex("ab04349b");
    QTest::newRow("line 1") << '3' << 1 << 120 << QByteArray::fromHex("ab0533019c");
    QTest::newRow("fast mode 0") << 't' << 2 << 120 << QByteArray::fromHex("ab057400da");
    QTest::newRow("reset") << 'R' << 2 << -1 << QByteArray::fromHex("ab0452fd");
}

void TestCordexCommand::adapterCommands()
{
    QFETCH(char, letter);
    QFETCH(int, kind);
    QFETCH(int, timeout);
    QFETCH(QByteArray, frame);
    const CordexCommand& factory = set->cordexCommand;
    OneWireCommand command;
    // The letter selects the builder and is also the expected reply letter. A new row needs a case
    // here, or it falls through to resetCommand().
    switch (letter) {
    case 'v':
        command = factory.readVersionCommand();
        break;
    case '2':
        command = factory.setModeCommand(3);
        break;
    case '5':
        command = factory.readPcbDataCommand();
        break;
    case '4':
        command = factory.readSerialNumberCommand();
        break;
    case '3':
        command = factory.setLineCommand(1);
        break;
    case 't':
        command = factory.setFastModeCommand(0);
        break;
    default:
        command = factory.resetCommand();
        break;
    }
    QCOMPARE(command.target, 0);
    QCOMPARE(command.kind, kind);
    QCOMPARE(int(command.timeoutMs), timeout);
    QCOMPARE(command.retries.limit, 0);
    QCOMPARE(command.preDelayMs, -1);
    QCOMPARE(command.reply.letter, quint8(letter));
    QCOMPARE(command.toFrame(), frame);
    // As adapter commands they start with silence and refusal mapped to a lost port.
    QCOMPARE(command.eventFor(-1).type, int(OneWireEventType::PortLost));
    QVERIFY(command.eventFor(1).clearQueue);
    QCOMPARE(command.eventFor(0).type, int(OneWireEventType::None));
}

// The argument 1 passed by the test is the first payload byte. An adapter from 0.6 on gets a
// second byte, 1 for the expert EEPROM structure and 0 for the older one: ab 06 36 01 01 9b
// against ab 06 36 01 00 9a. For a Kestro or no unit nothing is appended and the target is 6.
void TestCordexCommand::regionalLock_data()
{
    QTest::addColumn<int>("unitKind");
    QTest::addColumn<QString>("adapterVersion");
    QTest::addColumn<bool>("expert");
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("orvik, adapter 0.5")
        << int(MosfetKind::Orvik) << "0.5" << true << 1 << QByteArray::fromHex("ab05360199");
    QTest::newRow("orvik older image, adapter 0.6")
        << int(MosfetKind::Orvik) << "0.6" << false << 1 << QByteArray::fromHex("ab063601009a");
    QTest::newRow("pelvar expert image, adapter 1.0")
        << int(MosfetKind::Pelvar) << "1.0" << true << 3 << QByteArray::fromHex("ab063601019b");
    // 0.6-01 sorts before 0.6, so the short form is used although major and minor number match.
    QTest::newRow("pelvar, adapter 0.6-01 below 0.6")
        << int(MosfetKind::Pelvar) << "0.6-01" << true << 3 << QByteArray::fromHex("ab05360199");
    QTest::newRow("kestro") << int(MosfetKind::Kestro) << "1.0" << true << 6
                            << QByteArray::fromHex("ab043699");
    QTest::newRow("no unit") << -1 << "1.0" << true << 6 << QByteArray::fromHex("ab043699");
}

void TestCordexCommand::regionalLock()
{
    QFETCH(int, unitKind);
    QFETCH(QString, adapterVersion);
    QFETCH(bool, expert);
    QFETCH(int, target);
    QFETCH(QByteArray, frame);
    manager->selectMosfet(unitKind);
    cordex().firmwareInfo.program = FirmwareVersion(adapterVersion);
    if (Mosfet* unit = manager->currentMosfet()) {
        // An unknown edition gives the older structure, expert the expert one.
        unit->firmwareInfo.edition = expert ? FirmwareEdition::Expert : FirmwareEdition::Unknown;
        // Guards the table itself: the expert column must really select the EEPROM structure that
        // the last payload byte reports.
        QCOMPARE(unit->eeprom.hasExpertEepromStructure(), expert);
    }
    const OneWireCommand command = set->cordexCommand.regionalLockCommand(1);
    QCOMPARE(command.target, target);
    QCOMPARE(command.kind, int(OneWireCommandKind::Set));
    QCOMPARE(command.request.letter, quint8('6'));
    // Unlike the commands in adapterCommands(), which are answered under their own letter, this
    // one goes out as '6' and is answered as 'w'.
    QCOMPARE(command.reply.letter, quint8('w'));
    QCOMPARE(int(command.timeoutMs), 150);
    QCOMPARE(command.retries.limit, 0);
    QCOMPARE(command.toFrame(), frame);
}

// A lower-case p fills the program version, an upper-case P the bootloader version with
// inBootloader set. The trailing letter gives the edition: none is 0, a is 1, and Z is 3 with the
// reply still accepted. A refused reply leaves both versions empty, the edition at 3 and
// inBootloader true.
void TestCordexCommand::versionReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("inBootloader");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("bootloader");
    QTest::addColumn<bool>("fastModeSupported");
    QTest::newRow("p0.6a") << QByteArray("p0.6a") << 0 << false << 1 << "0.6"
                           << "" << true;
    QTest::newRow("P0.4") << QByteArray("P0.4") << 0 << true << 0 << ""
                          << "0.4" << false;
    QTest::newRow("p0.4") << QByteArray("p0.4") << 0 << false << 0 << "0.4"
                          << "" << false;
    QTest::newRow("p0.5 supports fast mode") << QByteArray("p0.5") << 0 << false << 0 << "0.5"
                                             << "" << true;
    // The part after the dash makes 0.5-02 lower than 0.5, so fast mode is denied here, while
    // 1.2-03 is well above that limit and has it.
    QTest::newRow("p0.5-02 is below 0.5") << QByteArray("p0.5-02") << 0 << false << 0 << "0.5-02"
                                          << "" << false;
    QTest::newRow("p1.2-03") << QByteArray("p1.2-03") << 0 << false << 0 << "1.2-03"
                             << "" << true;
    QTest::newRow("other suffix keeps edition unknown")
        << QByteArray("p0.6Z") << 0 << false << 3 << "0.6"
        << "" << true;
    QTest::newRow("revision and suffix") << QByteArray("p1.2-03a") << 0 << false << 1 << "1.2-03"
                                         << "" << true;
    // The length 7 is given because the QByteArray constructor would otherwise stop at the first
    // zero and drop the bytes under test. The resolver cuts at that zero, so the text it reads is
    // p0.6a.
    QTest::newRow("zero-terminated with suffix")
        << QByteArray("p0.6a\0\0", 7) << 0 << false << 1 << "0.6"
        << "" << true;
    QTest::newRow("zero-terminated, trailing bytes")
        << QByteArray("P1.1\0zz", 7) << 0 << true << 0 << ""
        << "1.1" << false;
    QTest::newRow("x0.6a") << QByteArray("x0.6a") << 1 << true << 3 << ""
                           << "" << false;
    QTest::newRow("p0") << QByteArray("p0") << 1 << true << 3 << ""
                        << "" << false;
    QTest::newRow("three bytes") << QByteArray("p01") << 1 << true << 3 << ""
                                 << "" << false;
    // A 0 followed by further digits isn't taken as a major number, so 01.2 is refused and not
    // read as 1.2.
    QTest::newRow("leading zero major") << QByteArray("p01.2") << 1 << true << 3 << ""
                                        << "" << false;
    QTest::newRow("final newline") << QByteArray("p0.6\n") << 1 << true << 3 << ""
                                   << "" << false;
    QTest::newRow("zero inside the version") << QByteArray("p0\0.6", 5) << 1 << true << 3 << ""
                                             << "" << false;
    QTest::newRow("empty") << QByteArray() << 1 << true << 3 << ""
                           << "" << false;
}

void TestCordexCommand::versionReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(bool, inBootloader);
    QFETCH(int, edition);
    QFETCH(QString, program);
    QFETCH(QString, bootloader);
    QFETCH(bool, fastModeSupported);
    cordex().firmwareType = FirmwareType::Bae;
    // Starts from the opposite of the expected value, so an accepted reply passes only if
    // resolve() writes the field.
    cordex().fastModeSupported = !fastModeSupported;
    const OneWireCommand command = answered(set->cordexCommand.readVersionCommand(), reply);
    QCOMPARE(set->cordexCommand.resolve(command), result);
    QCOMPARE(cordex().inBootloader, inBootloader);
    QCOMPARE(cordex().firmwareInfo.edition, edition);
    QCOMPARE(cordex().firmwareInfo.program.toString("-"), program);
    QCOMPARE(cordex().firmwareInfo.bootloader.toString("-"), bootloader);
    // Set to Bae above, the type goes back to Standard for accepted and refused replies alike.
    QCOMPARE(cordex().firmwareType, int(FirmwareType::Standard));
    if (result == 0)
        QCOMPARE(cordex().fastModeSupported, fastModeSupported);
}

void TestCordexCommand::refusedVersionLeavesBootloaderMark()
{
    const OneWireCommand good = answered(set->cordexCommand.readVersionCommand(), "p0.6a");
    QCOMPARE(set->cordexCommand.resolve(good), 0);
    QVERIFY(!cordex().inBootloader);
    const OneWireCommand bad = answered(good, "p0");
    QCOMPARE(set->cordexCommand.resolve(bad), 1);
    QVERIFY(cordex().inBootloader);
    QVERIFY(!cordex().firmwareInfo.program.valid);
    QCOMPARE(cordex().firmwareInfo.edition, int(FirmwareEdition::Unknown));
}

// The stored text ends at the first zero byte, so CX1, a zero and junk are kept as CX1. If nothing
// remains, Unknown is stored, and the result is still 0.
void TestCordexCommand::textReplies_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("stored");
    QTest::newRow("serial") << '4' << QByteArray("CX12345678") << "CX12345678";
    QTest::newRow("serial up to zero") << '4' << QByteArray("CX1\0junk", 8) << "CX1";
    QTest::newRow("empty serial") << '4' << QByteArray() << "Unknown";
    QTest::newRow("serial starting with zero") << '4' << QByteArray("\0AB", 3) << "Unknown";
    QTest::newRow("pcb") << '5' << QByteArray("2019_01_01") << "2019_01_01";
    QTest::newRow("empty pcb") << '5' << QByteArray("\0", 1) << "Unknown";
    QTest::newRow("pcb in UTF-8") << '5' << QByteArray("r\xc3\xa9v")
                                  << QString::fromUtf8("r\xc3\xa9v");
}

void TestCordexCommand::textReplies()
{
    QFETCH(char, letter);
    QFETCH(QByteArray, reply);
    QFETCH(QString, stored);
    const CordexCommand& factory = set->cordexCommand;
    const OneWireCommand command =
        letter == '4' ? factory.readSerialNumberCommand() : factory.readPcbDataCommand();
    QCOMPARE(set->cordexCommand.resolve(answered(command, reply)), 0);
    QCOMPARE(letter == '4' ? cordex().serialNumber() : cordex().pcbData, stored);
}

void TestCordexCommand::modeAndLineNeedExactOk_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::newRow("mode OK") << '2' << QByteArray("OK") << 0;
    QTest::newRow("mode ok") << '2' << QByteArray("ok") << 1;
    QTest::newRow("mode OKK") << '2' << QByteArray("OKK") << 1;
    QTest::newRow("line OK") << '3' << QByteArray("OK") << 0;
    QTest::newRow("line O") << '3' << QByteArray("O") << 1;
}

// The new value comes from the command, since the reply is just OK. Mode starts at 2 and line at
// 0: an accepted mode command gives 4 and 0, an accepted line command 2 and 1, and a refusal
// leaves 2 and 0.
void TestCordexCommand::modeAndLineNeedExactOk()
{
    QFETCH(char, letter);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    cordex().modeByte = 2;
    cordex().lineByte = 0;
    const OneWireCommand command =
        letter == '2' ? set->cordexCommand.setModeCommand(4) : set->cordexCommand.setLineCommand(1);
    QCOMPARE(set->cordexCommand.resolve(answered(command, reply)), result);
    QCOMPARE(cordex().modeByte, quint8(letter == '2' && result == 0 ? 4 : 2));
    QCOMPARE(cordex().lineByte, quint8(letter == '3' && result == 0 ? 1 : 0));
}

void TestCordexCommand::fastModeFollowsReplyByte_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("before");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("after");
    QTest::newRow("0 switches fast mode off") << QByteArray::fromHex("00") << true << 0 << false;
    QTest::newRow("1 switches it on") << QByteArray::fromHex("01") << false << 0 << true;
    QTest::newRow("any non-zero") << QByteArray::fromHex("7f") << false << 0 << true;
    QTest::newRow("two bytes") << QByteArray::fromHex("0000") << true << 1 << true;
    QTest::newRow("empty") << QByteArray() << true << 1 << true;
}

// The command asks for 0 in every row, yet the reply 01 ends with fast mode on: the field follows
// the adapter's answer and not the request. The answer must be exactly one byte long, or the field
// keeps its value.
void TestCordexCommand::fastModeFollowsReplyByte()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, before);
    QFETCH(int, result);
    QFETCH(bool, after);
    cordex().fastMode = before;
    const OneWireCommand command = set->cordexCommand.setFastModeCommand(0);
    QCOMPARE(set->cordexCommand.resolve(answered(command, reply)), result);
    QCOMPARE(cordex().fastMode, after);
}

void TestCordexCommand::verifyReply()
{
    QList<QByteArray> blocks;
    for (int i = 0; i < 10; ++i)
        blocks.append(QByteArray(128, char(i * 3 + 1)));
    FirmwareUpload& record = cordex().firmwareUpload;
    record.setBlocks(blocks);
    // setBlocks() marks the blocks as pending, so the list is emptied to show what the verify
    // reply alone puts there.
    record.pendingBlocks.clear();
    const QByteArray sums = xorOfBlocks(blocks);
    const OneWireCommand verify = set->cordexCommand.verifyCommand();

    QCOMPARE(set->cordexCommand.resolve(answered(verify, sums)), 0);
    QVERIFY(record.pendingBlocks.isEmpty());
    // There is one sum for each block. Bytes beyond the tenth are ignored, but nine sums for ten
    // blocks are refused without marking a block.
    QCOMPARE(set->cordexCommand.resolve(answered(verify, sums + "xy")), 0);
    QCOMPARE(set->cordexCommand.resolve(answered(verify, sums.left(9))), 1);
    QVERIFY(record.pendingBlocks.isEmpty());

    QByteArray wrong = sums;
    // Block 7 is damaged before block 3, yet the list comes out in block order. Result 2 separates
    // wrong sums, where the blocks to send again are listed, from a reply that is too short.
    wrong[7] = char(wrong.at(7) ^ 0x55);
    wrong[3] = char(wrong.at(3) ^ 0x01);
    QCOMPARE(set->cordexCommand.resolve(answered(verify, wrong)), 2);
    QCOMPARE(record.pendingBlocks, (QList<quint16>{3, 7}));
}

void TestCordexCommand::dataBlockReply()
{
    FirmwareUpload& record = cordex().firmwareUpload;
    record.setBlocks({QByteArray(128, '\x11'), QByteArray(128, '\x5a'), QByteArray(128, '\x01')});
    const OneWireCommand block = set->cordexCommand.dataBlockCommand();
    const char good = char(xorChecksum(record.blocks.at(0)));

    // A good answer is the block's own checksum in one byte. This one differs in a single bit, so
    // the block stays pending, and the time 40 passed with it isn't kept in msPerBlock.
    QCOMPARE(set->cordexCommand.resolve(answered(block, QByteArray(1, char(good ^ 1)), 40)), 1);
    QCOMPARE(record.pendingBlocks.size(), 3);
    QCOMPARE(set->cordexCommand.resolve(answered(block, QByteArray(), 40)), 1);
    QCOMPARE(record.msPerBlock, -1);

    QCOMPARE(set->cordexCommand.resolve(answered(block, QByteArray(1, good), 40)), 0);
    QCOMPARE(record.pendingBlocks, (QList<quint16>{1, 2}));
    QCOMPARE(record.msPerBlock, 40);
    // With block 0 gone from the list the next command carries block 1, and its first payload byte
    // is that index.
    const OneWireCommand next = set->cordexCommand.dataBlockCommand();
    QCOMPARE(next.request.payload.at(0), char(1));
    const QByteArray ack(1, char(xorChecksum(record.blocks.at(1))));
    QCOMPARE(set->cordexCommand.resolve(answered(next, ack, 90)), 0);
    // The first accepted time stays: 90 for the second block doesn't replace 40.
    QCOMPARE(record.msPerBlock, 40);
    QCOMPARE(record.pendingBlocks, (QList<quint16>{2}));
}

// Kind and letter together select the check. '2' with OK is accepted as kind 1 in
// modeAndLineNeedExactOk() but refused here as kind 7, and 'V' is refused because the adapter's
// version letter is the lower-case 'v'. Finish and reset succeed on an empty reply.
void TestCordexCommand::controlAndOtherReplies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::newRow("erase OK") << 0 << 'F' << QByteArray("OK") << 0;
    QTest::newRow("erase ER") << 0 << 'F' << QByteArray("ER") << 1;
    QTest::newRow("start update OK") << 0 << 'c' << QByteArray("OK") << 0;
    QTest::newRow("start update OK and more") << 0 << 'c' << QByteArray("OK!") << 1;
    QTest::newRow("finish") << 0 << 'N' << QByteArray() << 0;
    QTest::newRow("unknown control letter") << 0 << 'Q' << QByteArray("OK") << 1;
    QTest::newRow("reset") << 2 << 'R' << QByteArray() << 0;
    QTest::newRow("unknown read letter") << 2 << 'V' << QByteArray("p0.6") << 1;
    QTest::newRow("unknown set letter") << 1 << '6' << QByteArray("OK") << 1;
    QTest::newRow("unknown kind") << 7 << '2' << QByteArray("OK") << 1;
}

void TestCordexCommand::controlAndOtherReplies()
{
    QFETCH(int, kind);
    QFETCH(char, letter);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    const OneWireCommand command(0, kind, quint8(letter));
    QCOMPARE(set->cordexCommand.resolve(answered(command, reply)), result);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCordexCommand)
#include "tst_cordexcommand.moc"
