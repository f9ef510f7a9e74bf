// Start-up and idle cost of the station, run by hand on a virtual display:
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_startup [--runs N] [--poll-seconds S]
//         [--deaf-pages]
// Start-up: the time from starting a process to its window's first frame, for the station
// (this binary in the station role: the program's own run, runStation, with a hook that
// watches the window) and for a minimal Qt Quick window (bench_startup_minimal), alternated,
// each run with fresh settings and data folders and each program's cache folder kept between
// its runs (its first start, on empty caches, is shown apart); the peak resident memory of
// each a second after its first frame. Idle polling: the station's CPU time while it polls an emulated unit
// (an expert Orvik v3, served by this process on a pseudo-terminal) for the given time, per
// group of threads; with --deaf-pages once more with no page hearing of the polls.
#include "devicecontroller.h"
#include "devicekinds.h"
#include "emulator.h"
#include "programenvironment.h"
#include "serialportmanager.h"
#include "startupprobe.h"
#include "station.h"
#include "unitprofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char startupRole[] = "--station-startup";
const char pollingRole[] = "--station-polling";
// With it, the station's device controller falls silent a moment after the unit's connection
// answer, so that no page hears of the polls: what is left is the cost of the link alone.
const char deafPagesOption[] = "--deaf-pages";

// The station's side of the idle measurement: goes on without an account as the login page's
// button does (the main screen shows and the port scan starts) and reports the unit's statuses
// and settings answers.
void drivePolling(QQmlApplicationEngine& engine, QObject* root, bool deafPages)
{
    auto* controller = qobject_cast<DeviceController*>(
        engine.rootContext()->contextProperty(QStringLiteral("deviceController")).value<QObject*>());
    if (!controller) {
        std::printf("failed: no device controller\n");
        std::fflush(stdout);
        QCoreApplication::exit(3);
        return;
    }
    QObject::connect(controller, &DeviceController::deviceStatusChanged, &engine,
                     [](const QString& device, const QString& action) {
                         std::printf("status %s %s\n", qPrintable(device), qPrintable(action));
                         std::fflush(stdout);
                     });
    QObject::connect(controller, &DeviceController::settingsDataChanged, &engine,
                     [controller, deafPages](const QString& reason, const QString& error) {
                         std::printf("settings %s %s\n", qPrintable(reason),
                                     error.isEmpty() ? "ok" : qPrintable(error));
                         std::fflush(stdout);
                         if (deafPages && reason == QLatin1String("connection"))
                             QTimer::singleShot(500, controller,
                                                [controller] { controller->blockSignals(true); });
                     });
    QObject* mainWindow = root->findChild<QObject*>(QStringLiteral("mainWindow"));
    QObject* loginPage =
        mainWindow ? mainWindow->property("loginPage").value<QObject*>() : nullptr;
    if (!loginPage || !QMetaObject::invokeMethod(loginPage, "registrationSkipped")) {
        std::printf("failed: no login page to go on without an account\n");
        std::fflush(stdout);
        QCoreApplication::exit(3);
    }
}

int runStationRole(int argc, char* argv[], bool polling)
{
    StationHooks hooks;
    const bool deafPages = argc >= 3 && qstrcmp(argv[2], deafPagesOption) == 0;
    hooks.rootLoaded = [polling, deafPages](QQmlApplicationEngine& engine, QObject* root) {
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (!window) {
            std::printf("failed: the root object is no window\n");
            std::fflush(stdout);
            QCoreApplication::exit(3);
            return;
        }
        if (polling)
            drivePolling(engine, root, deafPages);
        else {
            reportLoaded();
            reportFirstFrame(window, true);
        }
    };
    return runStation(argc, argv, hooks);
}

// A started program and the lines it printed; waits run the event loop (the emulator answers
// on this thread) and wake on the program's output, its end or the time-out.
class Program
{
public:
    explicit Program(const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~Program() { stop(); }

    // Starts the program; returns CLOCK_MONOTONIC just before the start, or -1.
    long long start(const QString& program, const QStringList& arguments)
    {
        const long long startNs = monotonicNs();
        process.start(program, arguments);
        return process.waitForStarted(10000) ? startNs : -1;
    }

    // The value of the first line "<key> <value>", once printed; waits at most timeoutMs.
    QString waitForLine(const QString& key, int timeoutMs)
    {
        const QString prefix = key + ' ';
        const auto found = [&]() -> QString {
            while (process.canReadLine())
                lines << QString::fromLocal8Bit(process.readLine()).trimmed();
            for (const QString& line : lines)
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            return QString();
        };
        QString value = found();
        if (!value.isEmpty() || process.state() == QProcess::NotRunning)
            return value;
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
            value = found();
            if (!value.isEmpty())
                loop.quit();
        });
        QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                         &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
        loop.exec();
        return value.isEmpty() ? found() : value;
    }

    // The program's user and system CPU time so far, in seconds (all threads).
    double cpuSeconds() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(process.processId()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return -1;
        const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

    // The CPU time so far per group of the program's threads, in seconds: its GUI thread, the
    // scene graph's render thread, the unnamed worker threads (the serial and the network
    // thread) and all others.
    QMap<QString, double> threadCpuSeconds() const
    {
        QMap<QString, double> groups;
        const QString taskDir = QStringLiteral("/proc/%1/task").arg(process.processId());
        const QStringList tasks = QDir(taskDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& task : tasks) {
            QFile stat(taskDir + '/' + task + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            const int open = text.indexOf('(');
            const int close = text.lastIndexOf(')');
            const QByteArray name = text.mid(open + 1, close - open - 1);
            const QList<QByteArray> fields = text.mid(close + 2).split(' ');
            if (fields.size() < 13)
                continue;
            QString group = QStringLiteral("others");
            if (task.toLongLong() == process.processId())
                group = QStringLiteral("GUI thread");
            else if (name == "QSGRenderThread")
                group = QStringLiteral("render thread");
            else if (name == "QThread")
                group = QStringLiteral("serial and network threads");
            groups[group] += (fields.at(11).toDouble() + fields.at(12).toDouble()) /
                             double(sysconf(_SC_CLK_TCK));
        }
        return groups;
    }

    // Asks the program to end (SIGTERM: the station closes its window as the user would),
    // then ends it.
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        QEventLoop loop;
        QObject::connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                         &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QStringList lines;

private:
    QProcess process;
};

QProcessEnvironment runEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment environment = privateProgramEnvironment(home);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("VELDA_CONFIG"), QStringLiteral(VELDA_TEMPLATE));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QString::fromLatin1(SerialPortManager::adapterPortsVariable));
    return environment;
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct StartupRun
{
    double loadedMs = -1;
    double firstFrameMs = -1;
    double peakMb = -1;
};

// One start with fresh settings and data folders; the cache folder (the toolkit's and the
// graphics driver's compiled shaders, the QML cache) is the given one, kept between starts as
// it is between a user's.
StartupRun startOnce(const QString& program, const QStringList& arguments,
                     const QTemporaryDir& cache)
{
    QTemporaryDir home;
    QProcessEnvironment environment = runEnvironment(home);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    Program run(environment);
    StartupRun result;
    const long long startNs = run.start(program, arguments);
    if (startNs < 0)
        return result;
    const QString loaded = run.waitForLine(QStringLiteral("loaded"), 60000);
    const QString frame = run.waitForLine(QStringLiteral("frame"), 60000);
    const QString peak = run.waitForLine(QStringLiteral("peak"), 10000);
    if (!loaded.isEmpty())
        result.loadedMs = (loaded.toLongLong() - startNs) / 1e6;
    if (!frame.isEmpty())
        result.firstFrameMs = (frame.toLongLong() - startNs) / 1e6;
    if (!peak.isEmpty())
        result.peakMb = peak.toLongLong() / 1024.0;
    return result;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The runs of one program.
struct StartupSeries
{
    std::vector<double> loadedMs, firstFrameMs, peakMb;

    void add(const StartupRun& run)
    {
        loadedMs.push_back(run.loadedMs);
        firstFrameMs.push_back(run.firstFrameMs);
        peakMb.push_back(run.peakMb);
    }
};

// Returns false when a run failed.
bool measureStartup(int runs, double* timeRatio, double* memoryRatio)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString minimal = QStringLiteral(VELDA_MINIMAL_WINDOW);
    // Each program has a cache folder of its own; its first start, on the empty folder, is
    // the first start after an installation, and is not counted in the medians.
    QTemporaryDir stationCache, minimalCache;
    const auto start = [&](bool isStation) {
        return isStation ? startOnce(self, {QString::fromLatin1(startupRole)}, stationCache)
                         : startOnce(minimal, {}, minimalCache);
    };
    const auto failed = [](const StartupRun& run) {
        return run.loadedMs < 0 || run.firstFrameMs < 0 || run.peakMb < 0;
    };
    const StartupRun stationFirst = start(true);
    const StartupRun minimalFirst = start(false);
    if (failed(stationFirst) || failed(minimalFirst)) {
        std::printf("start-up: the first start gave no first frame\n");
        return false;
    }
    std::printf("first start (empty caches): station %.1f ms (loaded %.1f), minimal window "
                "%.1f ms (loaded %.1f), ratio %.2f\n",
                stationFirst.firstFrameMs, stationFirst.loadedMs, minimalFirst.firstFrameMs,
                minimalFirst.loadedMs, stationFirst.firstFrameMs / minimalFirst.firstFrameMs);

    StartupSeries station, reference;
    for (int i = 0; i < runs; ++i) {
        // Alternated, and each pair in turn led by the other program.
        for (int turn = 0; turn < 2; ++turn) {
            const bool isStation = (turn == 0) == (i % 2 == 0);
            const StartupRun run = start(isStation);
            if (failed(run)) {
                std::printf("start-up: run %d of the %s gave no first frame\n", i + 1,
                            isStation ? "station" : "minimal window");
                return false;
            }
            (isStation ? station : reference).add(run);
        }
        std::printf("run %2d: station %7.1f ms (loaded %7.1f) %6.1f MB   "
                    "minimal window %7.1f ms (loaded %7.1f) %6.1f MB\n",
                    i + 1, station.firstFrameMs.back(), station.loadedMs.back(),
                    station.peakMb.back(), reference.firstFrameMs.back(),
                    reference.loadedMs.back(), reference.peakMb.back());
        std::fflush(stdout);
    }
    *timeRatio = median(station.firstFrameMs) / median(reference.firstFrameMs);
    *memoryRatio = median(station.peakMb) / median(reference.peakMb);
    std::printf("first frame, median of %d: station %.1f ms, minimal window %.1f ms\n", runs,
                median(station.firstFrameMs), median(reference.firstFrameMs));
    std::printf("root window created, median: station %.1f ms, minimal window %.1f ms\n",
                median(station.loadedMs), median(reference.loadedMs));
    std::printf("peak resident memory, median: station %.1f MB, minimal window %.1f MB\n",
                median(station.peakMb), median(reference.peakMb));
    return true;
}

// Returns the share of one core in %, or a negative value when the unit did not connect.
double measurePolling(int seconds, bool deafPages)
{
    Emulator emulator;
    emulator.plugUnit(UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert));
    if (!emulator.isReady()) {
        std::printf("idle polling: the emulator has no pseudo-terminal\n");
        return -1;
    }
    QTemporaryDir home;
    QProcessEnvironment environment = runEnvironment(home);
    environment.insert(QString::fromLatin1(SerialPortManager::adapterPortsVariable),
                       emulator.portName());
    Program station(environment);
    if (station.start(QCoreApplication::applicationFilePath(),
                      deafPages ? QStringList{QString::fromLatin1(pollingRole),
                                              QString::fromLatin1(deafPagesOption)}
                                : QStringList{QString::fromLatin1(pollingRole)}) < 0
        || station.waitForLine(QStringLiteral("settings connection"), 60000).isEmpty()) {
        std::printf("idle polling: the unit did not connect (%s)\n",
                    qPrintable(station.lines.join(QLatin1String("; "))));
        return -1;
    }
    pause(2000); // the connection's own work settles

    const QList<FrameLogEntry> before = emulator.log().requests();
    const QMap<QString, double> threadsBefore = station.threadCpuSeconds();
    const double cpuBefore = station.cpuSeconds();
    const long long wallBefore = monotonicNs();
    pause(seconds * 1000);
    const double cpu = station.cpuSeconds() - cpuBefore;
    const double wall = (monotonicNs() - wallBefore) / 1e9;
    const QMap<QString, double> threadsAfter = station.threadCpuSeconds();
    const QList<FrameLogEntry> requests = emulator.log().requests().mid(before.size());

    QMap<char, int> letters;
    for (const FrameLogEntry& entry : requests)
        ++letters[char(entry.frame.letter)];
    QStringList counts;
    for (auto it = letters.cbegin(); it != letters.cend(); ++it)
        counts << QStringLiteral("'%1' %2").arg(QLatin1Char(it.key())).arg(it.value());
    std::printf("idle polling: %.2f s CPU in %.1f s, %d requests (%s)\n", cpu, wall,
                int(requests.size()), qPrintable(counts.join(QLatin1String(", "))));
    for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it) {
        const double used = it.value() - threadsBefore.value(it.key());
        std::printf("    %-28s %.2f s CPU (%.2f %% of one core)\n", qPrintable(it.key()), used,
                    100.0 * used / wall);
    }
    station.stop();
    return 100.0 * cpu / wall;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], startupRole) == 0)
        return runStationRole(argc, argv, false);
    if (argc >= 2 && qstrcmp(argv[1], pollingRole) == 0)
        return runStationRole(argc, argv, true);

    QCoreApplication application(argc, argv);
    qRegisterMetaType<FrameLogEntry>("FrameLogEntry");
    int runs = 10;
    int pollSeconds = 30;
    bool deafPages = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], deafPagesOption) == 0)
            deafPages = true;
        else if (qstrcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = qMax(1, QByteArray(argv[++i]).toInt());
        else if (qstrcmp(argv[i], "--poll-seconds") == 0 && i + 1 < argc)
            pollSeconds = qMax(0, QByteArray(argv[++i]).toInt());
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("no X display: run under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 2;
    }

    double timeRatio = 0;
    double memoryRatio = 0;
    if (!measureStartup(runs, &timeRatio, &memoryRatio))
        return 1;
    const double polling = pollSeconds > 0 ? measurePolling(pollSeconds, false) : 0;
    const double linkAlone = pollSeconds > 0 && deafPages ? measurePolling(pollSeconds, true) : 0;
    std::printf("start-up median ratio (station / minimal window): %.2f\n", timeRatio);
    std::printf("peak resident memory ratio: %.2f\n", memoryRatio);
    if (pollSeconds > 0)
        std::printf("idle polling CPU share: %.2f %% of one core\n", polling);
    if (pollSeconds > 0 && deafPages)
        std::printf("idle polling CPU share, no page hearing of it: %.2f %% of one core\n",
                    linkAlone);
    return polling < 0 || linkAlone < 0 ? 1 : 0;
}
