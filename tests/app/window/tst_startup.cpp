/*
 * Builds the application's objects, QML engine, translation and context properties in this
 * process, then runs the built program as a child process. initTestCase sets the organisation and
 * application names and registers the types, which the engine and the settings store both depend
 * on. The first test loads the window while a message handler records the log, checks what QML
 * sees, and takes everything down in a fixed order. The second starts the program with the same
 * logging rule, so the missing creation line there is not due to QML logging being off.
 */
#include "applicationidentity.h"
#include "applicationobjects.h"
#include "guitestmain.h"
#include "keepmodulesloaded.h"
#include "programenvironment.h"
#include "qmlutilitytypes.h"
#include "translation.h"
#include "valuetypes.h"
#include "waitfor.h"

#include <QDir>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

const char windowCreatedLine[] = "Nortak Control Station 3.6.0 window created";

QStringList capturedMessages;
QtMessageHandler previousHandler = nullptr;

// Passes each message on after storing it, so the test's own log stays complete while the capture
// is installed.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    capturedMessages << message;
    previousHandler(type, context, message);
}

} // namespace

// The program's start-up: in this process the very graph, engine, types and context
// properties that the main function sets up, and the built program itself under the same
// virtual display.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsIntoTheRootWindow();
    void programRunsSilentlyAndEndsOnTerminate();

private:
    QVariant evaluate(QQmlEngine& engine, const QString& expression);
};

void TestStartup::initTestCase()
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerValueTypes();
    registerQmlTypes();
}

// A failed expression gives an invalid QVariant, and its toBool() is false; the warning is what
// tells such a result from a real false.
QVariant TestStartup::evaluate(QQmlEngine& engine, const QString& expression)
{
    QQmlExpression qml(engine.rootContext(), nullptr, expression);
    const QVariant value = qml.evaluate();
    if (qml.hasError())
        qWarning() << qml.error().toString();
    return value;
}

void TestStartup::startsIntoTheRootWindow()
{
    // With QML console output on, the window's creation line is printed: the program's own
    // run below must not print it.
    QLoggingCategory::setFilterRules(QStringLiteral("qml=true"));
    previousHandler = qInstallMessageHandler(captureMessage);

    auto objects = std::make_unique<ApplicationObjects>();
    auto engine = std::make_unique<QQmlApplicationEngine>();
    auto translation = std::make_unique<Translation>(qGuiApp, engine.get());
    // The properties must be set before load(), because the window's bindings are evaluated while
    // it loads.
    setContextProperties(engine->rootContext(), translation.get(), *objects);
    engine->load(QUrl(QStringLiteral("qrc:/ApplicationWindow.qml")));
    // The handler goes back before the first check, since a failing check returns from the
    // function at once and would leave the capture installed.
    qInstallMessageHandler(previousHandler);
    // load() reports no error to its caller; a failed load shows as an empty list of root objects.
    QCOMPARE(engine->rootObjects().size(), 1);
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    QVERIFY(window);
    objects->startThreads();
    QVERIFY2(capturedMessages.contains(QString::fromLatin1(windowCreatedLine)),
             qPrintable(capturedMessages.join('\n')));

    QCOMPARE(evaluate(*engine, "app.getApplicationVersionString()").toString(),
             QStringLiteral("3.6.0"));
    QCOMPARE(QCoreApplication::applicationVersion(), QString());
    QCOMPARE(evaluate(*engine, "DEVELOPER_VERSION").toBool(), false);
    QCOMPARE(evaluate(*engine, "WAREHOUSE_VERSION").toBool(), false);
    QCOMPARE(evaluate(*engine, "VIMBRA_VERSION").toBool(), false);
    QCOMPARE(evaluate(*engine, "CLIENT_VERSION").toBool(), true);
    // toBool() also converts numbers and strings, so the type is checked as well.
    QCOMPARE(evaluate(*engine, "CLIENT_VERSION").userType(), int(QMetaType::Bool));
    for (const char* name : {"translation", "cordex", "mosfet", "deviceController", "wavlet",
                             "orvbt", "ble"})
        QVERIFY2(evaluate(*engine, name).value<QObject*>(), name);

    // A value a class writes is what the QML settings type reads: one store, organisation
    // "Nortak Enterprise", application "Nortak Control Station".
    const QString storeFile = QSettings(organizationName(), applicationName()).fileName();
    // Only the end of the path is compared, as the configuration directory differs between
    // environments.
    QVERIFY2(storeFile.endsWith("/Nortak Enterprise/Nortak Control Station.conf"),
             qPrintable(storeFile));
    objects->application().userAccount()->logoutRequest(false);
    std::unique_ptr<QObject> qmlSettings(
        evaluate(*engine, "Qt.createQmlObject('import Qt.labs.settings 1.1; Settings { "
                          "category: \"Account\" }', app, 'probe')")
            .value<QObject*>());
    QVERIFY(qmlSettings);
    QVariant online;
    // "unset" is the default passed to value(): it would come back if the QML type looked in
    // another store, or if logoutRequest had written no Online value.
    QVERIFY(QMetaObject::invokeMethod(qmlSettings.get(), "value", Q_RETURN_ARG(QVariant, online),
                                      Q_ARG(QString, QStringLiteral("Online")),
                                      Q_ARG(QVariant, QStringLiteral("unset"))));
    QCOMPARE(online.toString(), QStringLiteral("false"));

    // The started window, as a picture for the build's artefacts.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage picture = window->grabWindow();
    QVERIFY(!picture.isNull());
    // The grabbed image is in device pixels: a window of 800 x 600 at a ratio of 2 must give 1600
    // x 1200.
    QCOMPARE(picture.size(), window->size() * window->effectiveDevicePixelRatio());
    QVERIFY(QDir().mkpath(QStringLiteral(VELDA_ARTIFACTS_DIR)));
    const QString path = QStringLiteral(VELDA_ARTIFACTS_DIR "/startup-window.png");
    QVERIFY(picture.save(path));
    qInfo("start-up window saved as %s", qPrintable(path));

    // The end of the run: the workers' threads finish, and take their objects with them.
    const QPointer<QThread> serialThread = objects->serialWorkerThread();
    const QPointer<QThread> networkThread = objects->networkWorkerThread();
    const QPointer<QObject> serialPort = objects->serialPort();
    const QPointer<QObject> transport = objects->transport();
    QVERIFY(serialThread && serialThread->isRunning());
    QVERIFY(networkThread && networkThread->isRunning());
    // What uses the engine goes first, then the engine, and last the objects that its context
    // properties refer to. Any other order would leave QML with references to destroyed objects.
    qmlSettings.reset();
    translation.reset();
    engine.reset();
    objects.reset();
    // No event loop runs in between, so threads and workers must be gone by the time
    // objects.reset() returns.
    QVERIFY(serialThread.isNull());
    QVERIFY(networkThread.isNull());
    QVERIFY(serialPort.isNull());
    QVERIFY(transport.isNull());
}

void TestStartup::programRunsSilentlyAndEndsOnTerminate()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = privateProgramEnvironment(home);
    environment.insert("QT_LOGGING_RULES", "qml=true");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // A value inherited from the shell that runs the tests must not reach the program.
    environment.remove("VELDA_CONFIG");

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELDA_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted(10000));
    // It keeps running with its window.
    QVERIFY2(!waitFor([&] { return program.state() == QProcess::NotRunning; }, 2000),
             program.readAllStandardError().constData());

    program.terminate();
    QVERIFY(program.waitForFinished(15000));
    const QByteArray errors = program.readAllStandardError();
    // On Unix terminate() sends SIGTERM. A process that dies of the signal is reported as
    // CrashExit, so a normal exit with code 0 means that the program handled it and left by
    // itself.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, errors.constData());
    QVERIFY2(!errors.contains("window created"), errors.constData());
    QVERIFY2(!errors.contains("velda:"), errors.constData());
}

VELDA_GUI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
