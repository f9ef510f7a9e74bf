#pragma once

#include "faultplan.h"

#include <QList>
#include <QString>

// The wired link under every fault the emulator can inject: one cell is one step of the link's
// work with one failure mode injected at the step's first command or at a later one. A cell
// runs the step against the emulator, waits until the link has come to rest (polling or
// keeping the unit alive, the detection loop, the adapter lost, an upload waiting for its
// unit) within a bound, checks that nothing was lost, invented or reported as a success it
// was not, and then proves that a new command (after a replug where one was pulled out, or a
// new attempt of a failed update) is served.
namespace FaultMatrix {

enum class Step {
    AdapterStart,
    Identification,
    Pin,
    SettingsRead,
    Polling,
    SettingsSave,
    FactoryRestore,
    DefaultRestore,
    ClearDtc,
    CordexUpdate,
    UnitUpdate,
    Closing,
};

// Where a fault goes: the occurrence-th request with this letter after the step begins.
struct Injection
{
    quint8 letter;
    int occurrence;
};

struct StepInfo
{
    Step step;
    const char* name;
    Injection first;
    Injection later;
};

const QList<StepInfo>& allSteps();
// The step of that name; null for an unknown name.
const StepInfo* stepNamed(const QString& name);
QString injectionText(const Injection& at);

// What one cell did: the statuses the link gave in order (repeats folded) and the time from
// the step's start until the link was at rest.
struct CellResult
{
    QString step;
    QString at;
    QString mode;
    QString outcome;
    qint64 restMs = -1;
    QString note; // what the check found, or why a mode does not apply to the command
};

// Runs the cell; test failures are reported through QTest, the result is returned either way.
CellResult runCell(const StepInfo& step, bool later, FailureMode::Value mode);

// The table of the results, one line per cell, for the test's output.
QStringList table(const QList<CellResult>& results);

} // namespace FaultMatrix
