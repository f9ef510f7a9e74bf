// The Wavlet's connections end to end: the station's Bluetooth side over a simulated Wavlet.
#include "wavletrig.h"

#include <QtTest>

class TestWavletLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void connectsToItsApplication();
    void connectsThroughTheSocket();
    void withoutTelemetryUnsupported();
    void connectsToItsBootloader();
    void sensorsBeforeRepliesEndNothing();
    void readingsAfterConnected();
    void wrongPin();
    void unansweredPin();
    void unansweredIdentityRead();
    void lostLinkWhileIdle();
};

void TestWavletLink::connectsToItsApplication()
{
    WavletRig rig;
    QVERIFY(rig.connectAdapter());
    QCOMPARE(rig.states, QStringList{"wavlet connected"});
    QCOMPARE(rig.firmwareInfoRequests, 1);
    // PIN, state, then the device information by reads.
    QCOMPARE(rig.adapter->commandsSeen(), QList<int>{0xB0});
    QStringList reads;
    for (const QString& text : rig.adapterLog("read "))
        reads << text.section(QLatin1Char(':'), 0, 0);
    QCOMPARE(reads, (QStringList{"read wavlet_state", "read serial_number", "read pcb_data"}));
    WavletBleDevice& record = rig.record();
    QVERIFY(record.connected);
    QVERIFY(record.pinAccepted);
    QVERIFY(record.supported);
    QVERIFY(!record.firmware.inBootloader);
    QCOMPARE(record.firmware.applicationVersion.toString("-"), QStringLiteral("3.12"));
    QCOMPARE(record.serialNumber, QStringLiteral("A1B2C3"));
    QCOMPARE(record.pcbData, QStringLiteral("WVL-PCB-R3"));
    QVERIFY(record.connectionTime >= 0);
    QVERIFY(record.responseTime >= 0);
    QVERIFY(rig.wavlet().isConnected());
    // Connected once, for good: nothing more comes.
    pause(200);
    QCOMPARE(rig.states.size(), 1);
    QCOMPARE(rig.firmwareInfoRequests, 1);
}

void TestWavletLink::connectsThroughTheSocket()
{
    WavletRig rig(false, true);
    QVERIFY(rig.listening);
    QVERIFY(rig.connectAdapter());
    QCOMPARE(rig.record().serialNumber, QStringLiteral("A1B2C3"));
    QCOMPARE(rig.firmwareInfoRequests, 1);
}

void TestWavletLink::withoutTelemetryUnsupported()
{
    WavletRig rig;
    rig.adapter->omit("telemetry");
    QVERIFY(rig.connectAdapter());
    QVERIFY(!rig.record().supported);
    QVERIFY(rig.record().connected);
}

void TestWavletLink::connectsToItsBootloader()
{
    WavletRig rig(true);
    rig.record().stateByte = 0;
    QVERIFY(rig.connectAdapter());
    QCOMPARE(rig.adapter->commandsSeen(), (QList<int>{0xB0, 'G', 'P', 0xBF}));
    WavletBleDevice& record = rig.record();
    QVERIFY(record.firmware.inBootloader);
    QVERIFY(record.supported);
    QVERIFY(!record.firmware.applicationVersion.valid);
    QCOMPARE(record.firmware.bootloaderVersion.toString("-"), QStringLiteral("1.4"));
    QCOMPARE(record.serialNumber, QStringLiteral("A1B2C3"));
    QCOMPARE(record.pcbData, QStringLiteral("WVL-PCB-R3"));
    QCOMPARE(int(record.stateByte), 1);
    QCOMPARE(rig.firmwareInfoRequests, 1);
}

// A reading that arrives while 'G', 'P' or 0xBF waits is passed on; it ends none of them.
void TestWavletLink::sensorsBeforeRepliesEndNothing()
{
    WavletRig rig(true);
    rig.adapter->addFault(SimWavlet::Fault::SensorsBeforeReply);
    rig.record().stateByte = 0;
    QVERIFY(rig.connectAdapter());
    QCOMPARE(rig.record().serialNumber, QStringLiteral("A1B2C3"));
    QCOMPARE(rig.record().pcbData, QStringLiteral("WVL-PCB-R3"));
    QCOMPARE(int(rig.record().stateByte), 1);
    QCOMPARE(rig.adapter->commandsSeen(), (QList<int>{0xB0, 'G', 'P', 0xBF}));
    QCOMPARE(rig.readings.size(), 3);
}

void TestWavletLink::readingsAfterConnected()
{
    WavletRig rig;
    rig.adapter->addFault(SimWavlet::Fault::SensorsBeforeReply);
    QVERIFY(rig.connectAdapter());
    // 0xB3: its reply on "communication" and a reading come first; only "etu_info2" leads on
    // to the settings read.
    rig.family().onQueueEvent(WavletEvent(int(WavletEventType::ReadEtuInfo), false));
    QVERIFY(waitFor([&] { return rig.adapter->commandsSeen().contains(0xB8); }, 5000));
    QCOMPARE(rig.adapter->commandsSeen(), (QList<int>{0xB0, 0xB3, 0xB7, 0xB8}));
    QVERIFY(waitFor([&] { return rig.readings.size() >= 3; }, 5000));
    QCOMPARE(rig.readings.first().value("adc_temp").toInt(), 500);
    QCOMPARE(rig.readings.first().value("digit_sel").toInt(), 7);
    pause(100);
    QCOMPARE(rig.states, QStringList{"wavlet connected"});
    QCOMPARE(rig.firmwareInfoRequests, 1);
}

void TestWavletLink::wrongPin()
{
    WavletRig rig;
    QVERIFY(rig.connectWith("000000"));
    QVERIFY(rig.waitForStates(2));
    QCOMPARE(rig.states, (QStringList{"wavlet error wrong_pin", "wavlet disconnected"}));
    QVERIFY(!rig.record().connected);
    // The rejected adapter's link is closed.
    QVERIFY(waitFor([&] { return rig.linkCloseRequested(); }, 2000));
    QCOMPARE(rig.firmwareInfoRequests, 0);
}

void TestWavletLink::unansweredPin()
{
    WavletRig rig;
    rig.inject(BleFailureMode::Silence, "0xb0", 1, 2);
    QVERIFY(rig.connectWith(WavletRig::pin));
    QVERIFY(rig.waitForStates(1, 8000));
    QCOMPARE(rig.states, QStringList{"wavlet error connection_failed"});
    QVERIFY(waitFor([&] { return rig.linkCloseRequested(); }, 2000));
}

void TestWavletLink::unansweredIdentityRead()
{
    WavletRig rig(true);
    rig.inject(BleFailureMode::Silence, "0x47", 1, 2);
    QVERIFY(rig.connectWith(WavletRig::pin));
    QVERIFY(rig.waitForStates(1, 10000));
    QCOMPARE(rig.states, QStringList{"wavlet disconnected"});
    QVERIFY(waitFor([&] { return rig.linkCloseRequested(); }, 2000));
}

void TestWavletLink::lostLinkWhileIdle()
{
    WavletRig rig;
    QVERIFY(rig.connectAdapter());
    rig.simulator.dropAll();
    QVERIFY(rig.waitForStates(2));
    pause(200);
    QCOMPARE(rig.states, (QStringList{"wavlet connected", "wavlet disconnected"}));
    QVERIFY(!rig.record().connected);
    QVERIFY(rig.record().serialNumber.isEmpty());
}

QTEST_GUILESS_MAIN(TestWavletLink)
#include "tst_wavletlink.moc"
