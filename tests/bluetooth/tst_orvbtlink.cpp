// The Orvik Bluetooth unit's connections end to end: from the device list through the
// Bluetooth queue manager and the family to the simulated unit, in its main program and in
// its update mode, with the link's faults.
#include "orvbtrig.h"

#include <QFile>
#include <QtTest>

class TestOrvBtLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QBluetoothDeviceInfo>(); }
    void mainProgram();
    void updateMode();
    void attemptsThatFail_data();
    void attemptsThatFail();
    void linkLostOutsideAnUpdate_data();
    void linkLostOutsideAnUpdate();
    void connectedAgainRightAfterADisconnect_data();
    void connectedAgainRightAfterADisconnect();
    void throughTheSocket();
};

// PIN, identity reads, one "connected"; the PIN is remembered in the credential store only.
void TestOrvBtLink::mainProgram()
{
    OrvBtRig rig;
    QVERIFY(rig.connectUnit());
    pause(100);
    QCOMPARE(rig.states, QStringList{"orvbt connected"});
    // The operations in their order.
    QStringList operations;
    for (const QString& text : rig.unitLog(QString()))
        if (text.startsWith(QLatin1String("discover details")) || text.startsWith(QLatin1String("0x2902"))
            || text.startsWith(QLatin1String("write")) || text.startsWith(QLatin1String("read")))
            operations << text.section(QLatin1Char(':'), 0, 0);
    QCOMPARE(operations, (QStringList{"discover details of device_information",
                                      "discover details of nortak", "0x2902 of communication = 01 00",
                                      "write communication", "discover details of ota",
                                      "read system_id", "write communication",
                                      "write communication", "write communication"}));
    OrvBtBleDevice& record = rig.record();
    QVERIFY(record.connected);
    QVERIFY(record.supported);
    QVERIFY(!record.firmware.inBootloader);
    QCOMPARE(record.firmware.applicationVersion.toString(QStringLiteral("-")), QStringLiteral("2.5"));
    QCOMPARE(record.serialNumber, QString::fromLatin1(OrvBtRig::serial));
    QCOMPARE(record.pcbData, QStringLiteral("ORV2-BT-R3"));
    QCOMPARE(record.name, QStringLiteral("ORVIK II ") + OrvBtRig::serial);
    QVERIFY(record.connectionTime >= 0);
    QVERIFY(record.responseTime >= 0);
    QCOMPARE(rig.orvbt().version(QStringLiteral("%1 beta %2")), QStringLiteral("2.5"));
    QVERIFY(rig.list->orv2BtConnection());

    // Remembered, with the PIN in the credential store and nowhere in app.db.
    const QList<PairedDevice> paired = rig.store.devices();
    QCOMPARE(paired.size(), 1);
    QCOMPARE(paired.first().address, QString::fromLatin1(OrvBtRig::address));
    QCOMPARE(paired.first().typeId, 4);
    QString stored;
    rig.store.readPin(QString::fromLatin1(OrvBtRig::address), rig.list.get(),
                      [&](const QString& pin) { stored = pin; });
    QVERIFY(waitFor([&] { return !stored.isEmpty(); }, 2000));
    QCOMPARE(stored, QString::fromLatin1(OrvBtRig::pin));
    QFile db(rig.folder.path() + QStringLiteral("/app.db"));
    QVERIFY(db.open(QIODevice::ReadOnly));
    QVERIFY(!db.readAll().contains(OrvBtRig::pin));
}

// Straight to the update service: no PIN write, no reads, no pairing.
void TestOrvBtLink::updateMode()
{
    OrvBtRig rig(true);
    rig.record().firmware.applicationVersion = FirmwareVersion(QStringLiteral("1.7"));
    QVERIFY(rig.connectUnit());
    pause(100);
    QCOMPARE(rig.states, QStringList{"orvbt connected"});
    QVERIFY(rig.unitLog(QStringLiteral("write")).isEmpty());
    QVERIFY(rig.unitLog(QStringLiteral("read")).isEmpty());
    OrvBtBleDevice& record = rig.record();
    QVERIFY(record.firmware.inBootloader);
    QVERIFY(!record.supported);
    QCOMPARE(record.firmware.applicationVersion.toString(QStringLiteral("-")), QStringLiteral("1.7"));
    QVERIFY(rig.orvbt().isInBootloader());
    QCOMPARE(rig.orvbt().version(QString()), QStringLiteral("n/a"));
    QVERIFY(rig.store.devices().isEmpty());
    QVERIFY(rig.credentials.keys().isEmpty());
}

void TestOrvBtLink::attemptsThatFail_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("states");
    const QStringList failed{"orvbt error connection_failed"};
    QTest::newRow("wrong PIN") << "WR0NG1" << int(BleFailureMode::None) << "*" << 0
                               << QStringList{"orvbt error wrong_pin", "orvbt disconnected"};
    QTest::newRow("PIN unanswered twice")
        << QString::fromLatin1(OrvBtRig::pin) << int(BleFailureMode::Silence) << "0xb0" << 2
        << failed;
    QTest::newRow("no update service")
        << QString::fromLatin1(OrvBtRig::pin) << int(BleFailureMode::MissingService) << "ota" << -1
        << failed;
    QTest::newRow("third connection error")
        << QString::fromLatin1(OrvBtRig::pin) << int(BleFailureMode::ConnectFailure)
        << QString::fromLatin1(OrvBtRig::address) << 3 << failed;
    QTest::newRow("version unanswered twice")
        << QString::fromLatin1(OrvBtRig::pin) << int(BleFailureMode::Silence) << "0x56" << 2
        << QStringList{"orvbt disconnected"};
}

void TestOrvBtLink::attemptsThatFail()
{
    QFETCH(QString, typed);
    QFETCH(int, fault);
    QFETCH(QString, target);
    QFETCH(int, times);
    QFETCH(QStringList, states);
    OrvBtRig rig;
    if (fault != BleFailureMode::None)
        rig.inject(BleFailureMode::Value(fault), target, 1, times);
    QVERIFY(rig.connectWith(typed));
    QVERIFY(rig.waitForStates(states.size(), 15000));
    pause(150);
    QCOMPARE(rig.states, states);
    QVERIFY(!rig.record().connected);
    QVERIFY(!rig.list->connectingState());
    QVERIFY(!rig.list->orv2BtConnection());
    QVERIFY(rig.store.devices().isEmpty());
    QVERIFY(rig.credentials.keys().isEmpty());
    QCOMPARE(rig.record().pin, QString());
    // The link is not left open.
    QVERIFY(waitFor([&] { return rig.simulator.linkCount() == 0 || rig.linkCloseRequested()
                                 || fault == BleFailureMode::ConnectFailure; },
                    2000));
    if (fault == BleFailureMode::MissingService)
        QVERIFY(rig.unitLog(QStringLiteral("write")).isEmpty());
}

void TestOrvBtLink::linkLostOutsideAnUpdate_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("error, then drop") << int(BleFailureMode::DropErrorFirst);
    QTest::newRow("drop, then error") << int(BleFailureMode::DropErrorAfter);
    QTest::newRow("disconnect request") << int(BleFailureMode::None);
}

// One "disconnected" whatever the order of the error and the drop.
void TestOrvBtLink::linkLostOutsideAnUpdate()
{
    QFETCH(int, how);
    OrvBtRig rig;
    QVERIFY(rig.connectUnit());
    if (how == BleFailureMode::None) {
        rig.list->disconnectDevice(QStringLiteral("orvbt"));
        // The link closes on the next pass of the event loop, not inside the request.
        QVERIFY(!rig.linkCloseRequested());
    } else {
        rig.simulator.dropAll(how == BleFailureMode::DropErrorFirst);
    }
    QVERIFY(rig.waitForStates(2));
    pause(1500);
    QCOMPARE(rig.states, (QStringList{"orvbt connected", "orvbt disconnected"}));
    QVERIFY(!rig.record().connected);
    QVERIFY(rig.record().address.isEmpty());
    // And it connects again.
    QVERIFY(rig.connectUnit());
    QCOMPARE(rig.states.last(), QStringLiteral("orvbt connected"));
}

void TestOrvBtLink::connectedAgainRightAfterADisconnect_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("closed") << "";
    QTest::newRow("lost, error first") << "error first";
    QTest::newRow("lost, drop first") << "drop first";
    QTest::newRow("asked again at once") << "at once";
}

// The user disconnects the unit and connects it again before the error timer of a loss could
// run out: the new connection stays, and the old one ends once, before it.
void TestOrvBtLink::connectedAgainRightAfterADisconnect()
{
    QFETCH(QString, meanwhile);
    OrvBtRig rig;
    QVERIFY(rig.connectUnit());
    rig.list->disconnectDevice(QStringLiteral("orvbt"));
    rig.simulator.log().clear();
    if (meanwhile == QLatin1String("at once")) {
        // The request comes in the same pass, before the deferred close has reached the link.
        const QBluetoothDeviceInfo unit = rig.ble->orvBtQueueManager()->linkManager().device;
        rig.ble->onConnectionRequest(QStringLiteral("orvbt"), unit,
                                     QString::fromLatin1(OrvBtRig::pin));
        QVERIFY(rig.waitForStates(3));
    } else {
        // The link is lost before the close requested reaches it; or it is closed.
        if (meanwhile.isEmpty())
            QVERIFY(rig.waitForStates(2));
        else
            rig.simulator.dropAll(meanwhile == QLatin1String("error first"));
        QVERIFY(rig.connectUnit());
    }
    const qint64 connectedAt = rig.clock.elapsed();
    QVERIFY(waitFor([&] { return rig.clock.elapsed() - connectedAt > 1500; }, 3000));
    QCOMPARE(rig.states,
             (QStringList{"orvbt connected", "orvbt disconnected", "orvbt connected"}));
    QVERIFY(rig.record().connected);
    QCOMPARE(rig.record().pin, QString::fromLatin1(OrvBtRig::pin));
    // Nothing closed or disturbed the new link: one connect, answered once.
    QCOMPARE(rig.unitLog(QStringLiteral("connect ")).size(), 1);
    QCOMPARE(rig.unitLog(QStringLiteral("connected")).size(), 1);
}

// The same through velda-blesim's socket: found, connected with its PIN, disconnected.
void TestOrvBtLink::throughTheSocket()
{
    OrvBtRig rig(false, true);
    QVERIFY(rig.listening);
    QVERIFY(rig.connectUnit());
    rig.list->disconnectDevice(QStringLiteral("orvbt"));
    QVERIFY(rig.waitForStates(2));
    QCOMPARE(rig.states, (QStringList{"orvbt connected", "orvbt disconnected"}));
}

QTEST_GUILESS_MAIN(TestOrvBtLink)
#include "tst_orvbtlink.moc"
