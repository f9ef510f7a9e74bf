/*
 * Loads the root QML window over a full object graph and checks which page it shows, what it
 * stores and which requests follow. Each data row builds its own Shell, whose load() fills the QML
 * context, loads the window and waits for it to be exposed; the page helpers need that window.
 * Input and results pass through QSettings under the application's identity, which init() clears
 * before each row, and through a small script that plays the maintenance tool. The tests act by
 * emitting signals or invoking QML methods by name.
 */
#include "applicationidentity.h"
#include "applicationobjects.h"
#include "guitestmain.h"
#include "keepmodulesloaded.h"
#include "qmlutilitytypes.h"
#include "translation.h"
#include "valuetypes.h"
#include "waitfor.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// The program's window on the program's own object graph, as the main function builds it.
struct Shell
{
    std::unique_ptr<ApplicationObjects> objects = std::make_unique<ApplicationObjects>();
    std::unique_ptr<QQmlApplicationEngine> engine = std::make_unique<QQmlApplicationEngine>();
    // Members are initialised in the order they are declared, so the engine must stay above this
    // line for engine.get() to be valid here.
    std::unique_ptr<Translation> translation =
        std::make_unique<Translation>(qGuiApp, engine.get());
    // Belongs to the engine and stays null until load() has found the root object, so item() and
    // the page checks may be called only after load() has succeeded.
    QQuickWindow* window = nullptr;

    // The order matters: Translation was given the engine's pointer and goes first, then the
    // engine takes the window and its bindings down while the objects handed to its context still
    // exist.
    ~Shell()
    {
        translation.reset();
        engine.reset();
        objects.reset();
    }

    // Loads the root window; the context values override the program's (edition flags).
    bool load(const QVariantMap& context = {})
    {
        // The context must be complete before load(), because bindings are evaluated while the QML
        // is being created. Setting a name a second time replaces its value, which is how the
        // caller's entries win.
        setContextProperties(engine->rootContext(), translation.get(), *objects);
        for (auto it = context.cbegin(); it != context.cend(); ++it)
            engine->rootContext()->setContextProperty(it.key(), it.value());
        engine->load(QUrl(QStringLiteral("qrc:/ApplicationWindow.qml")));
        // A QML error leaves the list of root objects empty, so a failed load ends here, before
        // any thread is started.
        if (engine->rootObjects().size() != 1)
            return false;
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        objects->startThreads();
        return window && QTest::qWaitForWindowExposed(window);
    }

    // Searches the whole object tree below the window by objectName and returns null if nothing
    // has that name yet.
    QQuickItem* item(const char* name) const
    {
        return window->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    // Dereferences both items, so the main screen must already have been made. isVisible() also
    // counts hidden parents: an item inside a hidden page is not visible.
    bool showsMainScreen() const
    {
        return item("mainScreen")->isVisible() && !item("loginPage")->isVisible();
    }
    bool showsLoginPage() const
    {
        // Behind the login page the main screen may not have been made yet.
        const QQuickItem* mainScreen = item("mainScreen");
        return item("loginPage")->isVisible() && !(mainScreen && mainScreen->isVisible());
    }
    UserAccount* account() const { return objects->application().userAccount(); }
    MaintenanceTool* tool() const { return objects->application().maintenanceTool(); }
};

// Gives a missing key a text of its own, so that it can be told apart from a key stored with an
// empty value.
QString accountValue(const char* key)
{
    QSettings settings(organizationName(), applicationName());
    const QVariant value = settings.value(QStringLiteral("Account/") + QLatin1String(key));
    return value.isValid() ? value.toString() : QStringLiteral("(absent)");
}

} // namespace

// The main window: which page the stored sign-in state shows, the legal-text versions it
// records, the start-up requests in their order after a sign-in or the choice to go on
// without an account, sign-out, and every road to the end of the program.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void signInSwitch_data();
    void signInSwitch();
    void startUpRequests_data();
    void startUpRequests();
    void signOut_data();
    void signOut();
    void endingTheProgram_data();
    void endingTheProgram();

private:
    // Lives as long as the test object, so one script serves all rows; the folder is deleted with
    // it.
    QTemporaryDir toolFolder;
};

void TestMainWindow::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerValueTypes();
    registerQmlTypes();
    // A maintenance tool that notes each start with its arguments.
    QVERIFY(toolFolder.isValid());
    QFile script(toolFolder.filePath(QStringLiteral("maintenancetool")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // $0 is the script's own path, so the calls land beside it in maintenancetool.calls. Each
    // start appends one line, which makes a second start visible.
    script.write("#!/bin/sh\necho \"$@\" >> \"$0.calls\"\n");
    // Closing writes the buffer out, and Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Qt Test runs this before each data row, so neither settings nor noted tool calls carry over from
// the row before.
void TestMainWindow::init()
{
    QSettings settings(organizationName(), applicationName());
    settings.clear();
    QFile::remove(toolFolder.filePath(QStringLiteral("maintenancetool.calls")));
}

void TestMainWindow::signInSwitch_data()
{
    QTest::addColumn<QVariant>("online");
    QTest::addColumn<QVariant>("eula");
    QTest::addColumn<bool>("mainScreen");

    // An invalid QVariant means that signInSwitch() leaves the key unwritten, unlike the row
    // "empty", which stores an empty string.
    const QVariant absent;
    QTest::newRow("first start") << absent << absent << false;
    QTest::newRow("signed out") << QVariant("false") << QVariant(1) << false;
    QTest::newRow("signed in") << QVariant("true") << QVariant(1) << true;
    QTest::newRow("signed in, older legal texts") << QVariant("true") << QVariant(0) << true;
    // Only the exact text "true" is expected to open the main screen; this row and the two below
    // it pin that down.
    QTest::newRow("another value") << QVariant("yes") << QVariant(1) << false;
    QTest::newRow("upper case") << QVariant("TRUE") << QVariant(1) << false;
    QTest::newRow("empty") << QVariant("") << absent << false;
}

void TestMainWindow::signInSwitch()
{
    QFETCH(QVariant, online);
    QFETCH(QVariant, eula);
    QFETCH(bool, mainScreen);
    {
        QSettings settings(organizationName(), applicationName());
        if (online.isValid())
            settings.setValue(QStringLiteral("Account/Online"), online);
        if (eula.isValid())
            settings.setValue(QStringLiteral("Account/EULA"), eula);
    }

    Shell shell;
    QVERIFY(shell.load());
    QVERIFY(shell.item("loginPage"));
    if (mainScreen)
        QVERIFY(shell.showsMainScreen());
    else
        QVERIFY(shell.showsLoginPage());
    // Behind the login page the main screen is made after the first frame, and stays hidden.
    QVERIFY(waitFor([&shell] { return shell.item("mainScreen") != nullptr; }, 10000));
    // Checked again because the late creation of the main screen must not change which page is
    // showing.
    QCOMPARE(shell.showsMainScreen(), mainScreen);
    // The current versions of the legal texts are recorded, without showing them.
    QVERIFY(waitFor([] { return accountValue("EULA") == QLatin1String("1"); }, 5000));
    // The test never writes PrivacyPolicy itself. With EULA stored as 1 it must stay absent; with
    // 0, or with no EULA (toInt() of an invalid value is 0), the window must have written 1.
    QCOMPARE(accountValue("PrivacyPolicy"),
             eula.isValid() && eula.toInt() >= 1 ? QStringLiteral("(absent)")
                                                 : QStringLiteral("1"));
    // Nothing is asked of the cloud or the wired link before a sign-in or the skip.
    QCOMPARE(accountValue("Online"), online.isValid() ? online.toString()
                                                      : QStringLiteral("(absent)"));
}

void TestMainWindow::startUpRequests_data()
{
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("developer");
    QTest::addColumn<bool>("warehouse");
    QTest::addColumn<QStringList>("expected");

    // The lists are compared whole, so order counts as well as content. The warehouse row spells
    // its list out because it must end without the update check.
    const QStringList client{"showPreview(none,,)", "getApplicationInfo", "getOemData",
                             "checkForUpdates"};
    QTest::newRow("continue without an account")
        << true << false << false << QStringList{"loginSkipped", "portScan(true)"} + client;
    QTest::newRow("sign-in") << false << false << false << client;
    QTest::newRow("developer build")
        << false << true << false
        << QStringList{"showPreview(orvik,v3,expert)", "getApplicationInfo", "getOemData",
                       "checkForUpdates"};
    QTest::newRow("warehouse build")
        << true << false << true
        << QStringList{"loginSkipped", "portScan(true)", "showPreview(none,,)",
                       "getApplicationInfo", "getOemData"};
}

void TestMainWindow::startUpRequests()
{
    QFETCH(bool, skip);
    QFETCH(bool, developer);
    QFETCH(bool, warehouse);
    QFETCH(QStringList, expected);

    Shell shell;
    shell.tool()->setToolFolder(toolFolder.path());
    QVERIFY(shell.load({{"DEVELOPER_VERSION", developer}, {"WAREHOUSE_VERSION", warehouse}}));
    QVERIFY(shell.showsLoginPage());

    // The update check is the one request without a signal: its process has started by the
    // time it is noted.
    QStringList events;
    MaintenanceTool* tool = shell.tool();
    // Looks for a running check before adding the event, so a check started between two signals
    // takes its place between them. Had it started before getOemData, it would be listed ahead of
    // it and the comparison would fail.
    auto note = [&](const QString& event) {
        if (tool->isChecking() && !events.contains("checkForUpdates"))
            events << "checkForUpdates";
        events << event;
    };
    DeviceController& controller = shell.objects->controller();
    ApplicationManager& application = shell.objects->application();
    connect(&controller, &DeviceController::showPreview, this,
            [&](const QString& device, const QString& variant, const QString& edition) {
                note(QStringLiteral("showPreview(%1,%2,%3)").arg(device, variant, edition));
            });
    connect(&application, &ApplicationManager::getApplicationInfo, this,
            [&] { note("getApplicationInfo"); });
    connect(&application, &ApplicationManager::getOemData, this, [&] { note("getOemData"); });
    connect(shell.account(), &UserAccount::loginSkipped, this, [&] { note("loginSkipped"); });
    connect(shell.account(), &UserAccount::serialPortManagerState, this,
            [&](bool state) { note(QStringLiteral("portScan(%1)").arg(state ? "true" : "false")); });

    // invokeMethod() returns false if the page has no such method, so a renamed one fails here.
    // The sign-in is played by emitting the account's signal directly.
    if (skip)
        QVERIFY(QMetaObject::invokeMethod(shell.item("loginPage"), "registrationSkipped"));
    else
        emit shell.account()->loginSuccess();
    // In the expected order the check comes last, with no later signal to reveal it, so it is
    // looked for once more here.
    if (tool->isChecking() && !events.contains("checkForUpdates"))
        events << "checkForUpdates";

    // No event loop runs between the trigger and this line, so the requests must be made
    // synchronously within it.
    QCOMPARE(events, expected);
    QVERIFY(shell.showsMainScreen());
    const QString calls = toolFolder.filePath(QStringLiteral("maintenancetool.calls"));
    if (!warehouse) {
        QVERIFY(waitFor([&] { return QFile::exists(calls); }, 10000));
        QFile file(calls);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The script's line is its arguments and a newline. A second start would add another line
        // and fail the comparison.
        QCOMPARE(file.readAll().trimmed(), QByteArray("--checkupdates"));
    }
    QVERIFY(waitFor([&] { return !tool->isChecking(); }, 10000));
    QVERIFY(!QFile::exists(calls) || !warehouse);
    // The start-up requests run again on every later sign-in of the run.
    events.clear();
    emit shell.account()->loginSuccess();
    QVERIFY(events.contains(QStringLiteral("getApplicationInfo")));
    // Lets the second check finish before the shell and its tool are destroyed.
    QVERIFY(waitFor([&] { return !tool->isChecking(); }, 10000));
}

void TestMainWindow::signOut_data()
{
    QTest::addColumn<bool>("fromMainScreen");
    QTest::newRow("the user signs out on the main screen") << true;
    QTest::newRow("a forced logout") << false;
}

void TestMainWindow::signOut()
{
    QFETCH(bool, fromMainScreen);
    Shell shell;
    QVERIFY(shell.load());
    QVERIFY(QMetaObject::invokeMethod(shell.item("loginPage"), "registrationSkipped"));
    QVERIFY(shell.showsMainScreen());

    // Set while logoutSuccess is being delivered; a look at the page afterwards could not tell
    // which came first.
    bool loginPageAtAnswer = false;
    QSignalSpy logouts(shell.account(), &UserAccount::logoutSuccess);
    connect(shell.account(), &UserAccount::logoutSuccess, this,
            [&] { loginPageAtAnswer = shell.showsLoginPage(); });
    if (fromMainScreen)
        QVERIFY(QMetaObject::invokeMethod(shell.item("mainScreen"), "userLogout"));
    else
        shell.account()->logoutRequest(true);

    QVERIFY(shell.showsLoginPage());
    QCOMPARE(logouts.count(), 1);
    // The signal's argument tells the two cases apart: logoutRequest(true) must come back as true,
    // the main screen's own sign-out as false.
    QCOMPARE(logouts.first().first().toBool(), !fromMainScreen);
    // The user's own sign-out shows the login page before the account has answered.
    if (fromMainScreen)
        QVERIFY(loginPageAtAnswer);
    QCOMPARE(accountValue("Online"), QStringLiteral("false"));
}

void TestMainWindow::endingTheProgram_data()
{
    // Each text selects a branch in endingTheProgram(), where anything but the first two falls
    // through to startUpdate.
    QTest::addColumn<QString>("road");
    QTest::newRow("close button of the main screen") << "exitApplication";
    QTest::newRow("the wired link has closed") << "finishExitApplicationRequest";
    QTest::newRow("the updater was started") << "startUpdate";
}

void TestMainWindow::endingTheProgram()
{
    QFETCH(QString, road);
    Shell shell;
    QVERIFY(shell.load());
    QSignalSpy exitRequests(&shell.objects->application(),
                            &ApplicationManager::exitApplicationRequest);
    // Makes sure that the hidden window found at the end is the result of the chosen road.
    QVERIFY(shell.window->isVisible());

    if (road == "exitApplication") {
        // Behind the login page the main screen is made after the first frame.
        QVERIFY(waitFor([&shell] { return shell.item("mainScreen") != nullptr; }, 10000));
        QVERIFY(QMetaObject::invokeMethod(shell.item("mainScreen"), "exitApplication"));
    }
    else if (road == "finishExitApplicationRequest")
        emit shell.objects->application().finishExitApplicationRequest();
    else
        emit shell.tool()->startUpdate();

    // Without an adapter the window's close goes through at once.
    QVERIFY(!shell.window->isVisible());
    // The spy was set up before the road was taken, so a request made at any point along it would
    // be counted.
    QCOMPARE(exitRequests.count(), 0);
}

VELDA_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
