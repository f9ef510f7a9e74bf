/*
 * Plays one failure against one request at a time and checks what the program reports and leaves
 * behind. startRun creates the shared run object and starts the log capture, and runCell depends
 * on both until endRun takes them down. A cell starts from cleared state, lets its driver set up
 * and send, waits for rest, checks the result, sends again without the fault and then searches for
 * leaked secrets. Findings are gathered as text instead of ending the cell, so one cell can report
 * several; only a failed set-up returns early. Captured messages arrive from several threads and
 * are kept behind a mutex.
 */
#include "cloudfaultmatrix.h"

#include "accountrig.h"
#include "applicationidentity.h"
#include "cloudfaultmatrixcell.h"
#include "firmwarekeyrecipe.h"
#include "testkeyrecipe.h"
#include "waitfor.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace CloudFaultMatrix {

namespace {

// Applies to each wait separately: a cell waits once under the fault and once for the repeated
// request, so the two together can take up to 70 s.
constexpr int restBoundMs = 35000;

// Every message of the run, from every thread, as the log shows it.
QMutex capturedLock;
QStringList captured;
// The handler that was active before startRun: messages are passed on to it, and endRun puts it
// back.
QtMessageHandler previousHandler = nullptr;

// The lock covers only the append. It is released before the message is passed on, so a slow
// previous handler does not hold up other threads that are logging.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    {
        QMutexLocker locker(&capturedLock);
        captured << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Copies and clears under one lock, so a message logged meanwhile lands either in this result or
// in the next one. Taking empties the list: a second call does not see the same messages again.
QStringList takeCaptured()
{
    QMutexLocker locker(&capturedLock);
    const QStringList messages = captured;
    captured.clear();
    return messages;
}

struct Run
{
    CloudStandIn standIn;
    IgnoredBrowser browser;
};

// Set by startRun and released by endRun; the helpers below and runCell use it without a check, so
// they may only run between the two.
std::unique_ptr<Run> run;

// Finds the enumerator by comparing names over the values 1 to 26, and gives NONE when no name
// matches. A kind with a value above 26 is not found until the bound is raised.
Post::Request requestOfKind(const QString& kind)
{
    for (int value = 1; value <= 26; ++value)
        if (kindName(Post::Request(value)) == kind)
            return Post::Request(value);
    return Post::NONE;
}

// A copy by value, so a snapshot taken before the send stays as it was while the store changes.
QHash<QString, QString> entriesOf(const MemoryCredentialStore& store)
{
    QHash<QString, QString> entries;
    for (const QString& key : store.keys())
        entries.insert(key, store.value(key));
    return entries;
}

// The entries a sign-in or a logout may change. credentialProblem addresses them by index 0 to 2,
// so a key added here also needs a place in its noSession test.
const QStringList sessionEntries{QStringLiteral("Account/Password"), QStringLiteral("Account/Key"),
                                 QStringLiteral("Account/GRefreshKey")};

// What is wrong with the credential store after the request: it must hold what it held, or
// what a sign-in answered 200 wrote, or (after a logout the account asked for) no session.
QString credentialProblem(const QHash<QString, QString>& before, const QHash<QString, QString>& after,
                          const MatrixCell& cell, const QStringList& passwords)
{
    if (after == before)
        return QString();
    // With the session keys taken out of both copies, the remainder has to be equal. A changed
    // "Account/Key" passes this step, but another entry that was added, removed or altered is a
    // problem even after a successful sign-in.
    QHash<QString, QString> rest = after;
    QHash<QString, QString> restBefore = before;
    for (const QString& key : sessionEntries) {
        rest.remove(key);
        restBefore.remove(key);
    }
    if (rest != restBefore)
        return QStringLiteral("entries besides the session changed");
    // The loop overwrites, so the last sign-in answered 200 counts: after two of them, only the
    // second token is accepted in the store.
    QString lastToken;
    for (const MatrixCell::Reply& reply : cell.replies)
        if (reply.request == Post::LOGIN && reply.code == 200)
            lastToken = tokenFromReply(reply.data);
    const bool loggedOut = cell.events.contains(QStringLiteral("logoutSuccess true")) ||
                           cell.events.contains(QStringLiteral("logoutSuccess false"));
    // Tests that the keys are absent, not that their values are empty; a session key stored with
    // an empty value still counts as a session.
    const bool noSession = !after.contains(sessionEntries.at(0)) &&
                           !after.contains(sessionEntries.at(1)) && !after.contains(sessionEntries.at(2));
    if (noSession && loggedOut)
        return QString();
    // Token and password have to fit together. value() gives an empty string for a missing
    // password, which is why runCell has an empty string among the accepted passwords.
    if (!lastToken.isEmpty() && after.value(QStringLiteral("Account/Key")) == lastToken &&
        passwords.contains(after.value(QStringLiteral("Account/Password"))))
        return QString();
    // Gives the number of entries and not their contents, since this text is printed in the test's
    // output.
    return QStringLiteral("the store holds %1 entries neither held before nor written by a "
                          "sign-in that succeeded")
        .arg(after.size());
}

QStringList runFolders()
{
    QStringList folders;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = qEnvironmentVariable(name);
        if (!folder.isEmpty())
            folders << folder;
    }
    // The standard locations are used only when none of the four variables is set; a single one
    // that is set already replaces them.
    if (folders.isEmpty())
        folders << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                << QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    return folders;
}

// Files of the run's folders that hold one of the secrets.
QStringList filesWithSecrets(const QStringList& secrets)
{
    // Secrets must not be empty, because contains() is true for an empty text and would name each
    // file read; runCell therefore skips empty session entries and empty Google tokens.
    QStringList found;
    for (const QString& folder : runFolders()) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // Files above 16 MiB (16777216 bytes) and files that cannot be opened are passed over,
            // which bounds the memory readAll() takes below.
            if (file.size() > 16 * 1024 * 1024 || !file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            for (const QString& secret : secrets)
                if (bytes.contains(secret.toUtf8()))
                    found << QFileInfo(file).fileName();
        }
    }
    return found;
}

// Uses up the captured messages, so call it once per cell and after the repeated request, whose
// messages then count too.
QString secretProblems(const QStringList& secrets)
{
    QStringList problems;
    for (const QString& message : takeCaptured())
        for (const QString& secret : secrets)
            if (message.contains(secret))
                problems << QStringLiteral("a log message holds a secret");
    const QStringList files = filesWithSecrets(secrets);
    if (!files.isEmpty())
        problems << QStringLiteral("a secret in the file(s) ") + files.join(QLatin1Char(','));
    for (const CloudRequestRecord& record : run->standIn.other().log().entries()) {
        if (record.hasAuthorization)
            problems << QStringLiteral("%1 to the other host carried a bearer token").arg(record.kind);
        // The body is searched for both spellings, because a form body carries a secret
        // percent-encoded: "a+b/c=" appears there as "a%2Bb%2Fc%3D".
        for (const QString& secret : secrets)
            if (record.body.contains(secret.toUtf8()) ||
                record.body.contains(QUrl::toPercentEncoding(secret)))
                problems << QStringLiteral("%1 to the other host carried a secret").arg(record.kind);
    }
    // The texts do not say which secret or message it was, so ten hits in the log shrink to one
    // entry.
    problems.removeDuplicates();
    return problems.join(QStringLiteral("; "));
}

// Keeps the order of the events, not that of the watched prefixes, and puts the driver's state
// codes last. With "a" and "c" watched, the events "a 1", "b", "c 2" give "a 1+c 2". runCell
// splits the result at '+' again, so a code must not contain that character.
QString outcomeOf(const Driver& driver, MatrixCell& cell)
{
    QStringList parts;
    for (const QString& event : cell.events)
        for (const QString& start : driver.watched)
            if (event.startsWith(start)) {
                parts << event;
                // An event that fits two watched prefixes is still listed once.
                break;
            }
    if (driver.state)
        parts += driver.state(cell);
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char('+'));
}

// The stand-in and the folders as they are at the start of a cell.
void freshState()
{
    // Runs before the cell builds its objects, so they do not find the settings, files or accounts
    // of the cell before.
    run->standIn.reset();
    for (CloudServer* server : {&run->standIn.server(), &run->standIn.other()}) {
        server->service() = CloudService();
        resetAccounts(*server);
    }
    QSettings(organizationName(), applicationName()).clear();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    // Dropped last, so messages logged by the previous cell or by the clearing above are not
    // charged to the new cell.
    takeCaptured();
}

} // namespace

// Name and kind do different jobs: the name picks the driver and the row of the expected table,
// the kind is what the fault is scripted for. Several names may share a kind, as the three
// sign-ins share LOGIN. The list is built on the first call and lives until the program ends.
const QList<RequestInfo>& allRequests()
{
    static const QList<RequestInfo> requests{
        {"sign_in", "signin", "LOGIN"},
        {"silent_sign_in", "signin", "LOGIN"},
        {"google_sign_in", "signin", "LOGIN"},
        {"registration", "account", "REGISTRATION"},
        {"nick_check", "account", "NICK_CHECK"},
        {"reset", "account", "PASSWORD_RESET"},
        {"profile_edit", "account", "ACCOUNT_EDIT"},
        {"unit_catalogue", "devices", "DEVICE_FIRMWARE_INFO"},
        {"cordex_catalogue", "devices", "CORDEX_FIRMWARE_INFO"},
        {"unit_download", "devices", "DEVICE_FIRMWARE_DOWNLOAD"},
        {"cordex_report", "reports", "CORDEX_REPORT"},
        {"exit_report", "reports", "DEVICE_REPORT"},
        {"regional_lock", "reports", "DEVICE_REPORT"},
        {"manual_report", "reports", "DEVICE_REPORT"},
        {"producer_data", "data", "OEM_DATA"},
        {"inbox", "data", "APPLICATION_INFO"},
        {"feedback", "data", "FEEDBACK"},
        {"equipment_data", "equipment", "ECOSYSTEM_DATA"},
        {"equipment_register", "equipment", "REPLICA_REGISTRATION"},
        {"equipment_remove", "equipment", "ECOSYSTEM_ITEM_REMOVE"},
        {"removal_refresh", "equipment", "ECOSYSTEM_DATA"},
        {"wavlet_catalogue", "wavlet", "DEVICE_FIRMWARE_INFO"},
        {"wavlet_download", "wavlet", "DEVICE_FIRMWARE_DOWNLOAD"},
        {"kestro_catalogue", "firmware", "KESTRO_FIRMWARE_INFO"},
        {"kestro_download", "firmware", "KESTRO_FIRMWARE_DOWNLOAD"},
        {"cordex_download", "firmware", "CORDEX_FIRMWARE_DOWNLOAD"},
        {"gearbox_register", "register", "GEARBOX_REGISTRATION"},
        {"purchase_date", "register", "REPLICA_REGISTRATION"},
        {"purchase_refresh", "register", "ECOSYSTEM_DATA"},
        {"email_check", "chained", "EMAIL_CHECK"},
        {"usage_report", "usage", "DEVICE_REPORT"},
        {"wavlet_report", "usage", "WAVLET_DEVICE_REPORT"},
        // Sent, their answers not read: the request that led to them ends as without a fault.
        {"download_log", "chained", "FIRMWARE_DOWNLOAD_LOG"},
        {"upgrade_ack", "chained", "DEVICE_UPGRADE_ACK"},
    };
    return requests;
}

// Keeps the order of the full list. An unknown group gives an empty list, not an error.
QList<RequestInfo> requestsOfGroup(const QString& group)
{
    QList<RequestInfo> found;
    for (const RequestInfo& request : allRequests())
        if (group == QLatin1String(request.group))
            found << request;
    return found;
}

// The pointer leads into the static list, so it stays valid and must not be deleted; it is null
// for an unknown name.
const RequestInfo* requestNamed(const QString& name)
{
    for (const RequestInfo& request : allRequests())
        if (name == QLatin1String(request.name))
            return &request;
    return nullptr;
}

// On failure the reason is written through error, which therefore must not be null. The names are
// set first because the settings and the standard folders used later are derived from them.
bool startRun(QString* error)
{
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setApplicationName(applicationName());
    registerCloudTypes();
    FirmwareKeyRecipe::install(FirmwareKeyRecipe::parse(testKeyRecipe()));
    run = std::make_unique<Run>();
    if (!run->standIn.start(error))
        return false;
    if (!run->standIn.installStationConfiguration().isValid()) {
        *error = QStringLiteral("the stand-in's configuration is not valid");
        return false;
    }
    // Needs the started server, whose origin goes into the endpoint URLs.
    installGoogleConfiguration(run->standIn.server());
    // Web addresses the program opens go to the run's browser object instead of the desktop's
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &run->browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &run->browser, "open");
    // Installed as the last step, so the early returns above leave the message handler untouched.
    previousHandler = qInstallMessageHandler(captureMessage);
    return true;
}

// Undoes startRun. The capture ends first, and the URL handlers go before the run object because
// they point at the browser inside it. Default-made configurations then replace the installed
// ones.
void endRun()
{
    qInstallMessageHandler(previousHandler);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    run.reset();
    CloudConfiguration::install(CloudConfiguration());
    FirmwareKeyRecipe::install(FirmwareKeyRecipe());
}

CellResult runCell(const RequestInfo& info, CloudFailureMode::Value mode)
{
    CellResult result;
    result.request = QString::fromLatin1(info.name);
    result.mode = cloudFailureModeName(mode);
    QStringList problems;
    const QString kind = QString::fromLatin1(info.kind);
    const Post::Request request = requestOfKind(kind);

    freshState();
    const Driver driver = driverFor(result.request);
    MatrixCell cell(run->standIn);
    CloudServer& server = cell.server();
    // The one hook that runs ahead of build(), for state the objects should find when they are
    // created; setUp works on the finished objects.
    if (driver.before)
        driver.before(cell);
    cell.build();
    if (!driver.setUp(cell)) {
        result.note = QStringLiteral("set-up failed");
        QTest::qFail("the cell's set-up failed", __FILE__, __LINE__);
        return result;
    }
    // Set-up may sign in or send requests of its own. Clearing here and taking the store's
    // snapshot afterwards makes the checks count only what follows from the send below.
    cell.events.clear();
    cell.replies.clear();
    const QHash<QString, QString> storeBefore = entriesOf(cell.store());

    // The fault, for the request this cell sends.
    server.script().fail(kind, mode);
    // Unless the driver has its own condition, the cell ends with a reply of the request's kind or
    // with a forced logout, which can end it without such a reply.
    const auto ended = [&] {
        if (driver.ended)
            return driver.ended(cell);
        return cell.repliesOf(request) > 0 ||
               cell.events.contains(QStringLiteral("logoutSuccess true"));
    };
    QElapsedTimer clock;
    clock.start();
    driver.send(cell);
    // After a timeout restMs stays -1 and the checks still run, so the note also tells what state
    // the cell got stuck in.
    if (cell.waitForRest(ended, restBoundMs))
        result.restMs = clock.elapsed();
    else
        problems << QStringLiteral("not at rest within %1 ms (queue %2)")
                        .arg(restBoundMs)
                        .arg(cell.objects().cloudQueue().isIdle() ? "idle" : "busy");
    result.outcome = outcomeOf(driver, cell);

    // Nothing lost: the store, a package only from a download that was taken, a producer
    // logo only from an answer that was taken.
    // A Google session stores no password.
    const QStringList passwords{MatrixCell::password, QString()};
    const QString storeProblem =
        credentialProblem(storeBefore, entriesOf(cell.store()), cell, passwords);
    if (!storeProblem.isEmpty())
        problems << storeProblem;
    // Both directions count: a "package ..." part needs one of the three hand-on codes, and such a
    // code needs a package. "package X+wired 35" passes, while "wired 24" alone or a package alone
    // is a problem.
    const QStringList parts = result.outcome.split(QLatin1Char('+'));
    const bool packaged = !parts.filter(QRegularExpression(QStringLiteral("^package "))).isEmpty();
    const bool handedOn = parts.contains(QLatin1String("wired 35")) ||
                          parts.contains(QLatin1String("wired 24")) ||
                          parts.contains(QLatin1String("wavlet 10"));
    if (packaged != handedOn)
        problems << QStringLiteral("a package is on the unit without being handed on, or the other way");
    // One answer 200 among the replies is enough, even if others of the same kind failed.
    if (!parts.filter(QRegularExpression(QStringLiteral("^oem "))).isEmpty()) {
        bool taken = false;
        for (const MatrixCell::Reply& reply : cell.replies)
            taken = taken || (reply.request == Post::DEVICE_FIRMWARE_INFO && reply.code == 200);
        if (!taken)
            problems << QStringLiteral("a unit's producer data was kept without an answer 200");
    }
    if (cell.objects().deviceNetwork().pendingUnitRequests() != 0)
        problems << QStringLiteral("the device network manager still waits for a unit answer");
    if (parts.contains(QLatin1String("logo"))) {
        bool taken = false;
        for (const MatrixCell::Reply& reply : cell.replies)
            taken = taken || (reply.request == Post::OEM_DATA && reply.code == 200);
        if (!taken)
            problems << QStringLiteral("a producer logo was written without an answer 200");
    }

    // The same request again, without a fault: the sender and the queue serve it.
    server.script().clear();
    // Uses the same cell and objects, not fresh ones, so a sender or queue left stuck by the fault
    // shows up here.
    const bool preparedAgain = driver.setUp(cell);
    // Both counts are taken after the second set-up, so its own requests cannot pass for the one
    // sent next.
    const int seenBefore = server.log().count(kind);
    const int repliesBefore = cell.replies.size();
    driver.send(cell);
    // A failed set-up skips the wait and counts as not served. Otherwise the server has to have
    // seen a further request and a further reply has to have arrived; the one without the other is
    // not enough.
    const bool served =
        preparedAgain && cell.waitForRest(
                             [&] {
                                 return server.log().count(kind) > seenBefore &&
                                        cell.repliesOf(request, repliesBefore) > 0;
                             },
                             restBoundMs);
    if (!served)
        problems << QStringLiteral("the request sent again was not served");

    // No secret in a log, a file or a request to the other host.
    QStringList secrets = cell.secrets;
    // Collected after the repeated request, so tokens issued for it are searched for as well. Both
    // hosts are asked, as either may have issued some.
    for (CloudServer* host : {&server, &cell.other()})
        for (const QByteArray& token : host->issuedTokens())
            secrets << QString::fromLatin1(token);
    // The session values from before the fault count as secrets even if the cell has replaced or
    // removed them since.
    for (const QString& key : sessionEntries)
        if (!storeBefore.value(key).isEmpty())
            secrets << storeBefore.value(key);
    const GoogleOAuth2& google = cell.account().googleSignIn();
    for (const QString& token : {google.idToken(), google.refreshToken()})
        if (!token.isEmpty())
            secrets << token;
    secrets.removeDuplicates();
    const QString leaks = secretProblems(secrets);
    if (!leaks.isEmpty())
        problems << leaks;

    // A missing table row is a problem in itself, so a new request or mode cannot pass unnoticed.
    // Where a row accepts several outcomes, one exact match is enough.
    const QStringList expected = expectedOutcomes(result.request, result.mode);
    if (expected.isEmpty())
        problems << QStringLiteral("no row in the expected table");
    else if (!expected.contains(result.outcome))
        problems << QStringLiteral("expected %1").arg(expected.join(QStringLiteral(" | ")));
    result.note = problems.join(QStringLiteral("; "));
    // qFail() records the failure but does not leave this function, so the caller still gets the
    // result for its table.
    if (!problems.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 under %2 gave %3: %4")
                                    .arg(result.request, result.mode, result.outcome, result.note)),
                     __FILE__, __LINE__);
    return result;
}

QStringList table(const QList<CellResult>& results)
{
    // Heading and rows share the widths 20, 22 and 8, so change them together. Negative widths
    // align left and positive ones right: a restMs of -1 is printed after six spaces. Longer texts
    // are not cut and push the rest of their line to the right.
    QStringList lines{QStringLiteral("%1 %2 %3 %4")
                          .arg(QStringLiteral("request"), -20)
                          .arg(QStringLiteral("mode"), -22)
                          .arg(QStringLiteral("rest ms"), 8)
                          .arg(QStringLiteral("outcome"))};
    for (const CellResult& result : results) {
        QString line = QStringLiteral("%1 %2 %3 %4")
                           .arg(result.request, -20)
                           .arg(result.mode, -22)
                           .arg(result.restMs, 8)
                           .arg(result.outcome);
        if (!result.note.isEmpty())
            line += QStringLiteral("   !! ") + result.note;
        lines << line;
    }
    return lines;
}

} // namespace CloudFaultMatrix
