/*
 * Tests how the Pelvar command factory builds one-wire commands and how it applies replies to the
 * unit it holds. Tests that build frames compare the bytes, timeout and retry limit. Reply tests
 * pair a command with canned reply bytes through answered(), pass the pair to resolve(), then
 * check both the returned code and the unit's fields. A result of 0 means the reply was taken,
 * while 1 and 2 keep different refusals apart, such as a wrong length against a two-byte text
 * other than OK. The unit must be put in its starting state before a command is built or resolved,
 * because both steps can depend on it.
 */
#include "answeredcommand.h"
#include "checksums.h"
#include "devicekinds.h"
#include "onewiretypes.h"
#include "pelvarcommand.h"
#include "unitfixture.h"

#include <QtTest>

namespace {

// Test functions construct their own Fixture, so a data row never sees the unit state left by the
// row before it.
struct Fixture : UnitFixture<PelvarCommand>
{
    Fixture() : UnitFixture(MosfetKind::Pelvar) {}
};

// Gives the unit an identity directly, without going through a version reply. It also sets program
// version 3.1, so a test that needs another version must assign it after this call.
void identify(Mosfet& unit, int variant, int edition)
{
    unit.variant = variant;
    unit.firmwareInfo.edition = edition;
    unit.firmwareType = FirmwareType::Bae;
    unit.firmwareInfo.program = FirmwareVersion("3.1");
    unit.inBootloader = false;
}

// The frame is the whole message: 0xab, the total length, the command letter, the payload and an
// XOR of everything before it. In ab05497394 the length is 5 and ab ^ 05 ^ 49 ^ 73 = 94. Block
// reads are also of kind Set, so the kind is fixed here along with the target.
void checkCommand(const OneWireCommand& command, const QByteArray& frame, int timeoutMs,
                  int retryLimit)
{
    checkBuiltCommand(command, OneWireTarget::Pelvar, OneWireCommandKind::Set, frame, timeoutMs,
                      retryLimit);
}

// A 17-byte sensor reply: trigger 0x8064, temperature 195, gear 258, battery 772, selector
// words 0x9001 and 0x0032, digital byte 0x7A, four unused bytes.
const QByteArray sensorReply = QByteArray::fromHex("806400c301020304900100327affffffff");

} // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the row source for
// the slot of the same name, so the two must be renamed together.
class TestPelvarCommand : public QObject
{
    Q_OBJECT
private slots:
    void commandsDoNotDependOnEditionOrVersion_data();
    void commandsDoNotDependOnEditionOrVersion();
    void fastTimeouts();

    void versionReply_data();
    void versionReply();
    void serialNumberAfterAnEmptyOne();
    void anyBoardIsKept();
    void fastModeReply_data();
    void fastModeReply();

    void blockReadsAlwaysExpert();
    void setReplies();

    void sensorLayouts_data();
    void sensorLayouts();
    void sensorReplyOfAnotherLengthIsRefused_data();
    void sensorReplyOfAnotherLengthIsRefused();

    void firmwareUpdateReplies();
};

// The expected frames are the same for all rows; the rows vary just the inputs that must have no
// influence.
void TestPelvarCommand::commandsDoNotDependOnEditionOrVersion_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::newRow("v2 basic") << int(MosfetVariant::V2) << int(FirmwareEdition::Basic);
    QTest::newRow("v3 expert") << int(MosfetVariant::V3) << int(FirmwareEdition::Expert);
    QTest::newRow("unknown edition") << int(MosfetVariant::V3) << int(FirmwareEdition::Unknown);
}

void TestPelvarCommand::commandsDoNotDependOnEditionOrVersion()
{
    QFETCH(int, variant);
    QFETCH(int, edition);
    Fixture f;
    identify(f.unit, variant, edition);
    // Replaces the 3.1 set by identify() with a very low version, so that a version threshold in
    // the factory would show up as a changed frame or count.
    f.unit.firmwareInfo.program = FirmwareVersion("0.1");

    checkCommand(f.factory.startCommand(), QByteArray::fromHex("ab05497394"), 300, 1);

    // Reads carry a two-byte address and a length. Block 3 is 003c 14, which is 20 bytes from 60;
    // block 4 jumps to 0080, which is 128, so the blocks are not contiguous. The last is 0136 12,
    // or 18 bytes from 310, ending at 328. It also differs from the other checked reads in having
    // a retry limit of 0.
    const QList<OneWireCommand> reads = f.factory.readEepromCommands();
    QCOMPARE(reads.size(), 14);
    checkCommand(reads.at(3), QByteArray::fromHex("ab0772003c14f6"), 400, 1);
    checkCommand(reads.at(4), QByteArray::fromHex("ab07720080144a"), 450, 1);
    QCOMPARE(reads.at(12).request.payload, QByteArray::fromHex("012214"));
    checkCommand(reads.at(13), QByteArray::fromHex("ab0772013612fb"), 450, 0);

    // The two marked bytes sit at the ends of the written range. Writes go one byte at a time from
    // 128 to 291, which gives 291 - 128 + 1 = 164 commands, and the markers show that the first
    // and last carry the right values.
    QByteArray image(Eeprom::imageSize, '\0');
    image[128] = '\x5a';
    image[291] = '\x07';
    f.unit.eeprom.writeBytes(0, image);
    const QList<OneWireCommand> writes = f.factory.writeEepromCommands();
    QCOMPARE(writes.size(), 164);
    checkCommand(writes.first(), QByteArray::fromHex("ab077700805a01"), 450, 1);
    QCOMPARE(writes.last().request.payload, QByteArray::fromHex("012307"));

    // Two address bytes even where the image structure test says "older".
    checkCommand(f.factory.writeByteCommand(270, 5), QByteArray::fromHex("ab0777010e05d1"), 240, 0);
    // Address 15 would fit in one byte, yet the frame still holds 000f, so the length stays 7.
    checkCommand(f.factory.writeByteCommand(15, 9), QByteArray::fromHex("ab0777000f09dd"), 240, 0);
}

// Fast mode shortens the start timeout from 300 to 100 ms and brings reads, block-image writes and
// single-byte writes, normally 240 to 450 ms, down to 120. The flag is set before the commands are
// built because the timeout is stored in the command.
void TestPelvarCommand::fastTimeouts()
{
    Fixture f;
    identify(f.unit, MosfetVariant::V2, FirmwareEdition::Advanced);
    f.unit.fastMode = true;
    QCOMPARE(int(f.factory.startCommand().timeoutMs), 100);
    for (const OneWireCommand& read : f.factory.readEepromCommands())
        QCOMPARE(int(read.timeoutMs), 120);
    QCOMPARE(int(f.factory.writeEepromCommands().first().timeoutMs), 120);
    QCOMPARE(int(f.factory.writeByteCommand(72, 1).timeoutMs), 120);
}

void TestPelvarCommand::versionReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("inBootloader");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("bootloader");
    QTest::addColumn<bool>("fastModeSupported");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("locked");

    // The first letter picks the variant, x for v2 and z for v3, and its case tells the running
    // program (lower) from the bootloader (upper). A trailing A, B or P gives the edition; without
    // one of these the edition is unknown and the unit unsupported.
    const int v2 = MosfetVariant::V2, v3 = MosfetVariant::V3, drevo = MosfetVariant::V2Drevo;
    const int basic = FirmwareEdition::Basic, advanced = FirmwareEdition::Advanced;
    const int expert = FirmwareEdition::Expert, unknown = FirmwareEdition::Unknown;
    // The unit held before: variant v2_drevo (a preview), bootloader 0.1, every flag set but
    // fast mode supported.
    QTest::newRow("x3.1A") << QByteArray("x3.1A") << 0 << false << v2 << advanced << "3.1"
                           << "0.1" << true << true << false;
    QTest::newRow("x2.3B") << QByteArray("x2.3B") << 0 << false << v2 << basic << "2.3"
                           << "0.1" << true << true << false;
    // The P suffix after 9.9-02 gives expert, and this program version sets the lock flag.
    QTest::newRow("z9.9-02P locked")
        << QByteArray("z9.9-02P") << 0 << false << v3 << expert << "9.9-02"
        << "0.1" << true << true << true;
    QTest::newRow("z3.0 without suffix")
        << QByteArray("z3.0") << 0 << false << v3 << unknown << "3.0"
        << "0.1" << true << false << false;
    QTest::newRow("x3.0Q other suffix")
        << QByteArray("x3.0Q") << 0 << false << v2 << unknown << "3.0"
        << "0.1" << true << false << false;
    // In the bootloader the version goes to the bootloader field and the program version is
    // emptied, whereas a program reply leaves the old bootloader version 0.1 in place.
    QTest::newRow("Z1.2 bootloader") << QByteArray("Z1.2") << 0 << true << v3 << unknown << ""
                                     << "1.2" << true << false << false;
    QTest::newRow("X9.9-05B bootloader never locked")
        << QByteArray("X9.9-05B") << 0 << true << v2 << basic << ""
        << "9.9-05" << true << true << false;
    // The explicit length 7 keeps the two trailing zeros in the array; built from the literal
    // alone, it would end at the first zero and the row would repeat x3.1A.
    QTest::newRow("x3.1A zero-terminated")
        << QByteArray("x3.1A\0\0", 7) << 0 << false << v2 << advanced << "3.1"
        << "0.1" << true << true << false;

    // A refused reply returns 1 but still alters the unit: it is marked as in the bootloader, and
    // its edition and program version are reset. Variant, bootloader version, supported and locked
    // keep their earlier values.
    const auto refused = [&](const char* name, const QByteArray& reply) {
        QTest::newRow(name) << reply << 1 << true << drevo << unknown << ""
                            << "0.1" << false << true << true;
    };
    refused("T2.0A, an Orvik letter", "T2.0A");
    refused("three bytes", "x3.");
    refused("empty", QByteArray());
    refused("lower-case suffix", "x3.1a");
}

void TestPelvarCommand::versionReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    Fixture f;
    Mosfet& unit = f.unit;
    // The starting values are chosen to differ from most expected results, so a field that the
    // reply fails to update is noticed.
    unit.variant = MosfetVariant::V2Drevo;
    unit.virtualUnit = true;
    unit.inBootloader = false;
    unit.firmwareInfo.program = FirmwareVersion("4.0");
    unit.firmwareInfo.bootloader = FirmwareVersion("0.1");
    unit.firmwareInfo.edition = FirmwareEdition::Expert;
    unit.firmwareType = FirmwareType::Standard;
    unit.fastModeSupported = false;
    unit.supported = unit.locked = true;

    QCOMPARE(f.factory.resolve(answered(f.factory.readVersionCommand(), reply)), result);
    // Holds for refused replies too: even an empty answer ends the virtual state.
    QCOMPARE(unit.virtualUnit, false);
    // Pelvar firmware is of the bae type whatever the reply says.
    QCOMPARE(unit.firmwareType, int(FirmwareType::Bae));
    QTEST(unit.inBootloader, "inBootloader");
    QTEST(unit.variant, "variant");
    QTEST(unit.firmwareInfo.edition, "edition");
    QTEST(unit.firmwareInfo.program.toString("-"), "program");
    QTEST(unit.firmwareInfo.bootloader.toString("-"), "bootloader");
    QTEST(unit.fastModeSupported, "fastModeSupported");
    QTEST(unit.supported, "supported");
    QTEST(unit.locked, "locked");
}

// An empty reply and a single zero byte both count as no serial number. Once that has been read, a
// real number is a mismatch with result 2 and is not adopted. The reverse also holds: after PV0001
// is set, an empty reply gives 2.
void TestPelvarCommand::serialNumberAfterAnEmptyOne()
{
    Fixture f;
    const OneWireCommand read = f.factory.readSerialNumberCommand();
    QCOMPARE(f.factory.resolve(answered(read, QByteArray())), 0);
    QCOMPARE(f.unit.serialNumber(), QString("Unknown"));
    // The keep-alive reads the same empty number again: still the same unit.
    QCOMPARE(f.factory.resolve(answered(read, QByteArray(1, '\0'))), 0);
    QCOMPARE(f.factory.resolve(answered(read, "PV0001")), 2);
    QCOMPARE(f.unit.serialNumber(), QString("Unknown"));

    f.unit.setSerialNumber("PV0001");
    QCOMPARE(f.factory.resolve(answered(read, "PV0001")), 0);
    QCOMPARE(f.factory.resolve(answered(read, QByteArray())), 2);
}

// Board text is stored as received without touching the supported flag, and an empty reply is
// accepted and shown as Unknown.
void TestPelvarCommand::anyBoardIsKept()
{
    Fixture f;
    identify(f.unit, MosfetVariant::V2, FirmwareEdition::Advanced);
    f.unit.supported = true;
    QCOMPARE(f.factory.resolve(answered(f.factory.readPcbDataCommand(), "2016_07_13_P_1.0")), 0);
    QCOMPARE(f.unit.pcbData, QString("2016_07_13_P_1.0"));
    QVERIFY(f.unit.supported);
    QCOMPARE(f.factory.resolve(answered(f.factory.readPcbDataCommand(), QByteArray())), 0);
    QCOMPARE(f.unit.pcbData, QString("Unknown"));
}

void TestPelvarCommand::fastModeReply_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("after");
    QTest::newRow("on") << false << QByteArray::fromHex("01") << true;
    QTest::newRow("off") << true << QByteArray::fromHex("00") << false;
    QTest::newRow("empty clears") << true << QByteArray() << false;
    QTest::newRow("first byte counts") << false << QByteArray::fromHex("0200") << true;
    QTest::newRow("first byte 0") << true << QByteArray::fromHex("0001") << false;
}

void TestPelvarCommand::fastModeReply()
{
    QFETCH(bool, before);
    QFETCH(QByteArray, reply);
    Fixture f;
    f.unit.fastMode = before;
    // The command always asks for 1, so the rows that end with fast mode off prove that the reply
    // decides, not the request. Any non-zero first byte means on: 0200 sets it, 0001 clears it.
    QCOMPARE(f.factory.resolve(answered(f.factory.setFastModeCommand(1), reply)), 0);
    QTEST(f.unit.fastMode, "after");
}

void TestPelvarCommand::blockReadsAlwaysExpert()
{
    Fixture f;
    // A basic unit below every version threshold still has the expert structure.
    identify(f.unit, MosfetVariant::V2, FirmwareEdition::Basic);
    f.unit.firmwareInfo.program = FirmwareVersion("0.1");
    const QList<OneWireCommand> reads = f.factory.readEepromCommands();

    // The reply holds data alone; its place comes from the request, here address 270.
    QCOMPARE(f.factory.resolve(answered(reads.at(11), QByteArray(20, '\x33'))), 0);
    QCOMPARE(f.unit.eeprom.image().mid(270, 20), QByteArray(20, '\x33'));
    // The last block asks for 18 bytes, so 20 bytes are refused with 1 and none of them is stored,
    // not even the 18 that would fit.
    QCOMPARE(f.factory.resolve(answered(reads.last(), QByteArray(20, '\x44'))), 1);
    QCOMPARE(f.unit.eeprom.image().mid(310), QByteArray(18, '\0'));
    QCOMPARE(f.factory.resolve(answered(reads.last(), QByteArray(18, '\x44'))), 0);
    QCOMPARE(f.unit.eeprom.image().mid(310), QByteArray(18, '\x44'));

    // An older-structure block request is no expert block start: answered, nothing stored.
    OneWireCommand older(OneWireTarget::Pelvar, OneWireCommandKind::Set, 'r');
    // The payload 7007 has a one-byte address, 0x70 = 112, and a length of 7, which is why the
    // check below looks at bytes 112 to 118.
    older.request.payload = QByteArray::fromHex("7007");
    QCOMPARE(f.factory.resolve(answered(older, QByteArray(7, '\x55'))), 0);
    QCOMPARE(f.unit.eeprom.image().mid(112, 7), QByteArray(7, '\0'));
}

void TestPelvarCommand::setReplies()
{
    Fixture f;
    identify(f.unit, MosfetVariant::V3, FirmwareEdition::Advanced);

    // The local image follows the unit only after an exact OK. ER has the right length but the
    // wrong text and gives 2, OKK has the wrong length and gives 1, and byte 270 becomes 5 only
    // with the last reply.
    const OneWireCommand write = f.factory.writeByteCommand(270, 5);
    QCOMPARE(f.factory.resolve(answered(write, "ER")), 2);
    QCOMPARE(int(f.unit.eeprom.image().at(270)), 0);
    QCOMPARE(f.factory.resolve(answered(write, "OKK")), 1);
    QCOMPARE(f.factory.resolve(answered(write, "OK")), 0);
    QCOMPARE(int(f.unit.eeprom.image().at(270)), 5);

    f.manager.cordex().firmwareInfo.program = FirmwareVersion("0.5");
    f.unit.eeprom.setByte(64, 0xFE);
    // This command is built by the Cordex side but addressed to Pelvar, so its reply is resolved
    // by the Pelvar factory.
    const OneWireCommand lock = f.commands.cordexCommand.regionalLockCommand(1);
    QCOMPARE(lock.target, int(OneWireTarget::Pelvar));
    QCOMPARE(f.factory.resolve(answered(lock, "ER")), 2);
    QCOMPARE(f.factory.resolve(answered(lock, "OK")), 0);
    // Byte 64 held 0xFE, so 0x01 shows that the old bits are not merged into the new value. The
    // quint8 casts avoid sign differences when comparing char.
    QCOMPARE(quint8(f.unit.eeprom.image().at(64)), quint8(0x01));

    // Filling 50 to 79 with 07 makes the cleared range visible: bytes 52 to 56 turn to 0 while the
    // neighbours 51 and 57 keep 07.
    f.unit.eeprom.writeBytes(50, QByteArray(30, '\x07'));
    QCOMPARE(f.factory.resolve(answered(f.factory.clearDtcCommand(), "OK")), 0);
    QCOMPARE(f.unit.eeprom.image().mid(51, 7), QByteArray::fromHex("07000000000007"));

    QCOMPARE(f.factory.resolve(answered(f.factory.restoreDefaultCommand(0), "OK")), 0);
    QCOMPARE(f.factory.resolve(answered(f.factory.restoreFactoryCommand(), "NO")), 2);

    // The start reply is one byte, 1 when the unit took it; 'U' is no Pelvar command.
    QCOMPARE(f.factory.resolve(answered(f.factory.startCommand(), "\x01")), 0);
    QCOMPARE(f.factory.resolve(answered(f.factory.startCommand(), QByteArray(1, '\0'))), 1);
    OneWireCommand orvikStart(OneWireTarget::Pelvar, OneWireCommandKind::Set, 'U');
    orvikStart.request.payload = "S";
    QCOMPARE(f.factory.resolve(answered(orvikStart, "\x01")), 1);
}

void TestPelvarCommand::sensorLayouts_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QVariantMap>("map");
    // Values shared by v2 and v3. The trigger word 0x8064 splits into its top bit, reported as
    // overexposed, and 0x64 = 100, reported raw and divided by 5 as 20.
    const QVariantMap common{{"adc_trig", 20},   {"adc5_trig", 100}, {"adc_trig_overexposed", 1},
                             {"adc_temp", 195},  {"adc_gear", 258},  {"adc_acu", 772},
                             {"digit_gear", 0},  {"digit_sel", 3},   {"digit_trig_1", 1},
                             {"digit_trig_2", 1}};
    QVariantMap v2 = common;
    // The v2 selector words are taken whole, their top bit included.
    v2.insert("adc_sel_auto", 36865 / 5);
    v2.insert("adc5_sel_auto", 36865);
    v2.insert("adc_sel_safe", 10);
    v2.insert("adc5_sel_safe", 50);
    QVariantMap v3 = common;
    // On v3 the top bit of 0x9001 is split off as the overexposed flag, leaving 0x1001 = 4097 and
    // 4097 / 5 = 819 in integer division. The second selector word is not reported.
    v3.insert("adc_sel", 4097 / 5);
    v3.insert("adc5_sel", 4097);
    v3.insert("adc_sel_overexposed", 1);
    QTest::newRow("v2") << int(MosfetVariant::V2) << v2;
    QTest::newRow("v3") << int(MosfetVariant::V3) << v3;
    // The preview variant has no layout: the reply is accepted with 0 and the map ends up empty.
    QTest::newRow("v2_drevo preview") << int(MosfetVariant::V2Drevo) << QVariantMap();
}

void TestPelvarCommand::sensorLayouts()
{
    QFETCH(int, variant);
    QFETCH(QVariantMap, map);
    Fixture f;
    identify(f.unit, variant, FirmwareEdition::Expert);
    // The stale key must vanish, which shows that a reply replaces the map instead of adding to
    // it.
    f.unit.sensorMap = {{"stale", 1}};

    QCOMPARE(f.factory.resolve(answered(f.factory.readSensorsCommand(), sensorReply)), 0);
    QCOMPARE(f.unit.sensorMap.keys(), map.keys());
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // toInt() would also convert a string or a double, so the stored type is checked
        // separately.
        QCOMPARE(f.unit.sensorMap.value(it.key()).userType(), int(QMetaType::Int));
        QCOMPARE(f.unit.sensorMap.value(it.key()).toInt(), it.value().toInt());
    }
}

void TestPelvarCommand::sensorReplyOfAnotherLengthIsRefused_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16 bytes") << 16;
    QTest::newRow("18 bytes") << 18;
    QTest::newRow("empty") << 0;
}

void TestPelvarCommand::sensorReplyOfAnotherLengthIsRefused()
{
    QFETCH(int, size);
    Fixture f;
    identify(f.unit, MosfetVariant::V3, FirmwareEdition::Expert);
    const QVariantMap before{{"adc_temp", 100}};
    f.unit.sensorMap = before;
    // One extra byte is appended so that left() can produce the 18-byte case as well as the
    // shorter ones.
    const QByteArray reply = (sensorReply + QByteArray(1, '\0')).left(size);
    QCOMPARE(f.factory.resolve(answered(f.factory.readSensorsCommand(), reply)), 1);
    QCOMPARE(f.unit.sensorMap, before);
}

void TestPelvarCommand::firmwareUpdateReplies()
{
    Fixture f;
    FirmwareUpload& upload = f.unit.firmwareUpload;
    QList<QByteArray> blocks;
    for (int i = 0; i < 8; ++i)
        blocks.append(QByteArray(128, char(i * 5 + 2)));
    upload.setBlocks(blocks);

    const OneWireCommand block = f.factory.dataBlockCommand();
    // Flipping one bit gives an acknowledgement that cannot match. The block then stays pending,
    // so all 8 remain; the correct checksum removes one and records the 12 passed to answered() as
    // the time per block.
    const QByteArray wrongAcknowledgement(1, char(xorChecksum(blocks[0]) ^ 4));
    QCOMPARE(f.factory.resolve(answered(block, wrongAcknowledgement, 12)), 1);
    QCOMPARE(upload.pendingBlocks.size(), 8);
    QCOMPARE(f.factory.resolve(answered(block, QByteArray(1, char(xorChecksum(blocks[0]))), 12)),
             0);
    QCOMPARE(upload.pendingBlocks.size(), 7);
    QCOMPARE(upload.msPerBlock, 12);

    // Emptying the queue stands for a finished transfer. Verification then compares one checksum
    // per block, and the altered entry 3 puts block 3 alone back in the queue with result 2.
    upload.pendingBlocks.clear();
    QByteArray sums = xorOfBlocks(blocks);
    sums[3] = char(sums[3] ^ 0x10);
    QCOMPARE(f.factory.resolve(answered(f.factory.verifyCommand(), sums)), 2);
    QCOMPARE(upload.pendingBlocks, QList<quint16>{3});

    QCOMPARE(f.factory.resolve(answered(f.factory.eraseCommand(), "OK")), 0);
    QCOMPARE(f.factory.resolve(answered(f.factory.finishUpdateCommand(), QByteArray())), 0);
    // The pending flag has to be raised first, otherwise the check after the start command would
    // pass without showing that OK clears it.
    QCOMPARE(f.factory.resolve(answered(f.factory.updatePendingCommand(), "\x01")), 0);
    QVERIFY(f.unit.updatePending);
    QCOMPARE(f.factory.resolve(answered(f.factory.startUpdateCommand(), "OK")), 0);
    QVERIFY(!f.unit.updatePending);

    // Comes last because it removes the unit the earlier steps rely on. Without a unit, the
    // otherwise valid x3.1A gives 1 and there are no writes to build.
    f.manager.clearMosfet();
    QCOMPARE(f.factory.resolve(answered(f.factory.readVersionCommand(), "x3.1A")), 1);
    QVERIFY(f.factory.writeEepromCommands().isEmpty());
}

// The tests need an event-capable application object but no display. The moc output is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestPelvarCommand)
#include "tst_pelvarcommand.moc"
