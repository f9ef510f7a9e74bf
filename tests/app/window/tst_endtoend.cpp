#include "applicationmanager.h"
#include "devicecontroller.h"
#include "devicekinds.h"
#include "emulator.h"
#include "guitestmain.h"
#include "keepmodulesloaded.h"
#include "programenvironment.h"
#include "settingslist.h"
#include "settingsmap.h"
#include "station.h"
#include "waitfor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <vector>

// The wired road of the real program, end to end: this binary, started with driverArgument,
// is the program itself (runStation, as main runs it) with a driver that uses the window as
// the user would; the test starts it in a process of its own against an emulated adapter with
// an expert Orvik v3 on its line, and checks what the driver reports, what the unit's settings
// image holds afterwards and how the process ends.
namespace {

const char driverArgument[] = "--drive-station";

// The change the driver makes, as a settings page does: pre-cocking of profile 0, a field
// that shares its byte with another setting.
constexpr SettingsList::Name changedSetting = SettingsList::Name::PRECOCKING;
const char changedTask[] = "precocking";

// The field's new value: one that differs from the unit's current one.
int newFieldValue(int current)
{
    return current == 5 ? 6 : 5;
}

int lowestSetBit(quint32 mask)
{
    int shift = 0;
    while (shift < 32 && !(mask & (1u << shift)))
        ++shift;
    return shift;
}

const SettingsMapPlace& changedPlace()
{
    return settingsMapEntry(static_cast<int>(changedSetting))->expert;
}

void report(const QString& line)
{
    std::fprintf(stdout, "driver: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// Runs in the program's process: steps through the road, each step once its condition holds
// (checked on every status, answer and a short poll), and gives up with exit code
// failedExitCode when a step does not come within stepTimeoutMs.
class StationDriver : public QObject
{
public:
    static constexpr int stepTimeoutMs = 60000;
    static constexpr int failedExitCode = 3;

    StationDriver(QQmlApplicationEngine& engine, QQuickWindow* window, QString picturePath,
                  int fieldValue);

private:
    struct Step
    {
        QString name;
        std::function<bool()> ready;
        std::function<void()> run;
    };

    template <typename T = QQuickItem> T* item(const char* objectName) const
    {
        return window->findChild<T*>(QLatin1String(objectName));
    }
    QVariant evaluate(const QString& expression) const;
    bool hasStatus(const QString& device, const QString& action) const;
    QQuickItem* mainScreenBar() const;
    void advance();

    QQmlApplicationEngine& engine;
    QQuickWindow* const window;
    const QString picturePath;
    const int fieldValue;
    DeviceController* controller = nullptr;
    QStringList statuses;
    QStringList answers;
    std::vector<Step> steps;
    size_t current = 0;
    bool running = false;
    QElapsedTimer stepClock;
    QTimer poll;
};

StationDriver::StationDriver(QQmlApplicationEngine& qmlEngine, QQuickWindow* rootWindow,
                             QString picture, int value)
    : QObject(&qmlEngine), engine(qmlEngine), window(rootWindow), picturePath(std::move(picture)),
      fieldValue(value)
{
    controller = qobject_cast<DeviceController*>(
        engine.rootContext()->contextProperty(QStringLiteral("deviceController")).value<QObject*>());
    if (!controller) {
        report(QStringLiteral("failed: no device controller"));
        QCoreApplication::exit(failedExitCode);
        return;
    }
    connect(controller, &DeviceController::deviceStatusChanged, this,
            [this](const QString& device, const QString& action) {
                statuses << device + ' ' + action;
                report(QStringLiteral("status %1 %2").arg(device, action));
                advance();
            });
    connect(controller, &DeviceController::settingsDataChanged, this,
            [this](const QString& reason, const QString& error) {
                answers << reason + ' ' + (error.isEmpty() ? QStringLiteral("ok") : error);
                report(QStringLiteral("settings %1").arg(answers.last()));
                advance();
            });
    if (auto* application = qobject_cast<ApplicationManager*>(
            engine.rootContext()->contextProperty(QStringLiteral("app")).value<QObject*>()))
        connect(application, &ApplicationManager::finishExitApplicationRequest, this,
                [] { report(QStringLiteral("closing hand-shake finished")); });

    steps.push_back({QStringLiteral("login page shown"),
                     [this] {
                         QQuickItem* skip = item("account_skipRegistration");
                         return window->isExposed() && skip && skip->isVisible() &&
                                skip->width() > 0;
                     },
                     [this] {
                         QQuickItem* skip = item("account_skipRegistration");
                         const QPointF centre =
                             skip->mapToScene(QPointF(skip->width() / 2, skip->height() / 2));
                         report(QStringLiteral("shown account_skipRegistration: %1")
                                    .arg(skip->property("text").toString()));
                         QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                                           centre.toPoint());
                         report(QStringLiteral("clicked account_skipRegistration"));
                     }});
    steps.push_back({QStringLiteral("main screen shown"),
                     [this] {
                         QQuickItem* mainScreen = item("mainScreen");
                         return mainScreen && mainScreen->isVisible();
                     },
                     [] { report(QStringLiteral("main screen shown")); }});
    steps.push_back({QStringLiteral("adapter connected"),
                     [this] {
                         return hasStatus("cordex", "connected") &&
                                evaluate("cordex.isConnected()").toBool();
                     },
                     [] { report(QStringLiteral("adapter connected")); }});
    steps.push_back(
        {QStringLiteral("unit connected with its settings read"),
         [this] {
             return hasStatus("mosfet", "connected") &&
                    answers.contains(QStringLiteral("connection ok")) &&
                    evaluate("mosfet.isConnected()").toBool();
         },
         [this] {
             report(QStringLiteral("unit connected: %1 %2 %3")
                        .arg(evaluate("mosfet.type()").toString(),
                             evaluate("mosfet.variant()").toString(),
                             evaluate("mosfet.firmwareEdition()").toString()));
         }});
    steps.push_back({QStringLiteral("unit shown in the device menu"),
                     [this] {
                         QQuickItem* menu = item("deviceDropdownMenu");
                         return menu && menu->property("currentDeviceType").toString() ==
                                            QLatin1String("mosfet");
                     },
                     [this] {
                         QQuickItem* name = item("deviceDropdownMenuName");
                         report(QStringLiteral("shown deviceDropdownMenuName: %1")
                                    .arg(name ? name->property("text").toString() : QString()));
                     }});
    steps.push_back({QStringLiteral("setting sent"), [] { return true; },
                     [this] {
                         // What a settings popup does on its confirmation.
                         evaluate(QStringLiteral("mosfet.setSetting(%1, %2, 0); "
                                                 "mosfet.updateSettings(\"user_action:%3\")")
                                      .arg(static_cast<int>(changedSetting))
                                      .arg(fieldValue)
                                      .arg(QLatin1String(changedTask)));
                         report(QStringLiteral("setting %1 = %2 sent")
                                    .arg(static_cast<int>(changedSetting))
                                    .arg(fieldValue));
                     }});
    steps.push_back(
        {QStringLiteral("settings saved with the notification bar"),
         [this] {
             QQuickItem* bar = mainScreenBar();
             return answers.contains(QStringLiteral("user_action:%1 ok").arg(changedTask)) &&
                    bar && bar->property("notificationVisibility").toBool() &&
                    !bar->property("messageText").toString().isEmpty();
         },
         [this] {
             QQuickItem* bar = mainScreenBar();
             report(QStringLiteral("notification %1 %2 %3 %4")
                        .arg(bar->property("messageType").toString(),
                             bar->property("messageText").toString(),
                             bar->property("buttonLabel").toString(),
                             bar->property("task").toString()));
             QQuickItem* message = bar->findChild<QQuickItem*>(QStringLiteral("notificationMessage"));
             report(QStringLiteral("shown notificationMessage: %1")
                        .arg(message ? message->property("text").toString() : QString()));
         }});
    steps.push_back({QStringLiteral("notification bar in place"),
                     [this] {
                         QQuickItem* bar = mainScreenBar();
                         return bar && bar->parentItem() &&
                                qFuzzyCompare(bar->y() + bar->height(),
                                              bar->parentItem()->height());
                     },
                     [this] {
                         const QImage picture = window->grabWindow();
                         const bool saved = !picture.isNull() && picture.save(picturePath);
                         report(saved ? QStringLiteral("picture saved")
                                      : QStringLiteral("picture not saved"));
                     }});
    steps.push_back({QStringLiteral("window closed by the user"), [] { return true; },
                     [this] {
                         window->close();
                         report(window->isVisible()
                                    ? QStringLiteral("close refused while the adapter is connected")
                                    : QStringLiteral("closed at once"));
                     }});

    connect(&poll, &QTimer::timeout, this, &StationDriver::advance);
    poll.start(20);
    stepClock.start();
}

QVariant StationDriver::evaluate(const QString& expression) const
{
    QQmlExpression qml(engine.rootContext(), nullptr, expression);
    const QVariant value = qml.evaluate();
    if (qml.hasError())
        report(QStringLiteral("expression error: %1").arg(qml.error().toString()));
    return value;
}

bool StationDriver::hasStatus(const QString& device, const QString& action) const
{
    return statuses.contains(device + ' ' + action);
}

// The main screen's bar, not the login page's.
QQuickItem* StationDriver::mainScreenBar() const
{
    QQuickItem* mainScreen = item("mainScreen");
    return mainScreen ? mainScreen->findChild<QQuickItem*>(QStringLiteral("NotificationBar"))
                      : nullptr;
}

void StationDriver::advance()
{
    // A step's action may emit the signals that call this again: the loop below goes on.
    if (running)
        return;
    while (current < steps.size()) {
        Step& step = steps[current];
        if (!step.ready()) {
            if (stepClock.elapsed() > stepTimeoutMs) {
                poll.stop();
                report(QStringLiteral("failed: %1").arg(step.name));
                QCoreApplication::exit(failedExitCode);
            }
            return;
        }
        ++current;
        stepClock.restart();
        running = true;
        step.run();
        running = false;
    }
    poll.stop();
}

int driveStation(int argc, char** argv)
{
    const QString picturePath = QString::fromLocal8Bit(argv[2]);
    const int fieldValue = QByteArray(argv[3]).toInt();
    StationHooks hooks;
    hooks.rootLoaded = [&](QQmlApplicationEngine& engine, QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window) {
            report(QStringLiteral("failed: the root object is no window"));
            QCoreApplication::exit(StationDriver::failedExitCode);
            return;
        }
        new StationDriver(engine, window, picturePath, fieldValue);
    };
    const int result = runStation(argc, argv, hooks);
    report(QStringLiteral("event loop ended with %1").arg(result));
    return result;
}

// True when `expected` occurs in `lines` in this order (other lines between them).
bool inOrder(const QStringList& lines, const QStringList& expected, QString* missing)
{
    int from = 0;
    for (const QString& line : expected) {
        const int at = lines.indexOf(line, from);
        if (at < 0) {
            *missing = line;
            return false;
        }
        from = at + 1;
    }
    return true;
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void wiredRoadInTheWindow();
};

void TestEndToEnd::wiredRoadInTheWindow()
{
    Emulator emulator;
    emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    QVERIFY(emulator.isReady());
    const QByteArray imageBefore = emulator.unit()->image();
    const SettingsMapPlace& place = changedPlace();
    QCOMPARE(int(place.count), 1);
    const int address = place.addresses[0];
    const int shift = lowestSetBit(place.mask);
    const int fieldBefore = (quint8(imageBefore.at(address)) & place.mask) >> shift;
    const int fieldValue = newFieldValue(fieldBefore);
    const quint8 expectedByte =
        quint8((quint8(imageBefore.at(address)) & ~place.mask) | ((fieldValue << shift) & place.mask));
    QVERIFY(expectedByte != quint8(imageBefore.at(address)));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = privateProgramEnvironment(home);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("VELDA_CONFIG", VELDA_TEMPLATE);
    environment.insert("VELDA_ADAPTER_PORTS", emulator.portName());

    QVERIFY(QDir().mkpath(QStringLiteral(VELDA_ARTIFACTS_DIR)));
    const QString picturePath = QStringLiteral(VELDA_ARTIFACTS_DIR "/endtoend-unit-connected.png");
    QFile::remove(picturePath);

    QProcess station;
    station.setProcessEnvironment(environment);
    station.setProcessChannelMode(QProcess::SeparateChannels);
    station.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(driverArgument), picturePath, QString::number(fieldValue)});
    QVERIFY(station.waitForStarted(10000));
    // The emulator answers on this thread, so the wait runs the event loop.
    const bool finished =
        waitFor([&] { return station.state() == QProcess::NotRunning; }, 150000);
    if (!finished) {
        station.kill();
        station.waitForFinished(5000);
    }
    const QString output = QString::fromLocal8Bit(station.readAllStandardOutput());
    const QByteArray errors = station.readAllStandardError();
    // The whole run as the program's process told it; the messages below only say what failed.
    qInfo().noquote() << "station output:\n" + output + "-- station errors:\n" +
                             QString::fromLocal8Bit(errors);
    QVERIFY(finished);
    QCOMPARE(station.exitStatus(), QProcess::NormalExit);
    QVERIFY(station.exitCode() == 0);

    QStringList lines;
    for (const QString& line : output.split('\n'))
        if (line.startsWith(QLatin1String("driver: ")))
            lines << line.mid(8);
    QVERIFY(!output.contains(QLatin1String("failed:")));
    QVERIFY(!output.contains(QLatin1String("expression error")));
    const QString answer = QStringLiteral("settings user_action:%1 ok").arg(changedTask);
    // What the window showed, in English.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("en"),
                         QCoreApplication::applicationDirPath() + QStringLiteral("/languages")));
    QCoreApplication::installTranslator(&english);
    const auto shown = [](const char* objectName, const char* id) {
        const QString text = qtTrId(id);
        return text == QLatin1String(id)
                   ? QStringLiteral("(no English text for %1)").arg(QLatin1String(id))
                   : QStringLiteral("shown %1: %2").arg(QLatin1String(objectName), text);
    };
    const QString skipShown = shown("account_skipRegistration", "account_skipRegistration");
    const QString unitShown = shown("deviceDropdownMenuName", "devices_orvikv3_name");
    const QString barShown = shown("notificationMessage", "misc_notificationBar_settingsSaved");
    QCoreApplication::removeTranslator(&english);
    QString missing;
    QVERIFY2(inOrder(lines,
                     {skipShown, "clicked account_skipRegistration", "main screen shown",
                      "status cordex connected", "adapter connected", "status mosfet connected",
                      "settings connection ok", "unit connected: orvik v3 expert", unitShown,
                      QStringLiteral("setting %1 = %2 sent")
                          .arg(static_cast<int>(changedSetting))
                          .arg(fieldValue),
                      answer,
                      "notification info misc_notificationBar_settingsSaved undo_sheet_button "
                      "undo_settings",
                      barShown,
                      "picture saved", "close refused while the adapter is connected",
                      "closing hand-shake finished", "event loop ended with 0"},
                     &missing),
             qPrintable("missing or out of order: " + missing));
    // One answer for the one change set, and the unit stayed connected from its connection to
    // the end: the exit closes the link without a unit status.
    QCOMPARE(lines.count(answer), 1);
    QCOMPARE(lines.count("status mosfet connected"), 1);
    const QStringList afterConnection = lines.mid(lines.indexOf("status mosfet connected"));
    for (const char* status : {"status mosfet disconnected", "status mosfet connection_interrupted",
                               "status mosfet forced_disconnect"})
        QVERIFY2(!afterConnection.contains(QLatin1String(status)), status);

    // The unit's image took the one byte, with the bits outside the field unchanged.
    QVERIFY(emulator.unit());
    const QByteArray imageAfter = emulator.unit()->image();
    QCOMPARE(imageAfter.size(), imageBefore.size());
    QCOMPARE(quint8(imageAfter.at(address)), expectedByte);
    for (int i = 0; i < imageBefore.size(); ++i)
        if (i != address)
            QVERIFY2(imageAfter.at(i) == imageBefore.at(i), qPrintable(QString::number(i)));

    // The closing hand-shake: the adapter was told to drop the unit ('2' with mode 2) and to
    // switch the line off ('3' 0), as the last requests of the run.
    const QList<FrameLogEntry> requests = emulator.log().requests();
    QVERIFY(requests.size() >= 2);
    const Frame& dropUnit = requests.at(requests.size() - 2).frame;
    const Frame& lineOff = requests.last().frame;
    QCOMPARE(char(dropUnit.letter), '2');
    QCOMPARE(dropUnit.payload, QByteArray(1, '\2'));
    QCOMPARE(char(lineOff.letter), '3');
    QCOMPARE(lineOff.payload, QByteArray(1, '\0'));

    // The picture of the main screen with the unit connected, as the build's artefact.
    QImage picture(picturePath);
    QVERIFY2(!picture.isNull(), qPrintable(picturePath));
    QCOMPARE(picture.size(), QSize(1200, 728));
    // Drawn, not an empty grab: a grid of samples finds many colours.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 8)
        for (int x = 0; x < picture.width(); x += 8)
            colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
    qInfo("main screen with the unit connected saved as %s", qPrintable(picturePath));
}

int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], driverArgument) == 0)
        return driveStation(argc, argv);
    const std::unique_ptr<QGuiApplication> app = createTestGuiApplication(argc, argv);
    TestEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
