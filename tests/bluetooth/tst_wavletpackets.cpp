// The Wavlet's packets, its reply parser and the upload record's operations, without a link.
#include "bleframe.h"
#include "checksums.h"
#include "devicemanager.h"
#include "firmwarekeyrecipe.h"
#include "firmwarepackage.h"
#include "packagebuilder.h"
#include "testkeyrecipe.h"
#include "wavletqueuemanager.h"
#include "wavletrequestbuilder.h"
#include "wavletresponseparser.h"

#include <QtTest>

// Checks outgoing packets byte for byte, feeds hand-made replies to the parser and drives the
// upload record's loading and chunk queue directly. Builder, parser and tests meet in the Wavlet
// record of one DeviceManager: the builder reads the PIN and the pending chunks from it, and the
// parser writes what a reply says back into it. Expected frames carry a CRC computed by the same
// crc8 helper, so a wrong checksum routine would not show up here. The metatype declaration below
// lets the reply format travel through a QtTest data column.
Q_DECLARE_METATYPE(BleLinkReplyFormat)

namespace {

// Frames a payload the way the adapter answers: 0x76, length, command, payload, CRC. The length
// counts the whole frame, hence the 4 added bytes: "OK" gives 6. It is one byte, so a payload
// above 251 bytes would wrap it.
QByteArray reply(quint8 command, const QByteArray& payload)
{
    QByteArray frame;
    frame.append(char(0x76)).append(char(payload.size() + 4)).append(char(command)).append(payload);
    // The argument is evaluated before the append, so the CRC covers everything from 0x76 to the
    // end of the payload and not itself.
    frame.append(char(crc8(frame)));
    return frame;
}

// Builds a ten-byte wavlet_state value: the two flags 1 and 2, then the version text padded with
// zeros to eight bytes. A longer text is cut to eight, which would drop its closing letter.
QByteArray stateValue(const QByteArray& text)
{
    return QByteArray::fromHex("0102") + text.leftJustified(8, '\0', true);
}

// Gives the three parts in the order loadFirmwareFile() takes them. The default type 0x02 is the
// one it accepts; loadRefusals_data() passes 0x01 to see it refused.
QList<QByteArray> parts(const QByteArray& header, const QByteArray& image, char type = 0x02)
{
    return {QByteArray(1, type), header, image};
}

} // namespace

// QtTest runs each private slot as a test, except init() and the slots ending in _data, which fill
// the rows for the test of the same name. A new test needs its slot declared here to be run.
class TestWavletPackets : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void packets_data();
    void packets();
    void pinPacketStartsAfresh();
    void chunkPackets();
    void infoReplies_data();
    void infoReplies();
    void stateTexts_data();
    void stateTexts();
    void sensorValues();
    void chunkEchoes_data();
    void chunkEchoes();
    void settingsImage_data();
    void settingsImage();
    void otherCharacteristicsChangeNothing();
    void loadRefusals_data();
    void loadRefusals();
    void loadsChunksAndVersion();
    void progress();
    void intervalMeasuredOnce();

private:
    std::unique_ptr<DeviceManager> devices;
    // The reference points into the current manager, so it must not be kept beyond the next
    // init().
    WavletBleDevice& record() { return devices->wavletBleDevice(); }
};

// Runs before every test function and every data row, so no row sees a serial number, PIN flag or
// upload that another one left behind.
void TestWavletPackets::init()
{
    devices = std::make_unique<DeviceManager>();
    record().pin = QStringLiteral("123456");
}

// Each row names a packet by its position in the list that packets() builds, so the numbers here
// and the order there must change together.
void TestWavletPackets::packets_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<BleLinkReplyFormat>("format");
    QTest::addColumn<int>("responseId");
    QTest::addColumn<int>("timeoutEvent");
    // Appends the CRC, so the hex in a row stops one byte short of the length it states: 670447 is
    // three bytes, its length byte says 4.
    const auto f = [](const char* hex) {
        QByteArray b = QByteArray::fromHex(hex);
        b.append(char(crc8(b)));
        return b;
    };
    // The length 0x14 is 20: three leading bytes, sixteen of 0xFF and the CRC. The 0x00 that the
    // row puts in front for the data characteristic belongs to neither the length nor the CRC.
    QByteArray fill = QByteArray::fromHex("6714bf") + QByteArray(16, char(0xFF));
    fill.append(char(crc8(fill)));
    QTest::newRow("pin") << 0 << f("670ab0313233343536") << "communication" << 1500
                         << BleLinkReplyFormat::InfoReply << 1 << 0;
    QTest::newRow("serial") << 1 << f("670447") << "communication" << 3000
                            << BleLinkReplyFormat::InfoReply << 0 << 6;
    QTest::newRow("pcb") << 2 << f("670450") << "communication" << 3000
                         << BleLinkReplyFormat::InfoReply << 0 << 6;
    QTest::newRow("fill") << 3 << QByteArray(1, '\0') + fill << "data" << 3000
                          << BleLinkReplyFormat::UpdateReply << 3 << 6;
    QTest::newRow("bootloader") << 4 << f("6704b1") << "communication" << -1
                                << BleLinkReplyFormat::Ignored << 0 << 0;
    QTest::newRow("begin") << 5 << f("670463") << "communication" << 3000
                           << BleLinkReplyFormat::UpdateReply << 5 << 0;
    QTest::newRow("finish") << 6 << f("67044e") << "communication" << -1
                            << BleLinkReplyFormat::UpdateReply << 6 << 0;
    QTest::newRow("etu info") << 7 << f("6704b3") << "communication" << 5000
                              << BleLinkReplyFormat::InfoReply << 4 << 0;
    QTest::newRow("option") << 8 << f("6705b501") << "communication" << 1500
                            << BleLinkReplyFormat::InfoReply << 0 << 0;
    QTest::newRow("pre-read") << 9 << f("6704b7") << "communication" << 10000
                              << BleLinkReplyFormat::InfoReply << 0 << 0;
    // Offset and length go out as two bytes each, high byte first: 0x0148 is the 328 that
    // packets() asks for.
    QTest::newRow("read") << 10 << f("6708b800000148") << "communication" << 10000
                          << BleLinkReplyFormat::InfoReply << 0 << 0;
}

void TestWavletPackets::packets()
{
    QFETCH(int, which);
    WavletRequestBuilder builder(devices.get());
    // The whole list is built for each row although one entry is checked, so this also shows that
    // building one packet does not disturb the bytes of another.
    const QList<WavletCommandPacket> all{
        builder.pinPacket(),           builder.serialNumberPacket(),
        builder.pcbDataPacket(),       builder.fillPatternPacket(),
        builder.enterBootloaderPacket(), builder.beginTransferPacket(),
        builder.finishTransferPacket(), builder.etuInfoPacket(),
        builder.optionBytePacket(0x01), builder.eepromPreReadPacket(),
        builder.eepromReadPacket(0, 328)};
    const WavletCommandPacket& packet = all.at(which);
    QFETCH(QByteArray, bytes);
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(packetBytes(packet).toHex(), bytes.toHex());
    QTEST(packet.command.characteristic, "characteristic");
    QTEST(int(packet.timeoutMs), "timeout");
    QTEST(packet.replyFormat, "format");
    QTEST(packet.responseId, "responseId");
    QTEST(packet.timeoutEvent, "timeoutEvent");
}

void TestWavletPackets::pinPacketStartsAfresh()
{
    // A flag left from an earlier connection would let any reply pass as the PIN's.
    record().pinAccepted = true;
    // Two digits too many: only the first six go into the payload, which keeps the frame at the
    // length 0x0a of the "pin" row.
    record().pin = QStringLiteral("12345678");
    const WavletCommandPacket packet = WavletRequestBuilder(devices.get()).pinPacket();
    QVERIFY(!record().pinAccepted);
    QCOMPARE(packet.command.payload, QByteArray("123456"));
}

void TestWavletPackets::chunkPackets()
{
    // Byte values 0 to 255 make the two 128-byte chunks differ, so a packet that carries the wrong
    // one is noticed.
    QByteArray image(256, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i);
    QVERIFY(record().upload.loadFirmwareFile(parts("C1.2A", image)));
    WavletRequestBuilder builder(devices.get());
    WavletCommandPacket first = builder.chunkPacket();
    QByteArray bytes = packetBytes(first);
    // The leading 0x00, then a frame whose length byte says 134.
    QCOMPARE(bytes.size(), 135);
    // After 0x00, 0x67, the length 0x86 and 'D' (0x44) comes the chunk's index in two bytes, high
    // byte first. The next packet therefore ends this prefix in 0001.
    QCOMPARE(bytes.left(6).toHex(), QByteArray("006786440000"));
    QCOMPARE(bytes.mid(6, 128), image.left(128));
    QCOMPARE(first.command.characteristic, QStringLiteral("data"));
    QCOMPARE(first.responseId, int(WavletResponseId::ChunkReply));
    // Building a packet takes nothing off the queue; only this call moves on to the next chunk.
    // With both chunks removed, chunkPacket() returns a packet that is not valid.
    record().upload.removeFirstPending();
    bytes = packetBytes(builder.chunkPacket());
    QCOMPARE(bytes.left(6).toHex(), QByteArray("006786440001"));
    QCOMPARE(bytes.mid(6, 128), image.mid(128));
    record().upload.removeFirstPending();
    QVERIFY(!builder.chunkPacket().valid);
}

// The rows fix when a reply may write: a serial number replaces an empty one or "PREVIEW" but not
// a real one, and PCB data already held stays too. Text of zeros only becomes "Unknown", and a PIN
// counts as accepted only on a full "OK".
void TestWavletPackets::infoReplies_data()
{
    QTest::addColumn<QString>("serialBefore");
    QTest::addColumn<QString>("pcbBefore");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("pcb");
    QTest::addColumn<bool>("pinAccepted");
    QTest::newRow("G on preview") << "PREVIEW" << "" << reply('G', "A1B2C3") << "A1B2C3" << ""
                                  << false;
    QTest::newRow("G on empty") << "" << "" << reply('G', "A1B2C3") << "A1B2C3" << "" << false;
    QTest::newRow("G held") << "ZZZZZZ" << "" << reply('G', "A1B2C3") << "ZZZZZZ" << "" << false;
    QTest::newRow("G empty text") << "" << "" << reply('G', QByteArray(6, '\0')) << "Unknown" << ""
                                  << false;
    QTest::newRow("G short") << "" << "" << reply('G', "A1") << "A1" << "" << false;
    QTest::newRow("P zeros") << "" << "" << reply('P', QByteArray(16, '\0')) << "" << "Unknown"
                             << false;
    // The explicit size 16 is needed, since a QByteArray made from the bare literal would stop at
    // the first zero. The parser has to drop the padding.
    QTest::newRow("P text") << "" << "" << reply('P', QByteArray("PCB-7\0\0\0\0\0\0\0\0\0\0\0", 16))
                            << "" << "PCB-7" << false;
    QTest::newRow("P held") << "" << "OLD" << reply('P', "NEW") << "" << "OLD" << false;
    QTest::newRow("pin OK") << "" << "" << reply(0xB0, "OK") << "" << "" << true;
    QTest::newRow("pin NO") << "" << "" << reply(0xB0, "NO") << "" << "" << false;
    QTest::newRow("pin short") << "" << "" << reply(0xB0, "O") << "" << "" << false;
    // The length byte still says 10 but only six bytes arrive, so nothing is stored, not even the
    // three characters that came.
    QTest::newRow("truncated frame") << "" << "" << reply('G', "A1B2C3").left(6) << "" << "" << false;
    // Unlike the replies above, this value is bare text with no frame around it.
    QTest::newRow("serial_number read") << "PREVIEW" << "" << QByteArray("X9Y8Z7") << "X9Y8Z7" << ""
                                        << false;
}

void TestWavletPackets::infoReplies()
{
    QFETCH(QString, serialBefore);
    QFETCH(QString, pcbBefore);
    QFETCH(QByteArray, value);
    record().serialNumber = serialBefore;
    record().pcbData = pcbBefore;
    WavletRequestBuilder builder(devices.get());
    // The serial number request is in flight for all rows, even those with a 'P' or PIN reply:
    // what gets stored follows the reply's own command byte.
    WavletCommandPacket inFlight = builder.serialNumberPacket();
    // Comparing with a QByteArray compares the tag's text; two plain char pointers would compare
    // addresses.
    const QString characteristic =
        QTest::currentDataTag() == QByteArray("serial_number read") ? "serial_number"
                                                                    : "communication";
    WavletResponseParser parser(devices.get());
    // False does not mean the reply was refused, as rows that store a value get it too. In
    // sensorValues() true comes with a filled set of readings.
    QVERIFY(!parser.parse(characteristic, value, inFlight));
    QTEST(record().serialNumber, "serial");
    QTEST(record().pcbData, "pcb");
    QTEST(record().pinAccepted, "pinAccepted");
}

// A small c marks an application, a capital C a bootloader, and a closing A is required. Rows with
// any other text expect the values that stateTexts() sets beforehand. "C1.4-02A" fills all eight
// bytes.
void TestWavletPackets::stateTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("bootloader");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("bootloaderVersion");
    QTest::newRow("application") << QByteArray("c3.12A") << false << "3.12" << "";
    QTest::newRow("bootloader") << QByteArray("C1.4-02A") << true << "2.0" << "1.4-02";
    QTest::newRow("no closing letter") << QByteArray("c3.12") << true << "2.0" << "";
    QTest::newRow("first letter x") << QByteArray("x3.12A") << true << "2.0" << "";
    QTest::newRow("leading zero") << QByteArray("c03.1A") << true << "2.0" << "";
    QTest::newRow("closing B") << QByteArray("c3.1B") << true << "2.0" << "";
    QTest::newRow("empty") << QByteArray() << true << "2.0" << "";
}

void TestWavletPackets::stateTexts()
{
    QFETCH(QByteArray, text);
    // Starting from a bootloader and version 2.0 makes changes visible: "c3.12A" must clear the
    // flag and replace the version, while a bootloader text must leave the application version
    // alone.
    record().firmware.inBootloader = true;
    record().firmware.applicationVersion = FirmwareVersion("2.0");
    WavletResponseParser(devices.get()).parse("wavlet_state", stateValue(text), {});
    QTEST(record().firmware.inBootloader, "bootloader");
    QTEST(record().firmware.applicationVersion.toString("-"), "application");
    // An empty column stands for a version that was never set, so toString() is asked only of a
    // valid one.
    QTEST(record().firmware.bootloaderVersion.valid
              ? record().firmware.bootloaderVersion.toString("-")
              : QString(),
          "bootloaderVersion");
    // The flags are checked in every row: they are stored even when the text after them is
    // refused.
    QCOMPARE(int(record().stateFlags[0]), 1);
    QCOMPARE(int(record().stateFlags[1]), 2);
}

void TestWavletPackets::sensorValues()
{
    WavletResponseParser parser(devices.get());
    QVariantMap readings;
    QVERIFY(parser.parse("etu_sensors", QByteArray::fromHex("01f48064000a011c000507"), {},
                         &readings));
    // The 16-bit values are high byte first: 0x01f4 is 500. In 0x8064 the top bit is the
    // overexposed flag and the rest is 100, reported as adc5_sel and, divided by five, as adc_sel
    // 20. 0x000a gives 10, 2 and no flag in the same way.
    const QVariantMap expected{{"adc_temp", 500},         {"adc_sel", 20},
                               {"adc5_sel", 100},         {"adc_sel_overexposed", 1},
                               {"adc_trig", 2},           {"adc5_trig", 10},
                               {"adc_trig_overexposed", 0}, {"digit_gear", 1},
                               {"digit_sel", 7},          {"digit_trig_1", 5},
                               {"digit_trig_2", 7}};
    QCOMPARE(readings, expected);
    // A short value is no set of readings.
    readings.clear();
    // Ten bytes, the last one missing: no reading is taken from the part that did arrive.
    QVERIFY(!parser.parse("etu_sensors", QByteArray::fromHex("01f48064000a011c0005"), {},
                          &readings));
    QVERIFY(readings.isEmpty());
}

// With two chunks loaded, a matching echo leaves one pending. A wrong one leaves both, so the same
// chunk is the next to go out again.
void TestWavletPackets::chunkEchoes_data()
{
    QTest::addColumn<int>("echoDelta");
    QTest::addColumn<int>("pending");
    QTest::newRow("matching") << 0 << 1;
    QTest::newRow("mismatching") << 1 << 2;
}

void TestWavletPackets::chunkEchoes()
{
    QFETCH(int, echoDelta);
    QByteArray image(256, '\x11');
    QVERIFY(record().upload.loadFirmwareFile(parts("C1.2A", image)));
    const WavletCommandPacket chunk = WavletRequestBuilder(devices.get()).chunkPacket();
    // The echo is the CRC of the chunk's 128 image bytes alone, without the index or the frame
    // around them.
    const quint8 crc = crc8(image.left(128));
    WavletResponseParser(devices.get()).parse(
        "communication", reply('D', QByteArray(1, char(crc + echoDelta))), chunk);
    QTEST(int(record().upload.pendingChunks.size()), "pending");
    // 0xBF's result goes into the state byte.
    const WavletCommandPacket fill = WavletRequestBuilder(devices.get()).fillPatternPacket();
    WavletResponseParser(devices.get()).parse("communication", reply(0xBF, QByteArray(1, 0)), fill);
    QCOMPARE(int(record().stateByte), 0);
    // The 0 before could be the byte's starting value; this second reply shows that the result is
    // really stored.
    WavletResponseParser(devices.get()).parse("communication", reply(0xBF, QByteArray(1, 1)), fill);
    QCOMPARE(int(record().stateByte), 1);
}

// The image is written only if it is exactly 328 bytes long and an EEPROM read is in flight. One
// byte less or more, or another request waiting, leaves the unit as it was.
void TestWavletPackets::settingsImage_data()
{
    QTest::addColumn<bool>("duringRead");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("written");
    QTest::newRow("during 0xB8") << true << 328 << true;
    QTest::newRow("during 0xBF") << false << 328 << false;
    QTest::newRow("short") << true << 327 << false;
    QTest::newRow("long") << true << 329 << false;
}

void TestWavletPackets::settingsImage()
{
    QFETCH(bool, duringRead);
    QFETCH(int, length);
    devices->selectMosfet(0);
    // Ends the test here if no unit is selected, as the next lines use the pointer.
    QVERIFY(devices->currentMosfet());
    Mosfet* unit = devices->currentMosfet();
    const QByteArray before = unit->eeprom.image();
    QByteArray image(length, '\0');
    // A varying pattern, 0xA5, 0xA4, 0xA7 and so on, will not match a blank or constant image by
    // chance.
    for (int i = 0; i < length; ++i)
        image[i] = char(0xA5 ^ i);
    WavletRequestBuilder builder(devices.get());
    const WavletCommandPacket inFlight =
        duringRead ? builder.eepromReadPacket(0, 328) : builder.fillPatternPacket();
    WavletResponseParser(devices.get()).parse("data", image, inFlight);
    QFETCH(bool, written);
    QCOMPARE(unit->eeprom.image().left(328) == image.left(328), written);
    // The comparison above can't show a partial write: 328 bytes never equal the 327 of the
    // "short" row. Comparing with the whole earlier image does.
    if (!written)
        QCOMPARE(unit->eeprom.image(), before);
}

// Both frames are well formed and would change the record on the communication characteristic,
// where a 'G' reply replaces "PREVIEW". Here the characteristic alone must keep them out.
void TestWavletPackets::otherCharacteristicsChangeNothing()
{
    record().serialNumber = QStringLiteral("PREVIEW");
    WavletResponseParser parser(devices.get());
    const WavletCommandPacket inFlight = WavletRequestBuilder(devices.get()).etuInfoPacket();
    QVERIFY(!parser.parse("etu_info2", reply('G', "A1B2C3"), inFlight));
    QVERIFY(!parser.parse("device_list", reply(0xB0, "OK"), inFlight));
    QCOMPARE(record().serialNumber, QStringLiteral("PREVIEW"));
    QVERIFY(!record().pinAccepted);
}

void TestWavletPackets::loadRefusals_data()
{
    QTest::addColumn<QList<QByteArray>>("package");
    const QByteArray image(256, '\x22');
    QTest::newRow("no parts") << QList<QByteArray>();
    QTest::newRow("unit type") << parts("C1.2A", image, 0x01);
    QTest::newRow("no C") << parts("X1.2A", image);
    // The closing A is at index 10, counted from 0, behind a version that would otherwise be
    // readable: an A that far back does not count.
    QTest::newRow("A at byte 10") << parts("C1.2-05xxxA", image);
    QTest::newRow("no A") << parts("C1.2", image);
    QTest::newRow("bad version") << parts("C1.x2A", image);
    // 104576 is 817 times 128, so the image is whole chunks and only the limit of 816 can refuse
    // it.
    QTest::newRow("too long") << parts("C1.2A", QByteArray(104576, '\x22'));
    // 300 bytes are two chunks and 44 bytes over.
    QTest::newRow("not whole chunks") << parts("C1.2A", QByteArray(300, '\x22'));
    // Zero is a multiple of 128, so an empty image passes the whole-chunk rule and has to be
    // refused separately.
    QTest::newRow("empty image") << parts("C1.2A", QByteArray());
}

void TestWavletPackets::loadRefusals()
{
    QFETCH(QList<QByteArray>, package);
    WavletFirmwareUpload& upload = record().upload;
    // A good package goes in first, so the checks below show that a refused one leaves the loaded
    // chunk and version in place.
    QVERIFY(upload.loadFirmwareFile(parts("C2.0A", QByteArray(128, '\x01'))));
    QVERIFY(!upload.loadFirmwareFile(package));
    QCOMPARE(upload.chunks.size(), 1);
    QCOMPARE(upload.version.toString("-"), QStringLiteral("2.0"));
}

void TestWavletPackets::loadsChunksAndVersion()
{
    WavletFirmwareUpload& upload = record().upload;
    // Set before loading to show that loading leaves the phase alone; the caller has to change it.
    upload.phase = WavletUploadPhase::Transfer;
    // 104448 is 816 times 128, the largest image that loads. Its chunks are numbered 0 to 815.
    QVERIFY(upload.loadFirmwareFile(parts("C1.2-05A", QByteArray(104448, '\x33'))));
    QCOMPARE(upload.chunks.size(), 816);
    QCOMPARE(upload.pendingChunks.size(), 816);
    QCOMPARE(upload.pendingChunks.first(), quint16(0));
    QCOMPARE(upload.pendingChunks.last(), quint16(815));
    QCOMPARE(upload.version.toString("-"), QStringLiteral("1.2-05"));
    QCOMPARE(upload.phase, int(WavletUploadPhase::Transfer));
    // A package of the package builder decodes to whole chunks: 816 of them load, while an
    // image one byte longer, padded to 817 chunks, is over the limit.
    FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
    // Builds with the recipe it passes, but decoding takes no recipe and relies on the installed
    // one, so install() must come before the first call.
    const auto decoded = [](int length) {
        return decodeFirmwarePackage(buildFirmwarePackage(
            2, "C1.3A", QByteArray(length, '\x5a'), FirmwareKeyRecipe::parse(testKeyRecipe())));
    };
    const QList<QByteArray> largest = decoded(104448);
    const QList<QByteArray> over = decoded(104449);
    // Put back before the first check, because a failing check returns from the function at once
    // and would leave the test recipe installed for later tests.
    FirmwareKeyRecipe::install(FirmwareKeyRecipe());
    QCOMPARE(largest.size(), 3);
    QVERIFY(upload.loadFirmwareFile(largest));
    QCOMPARE(upload.chunks.size(), 816);
    QCOMPARE(upload.version.toString("-"), QStringLiteral("1.3"));
    // Three parts show that the package decoded, so the refusal that follows comes from its size
    // and not from an unreadable package.
    QCOMPARE(over.size(), 3);
    QVERIFY(!upload.loadFirmwareFile(over));
    QCOMPARE(upload.chunks.size(), 816);
}

void TestWavletPackets::progress()
{
    WavletFirmwareUpload& upload = record().upload;
    QVERIFY(upload.loadFirmwareFile(parts("C1.2A", QByteArray(800 * 128, '\x44'))));
    // Outside a transfer the progress is 1.0, even with all 800 chunks pending. During one it is
    // the share already removed: with 200 left, 600 of 800 is 0.75.
    QCOMPARE(upload.progress(), 1.0);
    upload.phase = WavletUploadPhase::Transfer;
    QCOMPARE(upload.progress(), 0.0);
    while (upload.pendingChunks.size() > 200)
        upload.removeFirstPending();
    QCOMPARE(upload.progress(), 0.75);
    upload.phase = WavletUploadPhase::Idle;
    QCOMPARE(upload.progress(), 1.0);
}

void TestWavletPackets::intervalMeasuredOnce()
{
    WavletFirmwareUpload& upload = record().upload;
    qint64 now = 1000000;
    // Captures now by reference, so each later addition moves the upload's clock without any
    // waiting.
    upload.clock = [&now] { return now; };
    QVERIFY(upload.loadFirmwareFile(parts("C1.2A", QByteArray(4 * 128, '\x55'))));
    WavletResponseParser parser(devices.get());
    WavletRequestBuilder builder(devices.get());
    // Answers the first pending chunk with its right CRC, which takes it off the queue, so each
    // call acknowledges the next chunk. The payload starts with the two index bytes, which mid(2)
    // skips.
    const auto echo = [&] {
        const WavletCommandPacket chunk = builder.chunkPacket();
        parser.parse("communication",
                     reply('D', QByteArray(1, char(crc8(chunk.command.payload.mid(2))))), chunk);
    };
    echo();
    QVERIFY(!upload.chunkIntervalMeasured);
    // The first echo only gives a starting time; the second, 40 ms later, completes the
    // measurement.
    now += 40;
    echo();
    QVERIFY(upload.chunkIntervalMeasured);
    QCOMPARE(upload.msPerChunk, 40);
    // A later gap of 500 ms must not change the 40 already measured.
    now += 500;
    echo();
    QCOMPARE(upload.msPerChunk, 40);
    // Broken off after its first echo and reset, the next upload measures afresh.
    upload.reset();
    // Set again after each reset(), so the times come from now whatever reset() does to the clock.
    upload.clock = [&now] { return now; };
    QVERIFY(upload.loadFirmwareFile(parts("C1.2A", QByteArray(4 * 128, '\x55'))));
    echo();
    upload.reset();
    upload.clock = [&now] { return now; };
    QVERIFY(upload.loadFirmwareFile(parts("C1.2A", QByteArray(4 * 128, '\x55'))));
    // If the echo before the reset still counted, the next one would complete an interval of 1000
    // ms. It must only start a new one, which the echo 25 ms later ends.
    now += 1000;
    echo();
    QVERIFY(!upload.chunkIntervalMeasured);
    now += 25;
    echo();
    QCOMPARE(upload.msPerChunk, 25);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include has to follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestWavletPackets)
#include "tst_wavletpackets.moc"
