// Measures settings saves, a default restore and the station's idle polling against the
// emulator with 57600-baud pacing, and prints the figures. Run by hand:
//     build/bench/bench_settings
// A save's lower bound is the LinkBound of the frames it exchanged: the pre-send delays and
// gaps of its commands, each request and reply on the line and each device's working time.
// The measured time runs from the save's first request to its result signal.

#include "emulatedlink.h"
#include "linkbound.h"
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
    LinkBound bound;
};

// Runs one settings operation on a connected link and measures it, from its first request (the
// adapter's mode 4) to its result signal, against the bound of the frames from that request to
// the last one that had ended by then.
template <typename Start>
Figures measure(EmulatedLink& link, LinkRecord& record, const QString& reason, Start start)
{
    qint64 answeredNs = -1;
    const auto connection =
        QObject::connect(link.link->wired.get(), &OneWireQueueManager::updateSettingsData,
                         link.link->wired.get(), [&](const QString& answered, const QString&) {
                             if (answered == reason)
                                 answeredNs = link.emulator.elapsedNs();
                         });
    record.mark();
    start();
    waitFor([&] { return answeredNs >= 0; }, 30000);
    QObject::disconnect(connection);
    // The last command's hand-back is queued behind the one that gave the answer.
    QCoreApplication::processEvents();
    const QList<FrameLogEntry> frames = record.frames();
    int first = -1;
    int last = -1;
    for (int i = 0; i < frames.size() && frames.at(i).endNs <= answeredNs; ++i) {
        const FrameLogEntry& entry = frames.at(i);
        if (first < 0 && entry.direction == FrameLogEntry::Request &&
            entry.frame.letter == '2' && entry.frame.payload == QByteArray(1, '\4'))
            first = i;
        last = i;
    }
    if (answeredNs < 0 || first < 0)
        return {};
    Figures figures;
    figures.measuredMs = (answeredNs - frames.at(first).startNs) / 1e6;
    figures.bound = record.bound(first, last);
    return figures;
}

void print(const char* what, const Figures& figures)
{
    const double boundMs = figures.bound.totalMs();
    const double ratio = boundMs > 0 ? figures.measuredMs / boundMs : 0;
    std::printf("%-26s %9.1f ms  lower bound %9.1f ms  ratio %.3f  (%d frames)\n", what,
                figures.measuredMs, boundMs, ratio, figures.bound.frames());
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
        LinkRecord record(link.emulator, link.link->serialPort);
        for (const int bytes : {1, 10, 100}) {
            const SettingsChangeSet changeSet =
                changeSetOfBytes(unit->eeprom, bytes, QStringLiteral("bench"));
            const Figures figures =
                measure(link, record, "bench", [&] { queueChangeSet(link, unit->eeprom, changeSet); });
            const QByteArray label = QByteArray("save of ") + QByteArray::number(bytes) + " bytes";
            print(label.constData(), figures);
        }
        print("default restore", measure(link, record, "restore_default_settings",
                                         [&] { link.wired().onRestoreSettings("default"); }));
    }
    measureIdlePolling(QStringLiteral(VELDA_EMULATOR_PROGRAM));
    return 0;
}
