// The program's object graph with the emulator on the adapter port and the cloud stand-in:
// a unit's catalogue, its update from the cloud ending in the emulated unit, the periodic
// catalogue request, the basic adapter's catalogue, report and link identifier in the unit's
// reports, the adapter's update from the cloud, and the lock request saved into the unit.
#include "applicationidentity.h"
#include "applicationobjects.h"
#include "devicecloud.h"
#include "devicekinds.h"
#include "emulator.h"
#include "guitestmain.h"
#include "memorycredentialstore.h"
#include "serialportmanager.h"
#include "settingslist.h"
#include "valuetypes.h"

#include <QSettings>
#include <QtTest>

namespace {

// The graph around the emulator, with every status the device controller passes to the pages.
struct Station
{
    explicit Station(Emulator& emulator) : objects(std::make_unique<MemoryCredentialStore>())
    {
        // Named before the threads start and the port manager is switched on, so the wired side
        // finds the emulator's port from the beginning.
        qputenv(SerialPortManager::adapterPortsVariable, emulator.portName().toLocal8Bit());
        DeviceController& controller = objects.controller();
        // Both connections are made before the threads start, so early statuses are recorded too.
        // Upload statuses get the prefix "upload ", which keeps "upload mosfet init" apart from
        // plain statuses such as "mosfet connected".
        QObject::connect(&controller, &DeviceController::deviceStatusChanged, &controller,
                         [this](const QString& device, const QString& action) {
                             statuses << device + QLatin1Char(' ') + action;
                         });
        QObject::connect(&controller, &DeviceController::firmwareUploadStatusChanged, &controller,
                         [this](const QString& device, const QString& action) {
                             statuses
                                 << QStringLiteral("upload ") + device + QLatin1Char(' ') + action;
                         });
        objects.startThreads();
        objects.wired().onUpdateSerialPortManagerState(true);
    }
    // The threads stop while the members they work with still exist. The variable is removed so
    // that the next test names the port of its own emulator.
    ~Station()
    {
        objects.stopThreads();
        qunsetenv(SerialPortManager::adapterPortsVariable);
    }
    // Searches all statuses since the start, so one that came before the call succeeds at once. It
    // therefore can't be used to wait for a second occurrence of the same status.
    bool waitForStatus(const QString& status, int timeoutMs)
    {
        return waitFor([&] { return statuses.contains(status); }, timeoutMs);
    }
    MosfetController& mosfet() { return *objects.controller().mosfetController(); }

    ApplicationObjects objects;
    QStringList statuses;
};

} // namespace

class TestDeviceCloudEmulator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unitUpdatesFromTheCloud();
    void basicCordexCatalogueReportAndUpdate();
    void lockChangeApprovedOrRefused_data();
    void lockChangeApprovedOrRefused();
    void exitSendsTheClosingReport();

private:
    CloudStandIn standIn;
};

void TestDeviceCloudEmulator::initTestCase()
{
    // These two names decide which store a plain QSettings() opens, the one that cleanup() clears.
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerValueTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
    // Installed through a static call, so once is enough for all the tests.
    FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
}

void TestDeviceCloudEmulator::init()
{
    // A failure here makes Qt Test skip the test function, so no test runs without a
    // configuration.
    QVERIFY(standIn.installStationConfiguration().isValid());
}

void TestDeviceCloudEmulator::cleanup()
{
    // The tests count requests from zero and script their own answers, so nothing may carry over
    // from the test before.
    standIn.reset();
    QSettings().clear();
}

void TestDeviceCloudEmulator::unitUpdatesFromTheCloud()
{
    Emulator emulator;
    emulator.setPacing(false);
    UnitProfile profile = UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert);
    // The unit starts one version below the offered 3.6, so the version check at the end can tell
    // a finished update from none.
    profile.programVersion = QStringLiteral("3.5");
    UnitModel* unit = emulator.plugUnit(profile);
    const QByteArray body = DeviceCloud::image(24, 5);
    // The emulated unit and the cloud's 3.6 entry get the same bytes, which lets the installed
    // image be compared with what was published.
    unit->firmware.offer({body, QStringLiteral("3.6"), -1});
    CloudService& service = standIn.server().service();
    service.firmware(QStringLiteral("unit")) =
        QList<CloudFirmwareRelease>{DeviceCloud::listed(QStringLiteral("3.4")),
                                    DeviceCloud::release(QStringLiteral("3.6"), "Q3.6P", body)};

    Station station(emulator);
    // With 300 ms between an answer and the next request, three requests fit easily into the wait
    // below, and the pauses after unplugging span several intervals.
    station.objects.deviceNetwork().setFirmwareInfoInterval(300);
    CloudRequestLog& log = standIn.server().log();
    const QString catalogueKind = QStringLiteral("DEVICE_FIRMWARE_INFO");
    QVERIFY(waitFor([&] { return log.count(catalogueKind) >= 1; }, 20000));
    const CloudRequestRecord asked = log.requests(catalogueKind).first();
    QCOMPARE(asked.formValue("device_serial_number"), profile.serial);
    // A V3 unit is sent as device type 2, and this Expert edition as firmware type 4.
    QCOMPARE(asked.formValue("device_type"), QStringLiteral("2"));
    QCOMPARE(asked.formValue("device_firmware_type"), QStringLiteral("4"));
    // The published list reaches the unit controller's list.
    QVERIFY(waitFor([&] { return station.mosfet().isFirmwareUpdateAvailable(); }, 5000));
    // Each answer brings the next request after the short interval.
    QVERIFY(waitFor([&] { return log.count(catalogueKind) >= 3; }, 10000));

    // The signal is emitted from outside, as a page would do it. From here the package is
    // downloaded, checked and logged, then written to the emulated unit, and the statuses below
    // follow in that order.
    emit station.mosfet().updateFirmware(QStringLiteral("mosfet"), QStringLiteral("3.6"));
    QVERIFY(waitFor([&] { return log.count("FIRMWARE_DOWNLOAD_LOG") == 1; }, 10000));
    // Status 1 reports that the block checksums matched.
    QCOMPARE(log.requests("FIRMWARE_DOWNLOAD_LOG").first().formValue("status"),
             QStringLiteral("1"));
    QVERIFY2(station.waitForStatus("upload mosfet init", 10000),
             qPrintable(station.statuses.join(" | ")));
    // Taken once the upload has begun. A request chain that kept running at 300 ms would raise the
    // count by the time the unit is finalizing.
    const int requestsAtInit = log.count(catalogueKind);
    QVERIFY2(station.waitForStatus("upload mosfet finalizing", 60000),
             qPrintable(station.statuses.join(" | ")));
    // Never while the unit updates.
    QCOMPARE(log.count(catalogueKind), requestsAtInit);
    QVERIFY2(station.waitForStatus("upload mosfet success", 60000),
             qPrintable(station.statuses.join(" | ")));
    // Image and version are read from the emulated unit, not from the program's own records, so
    // this shows that the bytes arrived.
    QCOMPARE(emulator.unit()->firmware.installedImage(), body);
    QCOMPARE(emulator.unit()->profile.programVersion, QStringLiteral("3.6"));

    // Unplugged: the chain of requests ends.
    QVERIFY(waitFor([&] { return log.count(catalogueKind) > requestsAtInit; }, 20000));
    // (The wired link keeps a unit that left the line as interrupted for a while; the page's
    // drop ends it at once.)
    emulator.unplugUnit();
    emit station.objects.controller().disconnectMosfet();
    QVERIFY(!station.objects.devices().isMosfetConnected());
    // Lets a request under way be answered and a running 300 ms timer expire before the count is
    // taken. The next pause covers three more intervals, in which nothing may be added.
    pause(800);
    const int afterUnplug = log.count(catalogueKind);
    pause(1000);
    QCOMPARE(log.count(catalogueKind), afterUnplug);
}

void TestDeviceCloudEmulator::basicCordexCatalogueReportAndUpdate()
{
    Emulator emulator;
    emulator.setPacing(false);
    // Set before the Station exists, so the program meets the adapter with this identity from the
    // first contact.
    emulator.adapter().identity.editionSuffix = 0;
    emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    const QByteArray body = DeviceCloud::image(20, 3);
    emulator.adapter().firmware.offer({body, QStringLiteral("0.7"), -1});
    CloudService& service = standIn.server().service();
    service.firmware(QStringLiteral("cordex")) =
        QList<CloudFirmwareRelease>{DeviceCloud::release(QStringLiteral("0.7"), "P0.7S", body)};
    // The link identifier as a text.
    standIn.server().script().answer(QStringLiteral("CORDEX_REPORT"), 200,
                                     R"({"link_id": "5150"})");

    Station station(emulator);
    CloudRequestLog& log = standIn.server().log();
    QVERIFY(waitFor([&] { return log.count("CORDEX_FIRMWARE_INFO") >= 1; }, 20000));
    QCOMPARE(log.requests("CORDEX_FIRMWARE_INFO").first().formValue("cordex_serial_number"),
             QStringLiteral("CX19110427"));
    QVERIFY(waitFor([&] { return log.count("CORDEX_REPORT") >= 1; }, 20000));
    const CloudRequestRecord report = log.requests("CORDEX_REPORT").first();
    // The report carries the last six digits of the serial number, 110427 out of CX19110427, while
    // the catalogue request above sends it whole.
    QCOMPARE(report.formValue("r_lsn"), QStringLiteral("110427"));
    QCOMPARE(report.formValue("r_lfv"), QStringLiteral("0.6"));
    QCOMPARE(report.formValue("r_lfs"), QStringLiteral("2"));
    QCOMPARE(report.formValue("r_pcb_data"), QStringLiteral("2019_11_02_C_1.2"));
    // The unit's connection report carries the adapter's identifier.
    QVERIFY(waitFor([&] { return log.count("DEVICE_REPORT") >= 1; }, 20000));
    // The first unit report is the one checked, so the text "5150" must already have been read
    // from the adapter's answer when that report was built.
    QCOMPARE(log.requests("DEVICE_REPORT").first().formValue("r_link"), QStringLiteral("5150"));
    // Type 1 marks the connection report; the lock request below goes out as 4 and the closing
    // report as 7.
    QCOMPARE(log.requests("DEVICE_REPORT").first().formValue("r_rt"), QStringLiteral("1"));

    emit station.objects.controller().cordexController()->updateFirmware(QStringLiteral("cordex"),
                                                                         QStringLiteral("0.7"));
    QVERIFY2(station.waitForStatus("upload cordex success", 60000),
             qPrintable(station.statuses.join(" | ")));
    // Unlike the unit's update, the adapter's sends no download log.
    QCOMPARE(log.count("FIRMWARE_DOWNLOAD_LOG"), 0);
    QCOMPARE(emulator.adapter().firmware.installedImage(), body);
    // After the update the adapter reports again and asks for its catalogue again.
    QVERIFY(waitFor([&] { return log.count("CORDEX_REPORT") >= 2; }, 20000));
}

void TestDeviceCloudEmulator::lockChangeApprovedOrRefused_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("saved");
    // The rows differ just in the HTTP status; the body is an empty object in both.
    QTest::newRow("201 saves") << 201 << true;
    QTest::newRow("409 refuses") << 409 << false;
}

// The page's part: on the cloud's approval it sets the lock and saves it with "update_rl".
void TestDeviceCloudEmulator::lockChangeApprovedOrRefused()
{
    QFETCH(int, status);
    QFETCH(bool, saved);
    Emulator emulator;
    emulator.setPacing(false);
    emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    Station station(emulator);
    QVERIFY(station.waitForStatus("mosfet connected", 20000));
    // The lock is read from the unit's loaded memory, so reading it right after the connection
    // could give a value that is not the unit's.
    QVERIFY(waitFor([&] { return station.objects.devices().currentMosfet()->eeprom.isLoaded(); },
                    10000));
    MosfetController& mosfet = station.mosfet();
    const int before = mosfet.getSetting(int(SettingsList::Name::REGIONAL_LOCK));
    // The opposite of the present state, so that a save is a real change: 0 becomes 1, and 1 or
    // higher becomes 0.
    const int wanted = before == 0 ? 1 : 0;
    QStringList answers;
    QObject::connect(&station.objects.controller(),
                     &DeviceController::regionalLockChangeNotification, &mosfet, [&](bool passed) {
                         answers << (passed ? "passed" : "refused");
                         if (!passed)
                             return;
                         mosfet.setSetting(int(SettingsList::Name::REGIONAL_LOCK), wanted);
                         mosfet.updateSettings(QStringLiteral("update_rl"));
                     });
    QObject::connect(&station.objects.controller(), &DeviceController::settingsDataChanged, &mosfet,
                     [&](const QString& reason, const QString& error) {
                         // With no error the entry is "update_rl " with its trailing space. A
                         // failed save has text after it and does not match the checks below.
                         answers << reason + QLatin1Char(' ') + error;
                     });
    standIn.server().script().answer(QStringLiteral("DEVICE_REPORT"), status, "{}", 1, -1);
    // The count before the request lets the check below tell a new report from the connection
    // report.
    const int reportsBefore = standIn.server().log().count("DEVICE_REPORT");
    mosfet.sendRegionalLockChangeRequest();
    QVERIFY(waitFor([&] { return !answers.filter(QRegularExpression("passed|refused")).isEmpty(); },
                    15000));
    const QList<CloudRequestRecord> reports = standIn.server().log().requests("DEVICE_REPORT");
    QVERIFY(reports.size() > reportsBefore);
    QCOMPARE(reports.last().formValue("r_rt"), QStringLiteral("4"));
    if (saved) {
        QVERIFY2(waitFor([&] { return answers.contains("update_rl "); }, 10000),
                 qPrintable(answers.join(" | ")));
        // Looks into the emulated unit's memory. Both sides are reduced to zero or not zero, so
        // the stored byte need not equal the setting's value.
        QCOMPARE(quint8(emulator.unit()->image().at(Eeprom::regionalLockAddress)) != 0,
                 wanted != 0);
    } else {
        // No signal tells that nothing was saved, so the test gives a wrong save some time to show
        // itself.
        pause(300);
        QVERIFY(!answers.contains("update_rl "));
        QCOMPARE(mosfet.getSetting(int(SettingsList::Name::REGIONAL_LOCK)), before);
    }
}

// Closing the window with a unit whose adapter holds a link identifier: the closing report goes
// out tagged as such, and its answer ends the exit at once.
void TestDeviceCloudEmulator::exitSendsTheClosingReport()
{
    Emulator emulator;
    emulator.setPacing(false);
    emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    // Scripted before the Station starts, because the adapter's report goes out soon after the
    // connection.
    standIn.server().script().answer(QStringLiteral("CORDEX_REPORT"), 200, R"({"link_id": "77"})");
    Station station(emulator);
    CloudRequestLog& log = standIn.server().log();
    // Waits until a unit report has carried the identifier; an earlier exit could leave the
    // closing report without it.
    QVERIFY(waitFor([&] { return log.count("DEVICE_REPORT") >= 1; }, 20000));
    QCOMPARE(log.requests("DEVICE_REPORT").first().formValue("r_link"), QStringLiteral("77"));
    bool finished = false;
    QObject::connect(&station.objects.application(),
                     &ApplicationManager::finishExitApplicationRequest,
                     &station.objects.application(), [&] { finished = true; });
    QElapsedTimer clock;
    clock.start();
    emit station.objects.application().exitApplicationRequest();
    QVERIFY(waitFor([&] { return finished; }, 8000));
    // The closing report's own time bound is about ten seconds, so an exit within eight must come
    // from the answer and not from the bound.
    QVERIFY(clock.elapsed() < 8000);
    const CloudRequestRecord report = log.requests("DEVICE_REPORT").last();
    QCOMPARE(report.formValue("r_rt"), QStringLiteral("7"));
    QCOMPARE(report.formValue("r_link"), QStringLiteral("77"));
    QVERIFY(report.answeredMs >= 0);
}

VELDA_GUI_TEST_MAIN(TestDeviceCloudEmulator)
#include "tst_devicecloud_emulator.moc"
