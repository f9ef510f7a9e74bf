#include "benchscenario.h"

#include "emulatorlink.h"
#include "serialportmanager.h"

BenchResult runScenario(const BenchScenario& scenario)
{
    EmulatorLink e(scenario.unit, true);
    WiredLinkFixture& f = *e.link;
    // Every command the serial port manager hands back, in order, with its pre-send delay,
    // target, time-out and writes.
    QList<OneWireCommand> commands;
    QObject::connect(f.serialPort, &SerialPortManager::oneWireCommandReceived, &e.emulator,
                     [&commands](const OneWireCommand& command) { commands.append(command); });

    BenchResult result;
    const QString startEntry =
        scenario.act ? scenario.readyEntry : QStringLiteral("cordex: recognizing");
    int first = -1;
    int firstRequest = 0;
    int firstCommand = 0;
    if (scenario.act) {
        first = f.waitForEntry(startEntry, scenario.timeoutMs);
        if (first < 0) {
            result.log = f.dump();
            return result;
        }
        firstRequest = e.emulator.log().entries().size();
        firstCommand = commands.size();
        scenario.act(e);
    } else {
        first = f.waitForEntry(startEntry, scenario.timeoutMs);
    }
    const int done = f.waitForEntry(scenario.doneEntry, scenario.timeoutMs, qMax(first, 0));
    if (first < 0 || done < 0) {
        result.log = f.dump();
        return result;
    }
    // The commands handed back by now are the ones the finished part waited for.
    result.finished = true;
    result.measuredMs = f.msBetween(first, done);
    result.bound =
        LinkBound::of(e.emulator.log().entries().mid(firstRequest), commands.mid(firstCommand));
    return result;
}
