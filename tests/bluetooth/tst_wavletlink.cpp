// The Wavlet's connections end to end: the station's Bluetooth side over a simulated Wavlet.
#include "wavletrig.h"

#include <QtTest>

namespace {

// An "etu_sensors" value as the adapter sends it, with its own temperature reading.
QByteArray readingWithTemperature(int temperature)
{
    QByteArray value = QByteArray::fromHex("01f48064000a011c000507");
    // The temperature goes into the first two bytes, high byte first: 612 is 0x0264, so they
    // become 02 and 64. The remaining bytes stay as they are.
    value[0] = char(temperature >> 8);
    value[1] = char(temperature & 0xFF);
    return value;
}

// Counts what the simulated adapter sent according to its log, not what the station received. A
// test can thus tell a stopped timer from readings that are lost on the way.
int readingsSent(BleSimulator& simulator)
{
    return simulator.log().matching(QStringLiteral("notify etu_sensors")).size();
}

// The readings the adapter sent while a request of the station was still being answered:
// after the station's write or read and before the last answer to it (a notification on
// another characteristic) that came before the station's next request.
int readingsWhileAnswering(BleSimulator& simulator)
{
    int count = 0;
    // Readings since the last request or answer. They are held back here because only a later
    // answer proves that the request was still open when they came.
    int pending = 0;
    bool answering = false;
    for (const SimLogEntry& entry : simulator.log().entries()) {
        const QString& text = entry.text;
        // A new request drops the pending readings: they came after the last answer to the
        // previous one. For write, reading, reading, "notify data", reading, write the result is
        // 2, as the third reading has no answer after it.
        if (text.startsWith(QLatin1String("write ")) || text.startsWith(QLatin1String("read "))) {
            answering = true;
            pending = 0;
        } else if (text.startsWith(QLatin1String("notify etu_sensors"))) {
            // Readings are tested for ahead of the general "notify " case; the other way round
            // each reading would pass for an answer.
            if (answering)
                ++pending;
        } else if (text.startsWith(QLatin1String("notify "))) {
            // The request stays open after an answer, since a reply may come in several
            // notifications and readings between them count as well.
            count += pending;
            pending = 0;
        } else if (!text.startsWith(QLatin1String("0x2902"))) {
            // Connects, drops and restarts end what was being answered.
            answering = false;
            pending = 0;
        }
    }
    // Readings still pending at the end of the log are left out, as no answer followed them.
    return count;
}

// One "in_progress" for each chunk between the fixed steps: 2 chunks give init, in_progress,
// in_progress, finalizing, success; 6 chunks give nine entries.
QStringList uploadStatuses(int chunks)
{
    QStringList statuses{"init"};
    for (int i = 0; i < chunks; ++i)
        statuses << "in_progress";
    return statuses << "finalizing" << "success";
}

} // namespace

// Each test sets up its own WavletRig, whose first argument starts the adapter in its bootloader
// and whose second goes through the socket. Faults, omissions and periods are set on the simulated
// adapter; results are read from the rig's states and readings, the device record and the
// simulator's log.
class TestWavletLink : public QObject
{
    Q_OBJECT
private slots:
    // Sends QStandardPaths to its test locations before any rig exists, so the tests leave the
    // user's own files alone.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void connectsToItsApplication();
    void connectsThroughTheSocket();
    void withoutTelemetryUnsupported();
    void connectsToItsBootloader();
    void sensorsBeforeRepliesEndNothing();
    void readingsAfterConnected();
    void periodicReadings_data();
    void periodicReadings();
    void periodicReadingsStop_data();
    void periodicReadingsStop();
    void noReadingsFromTheBootloader_data();
    void noReadingsFromTheBootloader();
    void periodicReadingsDuringReplies_data();
    void periodicReadingsDuringReplies();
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
    // The log entries also carry what follows the colon; cutting there leaves the operation and
    // the characteristic, which is enough to compare the order.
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
    // Checks only that a time was recorded; its length depends on the machine.
    QVERIFY(record.connectionTime >= 0);
    QVERIFY(record.responseTime >= 0);
    QVERIFY(rig.wavlet().isConnected());
    // Connected once, for good: nothing more comes.
    pause(200);
    // The pause would let a repeated "connected" or a second request for firmware information
    // arrive.
    QCOMPARE(rig.states.size(), 1);
    QCOMPARE(rig.firmwareInfoRequests, 1);
}

void TestWavletLink::connectsThroughTheSocket()
{
    WavletRig rig(false, true);
    QVERIFY(rig.listening);
    // The whole connection succeeding is the main check; the serial number shows that values read
    // over the socket arrive intact.
    QVERIFY(rig.connectAdapter());
    QCOMPARE(rig.record().serialNumber, QStringLiteral("A1B2C3"));
    QCOMPARE(rig.firmwareInfoRequests, 1);
}

void TestWavletLink::withoutTelemetryUnsupported()
{
    WavletRig rig;
    // Left out before connecting, so the station meets the lack during this connection's
    // discovery.
    rig.adapter->omit("telemetry");
    QVERIFY(rig.connectAdapter());
    QVERIFY(!rig.record().supported);
    // Unsupported does not mean refused: the connection is kept and only the record is marked.
    QVERIFY(rig.record().connected);
}

void TestWavletLink::connectsToItsBootloader()
{
    WavletRig rig(true);
    // Cleared first, so the 1 checked below must come from this connection.
    rig.record().stateByte = 0;
    QVERIFY(rig.connectAdapter());
    // In the bootloader the serial number, board data and state are asked for with commands after
    // the PIN, where the application has them read from characteristics.
    QCOMPARE(rig.adapter->commandsSeen(), (QList<int>{0xB0, 'G', 'P', 0xBF}));
    WavletBleDevice& record = rig.record();
    QVERIFY(record.firmware.inBootloader);
    QVERIFY(record.supported);
    // There is a bootloader version in this case, but no application version to show.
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
    // Cleared so that the 1 below proves that the 0xBF reply was taken and not the reading sent
    // ahead of it.
    rig.record().stateByte = 0;
    QVERIFY(rig.connectAdapter());
    QCOMPARE(rig.record().serialNumber, QStringLiteral("A1B2C3"));
    QCOMPARE(rig.record().pcbData, QStringLiteral("WVL-PCB-R3"));
    QCOMPARE(int(rig.record().stateByte), 1);
    QCOMPARE(rig.adapter->commandsSeen(), (QList<int>{0xB0, 'G', 'P', 0xBF}));
    // One reading for each of 'G', 'P' and 0xBF; the PIN brings none.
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
    // 0xB8 is the last command of the sequence, so once it is seen the earlier ones have been
    // sent.
    QVERIFY(waitFor([&] { return rig.adapter->commandsSeen().contains(0xB8); }, 5000));
    // The exact list shows that the readings neither skipped a command nor had one sent twice.
    QCOMPARE(rig.adapter->commandsSeen(), (QList<int>{0xB0, 0xB3, 0xB7, 0xB8}));
    // At least one reading for each of the three commands after the PIN. The last may still be on
    // its way when 0xB8 is seen, hence the wait.
    QVERIFY(waitFor([&] { return rig.readings.size() >= 3; }, 5000));
    QCOMPARE(rig.readings.first().value("adc_temp").toInt(), 500);
    QCOMPARE(rig.readings.first().value("digit_sel").toInt(), 7);
    pause(100);
    QCOMPARE(rig.states, QStringList{"wavlet connected"});
    QCOMPARE(rig.firmwareInfoRequests, 1);
}

void TestWavletLink::periodicReadings_data()
{
    QTest::addColumn<bool>("throughSocket");
    QTest::newRow("in process") << false;
    QTest::newRow("through the socket") << true;
}

// Once connected, the adapter's own readings reach the station at about its period, go into
// the current unit's sensor map, and change nothing else.
void TestWavletLink::periodicReadings()
{
    QFETCH(bool, throughSocket);
    constexpr int period = 40;
    constexpr int gaps = 7;
    // The list and the clock are declared before the rig, so they outlive the connection whose
    // lambda refers to them.
    QList<qint64> times;
    QElapsedTimer clock;
    WavletRig rig(false, throughSocket);
    QVERIFY(rig.listening);
    // A unit has to be selected before readings arrive, as they go into the current unit's sensor
    // map.
    rig.fixture.devices.selectMosfet(0);
    rig.adapter->setSensorsPeriodMs(period);
    // Takes the time at the moment the signal is emitted; looking at the readings from the waiting
    // loop would add its own delay.
    QObject::connect(rig.ble.get(), &BleQueueManager::updateSensorsData, rig.ble.get(),
                     [&](const QVariantMap&) { times << clock.elapsed(); });
    // Started before connecting, so the clock is already running when the first reading is timed.
    clock.start();
    QVERIFY(rig.connectAdapter());
    // Seven gaps need eight readings, hence more than 7.
    QVERIFY(waitFor([&] { return times.size() > gaps; }, 5000));
    const qint64 span = times.at(gaps) - times.at(0);
    // Seven gaps of 40 ms are nominally 280 ms; 140 to 1120 ms is accepted. The wide range
    // tolerates a busy machine but still catches a period that is ignored.
    QVERIFY2(span >= gaps * period / 2 && span <= gaps * period * 4,
             qPrintable(QStringLiteral("%1 readings in %2 ms").arg(gaps + 1).arg(span)));
    QCOMPARE(rig.readings.first().value("adc_temp").toInt(), 500);
    QCOMPARE(rig.readings.first().value("digit_sel").toInt(), 7);
    // New readings go out from the next one on.
    rig.adapter->setSensorValue(readingWithTemperature(612));
    QVERIFY(waitFor([&] { return rig.readings.last().value("adc_temp").toInt() == 612; }, 3000));
    // The same value has to reach the unit's own map as well as the signal.
    QCOMPARE(rig.fixture.devices.currentMosfet()->getSensorData("adc_temp"), 612);
    // A field other than the temperature keeps its value, so the new reading was taken apart at
    // the right places.
    QCOMPARE(rig.readings.last().value("adc5_sel").toInt(), 100);
    QCOMPARE(rig.states, QStringList{"wavlet connected"});
    QCOMPARE(rig.firmwareInfoRequests, 1);
    // The PIN is the only command: the readings come from the adapter's timer and are not polled
    // for.
    QCOMPARE(rig.adapter->commandsSeen(), QList<int>{0xB0});
    QVERIFY(rig.record().connected);
}

// Three ways to end a connection, from the station, the link and the adapter. The test maps the
// first two texts to calls and takes anything else as a restart.
void TestWavletLink::periodicReadingsStop_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("the user disconnects") << "disconnect";
    QTest::newRow("the link is lost") << "drop";
    QTest::newRow("the simulator restarts") << "restart";
}

// When the connection ends the adapter's timer stops and no reading comes any more.
void TestWavletLink::periodicReadingsStop()
{
    QFETCH(QString, ending);
    constexpr int period = 20;
    WavletRig rig;
    rig.adapter->setSensorsPeriodMs(period);
    QVERIFY(rig.connectAdapter());
    // Two readings show that the timer repeats; otherwise its stopping would prove little.
    QVERIFY(waitFor([&] { return rig.readings.size() >= 2; }, 3000));
    QVERIFY(rig.adapter->sendsSensors());
    if (ending == QLatin1String("disconnect"))
        rig.list->disconnectDevice("wavlet");
    else if (ending == QLatin1String("drop"))
        rig.simulator.dropAll();
    else
        rig.simulator.restart();
    // Both sides have to be finished: the station's record and the adapter's timer may change at
    // different moments.
    QVERIFY(waitFor([&] { return !rig.record().connected && !rig.adapter->sendsSensors(); },
                    3000));
    // Readings already on their way get two periods to arrive before the counts are taken.
    pause(2 * period);
    const int received = rig.readings.size();
    const int sent = readingsSent(rig.simulator);
    // Ten periods, 200 ms, in which a timer still running would send several readings.
    pause(10 * period);
    QCOMPARE(rig.readings.size(), received);
    // The sent count is compared too, as the station could also be dropping readings that the
    // adapter goes on sending.
    QCOMPARE(readingsSent(rig.simulator), sent);
    QVERIFY(!rig.adapter->sendsSensors());
}

void TestWavletLink::noReadingsFromTheBootloader_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("started there") << false;
    // Into the bootloader with 0xB1, chunks, back into the application with 'N'.
    QTest::newRow("during an upload") << true;
}

// An adapter in its bootloader sends no readings, whatever its period; back in its
// application it sends them again.
void TestWavletLink::noReadingsFromTheBootloader()
{
    QFETCH(bool, upload);
    constexpr int period = 5;
    // Without an upload the adapter starts in its bootloader; with one it starts in the
    // application and is taken there by the upload.
    WavletRig rig(!upload);
    // The short period makes it likely that a reading wrongly sent during the upload would be
    // caught.
    rig.adapter->setSensorsPeriodMs(period);
    rig.record().stateByte = 0;
    QVERIFY(rig.connectAdapter());
    if (!upload) {
        QVERIFY(rig.record().firmware.inBootloader);
        // 100 ms, enough for about twenty readings if the timer ran.
        pause(20 * period);
        QVERIFY(!rig.adapter->sendsSensors());
        QCOMPARE(readingsSent(rig.simulator), 0);
        QVERIFY(rig.readings.isEmpty());
        return;
    }
    constexpr int chunks = 6;
    QVERIFY(rig.startUpload("3.13", chunks));
    QVERIFY2(rig.waitForStatus("success"), qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.statuses, uploadStatuses(chunks));
    QCOMPARE(rig.adapter->chunksReceived(), chunks);
    // The chunk count alone would not show altered or misplaced bytes, so the image is checked as
    // well.
    QVERIFY(rig.adapter->imageMatched());
    // None from the 0xB1 on until the restart after 'N'.
    int restarts = 0;
    int fromTheBootloader = 0;
    bool restarting = false;
    // The window opens at "restart into the bootloader" and closes at the second "peripheral
    // restarts". The first of those restarts brings the bootloader up (restarts is 1, still
    // inside), the second brings the application back (restarts is 2, outside).
    for (const SimLogEntry& entry : rig.simulator.log().entries()) {
        if (entry.text.startsWith(QLatin1String("restart into the bootloader")))
            restarting = true;
        else if (entry.text.startsWith(QLatin1String("peripheral restarts")))
            ++restarts;
        else if ((restarting && restarts < 2)
                 && entry.text.startsWith(QLatin1String("notify etu_sensors")))
            ++fromTheBootloader;
    }
    // Makes sure that the window really opened and closed; without two restarts a count of zero
    // would mean little.
    QCOMPARE(restarts, 2);
    QCOMPARE(fromTheBootloader, 0);
    // The count so far includes readings from before the upload, so only growth beyond it shows
    // that they have resumed.
    const int before = rig.readings.size();
    QVERIFY(waitFor([&] { return rig.readings.size() > before; }, 3000));
    QVERIFY(rig.adapter->sendsSensors());
    // One request for the first connection and one more after the restart into the application.
    QCOMPARE(rig.firmwareInfoRequests, 2);
}

void TestWavletLink::periodicReadingsDuringReplies_data()
{
    QTest::addColumn<bool>("throughSocket");
    QTest::newRow("in process") << false;
    QTest::newRow("through the socket") << true;
}

// Readings that arrive while 0xB3, 0xB7 or 0xB8 (its settings image on "data" in fragments)
// waits for its reply are passed on and end nothing: every reply still ends its own packet.
void TestWavletLink::periodicReadingsDuringReplies()
{
    QFETCH(bool, throughSocket);
    WavletRig rig(false, throughSocket);
    QVERIFY(rig.listening);
    // A reply in several notifications takes several intervals of 5 ms, so a 12 ms period lets
    // readings fall between its parts.
    rig.simulator.setConnectionIntervalMs(5);
    rig.adapter->setSensorsPeriodMs(12);
    // The settings image is stored in the current unit, so one has to be selected before it is
    // read.
    rig.fixture.devices.selectMosfet(0);
    QVERIFY(rig.connectAdapter());
    Mosfet* unit = rig.fixture.devices.currentMosfet();
    // The expected image counts up and wraps at 256: byte 255 is FF, byte 256 is 00 and the last,
    // byte 327, is 47 in hex. A lost, repeated or swapped fragment would therefore generally show.
    QByteArray image(328, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i & 0xFF);
    rig.family().onQueueEvent(WavletEvent(int(WavletEventType::ReadEtuInfo), false));
    // Only the first 328 bytes are compared. They match once the fragments are joined in order
    // with no reading mixed in.
    QVERIFY2(waitFor([&] { return unit->eeprom.image().left(328) == image; }, 5000),
             qPrintable(rig.logWithTimes()));
    QCOMPARE(rig.adapter->commandsSeen(), (QList<int>{0xB0, 0xB3, 0xB7, 0xB8}));
    // Guards the test itself: if no reading fell inside an answer, the checks above would pass
    // without having tested anything.
    QVERIFY2(readingsWhileAnswering(rig.simulator) > 0, qPrintable(rig.logWithTimes()));
    QVERIFY(!rig.readings.isEmpty());
    QCOMPARE(unit->getSensorData("adc_temp"), 500);
    QCOMPARE(rig.states, QStringList{"wavlet connected"});
    QCOMPARE(rig.firmwareInfoRequests, 1);
}

void TestWavletLink::wrongPin()
{
    WavletRig rig;
    // connectWith only starts the attempt with the given PIN; the outcome is awaited through the
    // states.
    QVERIFY(rig.connectWith("000000"));
    QVERIFY(rig.waitForStates(2));
    // The reason comes first and the disconnection after it.
    QCOMPARE(rig.states, (QStringList{"wavlet error wrong_pin", "wavlet disconnected"}));
    QVERIFY(!rig.record().connected);
    // The rejected adapter's link is closed.
    QVERIFY(waitFor([&] { return rig.linkCloseRequested(); }, 2000));
    // The station does not go on to firmware information when the PIN is refused.
    QCOMPARE(rig.firmwareInfoRequests, 0);
}

void TestWavletLink::unansweredPin()
{
    WavletRig rig;
    // Silences the PIN twice, which covers the first sending and its repeat.
    rig.inject(BleFailureMode::Silence, "0xb0", 1, 2);
    QVERIFY(rig.connectWith(WavletRig::pin));
    QVERIFY(rig.waitForStates(1, 8000));
    // One state only: unlike a refused PIN, an unanswered one is not followed by "disconnected".
    QCOMPARE(rig.states, QStringList{"wavlet error connection_failed"});
    QVERIFY(waitFor([&] { return rig.linkCloseRequested(); }, 2000));
}

void TestWavletLink::unansweredIdentityRead()
{
    // Started in the bootloader, because there the serial number is asked for with the command
    // 'G'; the application has it read without a command.
    WavletRig rig(true);
    // 0x47 is 'G'. Two silences also use up the repeat, while the PIN before it is answered
    // normally.
    rig.inject(BleFailureMode::Silence, "0x47", 1, 2);
    QVERIFY(rig.connectWith(WavletRig::pin));
    QVERIFY(rig.waitForStates(1, 10000));
    // The PIN was accepted by then, so the attempt ends as a disconnection and not as a failed
    // connection.
    QCOMPARE(rig.states, QStringList{"wavlet disconnected"});
    QVERIFY(waitFor([&] { return rig.linkCloseRequested(); }, 2000));
}

void TestWavletLink::lostLinkWhileIdle()
{
    WavletRig rig;
    QVERIFY(rig.connectAdapter());
    rig.simulator.dropAll();
    QVERIFY(rig.waitForStates(2));
    // Leaves time for a second report of the same loss, which the exact list below would reveal.
    pause(200);
    QCOMPARE(rig.states, (QStringList{"wavlet connected", "wavlet disconnected"}));
    QVERIFY(!rig.record().connected);
    // The identity is cleared with the connection, so the next adapter does not show up with the
    // old serial number.
    QVERIFY(rig.record().serialNumber.isEmpty());
}

QTEST_GUILESS_MAIN(TestWavletLink)
#include "tst_wavletlink.moc"
