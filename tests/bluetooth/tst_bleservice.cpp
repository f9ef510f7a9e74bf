// The GATT service wrapper over a simulated peripheral: the write rule, naming of incoming
// values, notifications and the release of the service object.
#include "blebackend.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "bleservice.h"
#include "gattcontroller.h"
#include "gattservice.h"
#include "simframe.h"
#include "waitfor.h"

#include <QBluetoothAddress>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The wrapper is built from this string and the error text expected in mtuLimitRefusesLongWrites()
// is put together from it, so its spelling, braces and lower case included, is part of what the
// tests compare.
const QString serviceUuid = QStringLiteral("{0000aa00-0000-1000-8000-00805f9b34fb}");
const QString commandUuid = QStringLiteral("{0000aa01-0000-1000-8000-00805f9b34fb}");
const QString statusUuid = QStringLiteral("{0000aa02-0000-1000-8000-00805f9b34fb}");

// A peripheral with a short-write characteristic that echoes every write as a notification on
// a second characteristic the wrapper's map does not name.
class EchoPeripheral : public SimPeripheral
{
public:
    // init() repeats this address in the device info it hands to createCentral(); change both
    // together.
    EchoPeripheral() : SimPeripheral(QStringLiteral("C0:FF:EE:00:00:09"), QStringLiteral("Echo")) {}
    QString family() const override { return QStringLiteral("echo"); }
    QList<QBluetoothUuid> advertisedUuids() const override { return {QBluetoothUuid(serviceUuid)}; }
    QList<SimService> gattTable() const override
    {
        // The first characteristic allows both kinds of write, which leaves the choice to the
        // wrapper and lets writeRule() observe it. Both characteristics carry Notify, hence the
        // two descriptor entries expected after enableAllNotifications().
        return {{QStringLiteral("echo"), QBluetoothUuid(serviceUuid),
                 {{QStringLiteral("communication"), QBluetoothUuid(commandUuid),
                   QLowEnergyCharacteristic::Write | QLowEnergyCharacteristic::WriteNoResponse
                       | QLowEnergyCharacteristic::Notify},
                  {QStringLiteral("status"), QBluetoothUuid(statusUuid),
                   QLowEnergyCharacteristic::Notify}}}};
    }
    SimWriteOutcome write(const QString&, const QByteArray& value) override
    {
        SimWriteOutcome outcome;
        // Only the first four bytes come back, whatever characteristic was written: "ping" and
        // "pong" return whole, a write of 20 bytes returns as 4.
        outcome.notifications.append({QStringLiteral("status"), value.left(4)});
        return outcome;
    }
};

} // namespace

// QtTest runs init() and cleanup() around each slot, so every test has a new simulator with an
// empty log and no fault rules. A test calls bringUp() first, then writes through the wrapper and
// judges the result from two sides: the wrapper's signals and the simulator's log.
class TestBleService : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writeRule();
    void mtuLimitRefusesLongWrites();
    void namesAndNotifications();
    void releaseAndReplace();

private:
    // Each object is built from the one before it, except the wrapper, which later holds a service
    // object made by the controller. Members are destroyed in reverse order, the same order
    // cleanup() uses.
    std::unique_ptr<BleSimulator> simulator;
    std::unique_ptr<BleBackend> backend;
    std::unique_ptr<GattController> controller;
    std::unique_ptr<BleService> service;
    // Connects, discovers and hands the wrapper its service object with details.
    bool bringUp();
};

void TestBleService::init()
{
    simulator = std::make_unique<BleSimulator>();
    // A short interval keeps confirmed writes well under writeWithoutResponseMs, the bound
    // writeRule() measures them against.
    simulator->setConnectionIntervalMs(2);
    simulator->addPeripheral(std::make_unique<EchoPeripheral>());
    backend = createInProcessBleBackend(*simulator);
    QBluetoothDeviceInfo device(QBluetoothAddress(QStringLiteral("C0:FF:EE:00:00:09")),
                                QStringLiteral("Echo"), 0);
    // Nothing connects here, so a test can still add fault rules before it calls bringUp().
    controller.reset(backend->createCentral(device));
    // The status characteristic is left out of the map on purpose of the naming test: its values
    // then arrive under the name "unknown".
    service = std::make_unique<BleService>(serviceUuid,
                                           QMap<QString, QString>{{"communication", commandUuid}});
}

void TestBleService::cleanup()
{
    // The users go before what they use: the service object came from the controller, the
    // controller from the backend, and the backend was made over a reference to the simulator.
    service.reset();
    controller.reset();
    backend.reset();
    simulator.reset();
}

bool TestBleService::bringUp()
{
    // The spies exist before the calls, so a signal emitted during the call itself is counted too.
    QSignalSpy connected(controller.get(), &GattController::connected);
    QSignalSpy finished(controller.get(), &GattController::discoveryFinished);
    controller->connectToDevice();
    if (!waitFor([&] { return connected.count() == 1; }, 2000))
        return false;
    controller->discoverServices();
    if (!waitFor([&] { return finished.count() == 1; }, 2000))
        return false;
    // A null service object makes setService() return false, so a failed creation ends here and
    // not in a timeout.
    if (!service->setService(controller->createServiceObject(QBluetoothUuid(serviceUuid))))
        return false;
    QSignalSpy discovered(service.get(), &BleService::serviceDiscovered);
    service->discoverDetails();
    return waitFor([&] { return discovered.count() == 1; }, 2000);
}

void TestBleService::writeRule()
{
    QVERIFY(bringUp());
    QSignalSpy written(service.get(), &BleService::characteristicDataWritten);

    // 20 bytes, awaited, on a characteristic that takes writes without response: no response,
    // reported by the timer.
    QElapsedTimer clock;
    clock.start();
    service->write("communication", QByteArray(20, 'a'), true);
    QVERIFY(waitFor([&] { return written.count() == 1; }, 2000));
    // The lower bound shows that the report waited for the timer; the 20 ms leave room for a timer
    // that fires a little early.
    QVERIFY(clock.elapsed() >= BleService::writeWithoutResponseMs - 20);
    // The log tells the two kinds apart by text: "(no response)" follows the name here, a colon
    // follows it for a write with response.
    QCOMPARE(simulator->log().matching("write communication (no response)").size(), 1);

    // 21 bytes go with response and are reported on the confirmation.
    clock.restart();
    service->write("communication", QByteArray(21, 'b'), true);
    QVERIFY(waitFor([&] { return written.count() == 2; }, 2000));
    // Finishing before the timer's period could pass shows that the confirmation caused this
    // report.
    QVERIFY(clock.elapsed() < BleService::writeWithoutResponseMs);
    QCOMPARE(simulator->log().matching("write communication:").size(), 1);

    // Not awaited: with response, and nothing reported.
    service->write("communication", QByteArray(3, 'c'), false);
    // There is no signal to wait for, so the peripheral's log is watched; its count goes from 1,
    // the 21-byte write, to 2.
    QVERIFY(waitFor([&] { return simulator->log().matching("write communication:").size() == 2; },
                    2000));
    // Waiting past the timer's period would expose a report that came late.
    pause(BleService::writeWithoutResponseMs + 50);
    QCOMPARE(written.count(), 2);

    // A name the map does not hold.
    QSignalSpy errors(service.get(), &BleService::error);
    service->write("data", QByteArray(1, 'd'), false);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("unable to write to data characteristic"));
}

void TestBleService::mtuLimitRefusesLongWrites()
{
    BleFaultRule rule;
    rule.mode = BleFailureMode::MtuLimit;
    rule.target = QStringLiteral("communication");
    rule.times = -1;
    // The rule is in place before the connection is made, so it covers the whole session.
    simulator->faults().add(rule);
    QVERIFY(bringUp());
    QSignalSpy errors(service.get(), &BleService::error);
    QSignalSpy written(service.get(), &BleService::characteristicDataWritten);
    // MTU 23 carries 20 bytes a packet: that write goes through, a longer one is refused.
    service->write("communication", QByteArray(20, 'a'), true);
    QVERIFY(waitFor([&] { return written.count() == 1; }, 2000));
    // One byte over the limit also makes the wrapper send with response, and that is the request
    // the peripheral refuses.
    service->write("communication", QByteArray(21, 'a'), true);
    QVERIFY(waitFor([&] { return errors.count() == 1; }, 2000));
    QCOMPARE(errors.at(0).at(0).toString(), "onServiceError(" + serviceUuid + "): 2");
    // An error must not be followed by a "written" report, so the count is read again after a
    // pause.
    pause(50);
    QCOMPARE(written.count(), 1);
}

void TestBleService::namesAndNotifications()
{
    QVERIFY(bringUp());
    QSignalSpy updates(service.get(), &BleService::characteristicDataUpdated);
    service->write("communication", QByteArray("ping"), false);
    pause(50);
    // Notifications are off until their 0x2902 descriptor says otherwise.
    QCOMPARE(updates.count(), 0);
    // The log entry shows that the echo was attempted and held back; a count of zero alone could
    // also mean that the write never arrived.
    QVERIFY(!simulator->log().matching("notification on status not sent").isEmpty());

    service->enableAllNotifications();
    // One entry for each characteristic, so status is reached although the map has no name for it.
    QCOMPARE(simulator->log().matching("0x2902 of").size(), 2);
    service->write("communication", QByteArray("pong"), false);
    QVERIFY(waitFor([&] { return updates.count() == 1; }, 2000));
    QCOMPARE(updates.at(0).at(0).toString(), QStringLiteral("unknown"));
    QCOMPARE(updates.at(0).at(1).toByteArray(), QByteArray("pong"));

    QVERIFY(service->hasCharacteristic("communication"));
    QVERIFY(!service->hasCharacteristic("status"));
    // Single characteristics are looked up by their name in the map, so this fails even though the
    // notifications of status are already on.
    QVERIFY(!service->enableNotification("status"));
    QVERIFY(service->enableNotification("communication"));
    // A failed lookup must not leave an empty entry behind, as the index operator of a QMap would.
    QVERIFY(!service->characteristics.contains("status"));
}

void TestBleService::releaseAndReplace()
{
    QVERIFY(bringUp());
    // A QPointer turns null when its object is deleted, which makes the release visible from
    // outside. The wrapper still holds the object from bringUp() at this point.
    QPointer<GattService> first(controller->createServiceObject(QBluetoothUuid(serviceUuid)));
    QPointer<GattService> second(controller->createServiceObject(QBluetoothUuid(serviceUuid)));
    QVERIFY(service->setService(first));
    // Taking a new object releases the one held.
    QVERIFY(service->setService(second));
    // Waiting, not checking at once, also accepts a deletion that is left to the event loop.
    QVERIFY(waitFor([&] { return first.isNull(); }, 1000));
    QSignalSpy errors(service.get(), &BleService::error);
    service->releaseService();
    QVERIFY(!service->hasService());
    QVERIFY(!service->hasCharacteristic("communication"));
    // Without a service object the call must answer with an error signal, and within the call,
    // since nothing is waited for.
    service->discoverDetails();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("not a valid service"));
    QVERIFY(!service->setService(nullptr));
    QVERIFY(waitFor([&] { return second.isNull(); }, 1000));
}

QTEST_GUILESS_MAIN(TestBleService)
#include "tst_bleservice.moc"
