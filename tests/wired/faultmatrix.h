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

// What one cell did: the statuses the link gave in order (repeats folded), their outcome code
// and the time from the step's start until the link was at rest.
//
// The outcome code names the failures the link reported until it was at rest, in order and
// joined by '+', then ">ok" when the unit was served again after the last of them; "ok" when
// there was none, "closed" when the sign-out ended the link and nothing else happened, with
// "n/a " before it when the mode does not apply to the command:
//   A-lost    the adapter lost ("cordex" "disconnected")
//   U-int     the unit's connection interrupted ("mosfet" "connection_interrupted")
//   U-drop    the unit dropped and looked for ("disconnected", "recognizing_failed",
//             "forced_disconnect")
//   pin-ask   the PIN asked for again       pin-no    "pin_authorization_failed"
//   err       a settings answer "error"     upd-fail  an upload's "failure"
//   upd-retry an upload's "reconnect"       upd-lost  "disconnected_during_restoring_settings"
// The step's own statuses are no failures: the unit set aside while the adapter updates, the
// adapter and unit let go at the sign-out.
struct CellResult
{
    QString step;
    QString at;
    QString mode;
    QString code;
    QString outcome;
    qint64 restMs = -1;
    QString note; // what the check found, or why a mode does not apply to the command
};

// Runs the cell and compares its outcome code with the expected table; test failures are
// reported through QTest, the result is returned either way.
CellResult runCell(const StepInfo& step, bool later, FailureMode::Value mode);

// The expected table's text (faultmatrixexpected.cpp).
const char* expectedTableText();
// The outcome codes the expected table accepts for a cell, empty
// when the table has no row for it.
QStringList expectedOutcomes(const QString& step, bool later, const QString& mode);
// What is wrong with the expected table's rows of the step (a row that cannot be read, names
// an unknown step, command or mode, or repeats a cell); empty when nothing.
QString expectedTableProblems(const QString& step);

// The table of the results, one line per cell, for the test's output.
QStringList table(const QList<CellResult>& results);

} // namespace FaultMatrix
