// The cost of following a unit update in the window, run by hand on a virtual display:
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_updatepopup
// The station runs as the program runs (runStation, fresh settings and data folders) against
// the emulated adapter on a thread of its own, at line speed, goes on without an account and
// gets a Wavlet-kind unit on the line (the family whose images reach 64 KiB). The same 64 KiB
// package file is installed twice, as the details page's file dialog hands it on:
//   with the window: the main screen shown, its upload popup following every block's report;
//   without a window: the same object graph after the window has been destroyed.
// Prints both times, from the file handed on to the update's "success", and their ratio.
#include "devicecontroller.h"
#include "firmwarekeyrecipe.h"
#include "mosfetcontroller.h"
#include "packagebuilder.h"
#include "programenvironment.h"
#include "qmlemulator.h"
#include "serialportmanager.h"
#include "station.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int settleMs = 1500;       // the start-up requests and first frames settle
constexpr int afterUpdateMs = 3000;  // the unit is read anew after an update
constexpr int blocks = 512;          // 64 KiB
const char unitPin[] = "123456";     // the emulated Wavlet kind's PIN

void fail(const char* what)
{
    std::printf("failed: %s\n", what);
    std::fflush(stdout);
    QCoreApplication::exit(1);
}

QByteArray image()
{
    QByteArray bytes;
    for (int i = 0; i < blocks * 128; ++i)
        bytes.append(char((i * 7 + 1) % 251 + 1));
    return bytes;
}

// Runs the two updates and reports; lives for the whole run.
class UpdateBench
{
public:
    UpdateBench(QQmlApplicationEngine& engine, QQuickWindow* window, DeviceController* controller,
                QmlEmulator& emulator, const QString& packageFolder)
        : engine(engine), window(window), controller(controller),
          mosfet(controller->mosfetController()), emulator(emulator), folder(packageFolder)
    {
        QObject::connect(controller, &DeviceController::deviceStatusChanged, &engine,
                         [this](const QString& device, const QString& action) {
                             onStatus(device, action);
                         });
        QObject::connect(controller, &DeviceController::firmwareUploadStatusChanged, &engine,
                         [this](const QString& device, const QString& action) {
                             onUpload(device, action);
                         });
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [] { fail("the update did not end"); });
    }

    void start()
    {
        QObject* mainWindow = window->findChild<QObject*>(QStringLiteral("mainWindow"));
        QObject* loginPage =
            mainWindow ? mainWindow->property("loginPage").value<QObject*>() : nullptr;
        if (!loginPage || !QMetaObject::invokeMethod(loginPage, "registrationSkipped"))
            return fail("no login page to go on without an account");
        popup = window->findChild<QObject*>(QStringLiteral("FirmwareUploadPopup"));
        if (!popup)
            return fail("no upload popup");
        waitingForUnit = true;
        QTimer::singleShot(settleMs, [this] {
            if (!emulator.plugUnit(QStringLiteral("wavlet"), QStringLiteral("expert")))
                fail("no unit");
        });
    }

private:
    void onStatus(const QString& device, const QString& action)
    {
        if (device != QLatin1String("mosfet"))
            return;
        if (action == QLatin1String("pin_authorization_request"))
            QMetaObject::invokeMethod(engine.rootContext()->contextProperty(QStringLiteral("app"))
                                          .value<QObject*>(),
                                      "pinAuthorizationRequest", Q_ARG(QString, unitPin));
        else if (action == QLatin1String("connected") && waitingForUnit) {
            waitingForUnit = false;
            QTimer::singleShot(settleMs, [this] { update(); });
        }
    }

    void update()
    {
        const QByteArray body = image();
        if (!emulator.offerFirmware(QString::fromLatin1(body.toBase64()), QStringLiteral("2.2")))
            return fail("the unit takes no offer");
        const QByteArray file =
            buildFirmwarePackage(2, "C2.2A", body, FirmwareKeyRecipe::installed());
        const QString path = folder + QStringLiteral("/package.bin");
        QFile out(path);
        if (file.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            return fail("no package file");
        out.close();
        emulator.setPacing(true);
        popupFollowed = false;
        timeout.start(300000);
        clock.start();
        emit mosfet->updateFirmwareFromFile(QUrl::fromLocalFile(path).toString());
    }

    void onUpload(const QString& device, const QString& action)
    {
        if (device != QLatin1String("mosfet") || !clock.isValid())
            return;
        if (action == QLatin1String("in_progress") && window && popup)
            popupFollowed = popupFollowed || popup->property("opened").toBool();
        if (action == QLatin1String("failure"))
            return fail("the update failed");
        if (action != QLatin1String("success"))
            return;
        const double ms = clock.nsecsElapsed() / 1e6;
        clock.invalidate();
        timeout.stop();
        emulator.setPacing(false);
        if (window) {
            if (!popupFollowed)
                return fail("the popup did not follow the update");
            withWindowMs = ms;
            QTimer::singleShot(afterUpdateMs, [this] { dropWindow(); });
        } else {
            withoutWindowMs = ms;
            report();
        }
    }

    // No QML object is left to follow: the same graph updates alone.
    void dropWindow()
    {
        QPointer<QQuickWindow> gone(window);
        delete window;
        window = nullptr;
        popup = nullptr;
        if (gone || !engine.rootObjects().isEmpty() || !QGuiApplication::allWindows().isEmpty())
            return fail("the window is still there");
        QTimer::singleShot(settleMs, [this] { update(); });
    }

    void report()
    {
        std::printf("unit update of %d blocks (%d KiB) from a package file at line speed\n",
                    blocks, blocks * 128 / 1024);
        std::printf("with the window and its upload popup: %.1f ms\n", withWindowMs);
        std::printf("without a window:                     %.1f ms\n", withoutWindowMs);
        std::printf("ratio (with the window / without): %.3f\n",
                    withoutWindowMs > 0 ? withWindowMs / withoutWindowMs : 0.0);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QQmlApplicationEngine& engine;
    QQuickWindow* window;
    DeviceController* const controller;
    MosfetController* const mosfet;
    QmlEmulator& emulator;
    const QString folder;
    QObject* popup = nullptr;
    QTimer timeout;
    QElapsedTimer clock;
    bool waitingForUnit = false;
    bool popupFollowed = false;
    double withWindowMs = 0;
    double withoutWindowMs = 0;
};

// The run's environment: fresh folders under home, the shipped configuration, the window on X
// with OpenGL; the emulated adapter's port is named once it exists.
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

    // The adapter runs on a thread of its own from the window's start (the port scan starts
    // only on the sign-in) until after the station has let go of the port.
    std::unique_ptr<QmlEmulator> emulator;
    std::unique_ptr<UpdateBench> bench;
    StationHooks hooks;
    hooks.rootLoaded = [&bench, &emulator, &home](QQmlApplicationEngine& engine, QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        auto* controller = qobject_cast<DeviceController*>(
            engine.rootContext()->contextProperty(QStringLiteral("deviceController")).value<QObject*>());
        if (!window || !controller) {
            QTimer::singleShot(0, [] { fail("no window or no device controller"); });
            return;
        }
        emulator = std::make_unique<QmlEmulator>();
        if (!emulator->isReady()) {
            QTimer::singleShot(0, [] { fail("the emulated adapter has no pseudo-terminal"); });
            return;
        }
        qputenv(SerialPortManager::adapterPortsVariable, emulator->portName().toLocal8Bit());
        // The window is destroyed halfway, not closed: the run goes on without it.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        bench = std::make_unique<UpdateBench>(engine, window, controller, *emulator, home.path());
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [&bench] { bench.reset(); });
        QTimer::singleShot(settleMs, [&bench] { bench->start(); });
    };
    return runStation(argc, argv, hooks);
}
