#pragma once

#include "linkbound.h"
#include "unitprofile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct EmulatorLink;

// One timed run of the wired link against the paced emulator: from the moment the station
// has opened the adapter's port ("cordex: recognizing") until the entry `doneEntry` appears in
// the link's log. `act`, when set, runs once `readyEntry` has appeared and starts the part to
// time from there (a save, a restore, an update); the clock then starts at `readyEntry`.
struct BenchScenario
{
    QString name;
    std::optional<UnitProfile> unit;
    QString doneEntry;
    QString readyEntry;
    std::function<void(EmulatorLink&)> act;
    int timeoutMs = 20000;
};

struct BenchResult
{
    bool finished = false;
    qint64 measuredMs = 0;
    LinkBound bound;
    QString log; // the link's log, for a run that did not finish

    double ratio() const { return bound.totalMs() > 0 ? measuredMs / bound.totalMs() : 0; }
};

BenchResult runScenario(const BenchScenario& scenario);
