// Sign-out and exit against the emulator: the closing commands, the port closed, the adapter
// and unit statuses, and the closing report that ends the exit.

#include "emulatedlink.h"
#include "unitprofile.h"

#include <QtTest>

namespace {

enum UnitOnLine { NoUnit, PolledOrvik, KeptAliveKestro, Preview };

// Starts the link with the unit and waits until it is polled or kept alive (or, without a
// unit, until the detection loop has run once).
bool bringUp(EmulatedLink& link, int unit)
{
    switch (unit) {
    case PolledOrvik:
        return link.connectUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert),
                                "> A 00");
    case KeptAliveKestro:
        return link.connectUnit(UnitProfile::kestro(), "> G");
    default:
        if (!link.startAdapter())
            return false;
        if (unit == Preview)
            link.wired().onShowPreview("orvik", "v3", "expert");
        return link.link->waitForEntry("> 3 01", 3000) > 0;
    }
}

} // namespace

class TestClosing : public QObject
{
    Q_OBJECT
private slots:
    void signOut_data();
    void signOut();
    void signOutWithoutAdapter();
    void signInWhileSigningOut();
    void exit_data();
    void exit();
    void exitWithSilentAdapter();
    void exitReportTimesOut();
    void droppingTheUnit();
};

void TestClosing::signOut_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no unit") << int(NoUnit)
                             << QStringList{"> 3 00", "cordex: disconnected",
                                            "state cordex disconnected"};
    QTest::newRow("polled unit") << int(PolledOrvik)
                                 << QStringList{"> 2 02",
                                                "> 3 00",
                                                "cordex: disconnected",
                                                "state cordex disconnected",
                                                "report 7 link 42",
                                                "mosfet: connection_interrupted"};
}

void TestClosing::signOut()
{
    QFETCH(int, unit);
    QFETCH(QStringList, expected);
    EmulatedLink link;
    QVERIFY(bringUp(link, unit));
    const int from = link.size();
    link.wired().onUpdateSerialPortManagerState(false);
    const int closed = link.link->waitForEntry("cordex: disconnected", 4000, from);
    QVERIFY(closed > 0);
    pause(300);
    QStringList tail = link.since(from);
    tail.removeAll("> A 00"); // the poll on the line when the sign-out came
    tail.removeAll("sensors");
    tail.removeAll("> G");
    QVERIFY2(tail.mid(0, expected.size()) == expected, qPrintable(tail.join(" | ")));
    // The scan stays off: nothing more reaches the adapter until the next sign-in.
    const int requests = link.emulator.log().requests().size();
    pause(1200);
    QCOMPARE(link.emulator.log().requests().size(), requests);
    link.link->startScan();
    QVERIFY(link.link->waitForEntry("cordex: connected", 8000, closed) > 0);
}

void TestClosing::signOutWithoutAdapter()
{
    EmulatedLink link;
    bool state = true;
    QObject::connect(link.link->wired.get(), &OneWireQueueManager::serialPortManagerState,
                     link.link->wired.get(), [&](bool on) { state = on; });
    link.wired().onUpdateSerialPortManagerState(false);
    QVERIFY(!state);
    QVERIFY(link.emulator.log().requests().isEmpty());
}

// A sign-in that arrives while the sign-out still closes the link is not lost: once the link
// is closed the scan starts again and finds the adapter.
void TestClosing::signInWhileSigningOut()
{
    EmulatedLink link;
    QVERIFY(bringUp(link, PolledOrvik));
    const int from = link.size();
    link.wired().onUpdateSerialPortManagerState(false);
    link.wired().onUpdateSerialPortManagerState(true);
    const int closed = link.link->waitForEntry("cordex: disconnected", 4000, from);
    QVERIFY(closed > 0);
    QVERIFY2(link.link->waitForEntry("cordex: connected", 8000, closed) > 0,
             qPrintable(link.link->dump()));
}

void TestClosing::exit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<bool>("report");
    QTest::newRow("no unit") << int(NoUnit) << QStringList{"> 3 00"} << false;
    QTest::newRow("polled Orvik") << int(PolledOrvik) << QStringList{"> 2 02", "> 3 00"} << true;
    QTest::newRow("kept-alive Kestro")
        << int(KeptAliveKestro) << QStringList{"> 2 02", "> 3 00"} << true;
    QTest::newRow("preview shown") << int(Preview) << QStringList{"> 2 02", "> 3 00"} << false;
}

void TestClosing::exit()
{
    QFETCH(int, unit);
    QFETCH(QStringList, frames);
    QFETCH(bool, report);
    EmulatedLink link;
    QVERIFY(bringUp(link, unit));
    const int from = link.size();
    link.wired().onExitApplicationRequest();
    if (!report) {
        const int finished = link.link->waitForEntry("exit finished", 4000, from);
        QVERIFY2(finished > 0, qPrintable(link.link->dump()));
        QVERIFY(entriesStartingWith(link.since(from), "report").isEmpty());
    } else {
        const int sent = link.link->waitForEntry("report 7 link 42 exit", 4000, from);
        QVERIFY2(sent > 0, qPrintable(link.link->dump()));
        // The program ends only when the cloud side answers the report.
        pause(500);
        QVERIFY(!link.since(from).contains("exit finished"));
        link.link->endClosingReport();
        QVERIFY(link.link->waitForEntry("exit finished", 1000, sent) > 0);
    }
    QStringList sent = entriesStartingWith(link.since(from), "> ");
    sent.removeAll("> A 00");
    sent.removeAll("> G");
    sent.removeAll("> 3 01");
    sent.removeAll("> V");
    QCOMPARE(sent.mid(sent.indexOf(frames.first())), frames);
    // No statuses in the exit branch, and the program ends once.
    QVERIFY(!link.since(from).contains("cordex: disconnected"));
    pause(200);
    QCOMPARE(link.since(from).count("exit finished"), 1);
}

void TestClosing::exitWithSilentAdapter()
{
    EmulatedLink link;
    QVERIFY(bringUp(link, PolledOrvik));
    link.emulator.faults().add(FaultRule('2', FailureMode::Silence, 1, -1));
    link.emulator.faults().add(FaultRule('3', FailureMode::Silence, 1, -1));
    const int from = link.size();
    link.wired().onExitApplicationRequest();
    QVERIFY(link.link->waitForEntry("report 7 link 42 exit", 6000, from) > 0);
}

void TestClosing::exitReportTimesOut()
{
    EmulatedLink link;
    QVERIFY(bringUp(link, PolledOrvik));
    const int from = link.size();
    link.wired().onExitApplicationRequest();
    const int sent = link.link->waitForEntry("report 7 link 42 exit", 4000, from);
    QVERIFY(sent > 0);
    // Never answered: the report's transfer time-out ends the exit.
    const int finished = link.link->waitForEntry("exit finished", 12000, sent);
    QVERIFY(finished > 0);
    QVERIFY(link.link->msBetween(sent, finished) >= 9500);
    // A late answer does not end it a second time.
    link.link->endClosingReport();
    pause(50);
    QCOMPARE(link.since(from).count("exit finished"), 1);
}

void TestClosing::droppingTheUnit()
{
    EmulatedLink link;
    link.wired().onDisconnectMosfetEvent();
    QVERIFY(link.link->log.isEmpty());
    QVERIFY(bringUp(link, PolledOrvik));
    const int from = link.size();
    link.wired().onDisconnectMosfetEvent();
    QCOMPARE(link.since(from).mid(0, 2), QStringList({"report 7 link 42", "mosfet: disconnected"}));
    QVERIFY(!link.link->devices.currentMosfet());
    // The adapter goes on with the detection loop and finds the unit again.
    QVERIFY(link.link->waitForEntry("mosfet: connected!", 8000, from) > 0);
}

QTEST_GUILESS_MAIN(TestClosing)
#include "tst_closing.moc"
