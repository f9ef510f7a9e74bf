/*
 * Runs a SerialPortManager on a worker thread against an emulator that lives in the test itself.
 * Calls are posted to the manager's thread, and its signals come back queued to an object in the
 * test thread, so the counters and the list of finished commands are touched by one thread only.
 * Those signals arrive only while the test thread handles events, which is what the waits are for.
 * The port name goes into the environment before the manager is created.
 */
#include "devicekinds.h"
#include "emulator.h"
#include "onewirecommand.h"
#include "onewiretypes.h"
#include "serialportmanager.h"
#include "waitfor.h"

#include <QThread>
#include <QtTest>

// The station's own serial port manager, on its thread, finds the emulator by the port name,
// exchanges frames with it at line speed, and survives the adapter's unplug and replug.
class TestEmulatorPort : public QObject
{
    Q_OBJECT
private slots:
    // A queued signal can carry this type between threads only once it is registered.
    void initTestCase() { qRegisterMetaType<OneWireCommand>("OneWireCommand"); }
    void exchangesAndReplug();
};

namespace {
OneWireCommand command(int target, quint8 letter, int timeoutMs)
{
    OneWireCommand c(target, OneWireCommandKind::Read, letter);
    c.timeoutMs = qint16(timeoutMs);
    return c;
}
} // namespace

void TestEmulatorPort::exchangesAndReplug()
{
    Emulator emulator;
    emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    qputenv(SerialPortManager::adapterPortsVariable, emulator.portName().toLocal8Bit());

    QThread thread;
    auto* manager = new SerialPortManager;
    manager->moveToThread(&thread);
    // The manager has already moved, so this slot runs on the worker thread, where its timers have
    // to belong.
    connect(&thread, &QThread::started, manager, &SerialPortManager::createTimers);
    connect(&thread, &QThread::finished, manager, &QObject::deleteLater);
    int connected = 0;
    int disconnected = 0;
    QList<OneWireCommand> finished;
    // As the context of the connections below, it makes the lambdas run in the test thread;
    // without it they would run on the manager's thread and race with the checks.
    QObject receiver;
    connect(manager, &SerialPortManager::portConnected, &receiver, [&] { ++connected; });
    connect(manager, &SerialPortManager::portDisconnected, &receiver, [&] { ++disconnected; });
    connect(manager, &SerialPortManager::oneWireCommandReceived, &receiver,
            [&](const OneWireCommand& c) { finished.append(c); });
    thread.start();
    auto invoke = [manager](std::function<void(SerialPortManager*)> call) {
        // The call is captured by value because it may run after invoke has returned.
        QMetaObject::invokeMethod(manager, [manager, call] { call(manager); });
    };
    auto exchange = [&](const OneWireCommand& c) -> QByteArray {
        // Counted before sending, so a command that finishes quickly is not missed.
        const int before = finished.size();
        invoke([c](SerialPortManager* m) { m->onSendOneWireCommand(c); });
        if (!waitFor([&] { return finished.size() > before; }, 2000))
            return "(not handed back)";
        return finished.last().reply.valid ? finished.last().reply.payload : "(no reply)";
    };

    invoke([](SerialPortManager* m) { m->onSerialPortManagerStateChanged(true); });
    QVERIFY(waitFor([&] { return connected == 1; }, 3000));
    QCOMPARE(exchange(command(OneWireTarget::Cordex, 'v', 100)), QByteArray("p0.6a"));
    QCOMPARE(exchange(command(OneWireTarget::Identification, 'V', 160)), QByteArray("a3.5P"));

    // Pulled out during an exchange: one port loss, nothing handed back.
    emulator.faults().add(FaultRule('G', FailureMode::AdapterUnplug));
    const int before = finished.size();
    invoke([](SerialPortManager* m) {
        m->onSendOneWireCommand(command(OneWireTarget::Orvik, 'G', 180));
    });
    QVERIFY(waitFor([&] { return disconnected == 1; }, 2000));
    // Longer than the command's 180 ms time-out, so a command handed back late would still show up
    // in the count.
    pause(300);
    QCOMPARE(finished.size(), before);
    QCOMPARE(disconnected, 1);

    QVERIFY(emulator.replugAdapter());
    QVERIFY(waitFor([&] { return connected == 2; }, 3000));
    QCOMPARE(exchange(command(OneWireTarget::Cordex, 'v', 100)), QByteArray("p0.6a"));

    // The thread has to end before its QThread object goes out of scope, as destroying a running
    // one aborts the program.
    thread.quit();
    thread.wait();
    qunsetenv(SerialPortManager::adapterPortsVariable);
}

QTEST_GUILESS_MAIN(TestEmulatorPort)
#include "tst_emulatorport.moc"
