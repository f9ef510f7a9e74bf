// The discovery over the simulated scan: the name and service rules and their order, nameless
// adverts placed by a later advert of their address, adverts forgotten between scans, and a
// scan error, which ends the scan and the device list's search like its end does.
#include "blebackend.h"
#include "blediscovery.h"
#include "blesiminprocess.h"
#include "blesimulator.h"
#include "discovereddeviceslistmanager.h"
#include "gattdiscoveryagent.h"
#include "simadverts.h"
#include "waitfor.h"

#include <QBluetoothAddress>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Adverts = QList<SimAdvert>;
// Makes the list usable as a test-table column type for addColumn and QFETCH. The macro
// specialises a Qt template, so it has to stay at global scope, outside the anonymous namespace
// below.
Q_DECLARE_METATYPE(Adverts)

namespace {

// Written in capitals because QBluetoothAddress::toString() prints capitals and the reports are
// compared as text.
const QString a1 = QStringLiteral("00:11:22:33:44:A1");
const QString a2 = QStringLiteral("00:11:22:33:44:A2");

// Fills SimAdvert by position, so it depends on the field order address, name, service UUIDs.
SimAdvert withServices(const QString& address, const QString& name,
                       const QList<QBluetoothUuid>& uuids)
{
    return SimAdvert{address, name, uuids};
}

// One scan over a simulator with these adverts, through the in-process backend.
struct Scan
{
    explicit Scan(const Adverts& adverts)
    {
        simulator.setConnectionIntervalMs(1);
        // The list order is kept, because rows such as "nameless then named of one address" depend
        // on which advert comes first.
        for (const SimAdvert& advert : adverts)
            simulator.addAdvert(advert);
    }

    // "type address name" of each report, in order; false when the scan did not end.
    bool run(QStringList& reports)
    {
        // Both spies are local, so a second run() on the same Scan counts from zero. They are
        // built before start() because a scan can end inside it, as the scan error test shows.
        QSignalSpy found(&discovery, &BleDiscovery::newDeviceDiscovered);
        QSignalSpy finished(&discovery, &BleDiscovery::devicesDiscoveryFinished);
        discovery.start();
        if (!waitFor([&] { return finished.count() > 0; }, 5000))
            return false;
        for (const QList<QVariant>& report : found) {
            const auto device = report.at(1).value<QBluetoothDeviceInfo>();
            // A nameless device leaves a space at the end, which trimmed() removes: "wavlet
            // 00:11:22:33:44:A1 " becomes "wavlet 00:11:22:33:44:A1".
            reports << QStringLiteral("%1 %2 %3")
                           .arg(report.at(0).toString(), device.address().toString(), device.name())
                           .trimmed();
        }
        // A scan has to report its end exactly once and leave no remembered nameless adverts
        // behind, so every row of the table checks that clean-up as well.
        return finished.count() == 1 && discovery.namelessAdverts().isEmpty();
    }

    // The order of these three members matters: each is built from the one above it, and they are
    // destroyed in reverse, so the discovery goes before the backend and the simulator.
    BleSimulator simulator;
    std::unique_ptr<BleBackend> backend = createInProcessBleBackend(simulator);
    BleDiscovery discovery{backend->createDiscoveryAgent()};
};

} // namespace

class TestBleDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void classification_data();
    void classification();
    void scanTimeout();
    void advertsForgottenBetweenScans();
    void scanErrorEndsTheSearch();
};

void TestBleDiscovery::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants, so their types have to be registered before
    // a spy is built on a signal that carries them.
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QBluetoothDeviceDiscoveryAgent::Error>();
}

void TestBleDiscovery::classification_data()
{
    using namespace SimAdverts;
    // Column names and types must match the QFETCH lines in classification(), or the fetch fails
    // at run time.
    QTest::addColumn<Adverts>("adverts");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("named wavlet") << Adverts{named("wavlet", a1, "Wavlet 1")}
                                  << QStringList{"wavlet " + a1 + " Wavlet 1"};
    // The service is known, but without a name nothing is reported; the advert waits for a later
    // one of its address.
    QTest::newRow("nameless wavlet only remembered")
        << Adverts{nameless("wavlet", a1)} << QStringList{};
    QTest::newRow("both tallo services")
        << Adverts{withServices(a1, "T1", {talloService}),
                   withServices(a2, "T2", {talloSecondService})}
        << QStringList{"tallo " + a1 + " T1", "tallo " + a2 + " T2"};
    // "Unit" fits no name rule, so the service alone decides.
    QTest::newRow("orvbt by service")
        << Adverts{named("orvbt", a1, "Unit")} << QStringList{"orvbt " + a1 + " Unit"};
    // Both devices list the orvbt service first, so a choice by list position would give "orvbt"
    // twice. The expected types show that the fixed priority of the families decides instead.
    QTest::newRow("wavlet before tallo before orvbt")
        << Adverts{withServices(a1, "Both", {orvBtService, talloService, wavletService}),
                   withServices(a2, "Two", {orvBtService, talloSecondService})}
        << QStringList{"wavlet " + a1 + " Both", "tallo " + a2 + " Two"};
    // A QBluetoothUuid is compared by value, so the letter case of the text it was made from has
    // no effect.
    QTest::newRow("service UUID in capitals")
        << Adverts{withServices(
               a1, "W", {QBluetoothUuid(QStringLiteral("{FF6F13BE-A69D-4A1F-A1B6-896DC451680F}"))})}
        << QStringList{"wavlet " + a1 + " W"};
    // By its service this device would be a wavlet; the name is looked at first and makes it an
    // orvbt.
    QTest::newRow("name rule before service rule")
        << Adverts{withServices(a1, "ORV2B OTE000001", {wavletService})}
        << QStringList{"orvbt " + a1 + " ORV2B OTE000001"};
    QTest::newRow("orvik prefix without services")
        << Adverts{nameOnly(a1, "ORV2B OTA000002"), orvBtOta(a2, "000003")}
        << QStringList{"orvbt " + a1 + " ORV2B OTA000002", "orvbt " + a2 + " OTA ORV2BT 000003"};
    // These are the prefixes of the row above with nothing after them; at least one more character
    // is needed.
    QTest::newRow("bare prefixes do not count")
        << Adverts{nameOnly(a1, "ORV2B OT"), nameOnly(a2, "OTA ORV2BT")} << QStringList{};
    QTest::newRow("prefixes compared with letter case")
        << Adverts{nameOnly(a1, "orv2b ote000001"), nameOnly(a2, "ota orv2bt 1")} << QStringList{};
    QTest::newRow("unknown device with a name")
        << Adverts{nameOnly(a1, "Headphones")} << QStringList{};
    // The report joins two adverts: the type comes from the services of the first, the name from
    // the second.
    QTest::newRow("nameless then named of one address")
        << Adverts{nameless("tallo", a1), nameOnly(a1, "Tallo 1")}
        << QStringList{"tallo " + a1 + " Tallo 1"};
    // An advert with neither name nor services is still reported when its address is remembered.
    // The report then ends with the address.
    QTest::newRow("nameless then nameless without services")
        << Adverts{nameless("wavlet", a1), nameOnly(a1, QString())} << QStringList{"wavlet " + a1};
    // The second nameless advert carries services, so it causes no report itself, and it does not
    // replace the type remembered from the first.
    QTest::newRow("first nameless advert of the address gives the type")
        << Adverts{nameless("orvbt", a1), nameless("wavlet", a1), nameOnly(a1, "Late")}
        << QStringList{"orvbt " + a1 + " Late"};
    QTest::newRow("nameless advert of another address does not help")
        << Adverts{nameless("tallo", a1), nameOnly(a2, "Other")} << QStringList{};
    // A report does not use up the remembered type, so the second named advert is placed as well.
    QTest::newRow("every named advert after a nameless one")
        << Adverts{nameless("tallo", a1), nameOnly(a1, "T"), nameOnly(a1, "T again")}
        << QStringList{"tallo " + a1 + " T", "tallo " + a1 + " T again"};
}

void TestBleDiscovery::classification()
{
    QFETCH(Adverts, adverts);
    QFETCH(QStringList, reports);
    Scan scan(adverts);
    QStringList seen;
    QVERIFY(scan.run(seen));
    QCOMPARE(seen, reports);
}

void TestBleDiscovery::scanTimeout()
{
    Scan scan({});
    // The scan is not started here: the timeout has to be set as soon as the discovery is built.
    // The next check fixes the number itself, since this one would hold for any constant.
    QCOMPARE(scan.discovery.scanner().lowEnergyDiscoveryTimeout(), BleDiscovery::scanTimeoutMs);
    QCOMPARE(BleDiscovery::scanTimeoutMs, 6000);
}

// A nameless advert of one scan does not place a named advert of the next.
void TestBleDiscovery::advertsForgottenBetweenScans()
{
    Scan scan({SimAdverts::nameless("tallo", a1)});
    QStringList seen;
    QVERIFY(scan.run(seen));
    QCOMPARE(seen, QStringList{});
    scan.simulator.clearAdverts();
    // Within one scan this pair would give "tallo 00:11:22:33:44:A1 Tallo 1", as in the
    // classification table.
    scan.simulator.addAdvert(SimAdverts::nameOnly(a1, "Tallo 1"));
    QVERIFY(scan.run(seen));
    // run() appends to the same list, so an empty list here covers both scans.
    QCOMPARE(seen, QStringList{});

    // Stopping forgets them too.
    scan.simulator.clearAdverts();
    scan.simulator.addAdvert(SimAdverts::nameless("tallo", a1));
    // The second advert keeps the scan from being over when the first is remembered: the wait
    // below ends at a size of one, and stop() then comes in the middle of the scan.
    scan.simulator.addAdvert(SimAdverts::nameless("tallo", a2));
    QSignalSpy finished(&scan.discovery, &BleDiscovery::devicesDiscoveryFinished);
    scan.discovery.start();
    QVERIFY(waitFor([&] { return scan.discovery.namelessAdverts().size() == 1; }, 3000));
    scan.discovery.stop();
    // Checked with no wait, so the clearing has to happen inside stop().
    QVERIFY(scan.discovery.namelessAdverts().isEmpty());
}

// The scan fails inside its start, as the radio's scanner does without a daemon: the scan
// ends, and the list's search with it.
void TestBleDiscovery::scanErrorEndsTheSearch()
{
    BleSimulator simulator;
    simulator.setConnectionIntervalMs(1);
    simulator.addAdvert(SimAdverts::named("wavlet", a1, "Wavlet 1"));
    BleFaultRule rule;
    rule.mode = BleFailureMode::ScanError;
    rule.target = QStringLiteral("scan");
    simulator.faults().add(rule);
    std::unique_ptr<BleBackend> backend = createInProcessBleBackend(simulator);
    // The list gets a bare pointer to the backend. Being declared after it, the list is destroyed
    // first.
    DiscoveredDevicesListManager list(backend.get());
    QSignalSpy finished(list.discovery(), &BleDiscovery::devicesDiscoveryFinished);
    QSignalSpy states(&list, &DiscoveredDevicesListManager::discoveringStateChanged);

    list.discover(true);
    // There is no wait before these checks: the failed scan has to report its end before
    // discover() returns.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!list.discoveringState());
    // One change into the search and one out of it, both within the call.
    QCOMPARE(states.count(), 2);
    QVERIFY(list.discovery()->namelessAdverts().isEmpty());

    // The next search runs and ends by itself.
    list.discover(true);
    // This time the search is still running when discover() returns. The fault rule was not
    // removed, so the first search must have used it up.
    QVERIFY(list.discoveringState());
    QVERIFY(waitFor([&] { return finished.count() == 2; }, 3000));
    QVERIFY(!list.discoveringState());
    // The wavlet comes from the second search alone, since the first failed at its start.
    QCOMPARE(list.newItems().size(), 1);
    QCOMPARE(list.foundDevicesCount(), 1u);
}

QTEST_GUILESS_MAIN(TestBleDiscovery)
#include "tst_blediscovery.moc"
