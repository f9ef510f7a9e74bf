#pragma once

#include "blefailuremode.h"

#include <QList>
#include <QString>
#include <QStringList>

// The Bluetooth link families under every failure mode of the simulated peripherals: one cell
// is one step of a family's work with one mode injected at the step's first operation of a
// kind the mode hits, or at a later one. A cell drives the step as the connect page and the
// update popup drive it (search, pick, PIN; the update request), waits until the station has
// come to rest within a bound, checks that nothing was lost, invented or reported as a success
// it was not, and then proves that a new connection (or a new update) is served.
namespace BleFaultMatrix {

// What a step drives.
enum class Phase {
    Discovery,          // the list's search
    Chain,              // connect, services, details, notifications
    Pin,                // the PIN frame and its reply
    StateRead,          // the Wavlet's state read and the notifications it turns on
    Identity,           // the reads after the PIN
    Connected,          // the connected link at rest
    Disconnect,         // the user's disconnect request
    UpdateRestart,      // the update's restart into the update mode
    UpdateReconnect,    // the reconnection in the update mode
    UpdateStart,        // the transfer opened
    UpdateChunks,       // the image's chunks
    UpdateEnd,          // the transfer ended and the unit restarted
    UpdateLastReconnect, // the reconnection to the main program
    UpdateAbort,        // the user's abort during the transfer
};

// An operation of a step that a fault can hit: its kind, the fault plan's target and the
// target's occurrence counted from when the step's faults are armed. For a lost link the
// occurrence is the moment: 1 at once, 2 a little later.
struct Operation
{
    BleOperation kind;
    QString target;
    int occurrence = 1;
    // For a write: its occurrence among the writes to the target that the simulator's reply
    // faults count (0: the same), or restarting for a write that restarts the peripheral, which
    // they do not count and cannot hit (its restart loses the link anyway).
    int replyOccurrence = 0;
    static constexpr int restarting = -1;
};

struct StepInfo
{
    const char* family; // "tallo", "wavlet" or "orvbt"
    const char* name;
    Phase phase;
    bool updateMode = false; // the Orvik unit starts in its update mode, the Wavlet in its bootloader
    QList<Operation> operations;
    // The peripheral's own faults are set once this upload status has come (empty: at the
    // step's start).
    const char* armAtStatus = "";
};

const QList<StepInfo>& allSteps();
// The step "family/name"; null for an unknown one.
const StepInfo* stepNamed(const QString& key);
QString stepKey(const StepInfo& step);

// Where a mode goes in a step: the operation, and whether it is the step's second pass (the
// same step in a later connection, after a first one went through); or why it cannot apply.
struct Placement
{
    bool applies = false;
    Operation at{BleOperation::Read, QString(), 0};
    bool secondPass = false;
    QString reason;
};
Placement placement(const StepInfo& step, BleFailureMode::Value mode, bool later);
QString placementText(const Placement& placement);

// What one cell did. The outcome code is the station's reports from the step's start until it
// was at rest, in order and joined by '>', "n/a" when the mode cannot apply:
//   C        the family "connected"           D        "disconnected"
//   fail     ("error", "connection_failed")   pin-no   ("error", "wrong_pin")
//   unseen   the search ended without the device
//   retry    the update's "reconnect"         up-ok / up-fail   the update's end
struct CellResult
{
    QString step; // "family/name"
    QString at;
    QString mode;
    QString code;
    QString statuses;
    qint64 restMs = -1;
    QString note;
};

// Runs the cell and compares its outcome code with the expected table; test failures are
// reported through QTest, the result is returned either way.
CellResult runCell(const StepInfo& step, bool later, BleFailureMode::Value mode);

// The expected table's text (blefaultmatrixexpected.cpp).
const char* expectedTableText();
// The codes the expected table accepts for a cell; empty when it has no row for it.
QStringList expectedOutcomes(const QString& step, bool later, const QString& mode);
// What is wrong with the expected table's rows of the step; empty when nothing.
QString expectedTableProblems(const QString& step);

// The table of the results, one line per cell, for the test's output.
QStringList table(const QList<CellResult>& results);

} // namespace BleFaultMatrix
