// The CPU cost of the Trigger page's live view, run by hand on a virtual display:
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_triggerview
// The station runs as the program runs (runStation, fresh settings and data folders) against
// the emulated adapter on a thread of its own, goes on without an account and gets a
// calibrated Orvik v3 unit whose trigger is pulled and released over and over (a round every
// 600 ms). The process's CPU time is taken over 10 s with the dashboard shown and then over
// 10 s with the Trigger page shown (its tile and sensor picture following every sensor
// update), then 10 s with the Selector page shown and the fire selector moving; each page's
// time and its ratio to the dashboard's are printed. The emulator's own share is in both figures.
#include "devicecontroller.h"
#include "programenvironment.h"
#include "qmlemulator.h"
#include "serialportmanager.h"
#include "settingslist.h"
#include "station.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

// Waited before the login page is left, before the unit is plugged in and after each page change,
// so that start-up and page building stay out of the figures.
constexpr int settleMs = 2000;
constexpr int measureMs = 10000;

// Only asks the event loop to end and then returns, so a caller must return as well. It has an
// effect only while the loop runs.
void fail(const char* what)
{
    std::printf("failed: %s\n", what);
    std::fflush(stdout);
    QCoreApplication::exit(1);
}

// User plus system time of the whole process, all threads together, which is why the emulator's
// thread counts too. Only differences of two readings are used: 4.75 s before and 7.25 s after
// mean 2.5 s of work.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// Drives the run as a chain of single-shot timers: start, plug, the unit's connection, then
// dashboard, Trigger page and Selector page, each step starting the next. No step blocks, because
// the station being measured runs in the same event loop. The timers' lambdas hold a bare this, so
// the object has to stay alive until the program quits.
class TriggerViewBench
{
public:
    TriggerViewBench(QQuickWindow* window, DeviceController* controller, QmlEmulator& emulator)
        : window(window), emulator(emulator)
    {
        // The window is the connection's context, so the connection ends when the window is
        // destroyed.
        QObject::connect(controller, &DeviceController::deviceStatusChanged, window,
                         [this](const QString& device, const QString& action) {
                             // The flag lets one connection through, and only after start() has
                             // set it. A later reconnection would otherwise start a second chain
                             // of measurements beside the first.
                             if (device == QLatin1String("mosfet") &&
                                 action == QLatin1String("connected") && waiting) {
                                 waiting = false;
                                 QTimer::singleShot(settleMs, [this] { measureDashboard(); });
                             }
                         });
    }

    void start()
    {
        QObject* mainWindow = window->findChild<QObject*>(QStringLiteral("mainWindow"));
        QObject* loginPage =
            mainWindow ? mainWindow->property("loginPage").value<QObject*>() : nullptr;
        // invokeMethod returns false when the page has no such signal or method, so a renamed one
        // ends the run here instead of leaving it on the login page.
        if (!loginPage || !QMetaObject::invokeMethod(loginPage, "registrationSkipped"))
            return fail("no login page to go on without an account");
        // Set before the unit is plugged in, so its connection cannot be missed.
        waiting = true;
        QTimer::singleShot(settleMs, [this] { plug(); });
        // Counted from here, so the settling time before plug() is part of it: 60 s less 2 s
        // leaves 58 s to connect. After a connection the flag is false and this does nothing.
        QTimer::singleShot(60000, [this] {
            if (waiting)
                fail("no unit connected");
        });
    }

private:
    // Plugs a unit in twice: the first one only supplies an image to change, the second starts
    // from that image with the calibration in it.
    void plug()
    {
        if (!emulator.plugUnit(QStringLiteral("orvik_v3"), QStringLiteral("advanced")))
            return fail("no unit");
        // Calibrated: release 200, press 700, one stage at a third of the travel.
        using N = SettingsList::Name;
        const QVariantList settings{
            QVariantList{int(N::TRIGGER_POSITION_RELEASE), 200, 0},
            QVariantList{int(N::TRIGGER_POSITION_PRESS), 700, 0},
            QVariantList{int(N::TRIGGER_MODE), 0, 0},
            QVariantList{int(N::TRIGGER_SENSITIVITY), 350, 0},
            QVariantList{int(N::TRIGGER_SENSITIVITY_1), 350, 0},
            QVariantList{int(N::TRIGGER_SENSITIVITY_2), 500, 0},
            QVariantList{int(N::SELECTOR_MODE), 1, 0},
            QVariantList{int(N::SELECTOR_COEFF_MIN), 200, 0},
            QVariantList{int(N::SELECTOR_COEFF_MAX), 800, 0},
            QVariantList{int(N::SELECTOR_COEFF_POSITION_12), 350, 0},
            QVariantList{int(N::SELECTOR_COEFF_POSITION_23), 650, 0}};
        // The image is taken while the first unit is still plugged in.
        const QVariantList image = emulator.imageWith(emulator.unitImage(), settings);
        emulator.unplugUnit();
        // The order matters: an empty image stops before it is preset, and the preset has to be in
        // place before the second unit is plugged in.
        if (image.isEmpty() || !emulator.presetImage(image) ||
            !emulator.plugUnit(QStringLiteral("orvik_v3"), QStringLiteral("advanced")))
            return fail("no calibrated unit");
        emulator.presetImage({});
        // Two steps of 300 ms make one 600 ms round. Nothing here stops the motion again, so it
        // goes on under all three measurements.
        emulator.moveTrigger({QVariantList{1, 300}, QVariantList{0, 300}}, true);
    }

    // Returns false when the screen or its method is not found. True means the call was made, not
    // that the page is drawn, so callers still wait settleMs. The argument is a QVariant because
    // that is how QML functions take untyped parameters.
    bool showPage(const char* page)
    {
        QObject* screen = window->findChild<QObject*>(QStringLiteral("mainScreen"));
        return screen && QMetaObject::invokeMethod(screen, "showPage",
                                                   Q_ARG(QVariant, QString::fromLatin1(page)));
    }

    // Gives the baseline the other two pages are divided by, so it has to run first.
    void measureDashboard()
    {
        if (!showPage("dashboard"))
            return fail("no main screen");
        QTimer::singleShot(settleMs, [this] {
            // The request count and the CPU time are read side by side at both ends, so they cover
            // the same 10 s.
            const int before = emulator.requestCount(QStringLiteral("A"));
            const double start = cpuSeconds();
            // start and before are captured by value, since the lambda that holds them has
            // returned long before this timer fires.
            QTimer::singleShot(measureMs, [this, start, before] {
                // Kept in members because both later pages print ratios against them.
                dashboardSeconds = cpuSeconds() - start;
                dashboardUpdates = emulator.requestCount(QStringLiteral("A")) - before;
                measureTriggerPage();
            });
        });
    }

    void measureTriggerPage()
    {
        if (!showPage("trigger"))
            return fail("no trigger page");
        QTimer::singleShot(settleMs, [this] {
            const int before = emulator.requestCount(QStringLiteral("A"));
            const double start = cpuSeconds();
            QTimer::singleShot(measureMs, [this, start, before] {
                // Read before anything is printed, so the output is not part of the figure.
                const double seconds = cpuSeconds() - start;
                const int updates = emulator.requestCount(QStringLiteral("A")) - before;
                // The reply counts show whether both pages had a similar number of updates to
                // follow; the ratio means little if they differ much.
                std::printf("CPU time in %d s with a moving trigger (sensor replies: dashboard %d, "
                            "trigger page %d)\n",
                            measureMs / 1000, dashboardUpdates, updates);
                std::printf("dashboard:    %.3f s\n", dashboardSeconds);
                std::printf("trigger page: %.3f s\n", seconds);
                std::printf("ratio (trigger page / dashboard): %.3f\n",
                            dashboardSeconds > 0 ? seconds / dashboardSeconds : 0.0);
                std::fflush(stdout);
                measureSelectorPage();
            });
        });
    }

    // The Selector page with the fire selector moved on every 150 ms (1, 2, 3, 2, ...).
    void measureSelectorPage()
    {
        if (!showPage("selector"))
            return fail("no selector page");
        // Owned by the window, which deletes it. It is never stopped, as the run ends with this
        // page.
        auto* mover = new QTimer(window);
        QObject::connect(mover, &QTimer::timeout, window, [this] {
            // Going back through 2 avoids a jump from 3 to 1. Four steps of 150 ms make a 600 ms
            // cycle, about 66 moves in the 10 s.
            static const int positions[] = {1, 2, 3, 2};
            emulator.setSelector(positions[selectorStep++ % 4]);
        });
        // Started before the settling time, so the selector is already moving when the measurement
        // begins.
        mover->start(150);
        QTimer::singleShot(settleMs, [this] {
            const int before = emulator.requestCount(QStringLiteral("A"));
            const double start = cpuSeconds();
            QTimer::singleShot(measureMs, [this, start, before] {
                const double seconds = cpuSeconds() - start;
                const int updates = emulator.requestCount(QStringLiteral("A")) - before;
                std::printf("selector page with a moving selector: %.3f s (sensor replies %d)\n",
                            seconds, updates);
                std::printf("ratio (selector page / dashboard): %.3f\n",
                            dashboardSeconds > 0 ? seconds / dashboardSeconds : 0.0);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
    }

    QQuickWindow* window;
    QmlEmulator& emulator;
    bool waiting = false;
    double dashboardSeconds = 0;
    int dashboardUpdates = 0;
    int selectorStep = 0;
};

// Has to run before runStation, so that the station starts with these values. Only the four folder
// variables are taken from the private environment.
void setUpEnvironment(const QTemporaryDir& home)
{
    const QProcessEnvironment environment = privateProgramEnvironment(home);
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, environment.value(QString::fromLatin1(name)).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("VELDA_CONFIG", VELDA_TEMPLATE);
    // An inherited choice of another Qt Quick renderer would change the drawing cost being
    // measured.
    qunsetenv("QT_QUICK_BACKEND");
    // Clears an inherited port list; the hook in main sets the variable again once the emulator's
    // port is known.
    qunsetenv(SerialPortManager::adapterPortsVariable);
}

} // namespace

int main(int argc, char* argv[])
{
    // The xcb platform set below cannot start without a display, so this ends early with a code of
    // its own, 2.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("no X display: run under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 2;
    }
    // Lives until main returns, so the folders stay in place for the whole run and are deleted
    // afterwards.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::printf("failed: no temporary folder\n");
        return 1;
    }
    setUpEnvironment(home);

    // The hook and the timers refer to these locals, which outlast runStation. The bench holds a
    // reference to the emulator and is declared after it, so it is destroyed first.
    std::unique_ptr<QmlEmulator> emulator;
    std::unique_ptr<TriggerViewBench> bench;
    StationHooks hooks;
    hooks.rootLoaded = [&bench, &emulator](QQmlApplicationEngine& engine, QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        auto* controller = qobject_cast<DeviceController*>(
            engine.rootContext()->contextProperty(QStringLiteral("deviceController")).value<QObject*>());
        if (!window || !controller) {
            // Put off to the event loop's first turn, because an exit asked for before the loop
            // runs is ignored.
            QTimer::singleShot(0, [] { fail("no window or no device controller"); });
            return;
        }
        emulator = std::make_unique<QmlEmulator>();
        if (!emulator->isReady()) {
            QTimer::singleShot(0, [] { fail("the emulated adapter has no pseudo-terminal"); });
            return;
        }
        // The port's name exists only once the emulator is made, so the variable is set here and
        // not with the others.
        qputenv(SerialPortManager::adapterPortsVariable, emulator->portName().toLocal8Bit());
        bench = std::make_unique<TriggerViewBench>(window, controller, *emulator);
        // Drops the bench as the program quits, before runStation returns.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [&bench] { bench.reset(); });
        QTimer::singleShot(settleMs, [&bench] { bench->start(); });
    };
    return runStation(argc, argv, hooks);
}
