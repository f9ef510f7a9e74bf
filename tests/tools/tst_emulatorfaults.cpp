/*
 * Injects faults into an emulated unit and adapter and checks the outcome in three places: the
 * bytes the client receives, the emulator's frame log and the state of the unit model. The tests
 * that talk to the emulator each build their own fixture, so no fault plan, log or unit memory
 * carries over between them. A typical test adds a rule for one request letter, sends that letter,
 * and compares the answer with what an undisturbed unit returns. Requests that follow a fault then
 * show that the rule has run out or that the refused action left no trace.
 */
#include "checksums.h"
#include "devicekinds.h"
#include "emulatorfixture.h"

#include <QFileInfo>
#include <QtTest>

// Injected faults by letter and occurrence, the line's pacing, unplugging and the frame log.
class TestEmulatorFaults : public QObject
{
    Q_OBJECT
private slots:
    void eachFailureMode_data();
    void eachFailureMode();
    void faultsByOccurrence();
    void refusalIsNotCarriedOut();
    void pacingAsAt57600Baud();
    void unitUnplugReplugAndSwap();
    void adapterUnplugAndReplug();
    void logKeepsSequenceCountsAndGaps();
};

namespace {
constexpr qint64 nsPerMs = 1000000;
UnitProfile orvik()
{
    return UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert);
}
} // namespace

void TestEmulatorFaults::eachFailureMode_data()
{
    QTest::addColumn<int>("mode");
    // The mode travels as an int, so the column needs no metatype for the enum.
    for (FailureMode::Value mode : allFailureModes())
        QTest::newRow(failureModeName(mode)) << int(mode);
}

void TestEmulatorFaults::eachFailureMode()
{
    QFETCH(int, mode);
    EmulatorFixture f(orvik());
    const QByteArray serial = f.emulator.unit()->profile.serial.toUtf8();
    // The undamaged frame is built here independently, as the yardstick for the modes that are
    // compared byte by byte.
    const QByteArray clean = FrameCodec::reply('G', serial);
    f.emulator.faults().add(FaultRule('G', FailureMode::Value(mode)));
    QVERIFY(f.client.send('G'));
    // The wait is well above the 180 ms that the late reply must exceed, so that reply still
    // arrives within it.
    const auto reply = f.client.waitForReply(400);
    const QByteArray received = f.client.received();
    // Meaningful only when a reply came, so the branches that use it check the reply first.
    const qint64 replyAfterNs = f.client.lastReplyAtNs() - f.client.sentAtNs();

    switch (FailureMode::Value(mode)) {
    case FailureMode::Silence:
        QVERIFY(!reply);
        QVERIFY(received.isEmpty());
        break;
    case FailureMode::LateReply:
        QVERIFY(reply);
        QCOMPARE(reply->payload, serial);
        QVERIFY(replyAfterNs >= 180 * nsPerMs); // the unit serial number's longest time-out
        break;
    // The bytes arrive in full, yet the client reports no reply, because the last byte, the
    // checksum, does not match. That is why the raw bytes are compared up to the last one.
    case FailureMode::BadChecksum:
        QVERIFY(!reply);
        QCOMPARE(received.size(), clean.size());
        QCOMPARE(received.left(clean.size() - 1), clean.left(clean.size() - 1));
        break;
    case FailureMode::WrongLetter:
        // The frame itself is well formed, so the client hands it over; comparing the letter is
        // left to the caller.
        QVERIFY(reply);
        QCOMPARE(reply->letter, quint8('H'));
        break;
    case FailureMode::NoiseBeforeFrame:
        QVERIFY(reply);
        // A position above 0 means an intact frame with at least one byte before it; 0 would be no
        // noise and -1 a damaged frame.
        QVERIFY(received.indexOf(clean) > 0);
        break;
    case FailureMode::SplitReply:
        QVERIFY(reply);
        QCOMPARE(received, clean);
        QVERIFY(replyAfterNs >= 20 * nsPerMs); // two idle gaps of 10 ms
        break;
    case FailureMode::TrailingBytes:
        QVERIFY(reply);
        QVERIFY(received.startsWith(clean) && received.size() > clean.size());
        break;
    case FailureMode::Refusal:
        QVERIFY(reply);
        QCOMPARE(reply->payload, QByteArray("ER"));
        break;
    case FailureMode::OtherSerial:
        QVERIFY(reply);
        QVERIFY(reply->payload != serial);
        QCOMPARE(reply->payload.size(), serial.size());
        break;
    case FailureMode::UnitUnplug:
        QVERIFY(!reply);
        QVERIFY(!f.emulator.unit());
        break;
    case FailureMode::AdapterUnplug:
        QVERIFY(!reply);
        // The client notices the loss of the port a little later than the emulator drops it, hence
        // the wait before the other checks.
        QVERIFY(waitFor([&] { return f.client.hungUp(); }, 1000));
        QVERIFY(!f.emulator.isReady());
        QVERIFY(!QFileInfo::exists(f.emulator.portName()));
        break;
    case FailureMode::None:
        QFAIL("None is not a failure mode");
    }
    QCOMPARE(int(f.emulator.log().requests('G').first().fault), mode);
    // Both modes leave nothing on the line that could answer, so the follow-up request below would
    // fail.
    if (mode == FailureMode::UnitUnplug || mode == FailureMode::AdapterUnplug)
        return;
    // One request only: the next one is answered as usual.
    QCOMPARE(f.ask('G', {}, 300), serial);
}

void TestEmulatorFaults::faultsByOccurrence()
{
    EmulatorFixture f(orvik());
    FaultPlan& plan = f.emulator.faults();
    // The last two arguments are the first occurrence hit and how many are hit: 2 and 2 silence
    // the second and third request, which gives A--A.
    plan.add(FaultRule('A', FailureMode::Silence, 2, 2));
    QStringList answered;
    for (int i = 0; i < 4; ++i)
        answered << (f.ask('A', QByteArray(1, '\0')) == EmulatorFixture::silent() ? "-" : "A");
    QCOMPARE(answered.join(""), QString("A--A"));
    // Faulted requests count as well as answered ones.
    QCOMPARE(plan.seen('A'), 4);
    // Occurrences count from when the rule is added; other letters are not touched.
    plan.add(FaultRule('A', FailureMode::Refusal, 2));
    // This is occurrence 1 for the new rule although it is the fifth 'A' overall; the 'G' does not
    // advance the count, so the next 'A' is occurrence 2 and is refused.
    QVERIFY(f.ask('A', QByteArray(1, '\0')).size() == 11);
    QCOMPARE(f.ask('G').size(), 10);
    QCOMPARE(f.ask('A', QByteArray(1, '\0')), QByteArray("ER"));
    // Every one from the first on, until the plan is cleared.
    plan.add(FaultRule('V', FailureMode::WrongLetter, 1, -1));
    // The fixture's ask treats a reply with another letter as silence, unlike the client in the
    // test above.
    QCOMPARE(f.ask('V'), EmulatorFixture::silent());
    QCOMPARE(f.ask('V'), EmulatorFixture::silent());
    plan.clear();
    QCOMPARE(f.ask('V'), QByteArray("a3.5P"));
}

void TestEmulatorFaults::refusalIsNotCarriedOut()
{
    EmulatorFixture f(orvik());
    UnitModel& unit = *f.emulator.unit();
    f.emulator.faults().add(FaultRule('I', FailureMode::Refusal));
    // A refused 'I' is answered with 0 instead of "ER". The rule hits one occurrence, so the same
    // request two lines on is accepted and gets 1.
    QCOMPARE(f.ask('I', "X"), QByteArray(1, '\0'));
    QVERIFY(!unit.writable());
    QCOMPARE(f.ask('I', "X"), QByteArray(1, '\1'));
    f.emulator.faults().add(FaultRule('w', FailureMode::Refusal));
    // The payload is address 0x0048, which is 72, and value 01; byte 72 still being 0 shows that
    // the write was dropped.
    QCOMPARE(f.ask('w', QByteArray::fromHex("004801")), QByteArray("ER"));
    QCOMPARE(unit.byte(72), quint8(0));
    // A refused block is answered with a byte that is no checksum of it.
    const QByteArray block(128, '\x11');
    f.emulator.faults().add(FaultRule('D', FailureMode::Refusal));
    const QByteArray answer = f.ask('D', QByteArray(1, '\0') + block, 300);
    QCOMPARE(answer.size(), 1);
    QVERIFY(quint8(answer.at(0)) != 0 && quint8(answer.at(0)) != crc8(block));
    FaultRule own('T', FailureMode::Refusal);
    // A payload set on the rule replaces the mode's usual refusal text.
    own.payload = "NO";
    f.emulator.faults().add(own);
    QCOMPARE(f.ask('T', QByteArray(1, '\1')), QByteArray("NO"));
    QVERIFY(!unit.fastMode());
}

void TestEmulatorFaults::pacingAsAt57600Baud()
{
    EmulatorFixture f(orvik(), true);
    // A 96-byte image read: a 7-byte request and a 100-byte reply.
    const QByteArray read = QByteArray::fromHex("000060");
    QVERIFY(f.client.exchange('r', read, 500));
    // Only lower bounds are checked, since a busy machine can lengthen the times but not shorten
    // them. The 107 bytes are request and reply together.
    QVERIFY(f.client.lastReplyAtNs() - f.client.sentAtNs() >= SerialLine::wireTimeNs(107));
    // At ten bits a byte, 100 bytes take 1000 / 57600 s, about 17.4 ms.
    QVERIFY(SerialLine::wireTimeNs(100) > 17 * nsPerMs);
    const FrameLogEntry request = f.emulator.log().requests('r').last();
    const FrameLogEntry reply = f.emulator.log().replies('r').last();
    QCOMPARE(reply.bytes.size(), 100);
    QVERIFY(request.endNs - request.startNs >= SerialLine::wireTimeNs(7));
    // No reply before the request has arrived and the unit has done its work.
    QVERIFY(reply.startNs >= request.endNs + reply.replyTimeMs * nsPerMs);
    QVERIFY(reply.endNs - reply.startNs >= SerialLine::wireTimeNs(100));

    f.emulator.setPacing(false);
    QVERIFY(f.client.exchange('r', read, 500));
    const FrameLogEntry unpaced = f.emulator.log().requests('r').last();
    QCOMPARE(unpaced.endNs, unpaced.startNs);
}

void TestEmulatorFaults::unitUnplugReplugAndSwap()
{
    EmulatorFixture f(orvik());
    // A marker in the unit's memory, which has to survive the unplugging.
    f.emulator.unit()->setByte(100, 0x42);
    const QByteArray serial = f.ask('G');
    f.emulator.unplugUnit();
    QVERIFY(!f.emulator.unit());
    QCOMPARE(f.ask('G'), EmulatorFixture::silent());
    QVERIFY(f.emulator.replugUnit());
    // With the unit already in place there is nothing to plug back, so the second call reports
    // failure.
    QVERIFY(!f.emulator.replugUnit());
    QCOMPARE(f.ask('G', {}, 5), EmulatorFixture::silent()); // booting
    pause(UnitModel::bootMs);
    QCOMPARE(f.ask('G'), serial);
    QCOMPARE(f.emulator.unit()->byte(100), quint8(0x42));

    UnitProfile other = orvik();
    other.serial = "ORV3A99999";
    f.emulator.plugUnit(other);
    // The earlier boot wait was preceded by a 5 ms request; here nothing comes before it, so the
    // margin is added to the pause.
    pause(UnitModel::bootMs + 5);
    QCOMPARE(f.ask('G'), QByteArray("ORV3A99999"));
}

void TestEmulatorFaults::adapterUnplugAndReplug()
{
    EmulatorFixture f(orvik());
    const QString port = f.emulator.portName();
    // Asks for mode 3 so that the 2 read after the replug shows a fresh start and not a kept
    // state.
    QCOMPARE(f.ask('2', QByteArray(1, '\3')), QByteArray("OK"));
    f.emulator.unplugAdapter();
    QVERIFY(waitFor([&] { return f.client.hungUp(); }, 1000));
    QVERIFY(!QFileInfo::exists(port));
    QVERIFY(f.emulator.replugAdapter());
    QCOMPARE(f.emulator.portName(), port);
    QVERIFY(QFileInfo::exists(port));
    // The path is the same, but the old connection was hung up, so the client has to open the port
    // again.
    QVERIFY(f.client.open(port));
    QCOMPARE(f.ask('v'), QByteArray("p0.6a"));
    QCOMPARE(f.emulator.adapter().modeByte(), quint8(2)); // started anew
    pause(UnitModel::bootMs);
    QCOMPARE(f.ask('V'), QByteArray("a3.5P"));
}

void TestEmulatorFaults::logKeepsSequenceCountsAndGaps()
{
    EmulatorFixture f(orvik());
    int signalled = 0;
    QObject::connect(&f.emulator, &Emulator::frameLogged, [&] { ++signalled; });
    f.ask('v');
    f.ask('4');
    pause(30);
    f.ask('V');
    f.ask('V');
    const FrameLog& log = f.emulator.log();
    QCOMPARE(log.requestLetters(), QByteArray("v4VV"));
    QCOMPARE(log.requestCount('V'), 2);
    // Four requests with one reply each make eight entries, and even indexes are the requests.
    QCOMPARE(log.entries().size(), 8);
    QCOMPARE(signalled, 8);
    for (int i = 0; i < log.entries().size(); ++i)
        QCOMPARE(log.entries().at(i).direction,
                 i % 2 ? FrameLogEntry::Reply : FrameLogEntry::Request);
    // Case decides who is addressed: 'v' goes to the adapter and 'V' to the unit behind it, whose
    // reply time also includes the relaying.
    QCOMPARE(log.requests('v').first().addressee, Addressee::Adapter);
    QCOMPARE(log.replies('V').first().addressee, Addressee::Unit);
    QCOMPARE(log.replies('V').first().replyTimeMs,
             f.emulator.unit()->replyTimeMs('V', false) + AdapterModel::relayMs);
    QCOMPARE(log.replies('V').first().frame.payload, QByteArray("a3.5P"));
    // One gap for each 'V' request: the first contains the 30 ms pause, with 1 ms allowed for
    // timing, and the second follows at once.
    const QList<double> gaps = log.gapsBeforeMs('V');
    QCOMPARE(gaps.size(), 2);
    QVERIFY(gaps.first() >= 29.0);
    QVERIFY(gaps.last() >= 0.0);
}

QTEST_GUILESS_MAIN(TestEmulatorFaults)
#include "tst_emulatorfaults.moc"
