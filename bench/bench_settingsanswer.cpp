// The cost of one settings answer on a preview unit, run by hand on a virtual display:
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_settingsanswer [--saves 200]
// The station runs as the program runs (runStation, fresh settings and data folders), goes on
// without an account as the login page's button does and shows an expert Orvik v3 preview.
// A save on a preview is answered inside mosfet.updateSettings(), so the time of that call is
// the time of the answer with everything that listens to it. Two series of saves that toggle
// the active brake mode between two values (each save changes a byte and is answered):
//   with the window: the main screen shown, the General page and all its popups listening;
//   without QML: the same object graph after the window has been destroyed.
// Prints the medians of both and their ratio.
#include "devicecontroller.h"
#include "mosfetcontroller.h"
#include "programenvironment.h"
#include "serialportmanager.h"
#include "settingslist.h"
#include "station.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int settleMs = 1500;  // the start-up requests and first frames settle
constexpr int paceMs = 10;      // one save per event-loop turn, frames drawn in between
constexpr int warmUpSaves = 10; // not counted: first use of each path
const char saveReason[] = "user_action:test";
constexpr int brakeMode = static_cast<int>(SettingsList::Name::ACTIVE_BRAKE_MODE);

// How many connections a signal has, QML handlers included (QObject::receivers is protected).
struct SignalReceivers : QObject
{
    static int count(const QObject* sender, const char* signal)
    {
        return (sender->*(&SignalReceivers::receivers))(signal);
    }
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

void fail(const char* what)
{
    std::printf("failed: %s\n", what);
    std::fflush(stdout);
    QCoreApplication::exit(1);
}

// Runs the saves and checks each answer; lives for the whole run.
class AnswerBench
{
public:
    AnswerBench(QQmlApplicationEngine& engine, QQuickWindow* window, DeviceController* controller,
                int saves)
        : engine(engine), window(window), controller(controller),
          mosfet(controller->mosfetController()), saves(saves)
    {
        QObject::connect(controller, &DeviceController::settingsDataChanged, &engine,
                         [this](const QString& reason, const QString& error) {
                             ++answers;
                             lastReason = reason;
                             lastError = error;
                         });
        pacer.setInterval(paceMs);
        QObject::connect(&pacer, &QTimer::timeout, [this] { saveOnce(); });
    }

    void start()
    {
        QObject* mainWindow = window->findChild<QObject*>(QStringLiteral("mainWindow"));
        QObject* loginPage =
            mainWindow ? mainWindow->property("loginPage").value<QObject*>() : nullptr;
        if (!loginPage || !QMetaObject::invokeMethod(loginPage, "registrationSkipped"))
            return fail("no login page to go on without an account");
        QObject* mainScreen = mainWindow->property("mainScreen").value<QObject*>();
        if (!mainScreen || !mainScreen->property("visible").toBool())
            return fail("the main screen is not shown");
        QTimer::singleShot(settleMs, [this] { showPreview(); });
    }

private:
    void showPreview()
    {
        emit controller->showPreview(QStringLiteral("orvik"), QStringLiteral("v3"),
                                     QStringLiteral("expert"));
        if (!mosfet->isVirtual())
            return fail("no preview unit");
        if (!window->findChild<QObject*>(QStringLiteral("general")))
            return fail("no General page");
        const int initial = mosfet->getProfilableSetting(brakeMode, 0);
        values[0] = initial;
        values[1] = initial == 0 ? 1 : 0;
        QTimer::singleShot(settleMs, [this] { runSeries(&withWindow, [this] { dropWindow(); }); });
    }

    void runSeries(std::vector<double>* series, std::function<void()> done)
    {
        current = series;
        whenDone = std::move(done);
        remaining = warmUpSaves + saves;
        listeners = SignalReceivers::count(controller, SIGNAL(settingsDataChanged(QString, QString)));
        pacer.start();
    }

    void saveOnce()
    {
        const int target = values[++toggle % 2];
        const int before = answers;
        mosfet->setSetting(brakeMode, target, 0);
        QElapsedTimer clock;
        clock.start();
        mosfet->updateSettings(QString::fromLatin1(saveReason));
        const qint64 ns = clock.nsecsElapsed();
        if (answers == before) {
            pacer.stop();
            return fail("a save got no answer inside the call");
        }
        extraAnswers += answers - before - 1;
        if (lastReason != QLatin1String(saveReason) || !lastError.isEmpty()) {
            pacer.stop();
            return fail("a save was answered with another reason or an error");
        }
        if (mosfet->getProfilableSetting(brakeMode, 0) != target) {
            pacer.stop();
            return fail("the preview's image did not take the change");
        }
        if (remaining-- <= saves)
            current->push_back(ns / 1e6);
        if (remaining == 0) {
            pacer.stop();
            QTimer::singleShot(0, whenDone);
        }
    }

    // No QML object is left to listen: the same graph answers alone.
    void dropWindow()
    {
        listenersWithWindow = listeners;
        QPointer<QQuickWindow> gone(window);
        delete window;
        window = nullptr;
        if (gone || !engine.rootObjects().isEmpty() || !QGuiApplication::allWindows().isEmpty())
            return fail("the window is still there");
        QTimer::singleShot(settleMs, [this] { runSeries(&withoutQml, [this] { report(); }); });
    }

    void report()
    {
        const double a = median(withWindow);
        const double b = median(withoutQml);
        std::printf("answer connections: %d with the window, %d without QML\n",
                    listenersWithWindow, listeners);
        std::printf("with the window: median %.3f ms (10th %.3f, 90th %.3f) of %zu saves\n", a,
                    percentile(withWindow, 0.1), percentile(withWindow, 0.9), withWindow.size());
        std::printf("without QML:     median %.3f ms (10th %.3f, 90th %.3f) of %zu saves\n", b,
                    percentile(withoutQml, 0.1), percentile(withoutQml, 0.9), withoutQml.size());
        if (extraAnswers > 0)
            std::printf("note: %d saves were answered more than once\n", extraAnswers);
        std::printf("median ratio (with the window / without QML): %.1f\n", b > 0 ? a / b : 0.0);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QQmlApplicationEngine& engine;
    QQuickWindow* window;
    DeviceController* const controller;
    MosfetController* const mosfet;
    const int saves;
    QTimer pacer;
    int values[2] = {0, 1};
    int toggle = 0;
    int remaining = 0;
    int answers = 0;
    int extraAnswers = 0;
    int listeners = 0;
    int listenersWithWindow = 0;
    QString lastReason;
    QString lastError;
    std::vector<double>* current = nullptr;
    std::function<void()> whenDone;
    std::vector<double> withWindow;
    std::vector<double> withoutQml;
};

// The run's environment: fresh folders under home, the shipped configuration, the window on X
// with OpenGL, and no adapter port but the system's own.
void setUpEnvironment(const QTemporaryDir& home)
{
    const QProcessEnvironment environment = privateProgramEnvironment(home);
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("VELDA_CONFIG", VELDA_TEMPLATE);
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv(SerialPortManager::adapterPortsVariable);
}

} // namespace

int main(int argc, char* argv[])
{
    int saves = 200;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--saves") == 0)
            saves = qMax(1, QByteArray(argv[i + 1]).toInt());
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("no X display: run under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 2;
    }
    QTemporaryDir home;
    if (!home.isValid()) {
        std::printf("failed: no temporary folder\n");
        return 1;
    }
    setUpEnvironment(home);

    std::unique_ptr<AnswerBench> bench;
    StationHooks hooks;
    hooks.rootLoaded = [&bench, saves](QQmlApplicationEngine& engine, QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        auto* controller = qobject_cast<DeviceController*>(
            engine.rootContext()->contextProperty(QStringLiteral("deviceController")).value<QObject*>());
        if (!window || !controller) {
            QTimer::singleShot(0, [] { fail("no window or no device controller"); });
            return;
        }
        // The window is destroyed halfway, not closed: the run goes on without it.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        bench = std::make_unique<AnswerBench>(engine, window, controller, saves);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [&bench] { bench.reset(); });
        QTimer::singleShot(settleMs, [&bench] { bench->start(); });
    };
    return runStation(argc, argv, hooks);
}
