// The Orvik Bluetooth state machine's handling of a lost link, driven at its slots: one
// handling per loss, whatever the order of the error and the drop.
#include "blebackend.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "devicemanager.h"
#include "orvbtqueuemanager.h"
#include "waitfor.h"

#include <QBluetoothAddress>

#include <QSignalSpy>
#include <QtTest>

// Calls the state machine's two loss slots directly instead of breaking a real link, so the order
// and number of loss reports are exact. The data function names an event string, an update state
// and the expected signals, and the body replays the string on a fresh simulator, device record
// and state machine for each row. The signals caught on the way are compared at the end, once late
// timers have had time to fire.
class TestOrvBtLossRule : public QObject
{
    Q_OBJECT
private slots:
    void oneHandlingPerLoss_data();
    void oneHandlingPerLoss();
};

void TestOrvBtLossRule::oneHandlingPerLoss_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<int>("reconnections");
    QTest::addColumn<int>("disconnections");
    const int transfer = OrvBtOtaState::OtaTransfer;
    const QStringList reconnect{"reconnect"};
    // In `events`, 'd' stands for a drop and 'e' for an error. A loss during the transfer must ask
    // for one reconnection and report no disconnection.
    QTest::newRow("drop, then error, in the transfer") << "de" << transfer << reconnect << 1 << 0;
    QTest::newRow("error, then drop, in the transfer") << "ed" << transfer << reconnect << 1 << 0;
    QTest::newRow("drop, then two errors") << "dee" << transfer << reconnect << 1 << 0;
    // With the update state Idle the same events must have the opposite outcome: no upload status,
    // no reconnection and one "disconnected".
    QTest::newRow("drop, then error, outside an update")
        << "de" << int(OrvBtOtaState::Idle) << QStringList() << 0 << 1;
    QTest::newRow("error, then drop, outside an update")
        << "ed" << int(OrvBtOtaState::Idle) << QStringList() << 0 << 1;
}

void TestOrvBtLossRule::oneHandlingPerLoss()
{
    QFETCH(QString, events);
    QFETCH(int, state);
    QFETCH(QStringList, statuses);
    QFETCH(int, reconnections);
    QFETCH(int, disconnections);
    // A reconnection reaches a device that is not there and whose failure comes late.
    BleSimulator simulator;
    // Ten seconds outlasts the roughly 1.5 seconds each row takes, so the failure of the
    // reconnection attempt cannot add its own events to the counts.
    simulator.setConnectionIntervalMs(10000);
    std::unique_ptr<BleBackend> backend = createInProcessBleBackend(simulator);
    DeviceManager devices;
    OrvBtQueueManager family(&devices, *backend);
    QBluetoothDeviceInfo absent(QBluetoothAddress(QStringLiteral("C0:FF:EE:00:00:99")),
                                QStringLiteral("ORV2B OT000099"), 0);
    absent.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    // No connection is made here, so the device a reconnection would use has to be set by hand.
    family.communicationManager().device = absent;
    OrvBtBleDevice& record = devices.orvBtBleDevice();
    // The record is put by hand into the condition of a connected unit with a prepared upload,
    // since the outcome depends on `upload.state` when the loss arrives.
    record.connected = true;
    record.upload.image = QByteArray(100, 'x');
    record.upload.countChunks();
    record.upload.state = state;
    QStringList seen;
    connect(&family, &OrvBtQueueManager::updateFirmwareUploadStatus,
            [&](const QString&, const QString& action) { seen << action; });
    QStringList lost;
    connect(&family, &OrvBtQueueManager::updateDeviceState,
            [&](const QString&, const QString& s, const QString&) { lost << s; });
    QSignalSpy reconnects(&family, &OrvBtQueueManager::reconnectDevice);
    // "dee" gives one drop and then two errors, 20 ms apart, which must still count as one loss.
    for (const QChar event : events) {
        if (event == QLatin1Char('d'))
            family.onDisconnected();
        else
            family.onErrorOccurred(QStringLiteral("Remote device closed the connection."));
        pause(20);
    }
    // Past the error timer that a second handling would start.
    pause(1500);
    // The whole list is compared, so a second "reconnect" or any other upload action fails the
    // row.
    QCOMPARE(seen, statuses);
    QCOMPARE(reconnects.count(), reconnections);
    // Only "disconnected" is counted; other device states that may be signalled do not affect the
    // result.
    QCOMPARE(lost.count(QStringLiteral("disconnected")), disconnections);
}

QTEST_GUILESS_MAIN(TestOrvBtLossRule)
#include "tst_orvbtlossrule.moc"
