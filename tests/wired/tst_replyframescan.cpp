/*
 * Checks how reply frames are picked out of a byte stream and how many bytes a reader can wait for
 * before looking again. In the test data a frame is 0xAC, the total length, the letter, the
 * payload and the XOR of all bytes before it. The table tests pin single cases for
 * scanReplyFrame() and bytesUntilFrameCanEnd(). The random tests then check what holds for any
 * stream, and that a reader using both functions together finds the same frame as one scanning
 * after every byte.
 */
#include "onewirecommand.h"
#include "onewiretypes.h"
#include "replyframescan.h"

#include <QtTest>

class TestReplyFrameScan : public QObject
{
    Q_OBJECT
private slots:
    void scan_data();
    void scan();
    void arbitraryBytesNeverOverrun();
    void bytesUntilFrameCanEnd_data();
    void bytesUntilFrameCanEnd();
    void readerWakingAtThresholdMissesNoFrame();
};

namespace {

// QByteArray::fromHex() skips characters that are not hex digits, so a mistyped literal gives
// shorter data and not an error.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

void TestReplyFrameScan::scan_data()
{
    QTest::addColumn<int>("letter");
    // Bytes as they arrive, one read per element.
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("left");

    // Start ac, length 09 for all nine bytes, letter 76 ('v'), payload 70 30 2e 36 61 ("p0.6a"),
    // then ea, the XOR of the eight bytes before it.
    const QByteArray version = hex("ac097670302e3661ea");
    QTest::newRow("adapter version") << int('v') << QList<QByteArray>{version} << true
                                     << QByteArray("p0.6a") << QByteArray();
    QTest::newRow("OK to a set command") << int('2') << QList<QByteArray>{hex("ac06324f4b9c")} << true
                                         << QByteArray("OK") << QByteArray();
    // The last byte is eb where the XOR gives ea. The frame is consumed all the same, so the
    // buffer ends up empty.
    QTest::newRow("wrong checksum") << int('v') << QList<QByteArray>{hex("ac097670302e3661eb")} << false
                                    << QByteArray() << QByteArray();
    QTest::newRow("wrong letter") << int('w') << QList<QByteArray>{version} << false << QByteArray()
                                  << QByteArray();
    QTest::newRow("split over three reads")
        << int('v') << QList<QByteArray>{hex("ac"), hex("097670"), hex("302e3661ea")} << true
        << QByteArray("p0.6a") << QByteArray();
    QTest::newRow("noise dropped byte by byte") << int('v') << QList<QByteArray>{hex("0013ab55") + version}
                                                << true << QByteArray("p0.6a") << QByteArray();
    QTest::newRow("foreign frame then ours") << int('v')
                                             << QList<QByteArray>{hex("ac06324f4b9c") + version} << true
                                             << QByteArray("p0.6a") << QByteArray();
    QTest::newRow("bad checksum then ours") << int('v')
                                            << QList<QByteArray>{hex("ac097670302e3661eb") + version}
                                            << true << QByteArray("p0.6a") << QByteArray();
    // The shortest frame has four bytes: start, length, letter and checksum. A length of 3 cannot
    // be right, so the start byte and the length are dropped and the search goes on behind them.
    QTest::newRow("short length drops two bytes") << int('v') << QList<QByteArray>{hex("ac03") + version}
                                                  << true << QByteArray("p0.6a") << QByteArray();
    QTest::newRow("trailing bytes discarded") << int('v') << QList<QByteArray>{version + hex("ac0976")}
                                              << true << QByteArray("p0.6a") << QByteArray();
    // The length promises nine bytes and six are there, so they have to stay in the buffer for the
    // next read.
    QTest::newRow("incomplete frame waits") << int('v') << QList<QByteArray>{version.left(6)} << false
                                            << QByteArray() << version.left(6);
    QTest::newRow("two bytes wait") << int('v') << QList<QByteArray>{hex("ac09")} << false << QByteArray()
                                    << hex("ac09");
    // Length 4 is the lower limit and valid: ac 04 78 and the checksum d0, with no payload
    // between. Acceptance therefore has to be read from the result, not from a payload being
    // present.
    QTest::newRow("empty frame payload") << int('x') << QList<QByteArray>{hex("ac0478d0")} << true
                                         << QByteArray() << QByteArray();
}

void TestReplyFrameScan::scan()
{
    QFETCH(int, letter);
    QFETCH(QList<QByteArray>, reads);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, left);

    OneWireCommand command(OneWireTarget::Cordex, OneWireCommandKind::Read, quint8(letter));
    QByteArray buffer;
    bool result = false;
    for (const QByteArray& read : reads) {
        // A frame may be accepted at the last read and no sooner. In the three-read row the first
        // two scans must return false and leave their bytes in place for the third.
        QVERIFY(!result);
        buffer.append(read);
        result = scanReplyFrame(buffer, command.reply);
    }
    QCOMPARE(result, accepted);
    QCOMPARE(command.reply.valid, accepted);
    QCOMPARE(command.reply.payload, payload);
    // Compared as hex so that a failure prints readable bytes.
    QCOMPARE(buffer.toHex(), left.toHex());
}

void TestReplyFrameScan::arbitraryBytesNeverOverrun()
{
    // Random streams with a high share of start bytes and small lengths; under the sanitizer
    // build any read past the buffer aborts the test.
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // Bits 16 to 23 are used because the low bits of such a generator repeat after very few
        // steps.
        return quint8(seed >> 16);
    };
    for (int round = 0; round < 2000; ++round) {
        OneWireCommand command(OneWireTarget::Orvik, OneWireCommandKind::Read, 'G');
        QByteArray buffer;
        // 0 to 39 bytes, so empty buffers are covered too.
        const int size = next() % 40;
        for (int i = 0; i < size; ++i) {
            const quint8 pick = next();
            // A quarter of the picks (0 to 63) become start bytes and another quarter values 0 to
            // 7, which includes lengths below the minimum of 4. The rest are used as they are.
            buffer.append(char(pick < 64 ? 0xAC : pick < 128 ? pick % 8 : pick));
        }
        const bool accepted = scanReplyFrame(buffer, command.reply);
        if (accepted) {
            QVERIFY(command.reply.valid);
            QVERIFY(buffer.isEmpty());
        } else {
            // Whatever is left must begin with a possible frame; everything in front of a start
            // byte has been dropped.
            QVERIFY(buffer.isEmpty() || quint8(buffer.at(0)) == 0xAC);
        }
    }
}

void TestReplyFrameScan::bytesUntilFrameCanEnd_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("needed");
    QTest::newRow("nothing yet: the shortest frame") << QByteArray() << 4;
    QTest::newRow("start byte only") << hex("ac") << 3;
    // Nine bytes in total, two of them held, leaves 7. Before the length is known the shortest
    // frame of 4 is assumed: 4 for an empty buffer, 3 after the start byte.
    QTest::newRow("length known") << hex("ac09") << 7;
    QTest::newRow("part of the frame") << hex("ac097670") << 5;
    QTest::newRow("one byte short") << hex("ac097670302e36") << 2;
    // The two bytes cannot belong to a frame, so they do not count towards the next one and the
    // full 4 are needed.
    QTest::newRow("short length: a frame behind it") << hex("ac03") << 4;
    QTest::newRow("noise") << hex("00") << 3;
    // Five held bytes would give 4 - 5 = -1; the result is kept at 1 so that a reader always has
    // something to wait for.
    QTest::newRow("long noise never below one") << hex("0000000000") << 1;
}

void TestReplyFrameScan::bytesUntilFrameCanEnd()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, needed);
    // The leading :: is needed because this test slot has the same name and hides the free
    // function.
    QCOMPARE(::bytesUntilFrameCanEnd(buffer, 0xAC), needed);
}

void TestReplyFrameScan::readerWakingAtThresholdMissesNoFrame()
{
    // A reader that takes bytes only once the threshold is there accepts the same frame, after
    // the same byte, as one that looks at every byte; random streams with many start bytes,
    // small lengths and whole frames of the awaited letter among them.
    quint32 seed = 777;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return quint8(seed >> 16);
    };
    const QByteArray frame = hex("ac097670302e3661ea");
    for (int round = 0; round < 2000; ++round) {
        QByteArray stream;
        while (stream.size() < 60) {
            const quint8 pick = next();
            if (pick < 40)
                stream.append(frame);
            else
                stream.append(char(pick < 100 ? 0xAC : pick < 160 ? pick % 12 : pick));
        }
        OneWireCommand eager(OneWireTarget::Cordex, OneWireCommandKind::Read, 'v');
        QByteArray eagerBuffer;
        int eagerEnd = -1;
        for (int i = 0; i < stream.size() && eagerEnd < 0; ++i) {
            eagerBuffer.append(stream.at(i));
            // Remembers how many bytes had been taken when the frame was accepted; -1 means the
            // stream held none.
            if (scanReplyFrame(eagerBuffer, eager.reply))
                eagerEnd = i + 1;
        }
        OneWireCommand waking(OneWireTarget::Cordex, OneWireCommandKind::Read, 'v');
        QByteArray wakingBuffer;
        int at = 0;
        int wakingEnd = -1;
        while (wakingEnd < 0 && at < stream.size()) {
            // Capped at what the stream still has, so its tail is scanned too. The loop relies on
            // the threshold being at least 1, since 0 would leave `at` where it is. For a stream
            // that opens with the frame it takes 4 bytes, then 5, and accepts at 9 like the eager
            // reader.
            const int take = qMin(::bytesUntilFrameCanEnd(wakingBuffer, 0xAC), int(stream.size()) - at);
            wakingBuffer.append(stream.mid(at, take));
            at += take;
            if (scanReplyFrame(wakingBuffer, waking.reply))
                wakingEnd = at;
        }
        // A threshold that is too high would show here as a later end or a missed frame. Without a
        // frame both are -1 and both payloads empty.
        QCOMPARE(wakingEnd, eagerEnd);
        QCOMPARE(waking.reply.payload, eager.reply.payload);
    }
}

QTEST_GUILESS_MAIN(TestReplyFrameScan)
#include "tst_replyframescan.moc"
