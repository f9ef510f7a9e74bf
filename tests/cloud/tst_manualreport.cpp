#include "accountrig.h"
#include "applicationidentity.h"
#include "devicemanager.h"
#include "devicereport.h"
#include "guitestmain.h"
#include "manualreport.h"
#include "waitfor.h"

#include <QSettings>

// The results of the user's problem reports: unit reports built by the report builder, sent
// through the real queue and transport to the cloud stand-in by a signed-in user, and what
// ManualReport makes of each answer.
class TestManualReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void everyAnswerGivesItsOwnSignal();

private:
    CloudStandIn standIn;
    std::unique_ptr<MemoryCredentialStore> store;
};

namespace {

// A signed-in account, the manual report on the same queue, and a connected unit to report on.
// What the manual report says goes into `seen` ("sendSuccess", "sendFailure 200").
struct ReportRig
{
    // ManualReport gets its queue from accounts, so accounts must exist first. Members are built
    // in the order they are declared, which is why accounts stands above manualReport below.
    explicit ReportRig(MemoryCredentialStore& store)
        : accounts(store), manualReport(&accounts.link().queue())
    {
        // The lambdas write into this rig's own `seen`. With manualReport as the context object,
        // both connections end when it is destroyed.
        QObject::connect(&manualReport, &ManualReport::sendSuccess, &manualReport,
                         [this] { seen << QStringLiteral("sendSuccess"); });
        QObject::connect(&manualReport, &ManualReport::sendFailure, &manualReport,
                         [this](int code) { seen << QStringLiteral("sendFailure %1").arg(code); });
    }

    // Starts the login and waits for its success event. Tests check the result before they plug a
    // unit, since a report without a session would lack the token that answers() looks for.
    bool signIn()
    {
        accounts.account().loginRequest(QStringLiteral("pilot@example.org"),
                                        QStringLiteral("pw-1"), QStringLiteral("L"));
        return accounts.waitForEvent(QStringLiteral("loginSuccess"));
    }

    // Makes a unit of the given kind current and gives it values a report can be built from.
    // report() and the tests fetch it again through currentMosfet(), so the returned pointer is
    // only a convenience.
    Mosfet* plugUnit(int kind)
    {
        devices.selectMosfet(kind);
        Mosfet* unit = devices.currentMosfet();
        // The reset comes before the assignments, so that it cannot wipe the values set below.
        unit->reset();
        unit->setSerialNumber(QStringLiteral("0000C0FFEE42"));
        unit->firmwareInfo.bootloader = FirmwareVersion("1.0");
        unit->firmwareInfo.program = FirmwareVersion("3.5");
        unit->supported = true;
        unit->connected = true;
        return unit;
    }

    // Sends a report of type about the current unit and waits until the clients have its
    // answer (ManualReport has then handled it, too).
    bool report(int reportType, const QString& text)
    {
        // The list already holds replies from the sign-in, so the wait is for one more than now:
        // with 2 replies before, it waits for 3.
        const int before = accounts.link().replies.size();
        accounts.link().request(buildDeviceReport(devices.currentMosfet(), reportType, text));
        return accounts.link().waitForReplies(before + 1);
    }

    DeviceManager devices;
    AccountRig accounts;
    ManualReport manualReport;
    QStringList seen;
};

} // namespace

void TestManualReport::initTestCase()
{
    // Qt takes the names for default settings and the standard folders from these two, so they are
    // set before anything looks them up.
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    QString error;
    QVERIFY2(standIn.start(&error), qPrintable(error));
}

void TestManualReport::init()
{
    standIn.reset();
    resetAccounts(standIn.server());
    // Clears the settings under the same two names, so that nothing saved by an earlier row is
    // read in the next one.
    QSettings(organizationName(), applicationName()).clear();
    QVERIFY(standIn.installStationConfiguration().isValid());
    // Qt Test calls init() before each data row, so each row signs in with a fresh store and no
    // credentials left from the row before.
    store = std::make_unique<MemoryCredentialStore>();
}

void TestManualReport::cleanup()
{
    // The rig that refers to this store was local to the test function and is already gone here.
    store.reset();
    CloudConfiguration::install(CloudConfiguration());
}

void TestManualReport::answers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("reportType");
    // A status to answer with, or -1 for a connection closed before any answer.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("requestKind");
    // The exact signals expected, in order. An empty list means ManualReport must stay silent.
    QTest::addColumn<QStringList>("seen");
    const int orvik = MosfetKind::Orvik;
    const int wavlet = MosfetKind::Wavlet;
    const int user = DeviceReportType::UserReport;
    const QString unitReport = QStringLiteral("DEVICE_REPORT");
    const QString wavletReport = QStringLiteral("WAVLET_DEVICE_REPORT");
    // For a user report only 201 is a success. Any other result in these rows, 200 included,
    // becomes sendFailure with its code, and a lost connection gives -1.
    QTest::newRow("user report, 201") << orvik << user << 201 << unitReport
                                      << QStringList{"sendSuccess"};
    QTest::newRow("user report, 200 is no success") << orvik << user << 200 << unitReport
                                                    << QStringList{"sendFailure 200"};
    QTest::newRow("user report, 500") << orvik << user << 500 << unitReport
                                      << QStringList{"sendFailure 500"};
    QTest::newRow("user report, no answer") << orvik << user << -1 << unitReport
                                            << QStringList{"sendFailure -1"};
    // Reports of other types travel through the same queue, but their answers are not the user's
    // business: neither a 201 nor a 500 may raise a signal.
    QTest::newRow("connection report, 201")
        << orvik << int(DeviceReportType::Connection) << 201 << unitReport << QStringList();
    QTest::newRow("regional-lock request, 201")
        << orvik << int(DeviceReportType::RegionalLockChange) << 201 << unitReport
        << QStringList();
    QTest::newRow("disconnection report, 500")
        << orvik << int(DeviceReportType::Disconnection) << 500 << unitReport << QStringList();
    // The same rules hold under the Wavlet request name.
    QTest::newRow("Wavlet-kind user report, 201") << wavlet << user << 201 << wavletReport
                                                  << QStringList{"sendSuccess"};
    QTest::newRow("Wavlet-kind user report, 200") << wavlet << user << 200 << wavletReport
                                                  << QStringList{"sendFailure 200"};
    QTest::newRow("Wavlet-kind connection report, 201")
        << wavlet << int(DeviceReportType::Connection) << 201 << wavletReport << QStringList();
}

void TestManualReport::answers()
{
    QFETCH(int, kind);
    QFETCH(int, reportType);
    QFETCH(int, status);
    QFETCH(QString, requestKind);
    QFETCH(QStringList, seen);
    ReportRig rig(*store);
    QVERIFY(rig.signIn());
    rig.plugUnit(kind);
    // Answers are scripted by request kind, so scripting after the sign-in touches only the
    // report.
    CloudScript& script = standIn.server().script();
    if (status == -1)
        script.fail(requestKind, CloudFailureMode::CutBeforeStatus, 1, -1);
    else
        script.answer(requestKind, status, "{\"statements_sn\":[]}");
    // Only the user report carries text. For the other types it is empty and the text check at the
    // end is skipped.
    const QString text = reportType == DeviceReportType::UserReport
                             ? QStringLiteral("First installation: YES\n\nno shot")
                             : QString();
    QVERIFY(rig.report(reportType, text));
    // The whole list is compared, so a second signal for one answer fails as well as a wrong one.
    QCOMPARE(rig.seen, seen);

    const QList<CloudRequestRecord> sent = standIn.server().log().requests(requestKind);
    QVERIFY(!sent.isEmpty());
    // The form carries the type as a decimal number and the text as base64 of its UTF-8 bytes.
    // Decoding it must give the line breaks back unchanged.
    QCOMPARE(sent.last().formValue(QStringLiteral("r_rt")), QString::number(reportType));
    QVERIFY(!sent.last().bearerToken.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(QByteArray::fromBase64(sent.last().formValue(QStringLiteral("r_ur")).toLatin1()),
                 text.toUtf8());
}

void TestManualReport::everyAnswerGivesItsOwnSignal()
{
    ReportRig rig(*store);
    QVERIFY(rig.signIn());
    rig.plugUnit(MosfetKind::Pelvar);
    standIn.server().script().answer(QStringLiteral("DEVICE_REPORT"), 500, "{}");
    // Two reports on their way at once: each answer is one result, in order.
    const int before = rig.accounts.link().replies.size();
    // Nothing waits between the two requests, so the second is queued before the first has its
    // answer.
    rig.accounts.link().request(buildDeviceReport(rig.devices.currentMosfet(),
                                                  DeviceReportType::UserReport,
                                                  QStringLiteral("one")));
    rig.accounts.link().request(buildDeviceReport(rig.devices.currentMosfet(),
                                                  DeviceReportType::UserReport,
                                                  QStringLiteral("two")));
    QVERIFY(rig.accounts.link().waitForReplies(before + 2));
    // A result that was lost, doubled or swapped with the other would change this list.
    QCOMPARE(rig.seen, QStringList({"sendFailure 500", "sendSuccess"}));
    // Exactly two requests arrived: the failed report was not sent again and the two were not
    // merged.
    QCOMPARE(standIn.server().log().count(QStringLiteral("DEVICE_REPORT")), 2);
}

VELDA_GUI_TEST_MAIN(TestManualReport)
#include "tst_manualreport.moc"
