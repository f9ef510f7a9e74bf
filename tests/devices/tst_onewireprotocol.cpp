/*
 * Checks the parts that the device commands are built from: frames, result events, packet halves,
 * bit fields, big-endian reads, checksums and retry counters. A command turns its request into a
 * frame whose length byte counts every byte and whose last byte is the XOR of those before it. It
 * also keeps a map from result code to event, filled in advance for adapter commands and empty for
 * unit commands. The helpers are plain functions without shared state, so the tests do not depend
 * on each other.
 */
#include "checksums.h"
#include "onewirecommand.h"
#include "onewireevents.h"
#include "onewiretypes.h"
#include "retrycounter.h"

#include <QtTest>

// Qt Test runs the private slots; a slot ending in _data fills the table for the test of the same
// name, which then runs once per row.
class TestOneWireProtocol : public QObject
{
    Q_OBJECT
private slots:
    void requestFrame_data();
    void requestFrame();
    void largestFrameLengthByte();
    void adapterCommandMapsSilenceAndRefusalToPortLost();
    void unitCommandStartsWithEmptyMap();
    void setEventReplacesAndCopies();
    void defaultCommandIsNotValid();
    void packetSetValidFalseClearsHalf();

    void fieldValues_data();
    void fieldValues();
    void setBitsKeepsBitsOutsideMask();
    void readUInt16BE();
    void checksums();

    void retryCounter_data();
    void retryCounter();
};

void TestOneWireProtocol::requestFrame_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");
    // Four bytes are the minimum: start, length, letter and checksum, where ab ^ 04 ^ 76 gives d9.
    QTest::newRow("version, no payload") << int('v') << QByteArray() << QByteArray::fromHex("ab0476d9");
    QTest::newRow("one payload byte") << int('3') << QByteArray::fromHex("01") << QByteArray::fromHex("ab0533019c");
    // The letter column is an int because 0xB0 does not fit a signed char. Four payload bytes make
    // the length 8.
    QTest::newRow("PIN letter above 0x7f") << 0xB0 << QByteArray("1234")
                                           << QByteArray::fromHex("ab08b03132333417");
}

void TestOneWireProtocol::requestFrame()
{
    QFETCH(int, letter);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);
    OneWireCommand command(OneWireTarget::Cordex, OneWireCommandKind::Read, quint8(letter));
    command.request.payload = payload;
    // Comparing hex text makes a failing frame readable in the test log.
    QCOMPARE(command.toFrame().toHex(), frame.toHex());
}

void TestOneWireProtocol::largestFrameLengthByte()
{
    // A block index and a 128-byte block: 134 bytes on the line, and 134 in the length byte.
    OneWireCommand command(OneWireTarget::Orvik, OneWireCommandKind::Control, 'D');
    command.request.payload = QByteArray(130, '\x5a');
    const QByteArray frame = command.toFrame();
    QCOMPARE(frame.size(), 134);
    // 134 is above 127, so the byte has to be read as unsigned; a signed char would show a
    // negative length.
    QCOMPARE(quint8(frame.at(1)), quint8(134));
    // The checksum covers the first 133 bytes and is itself the last one.
    QCOMPARE(xorChecksum(frame.left(133)), quint8(frame.at(133)));
}

void TestOneWireProtocol::adapterCommandMapsSilenceAndRefusalToPortLost()
{
    const OneWireCommand command(OneWireTarget::Cordex, OneWireCommandKind::Read, 'v');
    QCOMPARE(command.request.startByte, quint8(0xAB));
    QCOMPARE(command.reply.startByte, quint8(0xAC));
    QCOMPARE(command.reply.letter, quint8('v'));
    QVERIFY(command.request.valid);
    // The reply half knows its start byte and letter from the beginning, but stays invalid until
    // an answer has been filled in.
    QVERIFY(!command.reply.valid);
    // Silence is -1 and refusal is 1. Both must also clear the queue, while 0 and 2 carry no event
    // for an adapter command.
    for (int result : {-1, 1}) {
        const Event event = command.eventFor(result);
        QCOMPARE(event.type, int(OneWireEventType::PortLost));
        QVERIFY(event.clearQueue);
    }
    for (int result : {0, 2})
        QCOMPARE(command.eventFor(result).type, int(OneWireEventType::None));
}

void TestOneWireProtocol::unitCommandStartsWithEmptyMap()
{
    // The constructor chooses the default events by target, so the same letter and kind give no
    // events here.
    const OneWireCommand command(OneWireTarget::Identification, OneWireCommandKind::Read, 'v');
    for (int result : {-1, 0, 1, 2}) {
        const Event event = command.eventFor(result);
        QCOMPARE(event.type, 0);
        QCOMPARE(event.sub, 0);
        QVERIFY(!event.clearQueue);
        QVERIFY(event.data.isNull());
    }
}

void TestOneWireProtocol::setEventReplacesAndCopies()
{
    OneWireCommand command(OneWireTarget::Cordex, OneWireCommandKind::Read, 'v');
    Event detect(OneWireEventType::DetectUnit, OneWireResultAction::PublishSensors, false);
    detect.data = QStringLiteral("1234");
    // Replaces the two PortLost entries the constructor made for -1 and 1, and adds one for 2; 0
    // stays without an event.
    command.setEvent(detect, {-1, 1, 2});
    for (int result : {-1, 1, 2}) {
        const Event event = command.eventFor(result);
        QCOMPARE(event.type, int(OneWireEventType::DetectUnit));
        QCOMPARE(event.sub, int(OneWireResultAction::PublishSensors));
        QVERIFY(!event.clearQueue);
        QCOMPARE(event.data.toString(), QStringLiteral("1234"));
    }
    // The map holds copies: changing the original afterwards leaves them alone.
    detect.type = OneWireEventType::KeepAlive;
    QCOMPARE(command.eventFor(2).type, int(OneWireEventType::DetectUnit));

    // A copied command has to bring its event map along, including the gap at 0.
    const OneWireCommand copy = command;
    QCOMPARE(copy.eventFor(-1).type, int(OneWireEventType::DetectUnit));
    QCOMPARE(copy.eventFor(0).type, int(OneWireEventType::None));
}

void TestOneWireProtocol::defaultCommandIsNotValid()
{
    const OneWireCommand command;
    QCOMPARE(command.target, int(OneWireTarget::Identification));
    QCOMPARE(command.kind, int(OneWireCommandKind::Read));
    QVERIFY(!command.request.valid);
    QVERIFY(!command.done);
    QCOMPARE(command.timeoutMs, qint16(-1));
    QCOMPARE(command.preDelayMs, -1);
    QCOMPARE(command.measuredMs, -1);
    // A default command has no retries left, so nothing repeats it by accident.
    QVERIFY(command.retries.isExhausted());
    QVERIFY(command.results.isEmpty());
}

void TestOneWireProtocol::packetSetValidFalseClearsHalf()
{
    OneWirePacket reply;
    reply.startByte = 0xAC;
    reply.letter = 'v';
    reply.payload = "p0.6a";
    reply.setValid(true);
    QVERIFY(reply.valid);
    QCOMPARE(reply.payload, QByteArray("p0.6a"));
    // Marking a half invalid wipes start byte, letter and payload too, so stale bytes cannot be
    // taken for an answer.
    reply.setValid(false);
    QVERIFY(!reply.valid);
    QCOMPARE(reply.startByte, quint8(0));
    QCOMPARE(reply.letter, quint8(0));
    QVERIFY(reply.payload.isEmpty());

    OneWirePacket request;
    request.startByte = 0xAB;
    request.letter = 'G';
    request.payload = "xy";
    // Unlike setValid(false), this drops the payload alone and keeps the letter.
    request.clearPayload();
    QVERIFY(request.payload.isEmpty());
    QCOMPARE(request.letter, quint8('G'));
}

void TestOneWireProtocol::fieldValues_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<quint32>("expected");
    // A full mask returns the value unchanged, even with bits above the field width, so 0x1B4 is
    // not cut to 0xB4.
    QTest::newRow("8: full mask keeps high bits") << 8 << 0x1B4u << 0xFFu << 0x1B4u;
    // 0xB4 & 0x30 is 0x30, and moving it down by the 4 zero bits below the mask gives 3.
    QTest::newRow("8: middle bits") << 8 << 0xB4u << 0x30u << 3u;
    // A zero mask has no lowest set bit to shift down to, so the result is defined as 0.
    QTest::newRow("8: zero mask") << 8 << 0xB4u << 0u << 0u;
    QTest::newRow("8: top bit") << 8 << 0x80u << 0x80u << 1u;
    QTest::newRow("16: full mask keeps high bits") << 16 << 0x12345u << 0xFFFFu << 0x12345u;
    QTest::newRow("16: fourteen low bits") << 16 << 0xFFFFu << 0x3FFFu << 0x3FFFu;
    QTest::newRow("16: zero mask") << 16 << 0x1234u << 0u << 0u;
    QTest::newRow("32: ten bits at six") << 32 << 0x3C0u << 0xFC0u << 0xFu;
    QTest::newRow("32: next ten bits") << 32 << 0xABCDEu << 0xFFC00u << 0x2AFu;
    // The shift has to be unsigned; filling with the sign bit would not give 1.
    QTest::newRow("32: top bit") << 32 << 0x80000000u << 0x80000000u << 1u;
    QTest::newRow("32: zero mask") << 32 << 0xFFFFu << 0u << 0u;
}

void TestOneWireProtocol::fieldValues()
{
    QFETCH(int, width);
    QFETCH(quint32, value);
    QFETCH(quint32, mask);
    QFETCH(quint32, expected);
    switch (width) {
    case 8:
        QCOMPARE(quint32(fieldValue8(int(value), quint8(mask))), expected);
        break;
    case 16:
        QCOMPARE(quint32(fieldValue16(int(value), quint16(mask))), expected);
        break;
    default:
        QCOMPARE(fieldValue32(value, mask), expected);
    }
}

void TestOneWireProtocol::setBitsKeepsBitsOutsideMask()
{
    // The new value is given in place, not shifted: 0xFF without 0x30 is 0xCF, and adding 0x10
    // gives 0xDF.
    QCOMPARE(setBits(0xFF, 0x30, 0x10), 0xDFu);
    // Bits of the value outside the mask are dropped, so 0xFF sets just 0x30.
    QCOMPARE(setBits(0x00, 0x30, 0xFF), 0x30u);
    QCOMPARE(setBits(0xA5, 0x00, 0xFF), 0xA5u);
}

void TestOneWireProtocol::readUInt16BE()
{
    // The leading colons are needed because this test method hides the free function of the same
    // name.
    QCOMPARE(::readUInt16BE(QByteArray::fromHex("1234")), 0x1234);
    QCOMPARE(::readUInt16BE(QByteArray::fromHex("ffff00")), 0xFFFF);
    // -1 lies outside 0 to 0xFFFF, so a short read cannot be confused with a value.
    QCOMPARE(::readUInt16BE(QByteArray::fromHex("12")), -1);
    QCOMPARE(::readUInt16BE(QByteArray()), -1);

    const QByteArray reply = QByteArray::fromHex("0102812c05");
    QCOMPARE(::readUInt16BE(reply, 2), 0x812C);
    QCOMPARE(::readUInt16BE(reply, 3), 0x2C05);
    QCOMPARE(::readUInt16BE(reply, 4), -1); // one byte left
    QCOMPARE(::readUInt16BE(reply, 5), -1);
    QCOMPARE(::readUInt16BE(reply, -1), -1);
    // Adding the width to this offset would overflow an int, so the bounds check has to avoid that
    // sum.
    QCOMPARE(::readUInt16BE(reply, INT_MAX), -1);
    QCOMPARE(readUInt8(reply, 4), 0x05);
    QCOMPARE(readUInt8(reply, 5), -1);
    QCOMPARE(readUInt8(reply, -1), -1);
    QCOMPARE(readUInt8(QByteArray(), 0), -1);
}

void TestOneWireProtocol::checksums()
{
    QCOMPARE(xorChecksum(QByteArray()), quint8(0));
    QCOMPARE(xorChecksum(QByteArray::fromHex("0102")), quint8(3));
    QCOMPARE(xorChecksum(QByteArray::fromHex("ac0976703036612e")), quint8(0xac ^ 0x09 ^ 0x76 ^ 0x70 ^ 0x30 ^ 0x36 ^ 0x61 ^ 0x2e));
    QCOMPARE(crc8(QByteArray()), quint8(0));
    // A single set bit reaches the top after seven shifts and leaves on the eighth, which brings
    // in the polynomial 07.
    QCOMPARE(crc8(QByteArray::fromHex("01")), quint8(0x07));
    // The published check value of CRC-8/SMBUS.
    QCOMPARE(crc8("123456789"), quint8(0xF4));

    const QList<QByteArray> blocks{QByteArray::fromHex("0102"), QByteArray::fromHex("ff"), QByteArray()};
    QCOMPARE(xorOfBlocks(blocks), QByteArray::fromHex("03ff00"));
    QCOMPARE(xorOfBlocks({}), QByteArray());
    QCOMPARE(xorOfBlock(blocks, 1), quint8(0xFF));
    // An index past the end gives 0, the same answer as an empty block, so callers cannot tell the
    // two apart.
    QCOMPARE(xorOfBlock(blocks, 7), quint8(0));
}

void TestOneWireProtocol::retryCounter_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("mode");
    // Exhaustion after 0, 1, 2, ... steps.
    QTest::addColumn<QList<bool>>("exhausted");
    // Modes 2 and 0 differ by one step at the limit: mode 2 ends on reaching 3, mode 0 only after
    // passing it.
    QTest::newRow("mode 2, limit 3") << 3 << 0 << 2 << QList<bool>{false, false, false, true, true};
    QTest::newRow("mode 2, limit -1: no retries") << -1 << 0 << 2 << QList<bool>{true, true};
    QTest::newRow("mode 2, limit 0") << 0 << 0 << 2 << QList<bool>{true};
    QTest::newRow("mode 0, limit 3") << 3 << 0 << 0 << QList<bool>{false, false, false, false, true};
    // Counting down from 3, this mode ends after passing 0, on the fourth step; mode 3 already
    // ends on reaching 0.
    QTest::newRow("mode 1, limit 0, start 3") << 0 << 3 << 1 << QList<bool>{false, false, false, false, true};
    QTest::newRow("mode 3, limit 0, start 2") << 0 << 2 << 3 << QList<bool>{false, false, true};
    QTest::newRow("unknown mode never ends") << 0 << 0 << 7 << QList<bool>{false, false, false};
}

void TestOneWireProtocol::retryCounter()
{
    QFETCH(int, limit);
    QFETCH(int, start);
    QFETCH(int, mode);
    QFETCH(QList<bool>, exhausted);
    RetryCounter counter(limit, start, mode);
    QCOMPARE(counter.current, start);
    for (int steps = 0; steps < exhausted.size(); ++steps) {
        // The check comes before the step, so entry 0 describes a fresh counter. The message names
        // the step, which the loop would otherwise hide.
        QVERIFY2(counter.isExhausted() == exhausted.at(steps), qPrintable(QString::number(steps)));
        counter.step();
    }
    counter.reset();
    // Reset returns to the start value, which is not 0 in the modes that count down.
    QCOMPARE(counter.current, start);
    QCOMPARE(counter.isExhausted(), exhausted.first());
}

QTEST_GUILESS_MAIN(TestOneWireProtocol)
#include "tst_onewireprotocol.moc"
