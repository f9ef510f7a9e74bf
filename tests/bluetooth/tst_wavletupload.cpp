// The Wavlet's firmware upload end to end, with its statuses at the device controller.
#include "wavletrig.h"

#include <QtTest>

namespace {

QStringList expectedStatuses(int inProgress, const QString& outcome)
{
    QStringList statuses{"init"};
    for (int i = 0; i < inProgress; ++i)
        statuses << "in_progress";
    return statuses << "finalizing" << outcome;
}

// The times of the peripheral's restarts and of the connects that follow each.
QList<qint64> reconnectionGaps(WavletRig& rig)
{
    QList<qint64> gaps;
    qint64 restart = -1;
    for (const SimLogEntry& entry : rig.simulator.log().entries()) {
        if (entry.text.startsWith(QLatin1String("peripheral restarts"))) {
            restart = entry.ms;
        } else if (restart >= 0 && entry.text.startsWith(QLatin1String("connect "))) {
            gaps << entry.ms - restart;
            restart = -1;
        }
    }
    return gaps;
}

} // namespace

class TestWavletUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void fromTheApplication();
    void fromTheBootloader();
    void wrongEchoOnce();
    void wrongEchoBounded();
    void dropMidTransfer();
    void backInTheBootloader();
    void neverBack();
    void unansweredChunk();
    void noRestartWithinTheBound();
    void readingsDuringTheUpload();
};

void TestWavletUpload::fromTheApplication()
{
    WavletRig rig;
    QVERIFY(rig.connectAdapter());
    QVERIFY(rig.startUpload("3.13", 4));
    QVERIFY2(rig.waitForStatus("success"), qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.statuses, expectedStatuses(4, "success"));
    QCOMPARE(rig.adapter->commandsSeen(),
             (QList<int>{0xB0, 0xB1, 0xB0, 'G', 'P', 0xBF, 'c', 'D', 'D', 'D', 'D', 'N', 0xB0}));
    QCOMPARE(rig.adapter->outOfOrderChunks(), 0);
    QVERIFY(rig.adapter->imageMatched());
    const QList<qint64> gaps = reconnectionGaps(rig);
    QCOMPARE(gaps.size(), 2);
    for (qint64 gap : gaps)
        QVERIFY2(gap >= 1000, qPrintable(QString::number(gap)));
    QCOMPARE(rig.record().upload.phase, int(WavletUploadPhase::Idle));
    QCOMPARE(rig.record().firmware.applicationVersion.toString("-"), QStringLiteral("3.13"));
    // One request after the first connection, one after the last reconnection.
    QCOMPARE(rig.firmwareInfoRequests, 2);
    QCOMPARE(rig.wavlet().getFirmwareUploadProgress(), 1.0);
    QVERIFY(rig.record().connected);
}

void TestWavletUpload::fromTheBootloader()
{
    WavletRig rig(true);
    QVERIFY(rig.connectAdapter());
    QVERIFY(rig.startUpload("3.13", 3));
    QVERIFY2(rig.waitForStatus("success"), qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.statuses, expectedStatuses(3, "success"));
    QVERIFY(!rig.adapter->commandsSeen().contains(0xB1));
    QVERIFY(rig.adapter->imageMatched());
    QCOMPARE(reconnectionGaps(rig).size(), 1);
    QVERIFY(!rig.record().firmware.inBootloader);
    QCOMPARE(rig.firmwareInfoRequests, 2);
}

void TestWavletUpload::wrongEchoOnce()
{
    WavletRig rig;
    rig.adapter->addFault(SimWavlet::Fault::WrongEchoOnce);
    QVERIFY(rig.connectAdapter());
    QVERIFY(rig.startUpload("3.13", 3));
    QVERIFY2(rig.waitForStatus("success"), qPrintable(rig.logWithTimes()));
    // The refused chunk goes out again at once: one more "in_progress".
    QCOMPARE(rig.statuses, expectedStatuses(4, "success"));
    QCOMPARE(rig.adapter->chunksReceived(), 4);
    QVERIFY(rig.adapter->imageMatched());
}

// Echoes that never match end the upload; the adapter stays connected for a new attempt.
void TestWavletUpload::wrongEchoBounded()
{
    WavletRig rig;
    rig.adapter->addFault(SimWavlet::Fault::WrongEchoAlways);
    QVERIFY(rig.connectAdapter());
    QVERIFY(rig.startUpload("3.13", 3));
    QVERIFY2(rig.waitForStatus("failure"), qPrintable(rig.logWithTimes()));
    const int limit = rig.record().upload.stepRetries.limit;
    QStringList expected{"init"};
    for (int i = 0; i < limit; ++i)
        expected << "in_progress";
    expected << "failure";
    QCOMPARE(rig.statuses, expected);
    QCOMPARE(rig.record().upload.phase, int(WavletUploadPhase::Idle));
    QVERIFY(rig.record().connected);
    pause(300);
    QCOMPARE(rig.statuses.size(), expected.size());
    QVERIFY(!rig.states.contains("wavlet disconnected"));
}

void TestWavletUpload::dropMidTransfer()
{
    WavletRig rig;
    QVERIFY(rig.connectAdapter());
    rig.inject(BleFailureMode::DropErrorFirst, "0x44", 3);
    QVERIFY(rig.startUpload("3.13", 5));
    QVERIFY2(rig.waitForStatus("success"), qPrintable(rig.logWithTimes()));
    // The dropped chunk was never acknowledged: it goes out once more after the reconnection.
    QCOMPARE(rig.statuses, expectedStatuses(6, "success"));
    QCOMPARE(rig.adapter->outOfOrderChunks(), 0);
    QVERIFY(rig.adapter->imageMatched());
    QCOMPARE(rig.firmwareInfoRequests, 2);
}

// Back in its bootloader after 'N', the adapter runs no new application: that is no success,
// although the record held an application version from before the upload.
void TestWavletUpload::backInTheBootloader()
{
    WavletRig rig;
    rig.adapter->addFault(SimWavlet::Fault::BackInBootloader);
    QVERIFY(rig.connectAdapter());
    QVERIFY(rig.startUpload("3.13", 2));
    QVERIFY2(rig.waitForStatus("failure"), qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.statuses, expectedStatuses(2, "failure"));
    QVERIFY(rig.record().firmware.inBootloader);
    QCOMPARE(rig.record().upload.phase, int(WavletUploadPhase::Idle));
    QVERIFY(rig.record().connected);
}

// An adapter that never comes back ends the upload once the reconnections are spent.
void TestWavletUpload::neverBack()
{
    WavletRig rig;
    rig.adapter->addFault(SimWavlet::Fault::NeverBack);
    QVERIFY(rig.connectAdapter());
    rig.record().upload.reconnectAttempts.limit = 3;
    QVERIFY(rig.startUpload("3.13", 2));
    QVERIFY2(rig.waitForStatus("failure", 20000), qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.statuses, QStringList({"init", "failure"}));
    QVERIFY(rig.waitForStates(2));
    QCOMPARE(rig.states.last(), QStringLiteral("wavlet disconnected"));
    QCOMPARE(rig.adapterLog("connect fails").size(), 2);
    QCOMPARE(rig.record().upload.phase, int(WavletUploadPhase::Idle));
    pause(1500);
    QCOMPARE(rig.adapterLog("connect fails").size(), 2);
}

// A chunk unanswered twice counts as a lost link: the upload reconnects and goes on.
void TestWavletUpload::unansweredChunk()
{
    WavletRig rig;
    QVERIFY(rig.connectAdapter());
    rig.inject(BleFailureMode::Silence, "0x44", 2, 2);
    QVERIFY(rig.startUpload("3.13", 3));
    QVERIFY2(rig.waitForStatus("success", 25000), qPrintable(rig.logWithTimes()));
    QVERIFY(rig.adapter->imageMatched());
    QCOMPARE(rig.statuses.count("in_progress"), 4);
    QCOMPARE(reconnectionGaps(rig).size(), 2);
}

// An adapter that ignores 0xB1 and 'N' is treated as lost after the bound: reconnected, it
// still runs its old application, which is no success.
void TestWavletUpload::noRestartWithinTheBound()
{
    WavletRig rig;
    rig.adapter->addFault(SimWavlet::Fault::StaysUp);
    rig.family().setRestartBound(300);
    QVERIFY(rig.connectAdapter());
    QVERIFY(rig.startUpload("3.13", 2));
    QVERIFY2(rig.waitForStatus("failure"), qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.statuses, expectedStatuses(2, "failure"));
    QCOMPARE(rig.record().firmware.applicationVersion.toString("-"), QStringLiteral("3.12"));
    QVERIFY(rig.adapterLog("disconnect requested").size() >= 2);
    QVERIFY(rig.record().connected);
    QCOMPARE(rig.record().upload.phase, int(WavletUploadPhase::Idle));
}

// A reading that arrives while 'c' or a chunk waits ends neither: each chunk goes out once
// and its echo acknowledges it, not the next one.
void TestWavletUpload::readingsDuringTheUpload()
{
    WavletRig rig;
    rig.adapter->addFault(SimWavlet::Fault::SensorsBeforeReply);
    QVERIFY(rig.connectAdapter());
    QVERIFY(rig.startUpload("3.13", 4));
    QVERIFY2(rig.waitForStatus("success"), qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.statuses, expectedStatuses(4, "success"));
    QCOMPARE(rig.adapter->chunksReceived(), 4);
    QVERIFY(rig.adapter->imageMatched());
    QVERIFY(rig.readings.size() >= 5);
}

QTEST_GUILESS_MAIN(TestWavletUpload)
#include "tst_wavletupload.moc"
