/*
 * Drives the application object from outside as the interface would: expressions run against it
 * under the QML name "app", and their effects are read from signals, the settings store and an
 * emulated adapter. init() builds a new object graph and engine for each test and cleanup() takes
 * them down, so only the settings store and the environment outlive a test. Effects that cross to
 * the worker threads are awaited with waitFor, while signals of the user account are compared
 * straight after the call.
 */
#include "applicationidentity.h"
#include "applicationobjects.h"
#include "emulator.h"
#include "guitestmain.h"
#include "valuetypes.h"
#include "waitfor.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// The application object in the program's own object graph, with its worker threads running.
class TestApplicationManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void constantProperties_data();
    void constantProperties();
    void queriesFromQml();
    void relaysFinishExitAtOnce();
    void exitRequestReachesTheWiredLink();
    void skipSwitchesScanOnAndExitClosesTheAdapter();
    void logoutEndsSessionAndSwitchesScanOff();

private:
    QVariant evaluate(const QString& expression);

    std::unique_ptr<ApplicationObjects> objects;
    std::unique_ptr<QQmlEngine> engine;
};

// QSettings objects built without arguments take their store from these two names, so both are set
// before init() creates the first application object. The tests open the same store by passing the
// names explicitly.
void TestApplicationManager::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerValueTypes();
}

// Runs before every test and every data row. The context property does not give the engine
// ownership; the application object stays with the graph in "objects".
void TestApplicationManager::init()
{
    objects = std::make_unique<ApplicationObjects>();
    engine = std::make_unique<QQmlEngine>();
    engine->rootContext()->setContextProperty(QStringLiteral("app"), &objects->application());
    objects->startThreads();
}

// The engine goes first because its root context still points into the object graph. The variable
// is cleared here, not in the test that sets it, because a failing QVERIFY returns early and would
// leave the next test with a port that is gone.
void TestApplicationManager::cleanup()
{
    engine.reset();
    objects.reset();
    qunsetenv(SerialPortManager::adapterPortsVariable);
}

// An expression that fails gives a warning and an invalid QVariant, so the caller's comparison is
// what fails. Where the caller drops the result, the warning is the only direct trace.
QVariant TestApplicationManager::evaluate(const QString& expression)
{
    QQmlExpression qml(engine->rootContext(), nullptr, expression);
    const QVariant value = qml.evaluate();
    if (qml.hasError())
        qWarning() << qml.error().toString();
    return value;
}

void TestApplicationManager::constantProperties_data()
{
    QTest::addColumn<QString>("name");
    // The name serves as row label and lookup key: "inbox" is looked up in the meta-object and
    // then read in QML as "app.inbox".
    for (const char* name : {"userAccount", "oemData", "maintenanceTool", "inbox", "manualReport",
                             "feedback", "license", "language", "discoveredDevicesListManager",
                             "bluetoothDetails"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestApplicationManager::constantProperties()
{
    QFETCH(QString, name);
    ApplicationManager& app = objects->application();
    const QMetaObject* meta = app.metaObject();
    // An unknown name gives index -1, and property(-1) is an invalid QMetaProperty, so a renamed
    // property stops at the next check.
    const QMetaProperty property = meta->property(meta->indexOfProperty(qPrintable(name)));
    QVERIFY(property.isValid());
    QVERIFY(property.isConstant());
    QVERIFY(!property.hasNotifySignal());
    QVERIFY(!property.isWritable());

    // The embedded member itself, and the same object on every read from QML.
    QObject* fromCpp = property.read(&app).value<QObject*>();
    QVERIFY(fromCpp);
    QCOMPARE(fromCpp->parent(), nullptr);
    const QVariant fromQml = evaluate(QStringLiteral("app.%1").arg(name));
    QCOMPARE(fromQml.value<QObject*>(), fromCpp);
    QCOMPARE(evaluate(QStringLiteral("app.%1 === app.%1").arg(name)).toBool(), true);
    // Byte pointers let the two addresses be compared as a range. The lower bound is strict
    // because the application object itself, at offset 0, is not one of its members; an object
    // allocated separately lies outside the range.
    const auto* address = reinterpret_cast<const char*>(fromCpp);
    const auto* begin = reinterpret_cast<const char*>(&app);
    QVERIFY2(address > begin && address < begin + sizeof(ApplicationManager),
             "the property is not a member of the application object");
}

void TestApplicationManager::queriesFromQml()
{
    QCOMPARE(evaluate("app.getApplicationVersionString()").toString(), QStringLiteral("3.6.0"));
    QCOMPARE(evaluate("app.getBluetoothAvailabilityState()").toString(),
             QStringLiteral("unavailable"));
    QCOMPARE(evaluate("app.getSystemType()").toString(), QSysInfo::productType());
    // The text depends on the machine, so only its presence can be checked.
    QVERIFY(!evaluate("app.getSystemPrettyName()").toString().isEmpty());
    // The panel exists on Windows only: a program named "control" first on the search path is
    // never started, and the call returns.
    QTemporaryDir searchPath;
    const QString marker = searchPath.filePath(QStringLiteral("started"));
    QFile control(searchPath.filePath(QStringLiteral("control")));
    QVERIFY(control.open(QIODevice::WriteOnly));
    control.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    control.close();
    // Without the execute bit the search would pass over the script, and the missing marker would
    // prove nothing.
    control.setPermissions(control.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front so that its "control" is found before any other; the old path is
    // put back ahead of the comparison, which returns from the function when it fails.
    qputenv("PATH", searchPath.path().toLocal8Bit() + ':' + path);
    // The comma operator yields 'returned' only after the call has come back without an exception.
    const QVariant result = evaluate("app.runBluetoothControlPanel(), 'returned'");
    qputenv("PATH", path);
    QCOMPARE(result.toString(), QStringLiteral("returned"));
    // A started program would have left its mark by now.
    QTest::qWait(1000);
    QVERIFY(!QFile::exists(marker));
}

void TestApplicationManager::relaysFinishExitAtOnce()
{
    // The count is compared with no event loop in between, so the relay has to be a direct one: a
    // queued signal would still leave it at 0.
    QSignalSpy finished(&objects->application(), &ApplicationManager::finishExitApplicationRequest);
    emit objects->wired().finishExitApplicationRequest();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().size(), 0);
}

void TestApplicationManager::exitRequestReachesTheWiredLink()
{
    // Without an adapter the window closes at once and does not ask; when asked all the
    // same, the wired link runs its closing commands and switches its port scan off.
    QSignalSpy scan(&objects->wired(), &OneWireQueueManager::serialPortManagerState);
    evaluate("app.exitApplicationRequest()");
    // The link answers from its own thread, hence the wait; only the first state it reports is
    // compared.
    QVERIFY(waitFor([&] { return !scan.isEmpty(); }, 10000));
    QCOMPARE(scan.first().first().toBool(), false);
}

void TestApplicationManager::skipSwitchesScanOnAndExitClosesTheAdapter()
{
    Emulator emulator;
    emulator.setPacing(false);
    // The threads already run at this point, but the port is named in time because the scan is
    // still off.
    qputenv(SerialPortManager::adapterPortsVariable, emulator.portName().toLocal8Bit());
    QStringList statuses;
    // With "this" as context the lambda runs in the test's thread, so a status emitted in a worker
    // thread is queued and the list is never touched from two threads.
    connect(&objects->wired(), &OneWireQueueManager::updateDeviceStatus, this,
            [&](const QString& device, const QString& action) { statuses << device + ' ' + action; });
    // Both account signals write to one list, so that their order can be compared as well as their
    // arrival.
    QStringList account;
    UserAccount* user = objects->application().userAccount();
    connect(user, &UserAccount::loginSkipped, this, [&] { account << "skipped"; });
    connect(user, &UserAccount::serialPortManagerState, this,
            [&](bool state) { account << QStringLiteral("scan %1").arg(state); });

    // The scan is off until the skip: the adapter's port stays unopened.
    QVERIFY(!waitFor([&] { return !emulator.log().requests().isEmpty(); }, 1000));
    evaluate("app.userAccount.skipRegistrationRequest()");
    // A true state prints as 1. No wait comes before this line, so both signals must be emitted
    // during the call, the skip first.
    QCOMPARE(account, (QStringList{"skipped", "scan 1"}));
    QVERIFY(!user->isLogged());
    QVERIFY2(waitFor([&] { return statuses.contains("cordex connected"); }, 15000),
             qPrintable(statuses.join(", ")));

    // Closing the window while the adapter is connected: the wired link closes it first.
    QSignalSpy finished(&objects->application(), &ApplicationManager::finishExitApplicationRequest);
    // Taken just before the exit request: if the log holds 40 requests here, it must hold at least
    // 41 once the finish signal arrives, which shows that the adapter was still spoken to.
    const int before = emulator.log().requests().size();
    evaluate("app.exitApplicationRequest()");
    QVERIFY(waitFor([&] { return finished.count() == 1; }, 15000));
    QVERIFY(emulator.log().requests().size() > before);
}

void TestApplicationManager::logoutEndsSessionAndSwitchesScanOff()
{
    // The temporary QSettings is destroyed at the end of the statement, which writes the value out
    // before the logout is requested.
    QSettings(organizationName(), applicationName())
        .setValue(QStringLiteral("Account/Online"), QStringLiteral("true"));
    UserAccount* user = objects->application().userAccount();
    QStringList account;
    connect(user, &UserAccount::logoutSuccess, this,
            [&](bool forced) { account << QStringLiteral("logout %1").arg(forced); });
    connect(user, &UserAccount::serialPortManagerState, this,
            [&](bool state) { account << QStringLiteral("scan %1").arg(state); });
    evaluate("app.userAccount.logoutRequest(true)");
    // The forced flag passes through as 1 and the scan state false prints as 0; the session ends
    // before the scan is switched off.
    QCOMPARE(account, (QStringList{"logout 1", "scan 0"}));
    QCOMPARE(QSettings(organizationName(), applicationName())
                 .value(QStringLiteral("Account/Online"))
                 .toString(),
             QStringLiteral("false"));
    QVERIFY(!user->isLogged());
}

VELDA_GUI_TEST_MAIN(TestApplicationManager)
#include "tst_applicationmanager.moc"
