/*
 * Runs single cells of a fault matrix, each a step of the Bluetooth station's work crossed with a
 * failure mode and an earlier or later place for it, and compares the outcome with a text table.
 * runCell places the fault and lets a Cell reach the step, arm the fault, trigger the step and
 * wait for rest. The rig's log from that point on is reduced to a short outcome code, the end
 * state is checked, and the station must then work again with the fault removed. Checks in the
 * helpers return only from the helper itself, so callers look at QTest::currentTestFailed() before
 * they go on.
 */
#include "blefaultmatrix.h"

#include "blefaultmatrixrig.h"
#include "blerig.h"
#include "waitfor.h"

#include <QElapsedTimer>
#include <QtTest>

namespace BleFaultMatrix {

namespace {

// The first two limit the wait for rest, and a cell that passes its limit gets the code HANG.
// serveBoundMs limits the new connection made after the fault; a repeated update gets
// updateBoundMs again.
constexpr int connectBoundMs = 25000;
constexpr int updateBoundMs = 45000;
constexpr int serveBoundMs = 25000;
// Reports that come this long after the rest still count to the cell.
constexpr int settleMs = 300;
// Between the first and the later moment of a lost link.
constexpr int laterLossMs = 300;
// A late reply comes after the station's first wait (1500 ms for a PIN or a command) and
// before its second ends.
constexpr int lateReplyMs = 2000;
// An entry the test itself puts in the rig's log when a search ends without the device. It lets
// atRest() and codeToken() treat that as an outcome like any other.
const QString unseen = QStringLiteral("search unseen");
// How often the Wavlet sends its readings on a connected link.
constexpr int sensorsPeriodMs = 20;

bool isUpdate(Phase phase)
{
    // Rests on the order of the Phase values: a phase declared after UpdateRestart gets the longer
    // bound, and checkServed() repeats the update for it.
    return phase >= Phase::UpdateRestart;
}

// The entry's part of the outcome code, or nothing.
QString codeToken(const QString& entry)
{
    if (entry == unseen)
        return QStringLiteral("unseen");
    // A state entry reads "state", family, state, reason, so the family must be a single word.
    // With family X, "state X error wrong_pin" has "error" as word 2 and "wrong_pin" as word 3,
    // and gives "pin-no".
    if (entry.startsWith(QLatin1String("state "))) {
        const QStringList words = entry.split(QLatin1Char(' '));
        const QString state = words.value(2);
        if (state == QLatin1String("connected"))
            return QStringLiteral("C");
        if (state == QLatin1String("disconnected"))
            return QStringLiteral("D");
        if (state == QLatin1String("error")) {
            const QString why = words.value(3);
            if (why == QLatin1String("connection_failed"))
                return QStringLiteral("fail");
            if (why == QLatin1String("wrong_pin"))
                return QStringLiteral("pin-no");
            return QStringLiteral("error-") + why;
        }
        return state;
    }
    static const QHash<QString, QString> uploads{
        {"upload reconnect", "retry"},
        {"upload success", "up-ok"},
        {"upload failure", "up-fail"},
        {"upload init_failed", "up-refused"},
    };
    // Other entries, such as "upload in_progress", give an empty string and stay out of the code,
    // so the number of progress reports cannot change an outcome.
    return uploads.value(entry);
}

// Joins the tokens in the order of the log, without folding repeats: a connection, a retry and a
// finished upload give "C>retry>up-ok", and two connections in a row give "C>C". Entries without
// any token give "none".
QString outcomeCode(const QStringList& entries)
{
    QStringList tokens;
    for (const QString& entry : entries) {
        const QString token = codeToken(entry);
        if (!token.isEmpty())
            tokens << token;
    }
    return tokens.isEmpty() ? QStringLiteral("none") : tokens.join(QLatin1Char('>'));
}

// The entries, shortened, repeats folded ("in_progress x3").
QString statusesText(const QStringList& entries)
{
    QStringList parts;
    QString last;
    int repeats = 0;
    // Writes out the current run of equal texts. It is called when the text changes and once more
    // after the loop, without which the last run would be lost.
    const auto flush = [&] {
        if (last.isEmpty())
            return;
        parts << (repeats > 1 ? QStringLiteral("%1 x%2").arg(last).arg(repeats) : last);
    };
    for (const QString& entry : entries) {
        // The family is dropped and the words are joined by colons: "state X error wrong_pin"
        // becomes "error:wrong_pin", and "upload in_progress" becomes "up:in_progress".
        QString text = entry;
        if (text.startsWith(QLatin1String("state ")))
            text = text.section(QLatin1Char(' '), 2).replace(QLatin1Char(' '), QLatin1Char(':'));
        else if (text.startsWith(QLatin1String("upload ")))
            text = QStringLiteral("up:") + text.mid(7);
        if (text == last) {
            ++repeats;
            continue;
        }
        flush();
        last = text;
        repeats = 1;
    }
    flush();
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char(' '));
}

// One cell with a rig of its own, so nothing carries over from one cell to the next. It is meant
// for a single run(), as from and peripheralArmed are not reset. The StepInfo is held by reference
// and must outlive the cell.
class Cell
{
public:
    Cell(const StepInfo& step, const Placement& where, BleFailureMode::Value mode)
        : step(step), where(where), mode(mode),
          rig(QString::fromLatin1(step.family), step.updateMode)
    {
    }

    void run(CellResult& result);
    QString brief() const { return rig.simulatorLog(); }

private:
    bool prepare();
    void arm();
    void trigger();
    bool atRest() const;
    QString lastState(int fromIndex) const;
    void checkEnd(const QStringList& entries);
    void checkReports();
    void recover();
    void checkServed();
    // DropErrorFirst is the one mode that changes how the link is dropped; the others use the
    // plain form.
    void loseLink() { rig.simulator.dropAll(mode == BleFailureMode::DropErrorFirst); }
    // Builds the same text as the log's state entries, so that atRest() can compare whole entries.
    QString state(const QString& what) const
    {
        return QStringLiteral("state %1 %2").arg(QString::fromLatin1(step.family), what).trimmed();
    }

    const StepInfo& step;
    const Placement where;
    const BleFailureMode::Value mode;
    BleMatrixRig rig;
    // Log index at which the tested step begins. What prepare() logged lies before it and counts
    // neither for the outcome nor for rest.
    int from = 0;
    // Set once the rig has taken the peripheral's fault. run() fails the cell if this is still
    // false at the end.
    bool peripheralArmed = false;
};

// Brings the rig to the point just before the step, so that trigger() has only the step itself to
// do. False means that this point was not reached, and run() fails before a fault is armed.
bool Cell::prepare()
{
    if (where.secondPass) {
        // The step goes through once, the user disconnects; the fault goes to the next pass.
        if (!rig.connect() || !rig.disconnect())
            return false;
    }
    switch (step.phase) {
    case Phase::Discovery:
        // Here the search is the step under test, so it is left to trigger().
        return true;
    case Phase::Chain:
    case Phase::Pin:
    case Phase::StateRead:
    case Phase::Identity:
        return rig.search() && rig.found();
    case Phase::Connected:
        if (rig.wavlet) {
            // The link is lost while the adapter sends the readings of the unit behind it.
            rig.sendReadings(sensorsPeriodMs);
            // Three readings must have arrived first, so that the loss falls into running traffic
            // and not into the quiet moment after connecting.
            return rig.connect() &&
                   waitFor([&] { return rig.readingsReceived() >= 3; }, 5000);
        }
        return rig.connect();
    default:
        return rig.connect();
    }
}

// A fault takes one of three ways: set in the peripheral, now or at an upload status; left to
// trigger(), which drops the link itself; or added as a rule to the simulator's fault plan.
void Cell::arm()
{
    if (isPeripheralFault(mode)) {
        const QString at = QString::fromLatin1(step.armAtStatus);
        if (at.isEmpty()) {
            peripheralArmed = rig.setPeripheralFault(mode);
            return;
        }
        // The fault has to wait until the upload reports the step's status. The flag keeps a
        // repeated status from setting the fault again, which would also hit the retry; if setting
        // it fails, the next such status tries again.
        QObject::connect(rig.controller.get(), &DeviceController::firmwareUploadStatusChanged,
                         rig.list.get(), [this, at](const QString&, const QString& action) {
                             if (!peripheralArmed && action == at)
                                 peripheralArmed = rig.setPeripheralFault(mode);
                         });
        return;
    }
    if (where.at.kind == BleOperation::LinkLoss)
        return;
    BleFaultRule rule;
    rule.mode = mode;
    rule.target = where.at.target;
    rule.occurrence = where.at.occurrence;
    // The rule hits once, so a retry by the station meets a working peripheral. The delay is
    // filled in whatever the mode is.
    rule.times = 1;
    rule.delayMs = lateReplyMs;
    rig.simulator.faults().add(rule);
}

// Starts the step and returns without waiting for its end, which is run()'s part. For a lost link,
// an occurrence above 1 selects the later of two moments.
void Cell::trigger()
{
    const bool later = where.at.occurrence > 1;
    switch (step.phase) {
    case Phase::Discovery:
        QVERIFY2(rig.search(), "the search did not end");
        // A device that stays unseen is a possible result of the fault, so it is logged and left
        // to the expected table instead of failing here.
        if (!rig.found()) {
            rig.mark(unseen);
            return;
        }
        rig.pick();
        return;
    case Phase::Chain:
    case Phase::Pin:
    case Phase::StateRead:
    case Phase::Identity:
        rig.pick();
        return;
    case Phase::Connected:
        if (later)
            pause(laterLossMs);
        loseLink();
        return;
    case Phase::Disconnect:
        // The first moment is before the user's request and the later one right after it, so the
        // link drops on either side of disconnectDevice().
        if (!later)
            loseLink();
        rig.list->disconnectDevice(QString::fromLatin1(step.family));
        if (later)
            loseLink();
        return;
    case Phase::UpdateAbort:
        QVERIFY(rig.startUpdate(200));
        // The abort must meet a transfer under way; before this status there would be nothing to
        // break off.
        QVERIFY2(waitFor([&] { return rig.indexOf(QStringLiteral("upload in_progress"), from) >= 0; },
                         10000),
                 "the transfer did not begin");
        if (!later)
            loseLink();
        rig.abortUpdate();
        if (later)
            loseLink();
        return;
    // The remaining update phases only need the update started, as arm() has already set up their
    // fault.
    default:
        QVERIFY(rig.startUpdate());
        return;
    }
}

// Searches backwards, so upload entries that follow the last state do not hide it. The result is
// empty if no state was logged since the index.
QString Cell::lastState(int fromIndex) const
{
    const QStringList entries = rig.log(fromIndex);
    for (int i = entries.size() - 1; i >= 0; --i)
        if (entries.at(i).startsWith(QLatin1String("state ")))
            return entries.at(i);
    return QString();
}

// Polled by run() until the step has come to a defined end; what counts as an end depends on the
// phase.
bool Cell::atRest() const
{
    if (rig.list->connectingState() || rig.list->discoveringState())
        return false;
    const QString last = lastState(from);
    // A "wrong_pin" error is not among these ends, so the wait goes on until another state follows
    // it.
    const bool settled = last == state(QStringLiteral("connected")) ||
                         last == state(QStringLiteral("disconnected")) ||
                         last == state(QStringLiteral("error connection_failed"));
    switch (step.phase) {
    case Phase::Discovery:
        return rig.indexOf(unseen, from) >= 0 || settled;
    case Phase::Chain:
    case Phase::Pin:
    case Phase::StateRead:
    case Phase::Identity:
        return settled;
    case Phase::Connected:
    case Phase::Disconnect:
        // The entry may stand anywhere since the step began, so a connection made after the loss
        // does not undo the rest.
        return rig.indexOf(state(QStringLiteral("disconnected")), from) >= 0;
    default: {
        const bool ended = rig.indexOf(QStringLiteral("upload success"), from) >= 0 ||
                           rig.indexOf(QStringLiteral("upload failure"), from) >= 0;
        // The upload's result alone is not enough: the link must also be up or given up. A failure
        // reported while the station still reconnects is therefore not yet rest.
        return ended && (rig.record().connected || last == state(QStringLiteral("disconnected")) ||
                         last == state(QStringLiteral("error connection_failed")));
    }
    }
}

// Every "connected" came on a connection of its own, after the PIN the user typed went to the
// peripheral in it (or with the unit in its update mode, which asks for none).
void Cell::checkReports()
{
    // The connection number must grow from report to report: 1 then 2 passes, 2 then 2 fails.
    // Reports made during prepare() are included.
    int connections = 0;
    for (const BleMatrixRig::ConnectedReport& report : qAsConst(rig.connectedReports)) {
        QVERIFY2(report.connections > connections,
                 "a second \"connected\" on one connection");
        connections = report.connections;
        QVERIFY2(report.pinProved,
                 "\"connected\" without the PIN in that connection");
    }
}

void Cell::checkEnd(const QStringList& entries)
{
    QVERIFY2(!rig.list->connectingState(), "the list still connecting");
    QVERIFY2(!rig.list->discoveringState(), "the list still discovering");
    checkReports();
    // A failed check in checkReports() leaves only that method, so it has to be asked for here.
    if (QTest::currentTestFailed())
        return;
    // At rest nothing is left planned that would reconnect behind the user's back.
    QVERIFY2(!rig.attemptPlanned(),
             "a connection attempt still planned at rest");
    if (entries.contains(QStringLiteral("upload success"))) {
        QVERIFY2(rig.runsNewImage(),
                 "\"success\" without the image running");
        QVERIFY2(rig.record().connected && !rig.record().firmware.inBootloader,
                 "\"success\" without the main program connected");
    }
    // The pairing store holds the device only after a PIN the peripheral accepted, with that
    // PIN; and then it does hold it. A Tallo, without a serial number, is never remembered.
    bool proved = false;
    // A report in update mode counts as proved without any PIN, so it must not count as a reason
    // to remember the device.
    for (const BleMatrixRig::ConnectedReport& report : qAsConst(rig.connectedReports))
        proved = proved || (report.pinProved && !report.updateMode);
    const QList<PairedDevice> remembered = rig.store->devices();
    if (rig.tallo || !proved) {
        QVERIFY2(remembered.isEmpty(),
                 "remembered without a proved PIN");
        QVERIFY(rig.credentials.keys().isEmpty());
    } else {
        QCOMPARE(remembered.size(), 1);
        QCOMPARE(remembered.first().address, rig.address());
        QCOMPARE(rig.credentials.value(QStringLiteral("BluetoothPin/") + rig.address()), rig.pin());
    }
    // The PIN may be in the credential store, but no file the rig looks through may contain it as
    // plain text.
    const QStringList holding = rig.filesHolding(rig.pin());
    QVERIFY2(holding.isEmpty(),
             qPrintable(QStringLiteral("the PIN in clear in ") + holding.join(QStringLiteral(", "))));
}

// Takes away the fault on both sides, the simulator's plan and the peripheral, so that
// checkServed() tests the station's recovery and not the fault once more.
void Cell::recover()
{
    rig.simulator.faults().clear();
    rig.healPeripheral();
}

void Cell::checkServed()
{
    // An update that succeeded in spite of the fault is not repeated; as with the other phases, a
    // new connection is enough.
    const bool updated = rig.indexOf(QStringLiteral("upload success"), from) >= 0;
    if (isUpdate(step.phase) && !updated) {
        // A new attempt, wherever the failed one left the unit.
        if (!rig.record().connected)
            QVERIFY2(rig.connect(serveBoundMs),
                     "no connection after the fault");
        // The search for the new result starts here, or the failure of the first attempt would be
        // taken for it.
        const int again = rig.logSize();
        QVERIFY(rig.startUpdate());
        // Waits for either result, so a failed update ends the wait at once instead of using up
        // the whole bound; only success then passes.
        QVERIFY2(waitFor(
                     [&] {
                         return rig.indexOf(QStringLiteral("upload success"), again) >= 0 ||
                                rig.indexOf(QStringLiteral("upload failure"), again) >= 0;
                     },
                     updateBoundMs) &&
                     rig.indexOf(QStringLiteral("upload success"), again) >= 0,
                 "the new update failed");
        QVERIFY2(rig.runsNewImage(), "the new update left another image");
    } else {
        // The link is closed first, so that connect() has to make a new connection and cannot pass
        // on the old one.
        if (rig.record().connected)
            QVERIFY2(rig.disconnect(), "no disconnection");
        QVERIFY2(rig.connect(serveBoundMs),
                 "no new connection after the fault");
    }
    pause(settleMs);
    checkReports();
}

void Cell::run(CellResult& result)
{
    QVERIFY2(prepare(), "the step was not reached");
    // Taken before the fault is armed, so that every entry of the tested step lies at or after it.
    from = rig.logSize();
    QElapsedTimer clock;
    clock.start();
    arm();
    trigger();
    if (QTest::currentTestFailed())
        return;
    const int bound = isUpdate(step.phase) ? updateBoundMs : connectBoundMs;
    const bool rested = waitFor([&] { return atRest(); }, bound);
    // Read before the settling pause, so the reported time covers only the way to rest.
    result.restMs = clock.elapsed();
    if (rested)
        pause(settleMs);
    const QStringList entries = rig.log(from);
    // Code and statuses are filled in before the checks, so a cell that fails below still shows
    // its outcome in the result table.
    result.code = outcomeCode(entries);
    result.statuses = statusesText(entries);
    if (!rested) {
        result.code = QStringLiteral("HANG");
        QFAIL(qPrintable(QStringLiteral("no defined end within %1 ms").arg(bound)));
    }
    // With a fault tied to an upload status, that status may never have come; the cell would then
    // have passed without any fault.
    if (isPeripheralFault(mode) && !peripheralArmed)
        QFAIL("the peripheral's fault was never set");
    // A rule of the fault plan that never hit would make a cell that cannot fail.
    if (!isPeripheralFault(mode) && where.at.kind != BleOperation::LinkLoss &&
        BleRig::logTexts(rig.simulator, QStringLiteral("fault ") + bleFailureModeName(mode))
            .isEmpty())
        QFAIL("the fault was never injected");
    checkEnd(entries);
    if (QTest::currentTestFailed())
        return;
    recover();
    checkServed();
    if (!QTest::currentTestFailed())
        result.note = QStringLiteral("served");
}

struct ExpectedRow
{
    int line = 0;
    QString step;
    bool later = false;
    QString mode;
    QStringList outcomes;
};

struct ExpectedTable
{
    QList<ExpectedRow> rows;
    QStringList unreadable;
};

// Each row: the step ("family/name"), "first" or "later", the mode, then the accepted codes up
// to the line's end or a '#', with '|' between them.
const ExpectedTable& expectedTable()
{
    // Parsed on first use and kept for the rest of the process, so the returned reference stays
    // valid.
    static const ExpectedTable table = [] {
        ExpectedTable read;
        const QStringList lines = QString::fromUtf8(expectedTableText()).split(QLatin1Char('\n'));
        for (int number = 1; number <= lines.size(); ++number) {
            // For "a/b later M D | C>D # why" the comment is cut off first; then step is "a/b",
            // later is true, mode is "M" and the outcomes are "D" and "C>D".
            const QString text = lines.at(number - 1).section(QLatin1Char('#'), 0, 0).trimmed();
            if (text.isEmpty())
                continue;
            const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            ExpectedRow row;
            row.line = number;
            row.step = words.value(0);
            row.later = words.value(1) == QLatin1String("later");
            row.mode = words.value(2);
            for (const QString& outcome :
                 words.mid(3).join(QLatin1Char(' ')).split(QLatin1Char('|')))
                if (!outcome.trimmed().isEmpty())
                    row.outcomes << outcome.trimmed();
            // A second word other than the two allowed would leave later false and pass for
            // "first", so the line is set aside as unreadable.
            if (words.size() < 4 || (words.at(1) != QLatin1String("first") && !row.later) ||
                row.outcomes.isEmpty())
                read.unreadable << QStringLiteral("line %1: \"%2\"").arg(number).arg(text);
            else
                read.rows << row;
        }
        return read;
    }();
    return table;
}

} // namespace

// The first matching row wins, and an empty list means that there is none. expectedTableProblems()
// reports second rows for the same cell.
QStringList expectedOutcomes(const QString& step, bool later, const QString& mode)
{
    for (const ExpectedRow& row : expectedTable().rows)
        if (row.step == step && row.later == later && row.mode == mode)
            return row.outcomes;
    return {};
}

// Unreadable lines and unknown steps are reported whichever step is asked for; modes and double
// rows only for that step. An empty string means no problems.
QString expectedTableProblems(const QString& step)
{
    QStringList problems = expectedTable().unreadable;
    QSet<QString> cells;
    for (const ExpectedRow& row : expectedTable().rows) {
        const QString where = QStringLiteral("line %1: ").arg(row.line);
        if (!stepNamed(row.step))
            problems << where + QStringLiteral("unknown step \"%1\"").arg(row.step);
        if (row.step != step)
            continue;
        // The lookup's None stands for a name it does not know, so None cannot be used as a mode
        // in the table.
        if (bleFailureModeFromName(row.mode) == BleFailureMode::None)
            problems << where + QStringLiteral("unknown mode \"%1\"").arg(row.mode);
        const QString cell = row.mode + (row.later ? QStringLiteral(" later") : QStringLiteral(" first"));
        if (cells.contains(cell))
            problems << where + QStringLiteral("a second row for %1").arg(cell);
        cells.insert(cell);
    }
    return problems.join(QStringLiteral("; "));
}

CellResult runCell(const StepInfo& step, bool later, BleFailureMode::Value mode)
{
    CellResult result;
    const Placement where = placement(step, mode, later);
    result.step = stepKey(step);
    result.at = (later ? QStringLiteral("later ") : QStringLiteral("first ")) + placementText(where);
    result.mode = bleFailureModeName(mode);
    QString log;
    // A fault that has no place in this step is reported with its reason, and no rig is built for
    // it.
    if (!where.applies) {
        result.code = QStringLiteral("n/a");
        result.restMs = 0;
        result.statuses = QStringLiteral("-");
        result.note = where.reason;
    } else {
        Cell cell(step, where, mode);
        cell.run(result);
        // The log is fetched while the cell exists, since the rig is destroyed with it at the end
        // of this block.
        log = cell.brief();
    }
    const QStringList expected = expectedOutcomes(result.step, later, result.mode);
    // A cell that does not apply needs no row, but any other cell without one is a difference. If
    // a row does exist, it must list "n/a" for such a cell to pass.
    const bool listed = !expected.isEmpty() || result.code == QLatin1String("n/a");
    const QStringList accepted = expected.isEmpty() ? QStringList{QStringLiteral("n/a")} : expected;
    if (!listed || !accepted.contains(result.code)) {
        const QString difference =
            QStringLiteral("outcome differs from the expected table: expected \"%1\", got \"%2\" "
                           "(statuses: %3)")
                .arg(expected.isEmpty() ? QStringLiteral("(no row)") : expected.join(QLatin1Char('|')),
                     result.code, result.statuses);
        // An earlier failure stays the reported one; the difference is then only added to the
        // note.
        if (!QTest::currentTestFailed())
            QTest::qFail(qPrintable(difference), __FILE__, __LINE__);
        result.note += (result.note.isEmpty() ? QString() : QStringLiteral("; ")) +
                       QStringLiteral("expected ") +
                       (expected.isEmpty() ? QStringLiteral("(no row)") : expected.join(QLatin1Char('|')));
    }
    // The simulator's log is printed for failed cells only, and there is none if the fault did not
    // apply.
    if (QTest::currentTestFailed()) {
        if (!log.isEmpty())
            qInfo().noquote() << log;
        if (!result.note.contains(QLatin1String("FAILED")))
            result.note = QStringLiteral("FAILED ") + result.note;
    }
    return result;
}

// Gives the heading first, then one line for each result. Negative widths align to the left, and
// longer values are not cut but push their line out of the columns.
QStringList table(const QList<CellResult>& results)
{
    QStringList lines;
    lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7")
                 .arg(QStringLiteral("step"), -24)
                 .arg(QStringLiteral("operation"), -30)
                 .arg(QStringLiteral("mode"), -23)
                 .arg(QStringLiteral("rest ms"), 7)
                 .arg(QStringLiteral("outcome"), -18)
                 .arg(QStringLiteral("statuses"), QStringLiteral("note"));
    for (const CellResult& r : results)
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7")
                     .arg(r.step, -24)
                     .arg(r.at, -30)
                     .arg(r.mode, -23)
                     .arg(r.restMs, 7)
                     .arg(r.code, -18)
                     .arg(r.statuses, r.note);
    return lines;
}

} // namespace BleFaultMatrix
