/*
 * Checks the order in which QueueController runs events and lets commands out, one command at the
 * port at a time. A test queues an event, the controller emits it to FakeStateMachine, whose step
 * appends commands and asks for the next one, and FakeSerial holds what is sent until the test
 * hands it back. A returned command is either resolved into its follow-up event or, when an event
 * is parked, displaced by it. Both fakes write to one shared trace, so the tests can compare the
 * exact interleaving of calls. The last test puts the real port manager in FakeSerial's place.
 */
#include "onewireevents.h"
#include "onewiretypes.h"
#include "queuecontroller.h"
#include "serialportmanager.h"
#include "testresponder.h"
#include "waitfor.h"

#include <QtTest>

namespace {

using Type = OneWireEventType;

// The trace label of an event type. A type missing from the table yields its number as text, so an
// unexpected event still shows up readably in a failed comparison.
QString nameOf(int type)
{
    static const QHash<int, QString> names{
        {Type::None, "none"},
        {Type::PortLost, "lost"},
        {Type::PortOpened, "opened"},
        {Type::CheckActivation, "activation"},
        {Type::ReadUnitInfo, "info"},
        {Type::ReadUnitSettings, "settings"},
        {Type::UnitConnected, "connected"},
        {Type::PollSensors, "poll"},
        {Type::SaveSettings, "save"},
        {Type::ClearDtc, "clear-dtc"},
        {Type::DisconnectUnit, "disconnect"},
    };
    return names.value(type, QString::number(type));
}

// A unit read command; `followUp` is the event its success leads to (none: the next command).
OneWireCommand unitCommand(char letter, int followUp = Type::None)
{
    OneWireCommand command(OneWireTarget::Orvik, OneWireCommandKind::Read, quint8(letter));
    // The follow-up is tied to result 0, the result FakeStateMachine resolves with. Without one,
    // the resolved command runs as "none", a step with no commands that just sends the next one
    // waiting.
    if (followUp != Type::None)
        command.setEvent(Event(followUp, false), {0});
    return command;
}

// Case is kept, and the tests rely on it: 'a' and 'A' are different commands here.
QString letterOf(const OneWireCommand& command)
{
    return QString(QChar(command.request.letter));
}

// The serial side: records what it is sent and hands the commands back when the test says.
class FakeSerial : public QObject
{
    Q_OBJECT
public:
    explicit FakeSerial(QStringList& trace) : trace(trace) {}

    // Hands back the command that is out; false when there is none.
    bool handBack()
    {
        if (out.isEmpty())
            return false;
        // Taken off the list before the signal goes out: the connection is direct, so the
        // controller can send the next command inside the emit, and that one is appended to `out`.
        // Removing the old one afterwards would push mostOut to 2 although the commands went one
        // at a time.
        OneWireCommand command = out.takeFirst();
        command.done = true;
        emit oneWireCommandReceived(command);
        return true;
    }
    // Goes on until nothing is out, including commands sent during a return. The sequence has to
    // end by itself: with a step such as the polling one below, whose command leads back to the
    // same step, this would loop forever.
    void handBackAll()
    {
        while (handBack()) {
        }
    }

    // Commands sent and not yet handed back, oldest first.
    QList<OneWireCommand> out;
    QStringList sentLetters;
    // High-water mark of `out`. A final 1 shows that no two commands were at the port together,
    // which the order of the letters alone could not show.
    int mostOut = 0;

signals:
    void oneWireCommandReceived(OneWireCommand command);

public slots:
    void onSendOneWireCommand(OneWireCommand command)
    {
        trace.append("send " + letterOf(command));
        sentLetters.append(letterOf(command));
        out.append(command);
        mostOut = qMax(mostOut, int(out.size()));
    }

private:
    QStringList& trace;
};

// The state machine's side: a step queues its scripted nested events, appends its scripted
// commands and sends; a resolved command's result (always 0 here) picks the follow-up.
class FakeStateMachine : public QObject
{
    Q_OBJECT
public:
    FakeStateMachine(QueueController& controller, QStringList& trace)
        : controller(controller), trace(trace)
    {
    }

    // The script, by event type. A type without an entry reads as an empty list, so its step is
    // traced but adds nothing to the queue.
    QHash<int, QList<OneWireCommand>> steps;
    QHash<int, QList<Event>> nestedEvents;

public slots:
    void onExecuteEvent(Event event)
    {
        trace.append("run " + nameOf(event.type));
        // Queued before the step's own commands are appended, so a nested step puts its commands
        // in front of them. The controller is still delivering the outer event at this point.
        for (const Event& nested : nestedEvents.value(event.type))
            controller.queueEvent(nested);
        const QList<OneWireCommand> list = steps.value(event.type);
        if (!list.isEmpty())
            controller.appendCommands(list);
        // Called even when the step appended nothing: this is what moves the queue on after a
        // "none" event. If a nested step has already sent a command, the controller is busy and
        // this call sends nothing.
        controller.sendNext();
        trace.append("end " + nameOf(event.type));
    }
    void onResolveOneWireCommand(OneWireCommand command)
    {
        trace.append("resolve " + letterOf(command));
        // The follow-up goes back in as an ordinary event. The returned command no longer occupies
        // the port, so the event runs within the same handBack() call.
        controller.queueEvent(command.eventFor(0));
    }

private:
    QueueController& controller;
    QStringList& trace;
};

// Member order matters: serial and machine keep references to the trace, and machine one to the
// controller, so those two are built first and destroyed last.
struct Fixture
{
    Fixture() : serial(trace), machine(controller, trace)
    {
        // Everything lives in one thread, so these connections are direct calls. When queueEvent()
        // or handBack() returns, the whole chain it set off has run and the trace is ready to
        // compare.
        QObject::connect(&controller, &QueueController::sendOneWireCommand, &serial,
                         &FakeSerial::onSendOneWireCommand);
        QObject::connect(&serial, &FakeSerial::oneWireCommandReceived, &controller,
                         &QueueController::onOneWireCommandReceived);
        QObject::connect(&controller, &QueueController::executeEvent, &machine,
                         &FakeStateMachine::onExecuteEvent);
        QObject::connect(&controller, &QueueController::resolveOneWireCommand, &machine,
                         &FakeStateMachine::onResolveOneWireCommand);
    }
    // The trace from here on.
    QStringList take()
    {
        QStringList taken = trace;
        trace.clear();
        return taken;
    }

    QStringList trace;
    QueueController controller;
    FakeSerial serial;
    FakeStateMachine machine;
};

} // namespace

class TestQueueController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commandsGoOneAtATimeInOrder();
    void eventReplacesFollowUpOrRunsAtOnce_data();
    void eventReplacesFollowUpOrRunsAtOnce();
    void nestedEventRunsInsideTheStep_data();
    void nestedEventRunsInsideTheStep();
    void parkedEventsDrainOnePerReturnedCommand();
    void parkedEventWaitsWhileLinkIsIdle();
    void clearForgetsTheCommandAtThePort();
    void sendNextWithNothingToSendOrWhileBusy();
    void sequenceReachesTheLineInOrder();
};

void TestQueueController::initTestCase()
{
    // Queued connections copy their arguments and need the types registered. The last test passes
    // commands between two threads that way.
    qRegisterMetaType<OneWireCommand>("OneWireCommand");
    qRegisterMetaType<Event>("Event");
}

void TestQueueController::commandsGoOneAtATimeInOrder()
{
    Fixture f;
    f.machine.steps[Type::ReadUnitInfo] = {unitCommand('V'), unitCommand('G'),
                                           unitCommand('P', Type::UnitConnected)};
    f.controller.queueEvent(Event(Type::ReadUnitInfo, false));
    QCOMPARE(f.take(), (QStringList{"run info", "send V", "end info"}));
    QVERIFY(f.controller.isBusy());
    // 'V' is at the port and no longer counts as waiting, which leaves 'G' and 'P'.
    QCOMPARE(f.controller.waitingCommandCount(), 2);

    // Each returned command is resolved and its follow-up sends the next, within the return.
    QVERIFY(f.serial.handBack());
    QCOMPARE(f.take(), (QStringList{"resolve V", "run none", "send G", "end none"}));
    QVERIFY(f.serial.handBack());
    QVERIFY(f.serial.handBack());
    QCOMPARE(f.take(), (QStringList{"resolve G", "run none", "send P", "end none", "resolve P",
                                    "run connected", "end connected"}));
    QVERIFY(!f.controller.isBusy());
    QCOMPARE(f.serial.sentLetters, (QStringList{"V", "G", "P"}));
    QCOMPARE(f.serial.mostOut, 1);
}

void TestQueueController::eventReplacesFollowUpOrRunsAtOnce_data()
{
    // `sent` lists all letters of the run in order, including the 'a' that is already out when the
    // event arrives.
    QTest::addColumn<bool>("commandOut");
    QTest::addColumn<bool>("clearQueue");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("parked, keeping the waiting commands")
        << true << false << QStringList{"a", "b", "c", "w"};
    QTest::newRow("parked, dropping the waiting commands") << true << true << QStringList{"a", "w"};
    QTest::newRow("idle, keeping the waiting commands")
        << false << false << QStringList{"b", "c", "w"};
    QTest::newRow("idle, dropping the waiting commands") << false << true << QStringList{"w"};
}

void TestQueueController::eventReplacesFollowUpOrRunsAtOnce()
{
    QFETCH(bool, commandOut);
    QFETCH(bool, clearQueue);
    QFETCH(QStringList, sent);
    Fixture f;
    f.machine.steps[Type::SaveSettings] = {unitCommand('w')};
    if (commandOut) {
        // 'a' is out and its success would poll; 'b' and 'c' wait behind it.
        f.machine.steps[Type::ReadUnitSettings] = {unitCommand('a', Type::PollSensors),
                                                   unitCommand('b'), unitCommand('c')};
        f.controller.queueEvent(Event(Type::ReadUnitSettings, false));
    } else {
        // Appending does not send, so 'b' and 'c' wait while the port is idle.
        f.controller.appendCommands({unitCommand('b'), unitCommand('c')});
    }
    f.take();

    f.controller.queueEvent(Event(Type::SaveSettings, clearQueue));
    if (commandOut) {
        // Queueing while a command is out runs nothing yet; the event waits for the return.
        QVERIFY(f.trace.isEmpty());
        QCOMPARE(f.controller.parkedEventCount(), 1);
        QVERIFY(f.serial.handBack());
    }
    // The letter the save step itself causes to go out. With a command out, entry 0 is 'a', sent
    // earlier, so entry 1 is the one to look at.
    const QString first = sent.at(commandOut ? 1 : 0);
    QCOMPARE(f.take(), (QStringList{"run save", "send " + first, "end save"}));

    // In the row that parks and keeps, the save step adds 'w' behind 'b' and 'c' and sends 'b';
    // the remaining returns bring out 'c' and 'w', giving a, b, c, w. With clearQueue, 'b' and 'c'
    // are gone before 'w' is added, giving a, w.
    f.serial.handBackAll();
    QCOMPARE(f.serial.sentLetters, sent);
    // The command the event displaced is neither resolved nor followed up.
    QVERIFY(!f.trace.contains("resolve a"));
    QVERIFY(!f.trace.contains("run poll"));
    QCOMPARE(f.serial.mostOut, 1);
}

void TestQueueController::nestedEventRunsInsideTheStep_data()
{
    QTest::addColumn<bool>("clearQueue");
    QTest::addColumn<QStringList>("sent");
    // The nested step's commands go before those of the step that queued it; its clearQueue
    // drops only what was waiting before the outer step began.
    QTest::newRow("keeping") << false << QStringList{"w", "i", "o"};
    QTest::newRow("dropping") << true << QStringList{"i", "o"};
}

void TestQueueController::nestedEventRunsInsideTheStep()
{
    QFETCH(bool, clearQueue);
    QFETCH(QStringList, sent);
    Fixture f;
    f.machine.nestedEvents[Type::PortOpened] = {Event(Type::CheckActivation, clearQueue)};
    f.machine.steps[Type::PortOpened] = {unitCommand('o')};
    f.machine.steps[Type::CheckActivation] = {unitCommand('i')};
    f.controller.appendCommands({unitCommand('w')});

    // When keeping, the nested step makes the queue w, i and sends 'w'; the outer step then adds
    // 'o', and its own sendNext() finds the port taken. When dropping, 'w' goes first, so 'i' is
    // sent and 'o' follows it.
    f.controller.queueEvent(Event(Type::PortOpened, false));
    QCOMPARE(f.take(), (QStringList{"run opened", "run activation", "send " + sent.first(),
                                    "end activation", "end opened"}));
    // The nested event ran at once instead of being parked, although another event was being
    // executed.
    QCOMPARE(f.controller.parkedEventCount(), 0);
    f.serial.handBackAll();
    QCOMPARE(f.serial.sentLetters, sent);
    QCOMPARE(f.serial.mostOut, 1);
}

void TestQueueController::parkedEventsDrainOnePerReturnedCommand()
{
    Fixture f;
    f.machine.steps[Type::PollSensors] = {unitCommand('A', Type::PollSensors)};
    f.machine.steps[Type::SaveSettings] = {unitCommand('w', Type::PollSensors)};
    f.machine.steps[Type::ClearDtc] = {unitCommand('C', Type::PollSensors)};
    f.controller.queueEvent(Event(Type::PollSensors, false));
    // 'A' is out, so this event and the next are parked, in the order they came.
    f.controller.queueEvent(Event(Type::SaveSettings, false));
    f.controller.queueEvent(Event(Type::ClearDtc, false));
    QCOMPARE(f.take(), (QStringList{"run poll", "send A", "end poll"}));
    QCOMPARE(f.controller.parkedEventCount(), 2);

    QVERIFY(f.serial.handBack());
    // 'A' is not resolved, so its follow-up poll does not run: the parked save takes its place.
    QCOMPARE(f.take(), (QStringList{"run save", "send w", "end save"}));
    QCOMPARE(f.controller.parkedEventCount(), 1);

    // The second parked event displaces the first one's command in turn.
    QVERIFY(f.serial.handBack());
    QCOMPARE(f.take(), (QStringList{"run clear-dtc", "send C", "end clear-dtc"}));
    QCOMPARE(f.controller.parkedEventCount(), 0);

    // With nothing parked, polling resumes from the last command's follow-up.
    QVERIFY(f.serial.handBack());
    // handBack() is used throughout instead of handBackAll(), because the polling that resumes
    // here has no end.
    QCOMPARE(f.take(), (QStringList{"resolve C", "run poll", "send A", "end poll"}));
    QCOMPARE(f.serial.mostOut, 1);
}

void TestQueueController::parkedEventWaitsWhileLinkIsIdle()
{
    Fixture f;
    f.machine.steps[Type::PollSensors] = {unitCommand('A', Type::PollSensors)};
    f.machine.steps[Type::ClearDtc] = {unitCommand('C')};
    f.machine.steps[Type::SaveSettings] = {unitCommand('w')};
    f.controller.queueEvent(Event(Type::PollSensors, false));
    // No step is scripted for this type, so it will run without sending a command.
    f.controller.queueEvent(Event(Type::DisconnectUnit, false));
    f.controller.queueEvent(Event(Type::SaveSettings, false));
    f.take();

    // The first parked event sends nothing: the link goes idle with the second still parked.
    QVERIFY(f.serial.handBack());
    QCOMPARE(f.take(), (QStringList{"run disconnect", "end disconnect"}));
    QVERIFY(!f.controller.isBusy());
    // Parked events are taken up by a returning command. With nothing out there is no return, so
    // the save stays parked even though the port is free.
    QCOMPARE(f.controller.parkedEventCount(), 1);

    // An event queued meanwhile runs at once; the parked one takes the next return.
    f.controller.queueEvent(Event(Type::ClearDtc, false));
    QCOMPARE(f.take(), (QStringList{"run clear-dtc", "send C", "end clear-dtc"}));
    QVERIFY(f.serial.handBack());
    QCOMPARE(f.take(), (QStringList{"run save", "send w", "end save"}));
}

void TestQueueController::clearForgetsTheCommandAtThePort()
{
    Fixture f;
    f.machine.steps[Type::ReadUnitInfo] = {unitCommand('V'), unitCommand('G')};
    f.machine.steps[Type::ClearDtc] = {unitCommand('C')};
    f.controller.queueEvent(Event(Type::ReadUnitInfo, false));
    // Parked behind 'V', with 'G' waiting, so clear() has one of each kind to drop.
    f.controller.queueEvent(Event(Type::SaveSettings, false));
    f.take();

    // The port closed: 'V' never comes back.
    f.serial.out.clear();
    f.controller.clear();
    QVERIFY(!f.controller.isBusy());
    QCOMPARE(f.controller.waitingCommandCount(), 0);
    QCOMPARE(f.controller.parkedEventCount(), 0);

    // Both events run at once, which shows that the controller no longer waits for 'V'. If it
    // still counted as busy, they would be parked for a return that cannot come.
    f.controller.queueEvent(Event(Type::PortLost, false));
    f.controller.queueEvent(Event(Type::ClearDtc, false));
    QCOMPARE(f.take(),
             (QStringList{"run lost", "end lost", "run clear-dtc", "send C", "end clear-dtc"}));
    f.serial.handBackAll();
    // 'G' is absent: the commands waiting before clear() are not sent later.
    QCOMPARE(f.serial.sentLetters, (QStringList{"V", "C"}));
}

void TestQueueController::sendNextWithNothingToSendOrWhileBusy()
{
    Fixture f;
    f.controller.sendNext();
    QVERIFY(!f.controller.isBusy());
    QVERIFY(f.serial.sentLetters.isEmpty());

    f.controller.appendCommands({unitCommand('a'), unitCommand('b')});
    f.controller.sendNext();
    // 'a' is still out, so the repeated calls leave 'b' waiting instead of sending it or dropping
    // it.
    f.controller.sendNext();
    f.controller.sendNext();
    QCOMPARE(f.serial.sentLetters, (QStringList{"a"}));
    QVERIFY(f.controller.isBusy());
    QCOMPARE(f.controller.waitingCommandCount(), 1);

    // The resolved 'a' runs as "none", and that step's sendNext() brings out 'b' without a call
    // from the test.
    QVERIFY(f.serial.handBack());
    QCOMPARE(f.serial.sentLetters, (QStringList{"a", "b"}));
    QVERIFY(f.serial.handBack());
    QVERIFY(!f.controller.isBusy());
    QCOMPARE(f.serial.mostOut, 1);
}

void TestQueueController::sequenceReachesTheLineInOrder()
{
    // The real serial port manager on its own thread, the responder on a pseudo-terminal.
    TestResponder responder;
    QVERIFY(responder.isReady());
    responder.answerAlways('v', {QByteArray("p0.6a"), ScriptedReply::Normal, 80});
    responder.answerAlways('4', {QByteArray("CX0042")});
    // Set before the manager exists and before its thread starts. It applies to the whole process,
    // so it is removed again at the end.
    qputenv(SerialPortManager::adapterPortsVariable, responder.portName().toLocal8Bit());

    QThread thread;
    // Created without a parent, since an object with a parent cannot be moved to another thread.
    // The thread's finished signal deletes it, so it must not be touched after the wait at the
    // end.
    auto* manager = new SerialPortManager;
    manager->moveToThread(&thread);
    // Run from the started signal so that the timers are created in the manager's own thread; Qt
    // timers have to be started from the thread they live in.
    QObject::connect(&thread, &QThread::started, manager, &SerialPortManager::createTimers);
    QObject::connect(&thread, &QThread::finished, manager, &QObject::deleteLater);
    bool opened = false;
    // With the responder as context object the lambda runs in the test's thread, so the flag needs
    // no locking.
    QObject::connect(manager, &SerialPortManager::portConnected, &responder,
                     [&opened] { opened = true; });

    QStringList trace;
    QueueController controller;
    FakeStateMachine machine(controller, trace);
    QObject::connect(&controller, &QueueController::sendOneWireCommand, manager,
                     &SerialPortManager::onSendOneWireCommand);
    QObject::connect(manager, &SerialPortManager::oneWireCommandReceived, &controller,
                     &QueueController::onOneWireCommandReceived);
    QObject::connect(&controller, &QueueController::executeEvent, &machine,
                     &FakeStateMachine::onExecuteEvent);
    QObject::connect(&controller, &QueueController::resolveOneWireCommand, &machine,
                     &FakeStateMachine::onResolveOneWireCommand);
    thread.start();
    // Posted to the manager's thread rather than called directly. The started signal comes before
    // the event loop, so createTimers() has run by then.
    QMetaObject::invokeMethod(manager,
                              [manager] { manager->onSerialPortManagerStateChanged(true); });
    QVERIFY(waitFor([&opened] { return opened; }, 3000));

    OneWireCommand version(OneWireTarget::Cordex, OneWireCommandKind::Read, 'v');
    // Well above the 80 scripted for the 'v' answer, so the late answer still counts as one.
    version.timeoutMs = 300;
    OneWireCommand serial(OneWireTarget::Cordex, OneWireCommandKind::Read, '4');
    serial.timeoutMs = 300;
    // Gives the sequence a visible end: "run connected" appears in the trace once '4' has been
    // answered and resolved.
    serial.setEvent(Event(Type::UnitConnected, false), {0});
    machine.steps[Type::ReadUnitInfo] = {version, serial};
    controller.queueEvent(Event(Type::ReadUnitInfo, false));
    QVERIFY(waitFor([&trace] { return trace.contains("run connected"); }, 3000));

    QCOMPARE(trace.filter("resolve"), (QStringList{"resolve v", "resolve 4"}));
    const auto requests = responder.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).frame.letter, quint8('v'));
    QCOMPARE(requests.at(1).frame.letter, quint8('4'));
    // '4' went out only after the late answer to 'v' was on the line.
    QVERIFY(requests.at(1).atMs >= responder.sent().first().atMs);
    // Checked against 75, slightly under the scripted 80, to leave some slack in the time
    // measurement. Sending both requests back to back would give a gap near 0.
    QVERIFY(requests.at(1).atMs - requests.at(0).atMs >= 75);

    thread.quit();
    // Waits until the thread has ended, and the manager with it, before the variable is removed.
    thread.wait();
    qunsetenv(SerialPortManager::adapterPortsVariable);
}

QTEST_GUILESS_MAIN(TestQueueController)
#include "tst_queuecontroller.moc"
