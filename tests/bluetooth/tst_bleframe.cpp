// The Bluetooth frame: building requests, picking a reply out of the notification stream and
// joining "data" fragments.
#include "bleframe.h"
#include "blelinkcommandpacket.h"
#include "checksums.h"

#include <QtTest>

namespace {

// The two header halves form the first byte of the request: 6 and 7 give 0x67 for the wavlet, 6
// and 5 give 0x65 for the tallo, 6 and 9 give 0x69 for the orvbt. Replies carry the halves
// swapped, such as 0x56.
BleCommand command(int headerLow, quint8 code, const QByteArray& payload = QByteArray(),
                   bool leadingZero = false)
{
    BleCommand c;
    c.headerHigh = 6;
    c.headerLow = headerLow;
    c.command = code;
    c.payload = payload;
    c.characteristic = QStringLiteral("communication");
    c.leadingZero = leadingZero;
    return c;
}

QByteArray withCrc(QByteArray bytes)
{
    // The checksum is worked out before the append, so it covers the bytes passed in and not
    // itself.
    bytes.append(char(crc8(bytes)));
    return bytes;
}

// A full reply: swapped header 56, length 06 counting all six bytes, command b0, the text "OK" (4f
// 4b) and the checksum 41.
const QByteArray talloOk = QByteArray::fromHex("5606b04f4b41");

} // namespace

class TestBleFrame : public QObject
{
    Q_OBJECT
private slots:
    void build_data();
    void build();
    void buildRefusesOverlongPayload();
    void packetBytesByKind();
    void extract_data();
    void extract();
    void extractSplitReply();
    void fragments_data();
    void fragments();
};

void TestBleFrame::build_data()
{
    QTest::addColumn<BleCommand>("command");
    QTest::addColumn<QByteArray>("frame");
    // Header 67, length 04 for the whole frame, command 47, checksum 55. The checksum is spelled
    // out here, whereas rows using withCrc take it from crc8() and would not notice a change in
    // that function.
    QTest::newRow("wavlet G") << command(7, 0x47) << QByteArray::fromHex("67044755");
    // Six payload bytes plus header, length, command and checksum make 10, hence the length 0a.
    QTest::newRow("tallo pin") << command(5, 0xB0, "ABC123")
                               << withCrc(QByteArray::fromHex("650ab0") + "ABC123");
    QTest::newRow("orvbt") << command(9, 0x10, QByteArray::fromHex("01"))
                           << withCrc(QByteArray::fromHex("69051001"));
    // The leading zero leaves the checksum unchanged and is not counted in the length.
    QTest::newRow("leading zero") << command(7, 0x47, QByteArray(), true)
                                  << QByteArray::fromHex("0067044755");
    // 130 + 4 = 134, or 0x86. A length above 127 shows that the byte is handled as unsigned.
    QTest::newRow("130 bytes") << command(7, 0x55, QByteArray(130, '\x11'))
                               << withCrc(QByteArray::fromHex("678655") + QByteArray(130, '\x11'));
    // 251 + 4 = 255, or 0xff, the largest length the byte can hold.
    QTest::newRow("longest") << command(7, 0x55, QByteArray(251, '\x22'))
                             << withCrc(QByteArray::fromHex("67ff55") + QByteArray(251, '\x22'));
}

void TestBleFrame::build()
{
    QFETCH(BleCommand, command);
    QFETCH(QByteArray, frame);
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(buildBleFrame(command).toHex(), frame.toHex());
}

void TestBleFrame::buildRefusesOverlongPayload()
{
    // 252 bytes would need a length of 256, which the length byte cannot hold.
    QVERIFY(buildBleFrame(command(7, 0x55, QByteArray(252, '\x22'))).isEmpty());
    // The refusal has to reach callers of packetBytes() too. Cut to one byte, the length 304 would
    // become 0x30 and describe a much shorter frame.
    BleLinkCommandPacket packet;
    packet.kind = BleLinkPacketKind::Frame;
    packet.command = command(7, 0x55, QByteArray(300, '\x22'));
    QVERIFY(packetBytes(packet).isEmpty());
}

void TestBleFrame::packetBytesByKind()
{
    BleLinkCommandPacket packet;
    // A packet whose kind was not set is a Stop and gives no bytes, so forgetting the kind cannot
    // send a half-filled frame.
    QCOMPARE(int(packet.kind), int(BleLinkPacketKind::Stop));
    QCOMPARE(packet.command.headerHigh, 6);
    QCOMPARE(packet.timeoutMs, qint16(-1));
    QCOMPARE(int(packet.replyFormat), int(BleLinkReplyFormat::InfoReply));
    // Command and raw data are both filled in from here on, so the kind alone decides which of
    // them, if either, becomes bytes.
    packet.command = command(7, 0x47);
    packet.rawData = QByteArray::fromHex("0102");
    QVERIFY(packetBytes(packet).isEmpty());
    packet.kind = BleLinkPacketKind::ReadCharacteristic;
    QVERIFY(packetBytes(packet).isEmpty());
    packet.kind = BleLinkPacketKind::Raw;
    QCOMPARE(packetBytes(packet), QByteArray::fromHex("0102"));
    packet.kind = BleLinkPacketKind::Frame;
    QCOMPARE(packetBytes(packet), QByteArray::fromHex("67044755"));
}

void TestBleFrame::extract_data()
{
    QTest::addColumn<int>("headerLow");
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("found");
    // What must remain in the buffer afterwards: extractBleFrame() edits it in place and leaves a
    // found frame at its start.
    QTest::addColumn<QByteArray>("left");
    // 76 is the wavlet's 67 with its halves swapped, and 05 counts the five bytes including the
    // checksum.
    const QByteArray wavletReply = withCrc(QByteArray::fromHex("760547aa"));
    QTest::newRow("tallo ok") << 5 << talloOk << true << talloOk;
    QTest::newRow("junk before") << 5 << QByteArray::fromHex("0011ff") + talloOk << true << talloOk;
    // The length 06 ends the frame before "xy"; the bytes after it stay for the next search.
    QTest::newRow("trailing kept") << 5 << talloOk + "xy" << true << talloOk + "xy";
    // 65 opens a request, not a reply. No byte here is 56, so the whole buffer is dropped as junk.
    QTest::newRow("unswapped header") << 5 << QByteArray::fromHex("6506b04f4b41") << false
                                      << QByteArray();
    // The smallest frame has four bytes: header, length, command and checksum. A length of 3
    // cannot be real, so the search moves on to the good reply behind it.
    QTest::newRow("short length dropped") << 5 << QByteArray::fromHex("5603") + talloOk << true
                                          << talloOk;
    QTest::newRow("zero length dropped") << 5 << QByteArray::fromHex("5600") + talloOk << true
                                         << talloOk;
    QByteArray badCrc = talloOk;
    // Flips the lowest bit of the checksum, 41 to 40, and leaves the rest intact.
    badCrc[5] = char(badCrc.at(5) ^ 0x01);
    QTest::newRow("bad crc dropped whole") << 5 << badCrc + talloOk << true << talloOk;
    QTest::newRow("bad crc alone") << 5 << badCrc << false << QByteArray();
    // The length promises six bytes and four are there, so the start is kept until more arrive,
    // not treated as junk.
    QTest::newRow("incomplete waits") << 5 << talloOk.left(4) << false << talloOk.left(4);
    QTest::newRow("two bytes wait") << 5 << talloOk.left(2) << false << talloOk.left(2);
    QTest::newRow("empty") << 5 << QByteArray() << false << QByteArray();
    // extract() asks with command 0xB0 while this reply carries 47; it is accepted all the same.
    QTest::newRow("wavlet any command") << 7 << wavletReply << true << wavletReply;
    // The wavlet's replies start with 76, so a tallo reply is junk to it and is removed.
    QTest::newRow("other family ignored") << 7 << talloOk << false << QByteArray();
}

void TestBleFrame::extract()
{
    QFETCH(int, headerLow);
    QFETCH(QByteArray, buffer);
    QFETCH(bool, found);
    QFETCH(QByteArray, left);
    QCOMPARE(extractBleFrame(buffer, command(headerLow, 0xB0)), found);
    QCOMPARE(buffer.toHex(), left.toHex());
}

void TestBleFrame::extractSplitReply()
{
    // The reply is found once its last byte has arrived, whatever the cut.
    for (int cut = 1; cut < talloOk.size(); ++cut) {
        // The buffer is new for each cut from 1 to 5. The first search may drop the leading 99 but
        // has to keep the partial reply, even when that is the single byte 56.
        QByteArray buffer = QByteArray::fromHex("99") + talloOk.left(cut);
        QVERIFY(!extractBleFrame(buffer, command(5, 0xB0)));
        buffer.append(talloOk.mid(cut));
        QVERIFY2(extractBleFrame(buffer, command(5, 0xB0)), qPrintable(QString::number(cut)));
        QCOMPARE(buffer, talloOk);
    }
}

void TestBleFrame::fragments_data()
{
    QTest::addColumn<QList<QByteArray>>("notifications");
    QTest::addColumn<QList<bool>>("last");
    QTest::addColumn<QByteArray>("data");
    // The top bit of the first byte means that more follows: 80 and 81 have it, 02 does not and
    // ends the data. That byte is removed before joining, which leaves aabb, cc and ddee.
    QTest::newRow("three fragments")
        << QList<QByteArray>{QByteArray::fromHex("80aabb"), QByteArray::fromHex("81cc"),
                             QByteArray::fromHex("02ddee")}
        << QList<bool>{false, false, true} << QByteArray::fromHex("aabbccddee");
    // 7f has each lower bit set but not the top one, so it is still a last fragment. With no bytes
    // behind the flags, the joined data stays empty.
    QTest::newRow("flag only") << QList<QByteArray>{QByteArray::fromHex("80"),
                                                    QByteArray::fromHex("7f")}
                               << QList<bool>{false, true} << QByteArray();
    QTest::newRow("single") << QList<QByteArray>{QByteArray::fromHex("0001")}
                            << QList<bool>{true} << QByteArray::fromHex("01");
}

void TestBleFrame::fragments()
{
    QFETCH(QList<QByteArray>, notifications);
    QFETCH(QList<bool>, last);
    QFETCH(QByteArray, data);
    // One buffer serves the whole row, since each call adds to what the earlier ones left.
    QByteArray buffer;
    for (int i = 0; i < notifications.size(); ++i)
        QCOMPARE(appendBleFragment(buffer, notifications.at(i)), last.at(i));
    QCOMPARE(buffer.toHex(), data.toHex());
}

QTEST_GUILESS_MAIN(TestBleFrame)
#include "tst_bleframe.moc"
