// The wired queue manager's machinery: resolving finished commands into results, result
// actions before follow-ups, events without a step, the detection delays and the relays.

#include "onewireevents.h"
#include "onewiretypes.h"
#include "testresponder.h"
#include "waitfor.h"
#include "wiredlinkfixture.h"
#include "wiredlinkscripts.h"

#include <QTemporaryFile>
#include <QtTest>

using namespace WiredLinkScripts;

namespace {

// What CheckActivation leads to while no Bluetooth device is connected.
const QStringList activation = {"cordex: connected", "cordex report",
                                "state cordex connected Cordex 123456", "cordex firmware"};

// Builds a command in the state it has once the port is done with it, so a test can hand it
// straight to onResolveOneWireCommand with no exchange on the line. A null reply means none came
// and leaves the reply as constructed. A pointer to an empty array would still count as a valid
// reply, which is why the data rows carry a separate "replied" flag.
OneWireCommand finished(int target, quint8 letter, int timeoutMs, const QByteArray* reply)
{
    OneWireCommand command(target, OneWireCommandKind::Read, letter);
    // Cleared so that only the entries a test adds itself can decide what follows.
    command.results.clear();
    command.timeoutMs = qint16(timeoutMs);
    command.done = true;
    if (reply) {
        command.reply.payload = *reply;
        command.reply.valid = true;
    }
    return command;
}

} // namespace

// Most tests feed events or finished commands to a link that startIdle() has left with nothing to
// send, so whatever is logged afterwards comes from the call under test.
class TestOneWireQueueManager : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void nextDetectionDelayAlternates();
    void identifyCommand();
    void resultCodes_data();
    void resultCodes();
    void resultActionOnlyForResults_data();
    void resultActionOnlyForResults();
    void imageLoadedBeforeUnitConnected();
    void unitStepsWithoutUnit_data();
    void unitStepsWithoutUnit();
    void eventsWithoutStep_data();
    void eventsWithoutStep();
    void portThatWillNotOpen();
    void relaysEndOfClosingReport();

private:
    // An adapter in its bootloader: connected, and idle.
    void startIdle();

    // Declared before the fixture, so that even without cleanup() the fixture would be destroyed
    // first.
    std::unique_ptr<TestResponder> peer;
    std::unique_ptr<WiredLinkFixture> f;
};

// The upper-case 'P' of the version puts the adapter in its bootloader, where no detection loop
// runs that could mix its own requests into the log.
void TestOneWireQueueManager::startIdle()
{
    peer = std::make_unique<TestResponder>();
    scriptAdapter(*peer, "P0.4");
    f = std::make_unique<WiredLinkFixture>(peer->portName());
    // Hooked up before the scan starts, so that the very first request is logged too.
    logRequests(*peer, *f);
    f->startScan();
    // "cordex firmware" is the last entry of the activation; the short pause after it lets
    // stragglers arrive before a test notes the log's size.
    QVERIFY(f->waitForEntry("cordex firmware", 5000) > 0);
    pause(50);
}

void TestOneWireQueueManager::cleanup()
{
    // The link lets go of its port while the responder behind it still exists.
    f.reset();
    peer.reset();
}

// The phases are static state that outlives a call, so the test can't assume where they stand. If
// the first call returns 40, the next would return 150, and one more call uses that up; if it
// returns 150, the next is 40 already.
void TestOneWireQueueManager::nextDetectionDelayAlternates()
{
    // Brought to a known phase: the next call of each is its first of a pass.
    if (OneWireQueueManager::nextDetectionDelay(0) == 40)
        OneWireQueueManager::nextDetectionDelay(0);
    // The same alignment for the other argument, whose pair is 80 and 200.
    if (OneWireQueueManager::nextDetectionDelay(1) == 80)
        OneWireQueueManager::nextDetectionDelay(1);
    QCOMPARE(OneWireQueueManager::nextDetectionDelay(0), 40);
    QCOMPARE(OneWireQueueManager::nextDetectionDelay(1), 80);
    // Each argument keeps its own phase: an extra call of one shifts only that one.
    QCOMPARE(OneWireQueueManager::nextDetectionDelay(1), 200);
    // Two calls with 1 came in between, yet argument 0 continues with its own second value.
    QCOMPARE(OneWireQueueManager::nextDetectionDelay(0), 150);
    QCOMPARE(OneWireQueueManager::nextDetectionDelay(0), 40);
    QCOMPARE(OneWireQueueManager::nextDetectionDelay(1), 80);
}

// Pins the probe that the detection loop sends, down to its bytes.
void TestOneWireQueueManager::identifyCommand()
{
    const OneWireCommand command = OneWireQueueManager::makeIdentifyCommand();
    QCOMPARE(command.target, int(OneWireTarget::Identification));
    QCOMPARE(command.kind, int(OneWireCommandKind::Read));
    // The second byte equals the frame's length of four bytes, 56 is 'V', and the last byte is the
    // XOR of those before it: ab ^ 04 ^ 56 = f9.
    QCOMPARE(command.toFrame().toHex(), QByteArray("ab0456f9"));
    QCOMPARE(command.reply.letter, quint8('V'));
    QCOMPARE(command.timeoutMs, qint16(120));
    QCOMPARE(command.retries.limit, 1);
    QCOMPARE(command.preDelayMs, -1);
    // No follow-up is attached here, so the sender has to add entries for the results it wants to
    // act on.
    QVERIFY(command.results.isEmpty());
}

// The codes seen here are 0 for an accepted outcome, 1 for a reply that came but was refused, and
// -1 where no reply came or no unit is there to take it.
void TestOneWireQueueManager::resultCodes_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("replied");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    using T = OneWireTarget;
    // A timeout of -1 decides before anything else is looked at: the result is 0 even though the
    // target is a unit and none is current.
    QTest::newRow("no reply awaited") << int(T::Kestro) << 'N' << -1 << false << QByteArray() << 0;
    QTest::newRow("no reply awaited, one came")
        << int(T::Cordex) << 'v' << -1 << true << QByteArray("x") << 0;
    QTest::newRow("no reply accepted")
        << int(T::Cordex) << 'v' << 100 << false << QByteArray() << -1;
    QTest::newRow("adapter reply")
        << int(T::Cordex) << '5' << 180 << true << QByteArray("PCB-9") << 0;
    QTest::newRow("refused adapter reply")
        << int(T::Cordex) << 't' << 120 << true << QByteArray("xx") << 1;
    // With a timeout set, the same target needs a current unit. A good reply then gives -1, not 1.
    QTest::newRow("unit reply without a current unit")
        << int(T::Kestro) << 'G' << 180 << true << QByteArray("KS-1") << -1;
    QTest::newRow("identification, other letter")
        << int(T::Identification) << 'G' << 120 << true << QByteArray("KS-1") << 1;
    QTest::newRow("identification, unreadable version")
        << int(T::Identification) << 'V' << 120 << true << QByteArray("k1") << 1;
    // An unknown target counts as a refusal, although the reply itself would be a readable
    // version.
    QTest::newRow("target out of range") << 7 << 'V' << 120 << true << QByteArray("k1.3") << 1;
}

void TestOneWireQueueManager::resultCodes()
{
    QFETCH(int, target);
    QFETCH(char, letter);
    QFETCH(int, timeoutMs);
    QFETCH(bool, replied);
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    startIdle();
    // Only the result's own entry leads on; the others would end the adapter's connection.
    OneWireCommand command =
        finished(target, quint8(letter), timeoutMs, replied ? &reply : nullptr);
    // For a row expecting -1, the entry for -1 becomes CheckActivation and those for 0, 1 and 2
    // become PortLost. No row expects 2, so that entry is a trap in each of them.
    for (int code : {-1, 0, 1, 2})
        command.setEvent(
            Event(code == result ? OneWireEventType::CheckActivation : OneWireEventType::PortLost,
                  false),
            {code});
    const int before = f->log.size();
    f->wired->onResolveOneWireCommand(command);
    // Compared without waiting, so the follow-up has to run inside the call itself.
    QCOMPARE(f->log.mid(before), activation);
    QVERIFY(!f->devices.currentMosfet());

    // A result without an entry leads to None: nothing runs.
    command.results.clear();
    f->wired->onResolveOneWireCommand(command);
    // The log still holds only the four activation entries added by the first resolution.
    QCOMPARE(f->log.size(), before + activation.size());
}

void TestOneWireQueueManager::resultActionOnlyForResults_data()
{
    QTest::addColumn<bool>("asFollowUp");
    QTest::newRow("a result's follow-up") << true;
    QTest::newRow("queued by a slot") << false;
}

// Sends one and the same event down both roads. The result action belongs to resolving a command,
// so an event queued directly must run its step and leave the action alone.
void TestOneWireQueueManager::resultActionOnlyForResults()
{
    QFETCH(bool, asFollowUp);
    startIdle();
    const Event event(OneWireEventType::CheckActivation, OneWireResultAction::PinRejected, false);
    const int before = f->log.size();
    if (asFollowUp) {
        // The timeout of -1 makes the command resolve to 0, which picks the entry set below.
        OneWireCommand command = finished(OneWireTarget::Cordex, 'N', -1, nullptr);
        command.setEvent(event, {0});
        f->wired->onResolveOneWireCommand(command);
        // The action's entry has to stand before those of the step.
        QCOMPARE(f->log.mid(before), QStringList{"mosfet: pin_authorization_failed!"} + activation);
    } else {
        f->wired->onQueueEvent(event);
        QCOMPARE(f->log.mid(before), activation);
    }
}

// Checks an order that the state after the call can't show: the settings must count as loaded by
// the time the pages hear that the unit is connected.
void TestOneWireQueueManager::imageLoadedBeforeUnitConnected()
{
    startIdle();
    // UnitConnected does its work only for a current unit, so one is selected by hand.
    f->devices.selectMosfet(MosfetKind::Kestro);
    Mosfet& unit = f->devices.kestro();
    unit.eeprom.saving = true;
    bool loadedWhenConnected = false;
    // Looks at the image at the moment of the signal; checked only at the end, it would be loaded
    // in either order.
    QObject::connect(f->wired.get(), &OneWireQueueManager::updateDeviceStatus, f->wired.get(),
                     [&](const QString& device, const QString& action) {
                         if (device == "mosfet" && action == "connected")
                             loadedWhenConnected = unit.eeprom.isLoaded();
                     });
    OneWireCommand command = finished(OneWireTarget::Kestro, 'A', -1, nullptr);
    command.setEvent(
        Event(OneWireEventType::UnitConnected, OneWireResultAction::SettingsRead, false), {0});
    f->wired->onResolveOneWireCommand(command);
    QVERIFY(loadedWhenConnected);
    QVERIFY(!unit.eeprom.saving);
    QVERIFY(unit.connected);
}

void TestOneWireQueueManager::unitStepsWithoutUnit_data()
{
    QTest::addColumn<int>("type");
    using E = OneWireEventType;
    QTest::newRow("ReadUnitVersion") << int(E::ReadUnitVersion);
    QTest::newRow("RetryUnitVersion") << int(E::RetryUnitVersion);
    QTest::newRow("CheckUnitMode") << int(E::CheckUnitMode);
    QTest::newRow("CheckBootloaderReply") << int(E::CheckBootloaderReply);
    QTest::newRow("ConnectDegraded") << int(E::ConnectDegraded);
    QTest::newRow("ReadUnitInfo") << int(E::ReadUnitInfo);
    QTest::newRow("ReadUnitSettings") << int(E::ReadUnitSettings);
    QTest::newRow("UnitConnected") << int(E::UnitConnected);
    QTest::newRow("AuthorizePin") << int(E::AuthorizePin);
}

void TestOneWireQueueManager::unitStepsWithoutUnit()
{
    QFETCH(int, type);
    startIdle();
    QVERIFY(!f->devices.currentMosfet());
    // The unit was dropped while its steps were under way: the step does none of its unit
    // work, and the detection loop goes on.
    Event event(type, false);
    // Gives AuthorizePin a PIN to work with, so that only the missing unit can stop it. The other
    // steps carry it along unused.
    event.data = QStringLiteral("123456");
    const int before = f->log.size();
    f->wired->onQueueEvent(event);
    // The failure and the request that opens the next detection pass are awaited together, because
    // the request is logged only once the peer has received it.
    QVERIFY(f->waitForEntries(before + 2, 1000));
    QCOMPARE(f->log.mid(before, 2), (QStringList{"mosfet: recognizing_failed", "> 3 00"}));
    QVERIFY(!f->devices.currentMosfet());
}

// Without a step, nothing new is queued. The link therefore goes on only while commands are still
// waiting, and stops when the event drops them.
void TestOneWireQueueManager::eventsWithoutStep_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("clearQueue");
    QTest::addColumn<bool>("linkGoesOn");
    QTest::newRow("None") << int(OneWireEventType::None) << false << true;
    QTest::newRow("type 55") << 55 << false << true;
    QTest::newRow("type 55 dropping the waiting commands") << 55 << true << false;
}

void TestOneWireQueueManager::eventsWithoutStep()
{
    QFETCH(int, type);
    QFETCH(bool, clearQueue);
    QFETCH(bool, linkGoesOn);
    peer = std::make_unique<TestResponder>();
    scriptAdapter(*peer);
    f = std::make_unique<WiredLinkFixture>(peer->portName());
    logRequests(*peer, *f);
    // Queued while the detection's first '3' 0 is at the port: it takes the place of that
    // command's follow-up, runs no step and lets the next waiting command go, if any is left.
    bool queued = false;
    // The flag limits this to one event, since '3' 1, which follows, has the same letter.
    QObject::connect(peer.get(), &TestResponder::requestReceived, peer.get(),
                     [&](const Frame& frame) {
                         if (!queued && frame.letter == '3') {
                             queued = true;
                             f->wired->onQueueEvent(Event(type, clearQueue));
                         }
                     });
    f->startScan();
    QVERIFY(f->waitForEntry("> 3 00", 5000) > 0);
    // Long enough for the next two commands at their slowest: 150 ms before '3' 1 and 200 ms
    // before the probe.
    pause(400);
    const QStringList after = f->log.mid(f->indexOf("> 3 00") + 1);
    if (linkGoesOn)
        QCOMPARE(after.mid(0, 2), (QStringList{"> 3 01", "> V"}));
    else
        QCOMPARE(after, QStringList());
}

// Two rounds of the same pair show that a failed opening is reported and then tried again.
void TestOneWireQueueManager::portThatWillNotOpen()
{
    QTemporaryFile notAPort;
    // A QTemporaryFile has no file name until it has been opened.
    QVERIFY(notAPort.open());
    f = std::make_unique<WiredLinkFixture>(notAPort.fileName());
    f->startScan();
    QVERIFY(f->waitForEntries(4, 3000));
    QCOMPARE(f->log.mid(0, 4), (QStringList{"cordex: recognizing", "cordex: disconnected",
                                            "cordex: recognizing", "cordex: disconnected"}));
}

void TestOneWireQueueManager::relaysEndOfClosingReport()
{
    // With an empty port name and no scan, the relayed signal is the only thing that can reach the
    // log.
    f = std::make_unique<WiredLinkFixture>(QString());
    f->endClosingReport();
    QCOMPARE(f->log, QStringList{"exit finished"});
}

QTEST_GUILESS_MAIN(TestOneWireQueueManager)
#include "tst_onewirequeuemanager.moc"
