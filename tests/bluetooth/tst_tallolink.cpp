// The Tallo end to end: from the device list through the Bluetooth queue manager and the
// Tallo family to the simulated accessory and back, with its faults.
#include "tallobledevice.h"
#include "tallorig.h"

#include <QtTest>

// Takes a Tallo from scan to connection and back through the device list, and checks what the
// application would see. Each test builds its own TalloRig, scans first, then connects with a
// typed PIN; the rig gathers state texts and events in the order they arrive. Tests wait until a
// given number of states is there, and where extras matter they pause and then compare the whole
// list, so a repeated or late report fails too. Besides the lists, the device record and the link
// are checked for what the attempt leaves behind.
class TestTalloLink : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other tests. Registering the type lets Qt carry it in queued signals
    // and in variants.
    void initTestCase() { qRegisterMetaType<QBluetoothDeviceInfo>(); }
    void attempts_data();
    void attempts();
    void connectedThenLost_data();
    void connectedThenLost();
    void throughTheSocket();
};

// "states" is the complete expected list, and its length also tells the test how long to wait.
// "times" says how many times the fault strikes.
void TestTalloLink::attempts_data()
{
    QTest::addColumn<QString>("typed");
    // An int, so the failure mode needs no metatype here; the test casts it back before injecting.
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("times");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("events");
    const QStringList connected{"tallo connected"};
    const QStringList failed{"tallo error connection_failed"};
    QTest::newRow("accepted") << "T4LL0P" << int(BleFailureMode::None) << "*" << 0 << connected
                              << QStringList{"connected"};
    QTest::newRow("accepted, reply in two notifications")
        << "T4LL0P" << int(BleFailureMode::SplitReply) << "0xb0" << 1 << connected
        << QStringList{"connected"};
    QTest::newRow("accepted, reply notified twice")
        << "T4LL0P" << int(BleFailureMode::DuplicateReply) << "0xb0" << 1 << connected
        << QStringList{"connected"};
    // One silence is made good by sending the PIN again; the row with two silences ends as a
    // failed connection.
    QTest::newRow("accepted after one unanswered PIN")
        << "T4LL0P" << int(BleFailureMode::Silence) << "0xb0" << 1 << connected
        << QStringList{"connected"};
    // A rejected PIN gives two states, the error and then the disconnection, but a single event.
    QTest::newRow("wrong PIN") << "WR0NG1" << int(BleFailureMode::None) << "*" << 0
                               << QStringList{"tallo error wrong_pin", "tallo disconnected"}
                               << QStringList{"wrong_pin"};
    QTest::newRow("PIN unanswered twice")
        << "T4LL0P" << int(BleFailureMode::Silence) << "0xb0" << 2 << failed << QStringList{};
    // Three failures cover the first attempt and both retries, so nothing is left to recover with.
    // The fault is aimed at the address, as it strikes before there is a command.
    QTest::newRow("third connection error")
        << "T4LL0P" << int(BleFailureMode::ConnectFailure) << QString::fromLatin1(TalloRig::address)
        << 3 << failed << QStringList{};
}

void TestTalloLink::attempts()
{
    QFETCH(QString, typed);
    QFETCH(int, fault);
    QFETCH(QString, target);
    QFETCH(int, times);
    QFETCH(QStringList, states);
    QFETCH(QStringList, events);
    TalloRig rig;
    QVERIFY(rig.scan());
    // Injected between the scan and the connect, so the device is found normally and the attempt
    // meets the fault.
    if (fault != BleFailureMode::None)
        rig.inject(BleFailureMode::Value(fault), target, times);
    rig.connectWith(typed);
    // Connecting has to be under way as soon as the request returns, before the event loop has run
    // again.
    QVERIFY(rig.list->connectingState());
    // The long limit leaves room for the rows that have to sit through unanswered PINs or retries.
    QVERIFY(rig.waitForStates(states.size(), 8000));
    // Nothing more follows: a stray reply or the closed link reports nothing.
    pause(100);
    QCOMPARE(rig.states, states);
    QCOMPARE(rig.events, events);
    QVERIFY(!rig.list->connectingState());
    // Derived from the expected states, so the checks below need no column of their own.
    const bool accepted = states == QStringList{"tallo connected"};
    QCOMPARE(rig.list->talloConnection(), accepted);
    QCOMPARE(rig.devices.talloBleDevice().connected, accepted);
    // A Tallo is never remembered: it has no serial number.
    QVERIFY(rig.store.devices().isEmpty());
    QVERIFY(rig.credentials.keys().isEmpty());
    if (!accepted) {
        // The record is cleared and the link is not left open.
        QCOMPARE(rig.devices.talloBleDevice().pin, QString());
        // With a connect failure there is no link that could be closed, so the condition holds at
        // once in that row.
        QVERIFY(waitFor(
            [&] { return rig.linkCloseRequested() || fault == BleFailureMode::ConnectFailure; },
            2000));
    } else {
        QCOMPARE(rig.devices.talloBleDevice().name, QStringLiteral("Tallo 7"));
        QCOMPARE(rig.devices.talloBleDevice().address, QString::fromLatin1(TalloRig::address));
    }
}

// Both rows expect the same states, whichever side ends the link.
void TestTalloLink::connectedThenLost_data()
{
    QTest::addColumn<bool>("byRequest");
    QTest::newRow("dropped link") << false;
    QTest::newRow("disconnect request") << true;
}

// A connected Tallo reports "disconnected" once, whether the link drops or the user ends it.
void TestTalloLink::connectedThenLost()
{
    QFETCH(bool, byRequest);
    TalloRig rig;
    QVERIFY(rig.scan());
    rig.connectWith(QString::fromLatin1(TalloRig::pin));
    QVERIFY(rig.waitForStates(1));
    QCOMPARE(rig.states, QStringList{"tallo connected"});
    QCOMPARE(rig.list->btConnectionsCount(), 1u);
    if (byRequest)
        rig.list->disconnectDevice(QStringLiteral("tallo"));
    else
        rig.simulator.dropAll();
    QVERIFY(rig.waitForStates(2));
    // Time for a second "disconnected" to show up; the exact comparison below would then fail.
    pause(100);
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    QCOMPARE(rig.states, (QStringList{"tallo connected", "tallo disconnected"}));
    QVERIFY(!rig.list->talloConnection());
    QVERIFY(!rig.devices.talloBleDevice().connected);

    // And it connects again.
    QVERIFY(rig.scan());
    rig.connectWith(QString::fromLatin1(TalloRig::pin));
    // The states keep accumulating over both connections, so the new "connected" is the third
    // entry.
    QVERIFY(rig.waitForStates(3));
    QCOMPARE(rig.states.last(), QStringLiteral("tallo connected"));
}

// The same through velda-blesim's socket: found, connected with its PIN, disconnected.
void TestTalloLink::throughTheSocket()
{
    TalloRig rig(true);
    // Checked first, so a socket that cannot be opened is not mistaken for a failed scan.
    QVERIFY(rig.listening);
    QVERIFY(rig.scan());
    rig.connectWith(QString::fromLatin1(TalloRig::pin));
    QVERIFY(rig.waitForStates(1));
    QCOMPARE(rig.states, QStringList{"tallo connected"});
    rig.list->disconnectDevice(QStringLiteral("tallo"));
    QVERIFY(rig.waitForStates(2));
    QCOMPARE(rig.states, (QStringList{"tallo connected", "tallo disconnected"}));
    // The disconnection adds a state but no event.
    QCOMPARE(rig.events, QStringList{"connected"});
}

QTEST_GUILESS_MAIN(TestTalloLink)
#include "tst_tallolink.moc"
