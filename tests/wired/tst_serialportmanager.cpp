/*
 * Checks port search, opening, reply reading, retries, delays and error handling of a serial port
 * manager by talking to it through a scripted responder. Calls are posted from the test thread to
 * the manager's thread, bytes travel over the port to the responder, and the manager's signals
 * come back as queued events that a recorder stores. Recorder and responder share one clock, so
 * the time between a write on the line and a signal can be checked by subtraction. A test scripts
 * the answers first, then opens the port, sends commands and waits until the recorded count
 * reaches the expected number. Letters without a scripted answer stay silent, which is how the
 * tests provoke time-outs.
 */
#include "onewirecommand.h"
#include "onewiretypes.h"
#include "serialportmanager.h"
#include "testresponder.h"
#include "waitfor.h"

#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Collects what the manager reports, on the test thread, stamped with the responder's clock.
class Recorder : public QObject
{
    Q_OBJECT
public:
    // One reported event. For port signals the command stays default-constructed, so it means
    // something just where what is "command".
    struct Entry
    {
        qint64 atMs;
        QString what;
        OneWireCommand command;
    };

    // Keeps a reference, so the responder must outlive the recorder.
    explicit Recorder(const TestResponder& clock) : clock(clock) {}

    int count(const QString& what) const
    {
        return int(std::count_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.what == what; }));
    }
    // Returns copies in order of arrival, so a result stays usable while further entries come in.
    QList<Entry> commands() const
    {
        QList<Entry> list;
        for (const Entry& e : entries) {
            if (e.what == QLatin1String("command"))
                list.append(e);
        }
        return list;
    }

    // Needs no lock: the recorder lives on the test thread and the manager on another, so the
    // signals arrive as queued calls. New entries therefore appear while the test thread processes
    // events, not during a plain computation.
    QList<Entry> entries;

public slots:
    void onPortConnected() { add("connected"); }
    void onPortAvailable() { add("available"); }
    void onPortNotAvailable() { add("notAvailable"); }
    void onPortDisconnected() { add("disconnected"); }
    void onCommand(const OneWireCommand& command)
    {
        // Stored before the callback runs, so a test reacting in the callback already finds this
        // command in the list.
        add("command", command);
        if (afterCommand)
            afterCommand();
    }

public:
    // Runs right after a command came back, so that a test can react without delay.
    std::function<void()> afterCommand;

private:
    void add(const QString& what, const OneWireCommand& command = OneWireCommand())
    {
        // The time is taken when the slot runs on the test thread, so it includes the delay of the
        // queued delivery and can be slightly later than the signal itself.
        entries.append({clock.elapsedMs(), what, command});
    }
    const TestResponder& clock;
};

// The manager on its own thread, as the program runs it, with a responder on the other end.
class Fixture
{
public:
    // The order matters: the port list must be in the environment before scanning starts, and the
    // manager must be on its thread before that thread starts and creates the timers there. A
    // QTimer can be started and stopped only from the thread it lives in.
    Fixture() : recorder(responder)
    {
        qputenv(SerialPortManager::adapterPortsVariable, responder.portName().toLocal8Bit());
        // Created without a parent, because Qt refuses to move an object that has one to another
        // thread.
        manager = new SerialPortManager;
        manager->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, manager, &SerialPortManager::createTimers);
        // Lets the manager be destroyed as its thread ends, so the fixture never deletes it
        // itself.
        QObject::connect(&thread, &QThread::finished, manager, &QObject::deleteLater);
        QObject::connect(manager, &SerialPortManager::portConnected, &recorder, &Recorder::onPortConnected);
        QObject::connect(manager, &SerialPortManager::portAvailable, &recorder, &Recorder::onPortAvailable);
        QObject::connect(manager, &SerialPortManager::portNotAvailable, &recorder,
                         &Recorder::onPortNotAvailable);
        QObject::connect(manager, &SerialPortManager::portDisconnected, &recorder,
                         &Recorder::onPortDisconnected);
        // The command crosses threads as a queued argument, which is why initTestCase() registers
        // its type.
        QObject::connect(manager, &SerialPortManager::oneWireCommandReceived, &recorder, &Recorder::onCommand);
        thread.start();
    }
    // Ends the event loop and blocks until the thread has finished. Without the wait, the QThread
    // member would be destroyed while still running, which aborts the program.
    ~Fixture()
    {
        thread.quit();
        thread.wait();
    }

    // Posts the call and returns before it has run, so a test has to wait for the resulting
    // signal. Calls posted by this and the two helpers below run in the order they were made.
    void setScan(bool on)
    {
        SerialPortManager* m = manager;
        QMetaObject::invokeMethod(manager, [m, on] { m->onSerialPortManagerStateChanged(on); });
    }
    void send(const OneWireCommand& command)
    {
        SerialPortManager* m = manager;
        QMetaObject::invokeMethod(manager, [m, command] { m->onSendOneWireCommand(command); });
    }
    // Hands an error code straight to the manager's slot, so the error path can be tested while
    // the line itself is intact.
    void reportError(QSerialPort::SerialPortError error)
    {
        SerialPortManager* m = manager;
        QMetaObject::invokeMethod(manager, [m, error] { m->onErrorOccurred(error); });
    }
    // Fits just the first opening in a fixture, because it waits for a count of exactly one. Tests
    // that reopen the port wait for a count of two themselves.
    bool open()
    {
        setScan(true);
        return waitFor([this] { return recorder.count("connected") == 1; }, 3000);
    }
    // Counts from the start of the fixture, not from the latest send: after one finished command,
    // waiting for the next takes n = 2.
    bool waitForCommands(int n, int timeoutMs = 3000)
    {
        return waitFor([this, n] { return recorder.commands().size() >= n; }, timeoutMs);
    }

    // Declared before the recorder because the recorder's constructor takes it as its clock;
    // members are destroyed in reverse order, so the reference holds to the end.
    TestResponder responder;
    Recorder recorder;
    QThread thread;
    SerialPortManager* manager = nullptr;
};

// Builds a read command. A time-out of -1 means that no reply is awaited, and retry limits of -1
// and 0 both give a single write.
OneWireCommand command(int target, quint8 letter, int timeoutMs, int retryLimit = -1)
{
    OneWireCommand c(target, OneWireCommandKind::Read, letter);
    // Stored in 16 bits, so time-outs must not exceed 32767 ms.
    c.timeoutMs = qint16(timeoutMs);
    c.retries = RetryCounter(retryLimit, 0, 2);
    return c;
}

// A complete frame of nine bytes, sent raw by the stale-byte test to look like an answer to 'v'
// that nobody asked for at that moment.
const QByteArray versionReplyFrame = QByteArray::fromHex("ac097670302e3661ea");

} // namespace

class TestSerialPortManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void adapterPortSearch();
    void scanSwitch();
    void portThatWillNotOpen();
    void replyAssembly_data();
    void replyAssembly();
    void splitReplyWakesReaderOnlyWhenItCanEnd();
    void retries_data();
    void retries();
    void unitCommandWaitsForGap();
    void adapterCommandIgnoresGap();
    void preDelayOnFirstAttemptOnly_data();
    void preDelayOnFirstAttemptOnly();
    void commandsWithoutReply();
    void staleBytesNeverReachLaterCommand_data();
    void staleBytesNeverReachLaterCommand();
    void unplugDuringExchange();
    void commandOnClosedPort_data();
    void commandOnClosedPort();
    void errorCodes();

private:
    // Made anew by each test that needs it, so counts start at zero in every data row.
    std::unique_ptr<Fixture> f;
};

void TestSerialPortManager::initTestCase()
{
    qRegisterMetaType<OneWireCommand>("OneWireCommand");
}

void TestSerialPortManager::cleanup()
{
    // Runs after every row, also after a failed check has left the test early. The manager's
    // thread is stopped first, so that no scan is under way when the variable goes.
    f.reset();
    qunsetenv(SerialPortManager::adapterPortsVariable);
}

void TestSerialPortManager::adapterPortSearch()
{
    PseudoTerminal first;
    PseudoTerminal second;
    QVERIFY(first.isOpen() && second.isOpen());
    const QString sep = QString(QDir::listSeparator());
    SerialPortManager manager;

    qunsetenv(SerialPortManager::adapterPortsVariable);
    // Without the variable a pseudo-terminal is not among the ports found, so its presence in the
    // next check is due to the variable alone.
    QVERIFY(!manager.findAdapterPorts().contains(first.slavePath()));

    // The list holds a good path, a missing one, an empty element, a second good path and the
    // first one again. Two remain, in their listed order.
    qputenv(SerialPortManager::adapterPortsVariable,
            (first.slavePath() + sep + "/dev/velda-no-such-port" + sep + sep + second.slavePath() + sep
             + first.slavePath())
                .toLocal8Bit());
    QCOMPARE(manager.findAdapterPorts(), (QStringList{first.slavePath(), second.slavePath()}));
}

void TestSerialPortManager::scanSwitch()
{
    f = std::make_unique<Fixture>();
    f->setScan(true);
    // Switching on twice must act like once: the checks below still expect a single connection.
    f->setScan(true);
    QVERIFY(waitFor([this] { return f->recorder.count("connected") == 1; }, 3000));
    // Normally the first tick opens the port; a busy machine may need another tick.
    const int available = f->recorder.count("available");
    QVERIFY(available >= 1);
    // Leaves time for further ticks; with the port open, none of them may report it again.
    pause(700);
    QCOMPARE(f->recorder.count("connected"), 1);
    QCOMPARE(f->recorder.count("available"), available);

    f->setScan(false);
    QVERIFY(waitFor([this] { return f->recorder.count("disconnected") == 1; }, 2000));
    // Long enough for a scan that was still running to reopen the port, which the next two checks
    // would show.
    pause(1200);
    QCOMPARE(f->recorder.count("connected"), 1);
    QCOMPARE(f->recorder.count("disconnected"), 1);

    // Switching off again, with the port closed, stops nothing more and says nothing.
    f->setScan(false);
    pause(100);
    QCOMPARE(f->recorder.count("disconnected"), 1);

    // And on again finds the port again.
    f->setScan(true);
    QVERIFY(waitFor([this] { return f->recorder.count("connected") == 2; }, 3000));
}

void TestSerialPortManager::portThatWillNotOpen()
{
    // A listed port that is no serial line: found on every tick, opened on none.
    QTemporaryFile notAPort;
    QVERIFY(notAPort.open());
    f = std::make_unique<Fixture>();
    // Replaces the responder's port set by the fixture. This works because scanning has not been
    // switched on yet.
    qputenv(SerialPortManager::adapterPortsVariable, notAPort.fileName().toLocal8Bit());
    f->setScan(true);
    QVERIFY(waitFor([this] { return f->recorder.count("notAvailable") >= 2; }, 3000));
    QCOMPARE(f->recorder.count("connected"), 0);
    // Not an equality, since the wait may end between the two reports of one tick, leaving
    // "available" one ahead.
    QVERIFY(f->recorder.count("available") >= f->recorder.count("notAvailable"));
    const auto& entries = f->recorder.entries;
    // Walks the entries in pairs, one pair per tick, and leaves out a last "available" that has no
    // partner yet.
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        QCOMPARE(entries.at(i).what, QStringLiteral("available"));
        QCOMPARE(entries.at(i + 1).what, QStringLiteral("notAvailable"));
        // Compares the start of a tick with that of the one before, for example entries 2 and 0,
        // so failed openings are not repeated in a rapid loop.
        if (i >= 2)
            QVERIFY(entries.at(i).atMs - entries.at(i - 2).atMs >= 400);
    }
}

// The fault selects how the responder distorts or splits its answer, the prefix goes out ahead of
// it and the delay holds it back. Rows with a bad prefix but a good answer expect acceptance, so
// the reader must skip the junk and carry on.
void TestSerialPortManager::replyAssembly_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("accepted");
    const QByteArray foreign = QByteArray::fromHex("ac06324f4b9c");
    // Differs from versionReplyFrame in the last byte alone, so the reader has to reject it and
    // still find the good frame behind it.
    const QByteArray corrupt = QByteArray::fromHex("ac097670302e3661eb");
    QTest::newRow("plain") << int(ScriptedReply::Normal) << QByteArray() << 0 << true;
    QTest::newRow("late but in time") << int(ScriptedReply::Normal) << QByteArray() << 60 << true;
    QTest::newRow("split over reads") << int(ScriptedReply::Split) << QByteArray() << 0 << true;
    QTest::newRow("noise first") << int(ScriptedReply::Noise) << QByteArray() << 0 << true;
    QTest::newRow("trailing bytes") << int(ScriptedReply::Trailing) << QByteArray() << 0 << true;
    QTest::newRow("foreign frame first") << int(ScriptedReply::Normal) << foreign << 0 << true;
    QTest::newRow("corrupt frame first") << int(ScriptedReply::Normal) << corrupt << 0 << true;
    QTest::newRow("short length first") << int(ScriptedReply::Normal) << QByteArray::fromHex("ac03") << 0
                                        << true;
    QTest::newRow("bad checksum only") << int(ScriptedReply::BadChecksum) << QByteArray() << 0 << false;
    QTest::newRow("wrong letter only") << int(ScriptedReply::WrongLetter) << QByteArray() << 0 << false;
    // 400 ms is twice the 200 ms time-out used by the test, whereas the 60 ms row stays well
    // within it.
    QTest::newRow("too late") << int(ScriptedReply::Normal) << QByteArray() << 400 << false;
}

void TestSerialPortManager::replyAssembly()
{
    QFETCH(int, fault);
    QFETCH(QByteArray, prefix);
    QFETCH(int, delayMs);
    QFETCH(bool, accepted);

    f = std::make_unique<Fixture>();
    ScriptedReply reply{QByteArray("p0.6a"), ScriptedReply::Fault(fault), delayMs, prefix};
    f->responder.answerAlways('v', reply);
    QVERIFY(f->open());
    f->send(command(OneWireTarget::Cordex, 'v', 200));
    QVERIFY(f->waitForCommands(1));
    const OneWireCommand back = f->recorder.commands().first().command;
    // A rejected or missing reply also finishes the command; done says that it is over,
    // reply.valid whether it succeeded.
    QVERIFY(back.done);
    QCOMPARE(back.reply.valid, accepted);
    QCOMPARE(back.reply.payload, accepted ? QByteArray("p0.6a") : QByteArray());
    // The command has no retries, so even a bad reply must not lead to a second write.
    QCOMPARE(f->responder.requestsFor('v').size(), 1);
    if (accepted) {
        // Allows 10 ms of timing slack: the row with a 60 ms delay must measure between 50 and 200
        // ms.
        QVERIFY(back.measuredMs >= delayMs - 10);
        QVERIFY(back.measuredMs <= 200);
    }
}

void TestSerialPortManager::splitReplyWakesReaderOnlyWhenItCanEnd()
{
#ifndef Q_OS_LINUX
    QSKIP("the port's read threshold is a Linux terminal setting");
#endif
    // The frame comes in three writes (2, 3 and 4 bytes): its first two bytes cannot end a
    // frame, so the port reports data once five bytes are there and once the frame is whole.
    f = std::make_unique<Fixture>();
    f->responder.answerAlways('v', ScriptedReply{QByteArray("p0.6a"), ScriptedReply::Split});
    QVERIFY(f->open());
    // Atomic because it is incremented on the manager's thread and read on the test thread.
    std::atomic<int> wakes{0};
    // Connected after the port has opened, so the count covers this exchange. The direct
    // connection counts each signal as it is emitted instead of queueing it.
    QObject::connect(
        f->manager, &QIODevice::readyRead, f->manager, [&wakes] { ++wakes; }, Qt::DirectConnection);
    f->send(command(OneWireTarget::Cordex, 'v', 500));
    QVERIFY(f->waitForCommands(1));
    QVERIFY(f->recorder.commands().first().command.reply.valid);
    // An upper bound, since writes that arrive close together may be reported as one. Three would
    // mean a wake-up for the first two bytes.
    QVERIFY2(wakes <= 2, qPrintable(QString::number(wakes)));
}

// The limit counts re-sends on top of the first write, so a limit of 10 gives 11 writes.
void TestSerialPortManager::retries_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("writes");
    QTest::newRow("no retries") << -1 << 1;
    QTest::newRow("limit 0") << 0 << 1;
    QTest::newRow("limit 1") << 1 << 2;
    QTest::newRow("limit 10") << 10 << 11;
}

void TestSerialPortManager::retries()
{
    QFETCH(int, limit);
    QFETCH(int, writes);
    f = std::make_unique<Fixture>();
    QVERIFY(f->open());
    f->send(command(OneWireTarget::Orvik, 'G', 50, limit));
    QVERIFY(f->waitForCommands(1, 5000));
    // Gives a surplus write or a second hand-back time to show up before the counts are checked.
    pause(100);
    const OneWireCommand back = f->recorder.commands().first().command;
    QVERIFY(!back.reply.valid);
    QVERIFY(back.done);
    QCOMPARE(f->responder.requestsFor('G').size(), writes);
    QCOMPARE(f->recorder.commands().size(), 1);
    // Every re-send waits the whole time-out after the one before it.
    const auto sent = f->responder.requestsFor('G');
    // The time-out is 50 ms; the bound of 40 leaves 10 ms for jitter in the arrival times.
    for (int i = 1; i < sent.size(); ++i)
        QVERIFY(sent.at(i).atMs - sent.at(i - 1).atMs >= 40);
}

void TestSerialPortManager::unitCommandWaitsForGap()
{
    f = std::make_unique<Fixture>();
    f->responder.answerAlways('A', {QByteArray::fromHex("01")});
    QVERIFY(f->open());

    // A unit reply starts the gap; a unit command without pre-delay arriving 10 ms later waits
    // it out, and its silent re-send goes out at once after the time-out.
    f->recorder.afterCommand = [this] {
        f->recorder.afterCommand = nullptr;
        QTimer::singleShot(10, [this] { f->send(command(OneWireTarget::Orvik, 'G', 180, 1)); });
    };
    f->send(command(OneWireTarget::Orvik, 'A', 200));
    QVERIFY(f->waitForCommands(2));

    // 'G' is never answered, so the last thing the responder sent is the reply to 'A'.
    const qint64 replyAt = f->responder.sent().last().atMs;
    const auto g = f->responder.requestsFor('G');
    QCOMPARE(g.size(), 2);
    // The command was posted about 10 ms after the reply, so a distance of 23 ms or more shows
    // that the manager held it back.
    QVERIFY2(g.at(0).atMs - replyAt >= 23, qPrintable(QString::number(g.at(0).atMs - replyAt)));
    QVERIFY(g.at(1).atMs - g.at(0).atMs >= 165);
    const qint64 backAt = f->recorder.commands().last().atMs;
    // The last attempt also gets its full time-out of 180 ms, less 15 ms of slack, before the
    // command is handed back.
    QVERIFY(backAt - g.at(1).atMs >= 165);
    QVERIFY(!f->recorder.commands().last().command.reply.valid);
}

void TestSerialPortManager::adapterCommandIgnoresGap()
{
    f = std::make_unique<Fixture>();
    f->responder.answerAlways('A', {QByteArray::fromHex("01")});
    f->responder.answerAlways('v', {QByteArray("p0.6a")});
    QVERIFY(f->open());
    f->recorder.afterCommand = [this] {
        f->recorder.afterCommand = nullptr;
        f->send(command(OneWireTarget::Cordex, 'v', 200));
    };
    f->send(command(OneWireTarget::Orvik, 'A', 200));
    QVERIFY(f->waitForCommands(2));
    // Takes the first answer here, because the one to 'v' has been sent as well by now.
    const qint64 replyAt = f->responder.sent().first().atMs;
    const qint64 writtenAt = f->responder.requestsFor('v').first().atMs;
    // The limit lies below the 23 ms that a unit command must keep, so an adapter command held
    // back by the gap would fail.
    QVERIFY2(writtenAt - replyAt < 20, qPrintable(QString::number(writtenAt - replyAt)));
    QVERIFY(f->recorder.commands().last().command.reply.valid);
}

void TestSerialPortManager::preDelayOnFirstAttemptOnly_data()
{
    QTest::addColumn<int>("target");
    QTest::newRow("unit command during the gap") << int(OneWireTarget::Orvik);
    QTest::newRow("adapter command") << int(OneWireTarget::Cordex);
}

void TestSerialPortManager::preDelayOnFirstAttemptOnly()
{
    QFETCH(int, target);
    f = std::make_unique<Fixture>();
    f->responder.answerAlways('A', {QByteArray::fromHex("01")});
    QVERIFY(f->open());
    // Makes a unit reply happen first, so that in the unit row the gap and the pre-delay overlap.
    f->send(command(OneWireTarget::Orvik, 'A', 200));
    QVERIFY(f->waitForCommands(1));

    OneWireCommand delayed = command(target, 'P', 60, 1);
    delayed.preDelayMs = 150;
    // Read before posting, so the measured time cannot come out shorter than the delay that the
    // manager really kept.
    const qint64 sentAt = f->responder.elapsedMs();
    f->send(delayed);
    QVERIFY(f->waitForCommands(2));
    const auto p = f->responder.requestsFor('P');
    QCOMPARE(p.size(), 2);
    QVERIFY(p.at(0).atMs - sentAt >= 145);
    // The re-send follows the 60 ms time-out, not a second pre-send sleep of 150 ms. The lower
    // bound leaves room for the arrival times' jitter on a loaded machine.
    const qint64 retryGap = p.at(1).atMs - p.at(0).atMs;
    QVERIFY2(retryGap >= 40 && retryGap < 150, qPrintable(QString::number(retryGap)));
}

void TestSerialPortManager::commandsWithoutReply()
{
    f = std::make_unique<Fixture>();
    // The unit answers although nobody waits for it; the command must still come back without a
    // valid reply.
    f->responder.answerAlways('R', {QByteArray("OK")});
    QVERIFY(f->open());

    // No reply awaited: handed back right after the write, whatever the unit then says.
    f->send(command(OneWireTarget::Orvik, 'R', -1));
    QVERIFY(f->waitForCommands(1));
    OneWireCommand back = f->recorder.commands().at(0).command;
    QVERIFY(back.done);
    QVERIFY(!back.reply.valid);
    QCOMPARE(f->responder.requestsFor('R').size(), 1);

    // A request half that is not valid is handed back without being written.
    f->send(OneWireCommand());
    QVERIFY(f->waitForCommands(2));
    back = f->recorder.commands().at(1).command;
    QVERIFY(back.done);
    pause(100);
    // Counts requests of all letters: the one from 'R' remains the only one.
    QCOMPARE(f->responder.requests().size(), 1);
}

// A negative strayAtMs sends the stray frame that many milliseconds before the command, a positive
// one that long after it. In the second row 60 ms falls inside the 200 ms sleep.
void TestSerialPortManager::staleBytesNeverReachLaterCommand_data()
{
    QTest::addColumn<int>("preDelayMs");
    QTest::addColumn<int>("strayAtMs");
    QTest::newRow("while idle") << -1 << -50;
    QTest::newRow("during the pre-send sleep") << 200 << 60;
}

void TestSerialPortManager::staleBytesNeverReachLaterCommand()
{
    QFETCH(int, preDelayMs);
    QFETCH(int, strayAtMs);
    f = std::make_unique<Fixture>();
    QVERIFY(f->open());

    OneWireCommand version = command(OneWireTarget::Cordex, 'v', 120);
    version.preDelayMs = preDelayMs;
    if (strayAtMs < 0) {
        f->responder.sendRaw(versionReplyFrame);
        pause(-strayAtMs);
        f->send(version);
    } else {
        // The stray frame now arrives after the command was accepted but before it is written.
        // Discarding old input at the start of the sleep would not be enough; it has to happen
        // after it.
        f->send(version);
        pause(strayAtMs);
        f->responder.sendRaw(versionReplyFrame);
    }
    // The responder never answers the request itself, so no reply may be accepted.
    QVERIFY(f->waitForCommands(1));
    QCOMPARE(f->responder.requestsFor('v').size(), 1);
    QVERIFY(!f->recorder.commands().first().command.reply.valid);
}

void TestSerialPortManager::unplugDuringExchange()
{
    f = std::make_unique<Fixture>();
    QVERIFY(f->open());
    // The long time-out and the three retries keep the exchange waiting when the line goes away.
    f->send(command(OneWireTarget::Orvik, 'G', 2000, 3));
    QVERIFY(waitFor([this] { return f->responder.requests().size() == 1; }, 2000));
    f->responder.unplug();
    // The freed port name may soon belong to another test's pseudo-terminal.
    qunsetenv(SerialPortManager::adapterPortsVariable);
    QVERIFY(waitFor([this] { return f->recorder.count("disconnected") == 1; }, 2000));
    // Time for a second report or a late hand-back. A command cut off by the loss of the port is
    // not returned at all.
    pause(800);
    QCOMPARE(f->recorder.count("disconnected"), 1);
    QCOMPARE(f->recorder.commands().size(), 0);
}

void TestSerialPortManager::commandOnClosedPort_data()
{
    QTest::addColumn<bool>("unplugFirst");
    QTest::newRow("port never opened") << false;
    QTest::newRow("port lost by unplugging") << true;
}

void TestSerialPortManager::commandOnClosedPort()
{
    QFETCH(bool, unplugFirst);
    // In the first row scanning is never switched on, so the port has not been opened.
    f = std::make_unique<Fixture>();
    if (unplugFirst) {
        QVERIFY(f->open());
        f->responder.unplug();
        // The freed port name may soon belong to another test's pseudo-terminal.
        qunsetenv(SerialPortManager::adapterPortsVariable);
        QVERIFY(waitFor([this] { return f->recorder.count("disconnected") == 1; }, 2000));
    }
    // Nothing can be written, so the command comes back at once, finished without a reply.
    f->send(command(OneWireTarget::Cordex, 'v', 200, 3));
    QVERIFY(f->waitForCommands(1, 1000));
    const Recorder::Entry back = f->recorder.commands().first();
    QVERIFY(back.command.done);
    QVERIFY(!back.command.reply.valid);
    // The request comes back intact, so the receiver can tell which command failed.
    QCOMPARE(back.command.request.letter, quint8('v'));
    pause(300);
    QCOMPARE(f->recorder.commands().size(), 1);
    QCOMPARE(f->responder.requests().size(), 0);
}

void TestSerialPortManager::errorCodes()
{
    f = std::make_unique<Fixture>();
    f->responder.answerAlways('v', {QByteArray("p0.6a")});
    QVERIFY(f->open());

    // NoError is no failure: the port stays open and serves the next command.
    f->reportError(QSerialPort::NoError);
    f->send(command(OneWireTarget::Cordex, 'v', 200));
    QVERIFY(f->waitForCommands(1));
    QVERIFY(f->recorder.commands().last().command.reply.valid);
    // Checked after a complete exchange, by which time the earlier error report has been handled
    // too.
    QCOMPARE(f->recorder.count("disconnected"), 0);

    // A real error closes the port once; the scan then finds and opens it again.
    f->reportError(QSerialPort::ResourceError);
    // Reaching a second connection implies that the port was closed and found again in between.
    QVERIFY(waitFor([this] { return f->recorder.count("connected") == 2; }, 3000));
    QCOMPARE(f->recorder.count("disconnected"), 1);
    f->send(command(OneWireTarget::Cordex, 'v', 200));
    QVERIFY(f->waitForCommands(2));
    QVERIFY(f->recorder.commands().last().command.reply.valid);
}

QTEST_GUILESS_MAIN(TestSerialPortManager)
#include "tst_serialportmanager.moc"
