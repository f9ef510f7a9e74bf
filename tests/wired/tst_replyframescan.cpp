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
};

namespace {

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

    const QByteArray version = hex("ac097670302e3661ea");
    QTest::newRow("adapter version") << int('v') << QList<QByteArray>{version} << true
                                     << QByteArray("p0.6a") << QByteArray();
    QTest::newRow("OK to a set command") << int('2') << QList<QByteArray>{hex("ac06324f4b9c")} << true
                                         << QByteArray("OK") << QByteArray();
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
    QTest::newRow("short length drops two bytes") << int('v') << QList<QByteArray>{hex("ac03") + version}
                                                  << true << QByteArray("p0.6a") << QByteArray();
    QTest::newRow("trailing bytes discarded") << int('v') << QList<QByteArray>{version + hex("ac0976")}
                                              << true << QByteArray("p0.6a") << QByteArray();
    QTest::newRow("incomplete frame waits") << int('v') << QList<QByteArray>{version.left(6)} << false
                                            << QByteArray() << version.left(6);
    QTest::newRow("two bytes wait") << int('v') << QList<QByteArray>{hex("ac09")} << false << QByteArray()
                                    << hex("ac09");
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
        QVERIFY(!result);
        buffer.append(read);
        result = scanReplyFrame(buffer, command.reply);
    }
    QCOMPARE(result, accepted);
    QCOMPARE(command.reply.valid, accepted);
    QCOMPARE(command.reply.payload, payload);
    QCOMPARE(buffer.toHex(), left.toHex());
}

void TestReplyFrameScan::arbitraryBytesNeverOverrun()
{
    // Random streams with a high share of start bytes and small lengths; under the sanitizer
    // build any read past the buffer aborts the test.
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return quint8(seed >> 16);
    };
    for (int round = 0; round < 2000; ++round) {
        OneWireCommand command(OneWireTarget::Orvik, OneWireCommandKind::Read, 'G');
        QByteArray buffer;
        const int size = next() % 40;
        for (int i = 0; i < size; ++i) {
            const quint8 pick = next();
            buffer.append(char(pick < 64 ? 0xAC : pick < 128 ? pick % 8 : pick));
        }
        const bool accepted = scanReplyFrame(buffer, command.reply);
        if (accepted) {
            QVERIFY(command.reply.valid);
            QVERIFY(buffer.isEmpty());
        } else {
            QVERIFY(buffer.isEmpty() || quint8(buffer.at(0)) == 0xAC);
        }
    }
}

QTEST_GUILESS_MAIN(TestReplyFrameScan)
#include "tst_replyframescan.moc"
