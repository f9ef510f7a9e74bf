/*
 * Checks the bookkeeping of an upload: the blocks, the indexes still pending, the progress
 * fraction and the state a reset clears. Blocks enter through setBlocks, dropFirstPending removes
 * indexes from the front, and progress combines both lists with the active flag. Each test
 * function builds its own records, so no state carries over.
 */
#include "firmwareupload.h"

#include <QtTest>

namespace {

QList<QByteArray> blocksOf(int count, const QByteArray& block)
{
    QList<QByteArray> blocks;
    for (int i = 0; i < count; ++i)
        blocks.append(block);
    return blocks;
}

} // namespace

class TestFirmwareUpload : public QObject
{
    Q_OBJECT
private slots:
    void setBlocksListsEveryIndex();
    void progress_data();
    void progress();
    void dropFirstPendingOnEmptyList();
    void resetKeepsPackageFacts();
};

void TestFirmwareUpload::setBlocksListsEveryIndex()
{
    FirmwareUpload upload;
    upload.setBlocks(blocksOf(5, QByteArray(128, '\0')));
    QCOMPARE(upload.pendingBlocks, (QList<quint16>{0, 1, 2, 3, 4}));
    QCOMPARE(upload.blocks.size(), 5);

    FirmwareUpload empty;
    empty.setBlocks({});
    QVERIFY(empty.blocks.isEmpty());
    QVERIFY(empty.pendingBlocks.isEmpty());
}

void TestFirmwareUpload::progress_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("acknowledged");
    QTest::addColumn<double>("expected");
    // Six drops leave 4 of 10 indexes pending, and (10 - 4) / 10 gives 0.6.
    QTest::newRow("running, 4 of 10 pending") << true << 10 << 6 << 0.6;
    QTest::newRow("running, none acknowledged") << true << 10 << 0 << 0.0;
    QTest::newRow("running, all acknowledged") << true << 3 << 3 << 1.0;
    QTest::newRow("idle whatever the lists hold") << false << 10 << 2 << 1.0;
    // Dividing by the block count would give 0 / 0 here, so an empty upload has to report 1.0;
    // qIsFinite catches a NaN.
    QTest::newRow("running without blocks") << true << 0 << 0 << 1.0;
}

void TestFirmwareUpload::progress()
{
    QFETCH(bool, active);
    QFETCH(int, blocks);
    QFETCH(int, acknowledged);
    QFETCH(double, expected);
    FirmwareUpload upload;
    upload.setBlocks(blocksOf(blocks, QByteArray(128, '\x01')));
    for (int i = 0; i < acknowledged; ++i)
        upload.dropFirstPending();
    upload.active = active;
    QVERIFY(qIsFinite(upload.progress()));
    // The tolerance is absolute because a relative one shrinks to nothing at the expected 0.0.
    QVERIFY(qAbs(upload.progress() - expected) < 1e-9);
}

void TestFirmwareUpload::dropFirstPendingOnEmptyList()
{
    FirmwareUpload upload;
    // Dropping from an empty list must change nothing, and must not disturb the indexes that
    // setBlocks assigns afterwards.
    upload.dropFirstPending();
    QVERIFY(upload.pendingBlocks.isEmpty());
    upload.setBlocks(blocksOf(2, QByteArray(128, '\0')));
    upload.dropFirstPending();
    QCOMPARE(upload.pendingBlocks, QList<quint16>{1});
}

void TestFirmwareUpload::resetKeepsPackageFacts()
{
    FirmwareUpload upload;
    QCOMPARE(upload.mode, QStringLiteral("update"));
    QCOMPARE(upload.msPerBlock, -1);
    QCOMPARE(upload.stepRetries.limit, 3);
    QCOMPARE(upload.reconnectAttempts.limit, 10);

    upload.setBlocks(blocksOf(3, QByteArray(128, '\0')));
    upload.active = true;
    upload.mode = QStringLiteral("upgrade");
    upload.packageEdition = 2;
    upload.layoutNow = 0;
    upload.layoutAfter = 1;
    upload.target = FirmwareVersion("3.5");
    upload.msPerBlock = 40;
    // Both counters leave 0 here, so the later checks on current prove that reset rewinds them.
    upload.stepRetries.step();
    upload.reconnectAttempts.step();

    upload.reset();
    QVERIFY(upload.blocks.isEmpty());
    QVERIFY(upload.pendingBlocks.isEmpty());
    QVERIFY(!upload.active);
    QCOMPARE(upload.mode, QStringLiteral("update"));
    QVERIFY(!upload.target.valid);
    QCOMPARE(upload.msPerBlock, -1);
    QCOMPARE(upload.stepRetries.current, 0);
    QCOMPARE(upload.reconnectAttempts.current, 0);
    // The edition and layout describe the package rather than one attempt, so they survive the
    // reset.
    QCOMPARE(upload.packageEdition, 2);
    QCOMPARE(upload.layoutAfter, 1);
}

QTEST_GUILESS_MAIN(TestFirmwareUpload)
#include "tst_firmwareupload.moc"
