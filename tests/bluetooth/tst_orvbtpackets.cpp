// The Orvik Bluetooth unit's packets, the reading of its replies into the device record, and
// the over-the-air upload record's chunking, progress and interval measurement.
#include "bleframe.h"
#include "checksums.h"
#include "devicemanager.h"
#include "orvbtqueuemanager.h"
#include "orvbtrequestbuilder.h"
#include "orvbtresponseparser.h"

#include <QtTest>

namespace {

// Builds a frame as the unit would send it. The length byte counts the whole frame: header,
// length, command and checksum add 4 to the payload, so "OK" gives 6. The checksum is appended
// last because it covers every byte before it.
QByteArray reply(quint8 command, const QByteArray& payload)
{
    QByteArray frame;
    frame.append(char(0x96));
    frame.append(char(payload.size() + 4));
    frame.append(char(command));
    frame.append(payload);
    frame.append(char(crc8(frame)));
    return frame;
}

// The request that a reply is parsed against. Its reply format is left at the default, under which
// the parser does store information; the tests of ignored replies set the format themselves.
OrvBtCommandPacket infoPacket()
{
    OrvBtCommandPacket packet;
    packet.kind = BleLinkPacketKind::Frame;
    packet.command.headerLow = 9;
    return packet;
}

// The upload record takes its clock as a plain function pointer, which cannot capture a variable,
// so the fake time lives at file scope. A test must set it before each measurement.
qint64 fakeNow = 0;
qint64 fakeClock()
{
    return fakeNow;
}

} // namespace

// Checks three pieces without any link: the builder that makes requests, the parser that writes
// replies into the device record, and the upload record that cuts an image into chunks. The
// table-driven tests make a new device manager or upload for each row, so no row depends on
// another. Where a reply must or must not change the record, the fields are first given values
// that would reveal the difference.
class TestOrvBtPackets : public QObject
{
    Q_OBJECT
private slots:
    void packets_data();
    void packets();
    void pinPacketClearsTheAcceptedFlag();
    void replies_data();
    void replies();
    void repliesThatChangeNothing_data();
    void repliesThatChangeNothing();
    void chunks_data();
    void chunks();
    void progress();
    void intervalMeasurement();
};

// An empty `bytes` column means the exact content is not compared, only the frame's general form.
// The raw update packets carry no frame and have a timeout of -1.
void TestOrvBtPackets::packets_data()
{
    QTest::addColumn<OrvBtCommandPacket>("packet");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("timeoutMs");
    DeviceManager devices;
    // Nine characters, longer than the packet carries, so the PIN row shows that only the first
    // six, "123456", are sent.
    devices.orvBtBleDevice().pin = QStringLiteral("123456789");
    const OrvBtRequestBuilder builder(&devices);
    const int frame = int(BleLinkPacketKind::Frame);
    const int raw = int(BleLinkPacketKind::Raw);
    const QByteArray pinPayload("123456");
    // The length byte 0x0a is 10: three leading bytes, six of the PIN and the checksum added next.
    QByteArray pinFrame = QByteArray::fromHex("690ab0") + pinPayload;
    pinFrame.append(char(crc8(pinFrame)));
    QTest::newRow("PIN: six bytes of the PIN") << builder.pinPacket() << frame << "communication"
                                                << pinFrame << 1500;
    QTest::newRow("serial number") << builder.serialNumberPacket() << frame << "communication"
                                   << QByteArray() << 3000;
    QTest::newRow("PCB data") << builder.pcbDataPacket() << frame << "communication"
                              << QByteArray() << 3000;
    QTest::newRow("version") << builder.versionPacket() << frame << "communication"
                             << QByteArray() << 3000;
    QTest::newRow("update start") << builder.otaStartPacket() << raw << "ota_control"
                                  << QByteArray(1, '\0') << -1;
    QTest::newRow("update chunk") << builder.otaDataPacket("0123456789abcdefghij") << raw
                                  << "ota_data" << QByteArray("0123456789abcdefghij") << -1;
    QTest::newRow("update end") << builder.otaEndPacket() << raw << "ota_control"
                                << QByteArray(1, '\x03') << -1;
    QTest::newRow("update close") << builder.otaClosePacket() << raw << "ota_control"
                                  << QByteArray(1, '\x04') << -1;
}

void TestOrvBtPackets::packets()
{
    QFETCH(OrvBtCommandPacket, packet);
    QFETCH(int, kind);
    QFETCH(QString, characteristic);
    QFETCH(QByteArray, bytes);
    QFETCH(int, timeoutMs);
    QCOMPARE(int(packet.kind), kind);
    QCOMPARE(packet.command.characteristic, characteristic);
    QCOMPARE(int(packet.timeoutMs), timeoutMs);
    QCOMPARE(packet.responseId, 0);
    QCOMPARE(packet.timeoutEvent, 0);
    // `packetBytes` gives what goes over the link, so the header, length and checksum are checked
    // on the final bytes and not on the packet's fields.
    const QByteArray sent = packetBytes(packet);
    if (kind == int(BleLinkPacketKind::Frame)) {
        // Header 0x69, the command's length byte and a checksum that holds.
        QCOMPARE(quint8(sent.at(0)), quint8(0x69));
        // The length byte includes itself, the header and the checksum, as it does in replies.
        QCOMPARE(int(quint8(sent.at(1))), sent.size());
        QCOMPARE(quint8(sent.back()), crc8(sent.left(sent.size() - 1)));
    }
    if (!bytes.isEmpty())
        QCOMPARE(sent, bytes);
}

void TestOrvBtPackets::pinPacketClearsTheAcceptedFlag()
{
    DeviceManager devices;
    devices.orvBtBleDevice().pin = QStringLiteral("A1B2C3");
    devices.orvBtBleDevice().pinAccepted = true;
    // Building the packet is enough to clear the flag; nothing is sent and the result is dropped.
    // An acceptance left from an earlier connection therefore cannot pass for the answer to a new
    // PIN.
    OrvBtRequestBuilder(&devices).pinPacket();
    QVERIFY(!devices.orvBtBleDevice().pinAccepted);
}

void TestOrvBtPackets::replies_data()
{
    QTest::addColumn<QString>("serialBefore");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("PIN accepted") << "" << reply(0xB0, "OK") << "pin" << "true";
    QTest::newRow("PIN rejected") << "" << reply(0xB0, "NO") << "pin" << "false";
    // A reply too short to hold both letters counts as a rejection, not as no answer: the flag
    // goes from true to false.
    QTest::newRow("PIN reply without its letters") << "" << reply(0xB0, "O") << "pin" << "false";
    // The first and last characters are dropped, so "x2.5-03A" leaves "2.5-03".
    QTest::newRow("version between two letters") << "" << reply('V', "x2.5-03A") << "version"
                                                 << "2.5-03";
    // The text is cut at the zero byte before its outer letters are dropped: "v2.6B" and three
    // zeros become "v2.6B", then "2.6". In the other order a zero would be dropped in place of the
    // B.
    QTest::newRow("version ends at a zero byte")
        << "" << reply('V', QByteArray("v2.6B\0\0\0", 8)) << "version" << "2.6";
    // Bytes after the frame in the buffer are not part of the text.
    QTest::newRow("version with bytes after the frame")
        << "" << reply('V', "x2.5A") + QByteArray("7.9Z") << "version" << "2.5";
    // "abc" is no version, and the 1.0 already in the record must be replaced by an invalid
    // version, not kept.
    QTest::newRow("version text that is none: stored invalid")
        << "" << reply('V', "xabcA") << "version" << "invalid";
    // A serial number already in the record wins over the one the unit reports; only an empty one
    // or the "PREVIEW" placeholder is overwritten, as the next two rows show.
    QTest::newRow("serial from the name kept") << "4B1C2D" << reply('S', "999999") << "serial"
                                               << "4B1C2D";
    QTest::newRow("serial read when none") << "" << reply('S', "123456") << "serial" << "123456";
    QTest::newRow("serial read over the preview's") << "PREVIEW" << reply('S', "12\0\0\0\0")
                                                    << "serial" << "12";
    // Six zero bytes hold no text, and the record gets "Unknown" so that the serial number is not
    // left empty.
    QTest::newRow("empty serial reads Unknown") << "" << reply('S', QByteArray(6, '\0'))
                                                << "serial" << "Unknown";
    // The payload is 16 bytes, ten of text and six zeros of padding, which must not reach the
    // record.
    QTest::newRow("PCB data") << "" << reply('P', QByteArray("ORV2-BT-R3\0\0\0\0\0\0", 16))
                              << "pcb" << "ORV2-BT-R3";
}

void TestOrvBtPackets::replies()
{
    QFETCH(QString, serialBefore);
    QFETCH(QByteArray, data);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    DeviceManager devices;
    OrvBtBleDevice& record = devices.orvBtBleDevice();
    record.serialNumber = serialBefore;
    record.firmware.applicationVersion = FirmwareVersion(QStringLiteral("1.0"));
    // The flag starts as the opposite of what a PIN row expects, so a parser that left it alone
    // would fail both the accepted and the rejected rows.
    record.pinAccepted = !(expected == QLatin1String("true"));
    OrvBtResponseParser(&devices).parse(QStringLiteral("communication"), data, infoPacket());
    // An invalid version is tested by its `valid` flag, since there is no version text to compare.
    if (field == QLatin1String("pin"))
        QCOMPARE(record.pinAccepted, expected == QLatin1String("true"));
    else if (field == QLatin1String("version") && expected == QLatin1String("invalid"))
        QVERIFY(!record.firmware.applicationVersion.valid);
    else if (field == QLatin1String("version"))
        QCOMPARE(record.firmware.applicationVersion.toString(QStringLiteral("-")), expected);
    else if (field == QLatin1String("serial"))
        QCOMPARE(record.serialNumber, expected);
    else
        QCOMPARE(record.pcbData, expected);
}

void TestOrvBtPackets::repliesThatChangeNothing_data()
{
    QTest::addColumn<QString>("characteristic");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("format");
    const int info = int(BleLinkReplyFormat::InfoReply);
    QTest::newRow("empty") << "communication" << QByteArray() << info;
    // Two bytes end before the command byte, so there is nothing to tell which reply this is.
    QTest::newRow("header and length only") << "communication" << QByteArray::fromHex("9604")
                                            << info;
    // The full frame is 9 bytes and says so in its length byte, but only 6 are left. The parser
    // must compare the two before it reads the text.
    QTest::newRow("length beyond the bytes") << "communication" << reply('V', "x2.5A").left(6)
                                             << info;
    // The length byte says 2, below the 4 bytes of a frame with no payload. Taking 4 from it would
    // give a negative payload size, although the command byte is a valid 'V'.
    QTest::newRow("length under the frame's least") << "communication"
                                                    << QByteArray::fromHex("960256aa") << info;
    // The frame is a good version reply; only the characteristic it arrives on keeps it out of the
    // record.
    QTest::newRow("system id") << "system_id" << reply('V', "x2.5A") << info;
    QTest::newRow("update characteristic") << "ota_control" << reply(0xB0, "OK") << info;
    // The same good frame on the right characteristic is still dropped, because the request it
    // answers expects no information.
    QTest::newRow("packet expecting no information") << "communication" << reply('V', "x2.5A")
                                                     << int(BleLinkReplyFormat::Ignored);
    QTest::newRow("unknown echo") << "communication" << reply('Q', "x2.5A") << info;
}

void TestOrvBtPackets::repliesThatChangeNothing()
{
    QFETCH(QString, characteristic);
    QFETCH(QByteArray, data);
    QFETCH(int, format);
    DeviceManager devices;
    OrvBtBleDevice& record = devices.orvBtBleDevice();
    // The version replies in the table carry 2.5, so a frame wrongly accepted would show as a
    // change from 1.0.
    record.firmware.applicationVersion = FirmwareVersion(QStringLiteral("1.0"));
    record.pinAccepted = true;
    record.serialNumber.clear();
    OrvBtCommandPacket packet = infoPacket();
    packet.replyFormat = BleLinkReplyFormat(format);
    OrvBtResponseParser(&devices).parse(characteristic, data, packet);
    QCOMPARE(record.firmware.applicationVersion.toString(QStringLiteral("-")), QStringLiteral("1.0"));
    QVERIFY(record.pinAccepted);
    QCOMPARE(record.serialNumber, QString());
    QCOMPARE(record.pcbData, QString());
}

void TestOrvBtPackets::chunks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("lengths");
    // A chunk holds up to 20 bytes and the last one takes the rest: 45 bytes give 20, 20 and 5,
    // while 40 bytes give two full chunks and no empty third.
    QTest::newRow("45 bytes") << 45 << QList<int>{20, 20, 5};
    QTest::newRow("40 bytes") << 40 << QList<int>{20, 20};
    QTest::newRow("1 byte") << 1 << QList<int>{1};
}

void TestOrvBtPackets::chunks()
{
    QFETCH(int, size);
    QFETCH(QList<int>, lengths);
    OrvBtOtaUpload upload;
    // Each byte differs from the others, so a chunk that is repeated, skipped or out of place
    // makes the joined result differ from the image.
    for (int i = 0; i < size; ++i)
        upload.image.append(char(i));
    // A count left from an earlier upload, which `countChunks` must set back to 0; otherwise the
    // new image would not be read from its start.
    upload.chunksSent = 7;
    upload.countChunks();
    QCOMPARE(upload.chunksSent, 0);
    QCOMPARE(upload.chunkCount, lengths.size());
    QByteArray joined;
    for (int length : lengths) {
        const QByteArray chunk = upload.nextChunk();
        QCOMPARE(chunk.size(), length);
        joined += chunk;
        // `nextChunk` does not move on by itself. The caller raises `chunksSent` after each chunk,
        // and without that it would get the same bytes again.
        ++upload.chunksSent;
    }
    QCOMPARE(joined, upload.image);
}

void TestOrvBtPackets::progress()
{
    OrvBtOtaUpload upload;
    upload.image = QByteArray(100, 'x');
    upload.countChunks();
    // 100 bytes make five chunks. None is sent yet, but outside an update the progress reads as
    // complete.
    QCOMPARE(upload.progress(), 1.0);
    upload.state = OrvBtOtaState::OtaTransfer;
    upload.chunksSent = 2;
    // In the transfer it is chunks sent over chunks in all: 2 / 5 = 0.4.
    QCOMPARE(upload.progress(), 0.4);
    upload.image.clear();
    upload.countChunks();
    // An empty image has no chunks, and the progress must be 0 instead of a division by zero.
    QCOMPARE(upload.progress(), 0.0);
    upload.mtu = 50;
    upload.reset();
    // `reset` ends the upload but keeps the MTU, and the Idle state brings the progress back to
    // 1.0.
    QCOMPARE(upload.mtu, 50);
    QCOMPARE(upload.state, int(OrvBtOtaState::Idle));
    QCOMPARE(upload.progress(), 1.0);
}

// One interval between two chunks; a reset in the middle leaves no measurement behind.
void TestOrvBtPackets::intervalMeasurement()
{
    OrvBtOtaUpload upload;
    upload.clock = &fakeClock;
    fakeNow = 1000;
    upload.measureChunkInterval();
    // One chunk gives only a starting time; an interval needs a second.
    QVERIFY(!upload.intervalMeasured);
    upload.reset();
    QCOMPARE(upload.firstChunkTime, qint64(0));
    fakeNow = 5000;
    // Had the reset kept the time 1000, this call would complete a measurement of 4000 ms. It must
    // start a new one instead, which the call at 5200 completes with 200 ms.
    upload.measureChunkInterval();
    fakeNow = 5200;
    upload.measureChunkInterval();
    QVERIFY(upload.intervalMeasured);
    QCOMPARE(upload.msPerChunk, 200);
    // The starting time is cleared once the interval is known, as it is after a reset.
    QCOMPARE(upload.firstChunkTime, qint64(0));
}

QTEST_GUILESS_MAIN(TestOrvBtPackets)
#include "tst_orvbtpackets.moc"
