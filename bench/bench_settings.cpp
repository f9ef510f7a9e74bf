// Measures settings saves, a default restore and the station's idle polling against the
// emulator with 57600-baud pacing, and prints the figures. Run by hand:
//     build/tests/wired/velda-measure-settings
// A save's lower bound is the time the line and the devices need for the frames it exchanged:
// each request and reply on the line, each device's working time between them, and the 24 ms
// that the protocol keeps between a unit's reply and the next unit command. The measured time
// runs from the save's first request to its result signal.

#include "emulatedlink.h"
#include "settingschanges.h"
#include "unitprofile.h"

#include <QCoreApplication>
#include <QProcess>

#include <sys/resource.h>

#include <cstdio>

namespace {

struct Figures
{
    double measuredMs = 0;
    double lowerBoundMs = 0;
    int frames = 0;
};

constexpr qint64 unitGapNs = 24000000;

bool adapterLetter(quint8 letter)
{
    return QByteArrayLiteral("v452 3tR").contains(char(letter));
}

// The shortest schedule of the exchanges between fromNs and untilNs: each request as soon as
// the one before was answered, but a unit command no sooner than 24 ms after the last unit
// reply (one before fromNs included), each frame and device working time as logged.
Figures lineTime(const FrameLog& log, qint64 fromNs, qint64 untilNs)
{
    Figures figures;
    qint64 clockNs = fromNs;
    qint64 unitReplyEndNs = -unitGapNs;
    qint64 requestEndNs = -1;
    for (const FrameLogEntry& entry : log.entries()) {
        if (entry.startNs > untilNs)
            break;
        const bool unit = !adapterLetter(entry.frame.letter);
        if (entry.startNs < fromNs) {
            if (entry.direction == FrameLogEntry::Reply && unit)
                unitReplyEndNs = entry.endNs - fromNs; // relative to fromNs below
            continue;
        }
        ++figures.frames;
        if (entry.direction == FrameLogEntry::Request) {
            if (unit)
                clockNs = qMax(clockNs, fromNs + unitReplyEndNs + unitGapNs);
            clockNs += entry.endNs - entry.startNs;
            requestEndNs = entry.endNs;
        } else {
            if (requestEndNs >= 0)
                clockNs += entry.startNs - requestEndNs;
            clockNs += entry.endNs - entry.startNs;
            if (unit)
                unitReplyEndNs = clockNs - fromNs;
        }
    }
    const qint64 busyNs = clockNs - fromNs;
    figures.lowerBoundMs = busyNs / 1e6;
    return figures;
}

// Runs one settings operation on a connected link and measures it.
template <typename Start> Figures measure(EmulatedLink& link, const QString& reason, Start start)
{
    qint64 answeredNs = -1;
    const auto connection =
        QObject::connect(link.link->wired.get(), &OneWireQueueManager::updateSettingsData,
                         link.link->wired.get(), [&](const QString& answered, const QString&) {
                             if (answered == reason)
                                 answeredNs = link.emulator.elapsedNs();
                         });
    const int from = link.emulator.log().entries().size();
    start();
    waitFor([&] { return answeredNs >= 0; }, 30000);
    QObject::disconnect(connection);
    qint64 firstNs = -1;
    for (int i = from; i < link.emulator.log().entries().size(); ++i) {
        const FrameLogEntry& entry = link.emulator.log().entries().at(i);
        if (entry.direction == FrameLogEntry::Request && entry.frame.letter == '2' &&
            entry.frame.payload == QByteArray(1, '\4')) {
            firstNs = entry.startNs;
            break;
        }
    }
    if (answeredNs < 0 || firstNs < 0)
        return {};
    Figures figures = lineTime(link.emulator.log(), firstNs, answeredNs);
    figures.measuredMs = (answeredNs - firstNs) / 1e6;
    return figures;
}

void print(const char* what, const Figures& figures)
{
    const double ratio = figures.lowerBoundMs > 0 ? figures.measuredMs / figures.lowerBoundMs : 0;
    std::printf("%-26s %9.1f ms  lower bound %9.1f ms  ratio %.3f  (%d frames)\n", what,
                figures.measuredMs, figures.lowerBoundMs, ratio, figures.frames);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The station alone in this process, the emulator program in another, 10 s of polling.
void measureIdlePolling(const QString& emulatorProgram)
{
    QProcess emulator;
    emulator.start(emulatorProgram, {"--unit", "orvik_v3", "--edition", "expert", "--quiet"});
    if (!emulator.waitForStarted(3000) || !waitFor([&] { return emulator.canReadLine(); }, 3000)) {
        std::printf("idle polling: the emulator program did not start\n");
        return;
    }
    const QString port = QString::fromLocal8Bit(emulator.readLine()).trimmed();
    {
        WiredLinkFixture link(port);
        link.startScan();
        if (link.waitForEntry("settings connection ", 15000) < 0) {
            std::printf("idle polling: no unit connected\n");
        } else {
            pause(500);
            const int polls = link.log.count("sensors");
            const double cpuBefore = cpuSeconds();
            QElapsedTimer wall;
            wall.start();
            pause(10000);
            const double cpu = cpuSeconds() - cpuBefore;
            const double seconds = wall.elapsed() / 1000.0;
            std::printf("idle polling: %.3f s CPU in %.1f s (%.1f %% of one core), %d polls\n", cpu,
                        seconds, 100.0 * cpu / seconds, link.log.count("sensors") - polls);
        }
    }
    emulator.write("quit\n");
    if (!emulator.waitForFinished(2000))
        emulator.kill();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<FrameLogEntry>("FrameLogEntry");
    {
        EmulatedLink link(true);
        Mosfet* unit = link.connectUnit(
            UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert), "> A 00");
        if (!unit) {
            std::printf("no unit connected\n");
            return 1;
        }
        for (const int bytes : {1, 10, 100}) {
            const SettingsChangeSet changeSet =
                changeSetOfBytes(unit->eeprom, bytes, QStringLiteral("bench"));
            const Figures figures =
                measure(link, "bench", [&] { queueChangeSet(link, unit->eeprom, changeSet); });
            const QByteArray label = QByteArray("save of ") + QByteArray::number(bytes) + " bytes";
            print(label.constData(), figures);
        }
        print("default restore", measure(link, "restore_default_settings",
                                         [&] { link.wired().onRestoreSettings("default"); }));
    }
    measureIdlePolling(QStringLiteral(VELDA_EMULATOR_PROGRAM));
    return 0;
}
