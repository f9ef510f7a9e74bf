/*
 * Times one scenario between two entries of the link's log and sets beside it the bound computed
 * from the frames and commands recorded meanwhile.
 */
#include "benchscenario.h"

#include "emulatorlink.h"

BenchResult runScenario(const BenchScenario& scenario)
{
    EmulatorLink e(scenario.unit, true);
    WiredLinkFixture& f = *e.link;
    LinkRecord record(e.emulator, f.serialPort);

    BenchResult result;
    const QString startEntry =
        scenario.act ? scenario.readyEntry : QStringLiteral("cordex: recognizing");
    const int first = f.waitForEntry(startEntry, scenario.timeoutMs);
    if (first < 0) {
        result.log = f.dump();
        return result;
    }
    if (scenario.act) {
        // Marking before the act keeps the start-up's frames and commands out of the bound;
        // without an act, the mark set by the record's constructor stands.
        record.mark();
        scenario.act(e);
    }
    const int done = f.waitForEntry(scenario.doneEntry, scenario.timeoutMs, first);
    if (done < 0) {
        result.log = f.dump();
        return result;
    }
    // The commands handed back by now are the ones the finished part waited for.
    result.finished = true;
    result.measuredMs = f.msBetween(first, done);
    result.bound = record.bound();
    return result;
}
