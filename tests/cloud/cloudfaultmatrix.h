#pragma once

#include "cloudfailuremode.h"

#include <QList>
#include <QString>
#include <QStringList>

// The cloud clients under every fault the stand-in can play: one cell is one request that the
// program sends, started from the object that sends it in the program's own object graph
// (ApplicationObjects), with one failure mode scripted for that request. A cell waits until the
// sender and the queue are at rest within a bound, then checks that
//   - the sender gave the outcome of the expected table (never a success the answer was not),
//   - the queue is idle and no request is left open at the stand-in,
//   - the credential store holds what it held, what a sign-in answered 200 wrote, or nothing
//     after a logout the sender asked for,
//   - a failed download left no package on the device, and a producer logo exists only after
//     an answer that was taken,
//   - no password, token or PIN shows in a log message, in a file of the run's folders or in
//     any request the other host received,
// and last that the same request, sent again without a fault, is served.
namespace CloudFaultMatrix {

struct RequestInfo
{
    const char* name;  // "sign_in", "silent_sign_in", ...
    const char* group; // the test binary that runs it
    const char* kind;  // the request kind the fault is scripted for ("LOGIN")
};

const QList<RequestInfo>& allRequests();
QList<RequestInfo> requestsOfGroup(const QString& group);
const RequestInfo* requestNamed(const QString& name);

// What one cell did. The outcome code is what the sender reported, its signals in order joined
// by '+' ("loginFailed 0", "editSuccess", "list mosfet 0"), "-" when it reported nothing.
struct CellResult
{
    QString request;
    QString mode;
    QString outcome;
    qint64 restMs = -1;
    QString note; // what a check found
};

// Starts the stand-in for the run (once per binary) and installs the log capture.
bool startRun(QString* error);
void endRun();

// Runs the cell and compares its outcome with the expected table; failures are reported
// through QTest, the result is returned either way.
CellResult runCell(const RequestInfo& request, CloudFailureMode::Value mode);

// The expected table (cloudfaultmatrixexpected.cpp): the accepted outcomes of a cell, empty
// when the table has no row for it.
const char* expectedTableText();
QStringList expectedOutcomes(const QString& request, const QString& mode);
// Rows of the group's requests that cannot be read, name an unknown request or mode, or repeat
// a cell; empty when none.
QString expectedTableProblems(const QString& group);

// One line per cell, for the test's output.
QStringList table(const QList<CellResult>& results);

} // namespace CloudFaultMatrix
