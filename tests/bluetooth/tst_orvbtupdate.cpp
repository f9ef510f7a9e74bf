// The Orvik Bluetooth unit's over-the-air update end to end, from the controller's request to
// the simulated unit and back to the device controller's statuses: from the main program and
// from the update mode, through drops, an abort, the unit's own faults and refused requests.
#include "orvbtrig.h"

#include <QtTest>

namespace {

QStringList expectedStatuses(int chunks, const QString& end = QStringLiteral("success"))
{
    QStringList list{"init", "init"};
    for (int i = 0; i < chunks; ++i)
        list << QStringLiteral("in_progress");
    return list << QStringLiteral("finalizing") << end;
}

} // namespace

class TestOrvBtUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QBluetoothDeviceInfo>(); }
    void fromTheMainProgram();
    void fromTheUpdateMode();
    void dropDuringTheTransfer_data();
    void dropDuringTheTransfer();
    void abort();
    void backInTheUpdateModeAfterTheClose();
    void writeNeverConfirmed();
    void neverBack();
    void refusedFiles_data();
    void refusedFiles();
    void ignoredRequests();
    void throughTheSocket();
};

void TestOrvBtUpdate::fromTheMainProgram()
{
    OrvBtRig rig;
    QVERIFY(rig.connectUnit());
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(45));
    QVERIFY(rig.waitForStatus(QStringLiteral("success")));
    pause(100);
    QCOMPARE(rig.statuses, expectedStatuses(3));
    // 0x00 to the main program, then the transfer in the update mode, each byte of the file.
    QCOMPARE(rig.updateWrites(), QStringList{"c 00"} + rig.transferWrites());
    QCOMPARE(rig.unit->receivedImage(), rig.image);
    // One chunk per completed write, about 200 ms apart.
    for (int i = 3; i < 5; ++i) {
        const qint64 gap = rig.statusTimes.at(i) - rig.statusTimes.at(i - 1);
        QVERIFY2(gap >= 180 && gap < 1000, qPrintable(QString::number(gap)));
    }
    // The reconnection after the final restart waits its second.
    QVERIFY2(rig.statusTimes.last() - rig.statusTimes.at(rig.statuses.size() - 2) >= 1000,
             qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.record().upload.state, int(OrvBtOtaState::Idle));
    QVERIFY(rig.record().connected);
    QVERIFY(!rig.record().firmware.inBootloader);
    QCOMPARE(rig.orvbt().version(QString()), QStringLiteral("2.6"));
    QCOMPARE(rig.orvbt().getFirmwareUploadProgress(), 1.0);
    QCOMPARE(rig.states, (QStringList{"orvbt connected", "orvbt connected", "orvbt connected"}));
    QVERIFY(rig.record().upload.intervalMeasured);
    QVERIFY(rig.record().upload.msPerChunk >= 180);
}

void TestOrvBtUpdate::fromTheUpdateMode()
{
    OrvBtRig rig(true);
    QVERIFY(rig.connectUnit());
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(60));
    QVERIFY(rig.waitForStatus(QStringLiteral("success")));
    pause(100);
    QCOMPARE(rig.statuses, expectedStatuses(3));
    QCOMPARE(rig.updateWrites(), rig.transferWrites());
    QCOMPARE(rig.unit->receivedImage(), rig.image);
    QVERIFY(!rig.record().firmware.inBootloader);
    QCOMPARE(rig.record().upload.state, int(OrvBtOtaState::Idle));
    // The update mode proved no PIN; the main program's connection at the end did.
    QCOMPARE(rig.store.devices().size(), 1);
}

void TestOrvBtUpdate::dropDuringTheTransfer_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("error, then drop") << int(BleFailureMode::DropErrorFirst);
    QTest::newRow("drop, then error") << int(BleFailureMode::DropErrorAfter);
    QTest::newRow("disconnect request") << int(BleFailureMode::None);
}

// "reconnect" once, then the whole image again from chunk 0.
void TestOrvBtUpdate::dropDuringTheTransfer()
{
    QFETCH(int, how);
    OrvBtRig rig(true);
    QVERIFY(rig.connectUnit());
    if (how != BleFailureMode::None)
        rig.inject(BleFailureMode::Value(how), QStringLiteral("ota_data"), 3);
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(100));
    if (how == BleFailureMode::None) {
        QVERIFY(waitFor([&] { return rig.statuses.count(QStringLiteral("in_progress")) == 3; },
                        5000));
        rig.list->disconnectDevice(QStringLiteral("orvbt"));
    }
    QVERIFY(rig.waitForStatus(QStringLiteral("success"), 15000));
    pause(1500);
    QStringList expected{"init", "init", "in_progress", "in_progress", "in_progress",
                         "reconnect"};
    expected += expectedStatuses(5).mid(1);
    QCOMPARE(rig.statuses, expected);
    QCOMPARE(rig.unit->receivedImage(), rig.image);
    QCOMPARE(rig.unit->transfersOpened(), 2);
    // The second transfer began with the first chunk.
    const QStringList writes = rig.updateWrites();
    const int second = writes.lastIndexOf(QStringLiteral("c 00"));
    QCOMPARE(writes.mid(second), rig.transferWrites());
    QVERIFY(!rig.states.contains(QStringLiteral("orvbt disconnected")));
    QVERIFY(rig.record().connected);
}

// "failure", then "disconnected": the unit let go, the record reset.
void TestOrvBtUpdate::abort()
{
    OrvBtRig rig(true);
    QVERIFY(rig.connectUnit());
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(100));
    QVERIFY(waitFor([&] { return rig.statuses.contains(QStringLiteral("in_progress")); }, 5000));
    emit rig.orvbt().abortUpdate();
    QVERIFY(rig.waitForStates(2));
    pause(400);
    QCOMPARE(rig.statuses, (QStringList{"init", "init", "in_progress", "failure"}));
    QCOMPARE(rig.states, (QStringList{"orvbt connected", "orvbt disconnected"}));
    const OrvBtOtaUpload& upload = rig.record().upload;
    QCOMPARE(upload.state, int(OrvBtOtaState::Idle));
    QVERIFY(upload.image.isEmpty());
    QCOMPARE(upload.chunkCount, 0);
    QVERIFY(!upload.intervalMeasured);
    QCOMPARE(upload.firstChunkTime, qint64(0));
    QVERIFY(!rig.record().connected);
    QVERIFY(rig.linkCloseRequested());
    // No chunk followed the abort.
    QCOMPARE(rig.unit->chunksReceived(), 1);
}

// The unit comes back in its update mode after 0x04: "failure", connected in the update mode.
void TestOrvBtUpdate::backInTheUpdateModeAfterTheClose()
{
    OrvBtRig rig(true);
    rig.unit->addFault(SimOrvBt::Fault::BackInOta);
    QVERIFY(rig.connectUnit());
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(20));
    QVERIFY(rig.waitForStatus(QStringLiteral("failure")));
    pause(100);
    QCOMPARE(rig.statuses, expectedStatuses(1, QStringLiteral("failure")));
    QCOMPARE(rig.record().upload.state, int(OrvBtOtaState::Idle));
    QVERIFY(rig.record().connected);
    QVERIFY(rig.record().firmware.inBootloader);
    // A new request starts the transfer at once.
    rig.statuses.clear();
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(20));
    QVERIFY(rig.waitForStatus(QStringLiteral("failure")));
    QCOMPARE(rig.statuses, expectedStatuses(1, QStringLiteral("failure")));
}

// An update-mode 0x00 that the unit never confirms counts as a lost link after 5000 ms.
void TestOrvBtUpdate::writeNeverConfirmed()
{
    OrvBtRig rig(true);
    QVERIFY(rig.connectUnit());
    rig.inject(BleFailureMode::WriteNeverConfirmed, QStringLiteral("ota_control"));
    QElapsedTimer timer;
    timer.start();
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(20));
    QVERIFY(rig.waitForStatus(QStringLiteral("reconnect"), 8000));
    QVERIFY(timer.elapsed() >= 5000);
    QVERIFY(rig.waitForStatus(QStringLiteral("success"), 8000));
    pause(100);
    QCOMPARE(rig.statuses.count(QStringLiteral("reconnect")), 1);
    QCOMPARE(rig.unit->receivedImage(), rig.image);
}

// A unit that never comes back after the final restart: the update's reconnections end, then
// "failure" and "disconnected".
void TestOrvBtUpdate::neverBack()
{
    OrvBtRig rig(true);
    rig.family().setMaxReconnections(2);
    rig.unit->addFault(SimOrvBt::Fault::NeverBack);
    QVERIFY(rig.connectUnit());
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(20));
    QVERIFY(rig.waitForStatus(QStringLiteral("failure"), 15000));
    QVERIFY(rig.waitForStates(2));
    pause(300);
    QCOMPARE(rig.statuses, expectedStatuses(1, QStringLiteral("failure")));
    QCOMPARE(rig.states, (QStringList{"orvbt connected", "orvbt disconnected"}));
    QVERIFY(!rig.record().connected);
    QCOMPARE(rig.record().upload.state, int(OrvBtOtaState::Idle));
}

void TestOrvBtUpdate::refusedFiles_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty file") << 0;
    QTest::newRow("over 1 MiB") << int(OrvBtOtaUpload::largestImage) + 1;
    QTest::newRow("no such file") << -1;
}

// A file that is empty, too large or unreadable: "init_failed", nothing written.
void TestOrvBtUpdate::refusedFiles()
{
    QFETCH(int, size);
    OrvBtRig rig;
    QVERIFY(rig.connectUnit());
    const QString path = size < 0 ? QUrl::fromLocalFile(rig.folder.path() + "/none.gbl").toString()
                                  : rig.imageFile(size);
    emit rig.orvbt().updateFirmwareFromFile(path);
    pause(300);
    QCOMPARE(rig.statuses, QStringList{"init_failed"});
    QVERIFY(rig.updateWrites().isEmpty());
    QCOMPARE(rig.record().upload.state, int(OrvBtOtaState::Idle));
    QVERIFY(rig.record().connected);
}

// Not connected, an empty path, a second request during an update, an abort outside one:
// nothing changes and no status is sent.
void TestOrvBtUpdate::ignoredRequests()
{
    OrvBtRig rig(true);
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(20));
    QVERIFY(rig.connectUnit());
    emit rig.orvbt().updateFirmwareFromFile(QString());
    emit rig.orvbt().abortUpdate();
    pause(100);
    QVERIFY(rig.statuses.isEmpty());
    QCOMPARE(rig.states, QStringList{"orvbt connected"});
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(40));
    QVERIFY(waitFor([&] { return rig.statuses.contains(QStringLiteral("in_progress")); }, 5000));
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(40));
    QVERIFY(rig.waitForStatus(QStringLiteral("success")));
    QCOMPARE(rig.statuses, expectedStatuses(2));
}

// The same update through velda-blesim's socket.
void TestOrvBtUpdate::throughTheSocket()
{
    OrvBtRig rig(false, true);
    QVERIFY(rig.listening);
    QVERIFY(rig.connectUnit());
    emit rig.orvbt().updateFirmwareFromFile(rig.imageFile(30));
    QVERIFY(rig.waitForStatus(QStringLiteral("success")));
    QCOMPARE(rig.statuses, expectedStatuses(2));
    QCOMPARE(rig.unit->receivedImage(), rig.image);
}

QTEST_GUILESS_MAIN(TestOrvBtUpdate)
#include "tst_orvbtupdate.moc"
