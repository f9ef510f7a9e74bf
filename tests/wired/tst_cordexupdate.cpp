// The adapter's firmware update end to end against the emulator's adapter bootloader, and the
// unit update's start when no unit is there.

#include "firmwarepackage.h"
#include "onewireevents.h"
#include "updatescenario.h"

#include <QtTest>

namespace {
// The adapter's plan from a package, as the cloud side fills it, and the update started.
bool startCordexUpdate(UpdateScenario& s, const QByteArray& header, const QByteArray& body)
{
    return s.startCordexUpdate(s.writePackage(header, body));
}
} // namespace

class TestCordexUpdate : public QObject
{
    Q_OBJECT
private slots:
    void update_data();
    void update();
    void newProgramDoesNotStart();
    void unitUpdateWithoutUnit();
    void portLostDuringUpdate_data();
    void portLostDuringUpdate();
};

void TestCordexUpdate::update_data()
{
    QTest::addColumn<int>("damagedStores");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("verifies");
    QTest::newRow("clean") << 0 << "success" << 1;
    QTest::newRow("one bad block sent again") << 1 << "success" << 2;
    QTest::newRow("bad block until failure") << 10 << "failure" << 4;
}

void TestCordexUpdate::update()
{
    QFETCH(int, damagedStores);
    QFETCH(QString, end);
    QFETCH(int, verifies);
    UpdateScenario s(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    QVERIFY2(s.connectUnit(), qPrintable(s.brief()));
    const QByteArray body = UpdateScenario::image(20, 3);
    AdapterModel& adapter = s.emulator.adapter();
    adapter.firmware.offer({body, QStringLiteral("0.7"), -1});
    if (damagedStores)
        adapter.firmware.damageBlock(7, damagedStores);
    const int from = s.link->log.size();
    QVERIFY(startCordexUpdate(s, "P0.7S", body));
    QCOMPARE(s.waitForEnd("cordex", 20000, from), end);
    // The unit is dropped first.
    // The poll that was on the line when the update was asked for finishes first.
    const int init = s.link->log.indexOf("upload cordex init", from);
    QVERIFY2(init >= from && init <= from + 1, qPrintable(s.brief(from)));
    QCOMPARE(s.link->log.mid(init, 3),
             QStringList({"upload cordex init", "mosfet: disconnected", "> R"}));
    QVERIFY(!s.link->devices.currentMosfet());
    QCOMPARE(s.requests('C', from), verifies);
    QList<int> expected;
    for (int i = 0; i < 20; ++i)
        expected << i;
    for (int i = 1; i < verifies; ++i)
        expected << 7;
    QCOMPARE(s.sentBlocks(from), expected);
    QVERIFY(!s.link->devices.cordex().firmwareUpload.active);
    if (end == QLatin1String("failure")) {
        // The adapter is reset and started anew.
        const int failed = s.link->indexOf("upload cordex failure", from);
        QVERIFY(s.link->waitForEntry("> v", 3000, failed) > failed);
        QCOMPARE(s.link->log.value(failed + 1), QStringLiteral("> R"));
        return;
    }
    QCOMPARE(adapter.firmware.installedImage(), body);
    const int success = s.link->indexOf("upload cordex success", from);
    QCOMPARE(s.link->log.mid(success - 1, 4),
             QStringList({"cordex: connected!", "upload cordex success", "cordex report",
                          "cordex firmware"}));
    QCOMPARE(s.link->devices.cordex().firmwareInfo.program.toString("-"), QStringLiteral("0.7"));
    // The detection loop finds the unit again.
    QVERIFY(s.link->waitForEntry("mosfet: connected!", 15000, success) > success);
}

// The restart check steps the retry counter: an adapter whose new program does not start ends
// the update with its failure instead of restarting for ever.
void TestCordexUpdate::newProgramDoesNotStart()
{
    UpdateScenario s(UnitProfile::kestro());
    QVERIFY(s.connectAdapter());
    const QByteArray body = UpdateScenario::image(4, 5);
    s.emulator.adapter().firmware.offer({UpdateScenario::image(4, 9), QStringLiteral("0.7"), -1});
    const int from = s.link->log.size();
    QVERIFY(startCordexUpdate(s, "P0.7S", body));
    QCOMPARE(s.waitForEnd("cordex", 20000, from), QStringLiteral("failure"));
    QCOMPARE(s.requests('N', from), 4); // the first restart and three retries
    QVERIFY(s.link->indexOf("upload cordex finalizing", from) > 0);
    QVERIFY(s.emulator.adapter().inBootloader(s.emulator.elapsedNs()));
}

// A unit update queued when no unit is current fails without touching one.
void TestCordexUpdate::unitUpdateWithoutUnit()
{
    UpdateScenario s(UnitProfile::kestro());
    s.emulator.unplugUnit();
    QVERIFY(s.connectAdapter());
    const int from = s.link->log.size();
    s.link->wired->onQueueEvent(Event(OneWireEventType::StartUnitUpdate, true));
    QVERIFY(s.link->waitForEntry("upload mosfet failure", 3000, from) >= 0);
    QCOMPARE(s.link->indexOf("upload mosfet init", from), -1);
    QCOMPARE(s.link->indexOf("> 2 04", from), -1);
    QCOMPARE(s.link->log.value(s.link->indexOf("upload mosfet failure", from) + 1),
             QStringLiteral("mosfet: disconnected"));
}

void TestCordexUpdate::portLostDuringUpdate_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("adapter update") << "cordex";
    QTest::newRow("unit update") << "mosfet";
}

// The adapter pulled out mid-upload ends either update with its failure.
void TestCordexUpdate::portLostDuringUpdate()
{
    QFETCH(QString, device);
    UpdateScenario s(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    QVERIFY(s.connectUnit());
    const QByteArray body = UpdateScenario::image(30, 7);
    const int from = s.link->log.size();
    if (device == QLatin1String("cordex"))
        QVERIFY(startCordexUpdate(s, "P0.7S", body));
    else
        s.updateFromFile(s.writePackage("Q3.6P", body));
    QVERIFY(waitFor([&] { return s.sentBlocks(from).size() >= 5; }, 20000));
    s.emulator.unplugAdapter();
    s.link->pointAdapterPortAt(QStringLiteral("/dev/null/none"));
    QCOMPARE(s.waitForEnd(device, 5000, from), QStringLiteral("failure"));
    QVERIFY(!s.link->devices.cordex().firmwareUpload.active);
    QVERIFY(!s.link->devices.currentMosfet());
    QVERIFY(s.link->indexOf("cordex: disconnected", from) > 0);
}

QTEST_GUILESS_MAIN(TestCordexUpdate)
#include "tst_cordexupdate.moc"
