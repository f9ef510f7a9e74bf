// Times the wired link against the emulator paced as a 57600-baud line and sets each run
// against the shortest time the protocol allows for the frames it exchanged.
//
//     bench_wiredlink            every scenario
//     bench_wiredlink NAME...    the named scenarios
//
// Exits with 1 when a scenario does not finish or takes more than maxRatio times its bound, or
// when it beats its bound by more than the clock's millisecond (the bound would be wrong).

#include "benchscenario.h"
#include "devicekinds.h"
#include "onewirecommand.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

constexpr double maxRatio = 1.10;

// New scenarios (settings saves, restores, firmware updates) go into this list.
QList<BenchScenario> scenarios()
{
    QList<BenchScenario> list;
    list.append({QStringLiteral("adapter-start"),
                 std::nullopt,
                 QStringLiteral("state cordex connected Cordex 110427"),
                 {},
                 {}});
    list.append({QStringLiteral("connect-orvik-v3-expert"),
                 UnitProfile::orvik(MosfetVariant::V3, FirmwareEdition::Expert),
                 QStringLiteral("settings connection "),
                 {},
                 {}});
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qRegisterMetaType<OneWireCommand>("OneWireCommand");
    const QStringList wanted = app.arguments().mid(1);
    QTextStream out(stdout);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
               .arg("scenario", -26)
               .arg("frames", 7)
               .arg("bytes", 6)
               .arg("delays", 8)
               .arg("wire", 7)
               .arg("replies", 8)
               .arg("bound", 8)
               .arg("measured  ratio");
    bool ok = true;
    for (const BenchScenario& scenario : scenarios()) {
        if (!wanted.isEmpty() && !wanted.contains(scenario.name))
            continue;
        const BenchResult result = runScenario(scenario);
        if (!result.finished) {
            out << scenario.name << ": did not finish\n  " << result.log << '\n';
            ok = false;
            continue;
        }
        const LinkBound& b = result.bound;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                   .arg(scenario.name, -26)
                   .arg(b.requests + b.replies, 7)
                   .arg(b.bytes, 6)
                   .arg(b.delayMs + b.timeoutMs, 8, 'f', 1)
                   .arg(b.wireMs, 7, 'f', 1)
                   .arg(b.replyMs, 8, 'f', 1)
                   .arg(b.totalMs(), 8, 'f', 1)
                   .arg(double(result.measuredMs), 8, 'f', 1)
                   .arg(result.ratio(), 6, 'f', 3);
        out.flush();
        if (result.measuredMs + 1 < b.totalMs()) {
            out << scenario.name << ": faster than its lower bound\n";
            ok = false;
        }
        ok = ok && result.ratio() < maxRatio;
    }
    out << QStringLiteral("times in ms; ratio = measured / bound, to stay under %1\n")
               .arg(maxRatio, 0, 'f', 2);
    return ok ? 0 : 1;
}
