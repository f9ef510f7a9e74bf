// Loading a decoded Wavlet package into the upload record: the type byte, the version header,
// the image's size and chunking, and a refused package leaving the record as it was.
#include "wavletfirmwareupload.h"

#include <QtTest>

namespace {

// The bytes count from 1 to 251 and start over, so none is zero. As 251 does not fit evenly into
// 128-byte chunks, neighbouring chunks differ: the first three begin with 1, 129 and 6, and a
// misplaced chunk is noticed.
QByteArray image(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(i % 251 + 1));
    return bytes;
}

// Builds the three parts of a package: type byte, header padded with zeros to 32 bytes, and image.
// The padding is found by subtraction, so the header may have at most 32 characters.
QList<QByteArray> parts(const QByteArray& header, const QByteArray& body, char type = 0x02)
{
    return {QByteArray(1, type), header + QByteArray(32 - header.size(), '\0'), body};
}

} // namespace

class TestWavletFirmwareUpload : public QObject
{
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void refusedPackageLeavesTheRecord();
    void chunksInImageOrder();
};

void TestWavletFirmwareUpload::load_data()
{
    QTest::addColumn<QList<QByteArray>>("package");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<QString>("version");
    QTest::newRow("two chunks") << parts("C1.3A", image(256)) << true << 2 << "1.3";
    QTest::newRow("pre-release header") << parts("C1.2-05A", image(128)) << true << 1 << "1.2-05";
    // 816 * 128 is 104448 bytes, the last whole number of chunks within the limit of 104575.
    QTest::newRow("largest whole image")
        << parts("C2.0A", image(816 * 128)) << true << 816 << "2.0";
    // The largest size the adapter takes is no whole number of chunks: its tail would never be
    // sent, and the adapter would run a cut-off image.
    QTest::newRow("largest size, not whole chunks")
        << parts("C2.0A", image(104575)) << false << 0 << "";
    // 104576 is 817 * 128, a whole number of chunks, so only the size limit can refuse it.
    QTest::newRow("one byte over the largest") << parts("C2.0A", image(104576)) << false << 0 << "";
    QTest::newRow("tail shorter than a chunk") << parts("C2.0A", image(300)) << false << 0 << "";
    QTest::newRow("shorter than a chunk") << parts("C2.0A", image(100)) << false << 0 << "";
    QTest::newRow("no image") << parts("C2.0A", QByteArray()) << false << 0 << "";
    // Header and image are those of the accepted first row, so the type byte alone causes the
    // refusal.
    QTest::newRow("unit package type") << parts("C1.3A", image(256), 0x01) << false << 0 << "";
    QTest::newRow("header not C") << parts("Q1.3A", image(256)) << false << 0 << "";
    QTest::newRow("A at byte 10") << parts("C1.3-01xxxA", image(256)) << false << 0 << "";
    // Counted from 0, byte 9 is the last place where the A is accepted. That leaves room for a
    // version with two-digit numbers, and the row before, with its A at 10, is refused.
    QTest::newRow("A at byte 9") << parts("C11.22-01A", image(256)) << true << 2 << "11.22-01";
    QTest::newRow("no A") << parts("C1.3", image(256)) << false << 0 << "";
    QTest::newRow("no version") << parts("CA", image(256)) << false << 0 << "";
    QTest::newRow("no parts") << QList<QByteArray>() << false << 0 << "";
    QTest::newRow("two parts") << QList<QByteArray>{QByteArray(1, 0x02), "C1.3A"} << false << 0
                               << "";
}

void TestWavletFirmwareUpload::load()
{
    QFETCH(QList<QByteArray>, package);
    QFETCH(bool, accepted);
    QFETCH(int, chunks);
    QFETCH(QString, version);
    WavletFirmwareUpload upload;
    QCOMPARE(upload.loadFirmwareFile(package), accepted);
    QCOMPARE(upload.chunks.size(), chunks);
    QCOMPARE(upload.pendingChunks.size(), chunks);
    // After loading, every chunk is pending, numbered from 0 to chunks - 1. A refused package
    // leaves the list empty here, and first() and last() need an element.
    if (accepted) {
        QCOMPARE(upload.version.toString("-"), version);
        QCOMPARE(upload.pendingChunks.first(), quint16(0));
        QCOMPARE(upload.pendingChunks.last(), quint16(chunks - 1));
    }
    // Phase and timing are the state machine's.
    QCOMPARE(upload.phase, int(WavletUploadPhase::Idle));
    QCOMPARE(upload.msPerChunk, -1);
}

void TestWavletFirmwareUpload::refusedPackageLeavesTheRecord()
{
    WavletFirmwareUpload upload;
    // 384 bytes make three chunks. Moving the phase on and removing chunk 0 then gives the record
    // the look of an upload under way.
    QVERIFY(upload.loadFirmwareFile(parts("C1.3A", image(384))));
    upload.phase = WavletUploadPhase::Transfer;
    upload.pendingChunks.removeFirst();
    // The header C1.4A is valid and only the image fails, since 300 bytes are two chunks and 44
    // left over. A loader that stored the version before checking the image would show 1.4 below,
    // so the checks must come before the first write.
    QVERIFY(!upload.loadFirmwareFile(parts("C1.4A", image(300))));
    QCOMPARE(upload.chunks.size(), 3);
    QCOMPARE(upload.pendingChunks, (QList<quint16>{1, 2}));
    QCOMPARE(upload.version.toString("-"), QStringLiteral("1.3"));
    QCOMPARE(upload.phase, int(WavletUploadPhase::Transfer));
}

void TestWavletFirmwareUpload::chunksInImageOrder()
{
    // Three chunks of different content, so chunk 2 must hold exactly bytes 256 to 383. The
    // numbers in pendingChunks rely on this order.
    const QByteArray body = image(3 * 128);
    WavletFirmwareUpload upload;
    QVERIFY(upload.loadFirmwareFile(parts("C1.3A", body)));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(upload.chunks.at(i), body.mid(i * 128, 128));
}

QTEST_GUILESS_MAIN(TestWavletFirmwareUpload)
#include "tst_wavletfirmwareupload.moc"
