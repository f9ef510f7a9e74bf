/*
 * Lets a person drive the running server from a terminal. A notifier on standard input collects
 * bytes until a line is complete, run() carries the line out against the server's script, log,
 * service or tokens, and the reply is printed. In the other direction, the server's
 * requestFinished signal leads to a log lookup and one printed description. Both directions run
 * from the event loop, so a command that takes long holds up whatever else that loop serves. The
 * console keeps a reference to the server, which must outlive it.
 */
#include "cloudsimconsole.h"

#include "cloudfirmwarerelease.h"
#include "cloudkinds.h"
#include "cloudserver.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

CloudSimConsole::CloudSimConsole(CloudServer& server, bool printRequests, bool verbose,
                                 QObject* parent)
    : QObject(parent), server(server), verbose(verbose)
{
    // Without printRequests the signal stays unconnected, but the log command can still show the
    // requests later.
    if (printRequests)
        connect(&server, &CloudServer::requestFinished, this, &CloudSimConsole::onRequestFinished);
    // The notifier lets commands arrive through the event loop, so waiting for input does not
    // block the server.
    input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input, &QSocketNotifier::activated, this, &CloudSimConsole::onInput);
}

const char* CloudSimConsole::help()
{
    return "Commands, one a line:\n"
           "  fail KIND MODE [OCCURRENCE [TIMES]] [delay=MS] [status=N] [key=NAME]\n"
           "      KIND is a request kind (LOGIN, FEEDBACK, ...), OAUTH_AUTHORIZE or\n"
           "      OAUTH_TOKEN (Google's endpoints), or * for every kind;\n"
           "      MODE a failure mode (see modes), or \"status N\" for status_N;\n"
           "      OCCURRENCE counts from now (1 = the next), TIMES -1 = every one.\n"
           "  answer KIND STATUS [BODY]   the next request of KIND gets this answer\n"
           "  release FAMILY VERSION PACKAGE-FILE IMAGE-FILE [force]\n"
           "      offer a package (made by velda-package) in the unit, wavlet, cordex or\n"
           "      kestro catalogue, with the image's block checksums\n"
           "  clear      drop every scripted rule\n"
           "  expire     make every token issued so far expired\n"
           "  accounts   list the booked accounts (registered ones included)\n"
           "  activate EMAIL   let a registered account sign in\n"
           "  log        list the requests so far (verbose: with headers and bodies)\n"
           "  modes      list the failure modes\n"
           "  kinds      list the request kinds and their paths\n"
           "  help, quit\n";
}

void CloudSimConsole::onRequestFinished(int index)
{
    // The signal carries only an index, so the record is looked up and nothing is printed when the
    // log no longer holds it.
    if (const CloudRequestRecord* record = server.log().find(index)) {
        std::printf("%s\n", qPrintable(describe(*record, verbose)));
        // Standard output is buffered in blocks when it goes to a pipe or a file; the flush makes
        // each line appear at once.
        std::fflush(stdout);
    }
}

QString CloudSimConsole::describe(const CloudRequestRecord& record, bool full) const
{
    // The texts go in with one arg() call, so a "%2" inside a path is not taken for a place
    // marker. A finished request reads like "#3 LOGIN /api/x -> 200 signature ok, no bearer"; a
    // negative status reads "no answer".
    QString line = QStringLiteral("#%1 %2 %3 -> %4")
                       .arg(record.index)
                       .arg(record.kind.isEmpty() ? QStringLiteral("?") : record.kind,
                            record.path,
                            record.status < 0 ? QStringLiteral("no answer")
                                              : QString::number(record.status));
    if (record.fault != CloudFailureMode::None)
        line += QStringLiteral(" [") + cloudFailureModeName(record.fault) + QLatin1Char(']');
    line += record.signatureValid ? QStringLiteral(" signature ok") : QStringLiteral(" signature BAD");
    line += record.hasAuthorization ? QStringLiteral(", bearer") : QStringLiteral(", no bearer");
    if (record.openAtArrival > 0)
        line += QStringLiteral(", %1 other open").arg(record.openAtArrival);
    // The short form ends here; the rest adds one indented line for each header and form pair,
    // then the body.
    if (!full)
        return line;
    for (const auto& header : record.headers)
        line += QStringLiteral("\n    ") + QString::fromLatin1(header.first) + QStringLiteral(": ")
                + QString::fromLatin1(header.second);
    for (const auto& pair : record.form)
        line += QStringLiteral("\n    form ") + pair.first + QStringLiteral(" = ") + pair.second;
    line += QStringLiteral("\n    body ") + QString::fromUtf8(record.body);
    return line;
}

QString CloudSimConsole::run(const QString& command)
{
    // Runs of spaces count as one separator, so a blank line yields no words and gets no reply.
    QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QString();
    // Only the verb and the mode name are lower-cased; kind names are compared as typed.
    const QString verb = words.takeFirst().toLower();
    if (verb == QLatin1String("help"))
        return QString::fromLatin1(help());
    if (verb == QLatin1String("quit")) {
        // quit() only asks the event loop to end, so lines already read after this one are still
        // carried out.
        QCoreApplication::quit();
        return QString();
    }
    if (verb == QLatin1String("clear")) {
        server.script().clear();
        return QStringLiteral("rules cleared");
    }
    if (verb == QLatin1String("expire")) {
        server.expireIssuedTokens();
        return QStringLiteral("%1 token(s) expired").arg(server.issuedTokens().size());
    }
    if (verb == QLatin1String("accounts"))
        return server.service().accounts().describe();
    // With a wrong number of words this test fails and the line falls through to the "unknown
    // command" reply. The size tests of fail and answer work the same way.
    if (verb == QLatin1String("activate") && words.size() == 1) {
        return server.service().accounts().activate(words.first())
                   ? words.first() + QStringLiteral(" activated")
                   : QStringLiteral("no booked account ") + words.first();
    }
    if (verb == QLatin1String("log")) {
        QStringList lines;
        for (const CloudRequestRecord& record : server.log().entries())
            lines.append(describe(record, verbose));
        // The summary line is added even for an empty log, so the command gives a reply in that
        // case too.
        lines.append(QStringLiteral("%1 request(s), at most %2 open at once")
                         .arg(server.log().size())
                         .arg(server.log().maxOpenAtOnce()));
        return lines.join(QLatin1Char('\n'));
    }
    if (verb == QLatin1String("modes")) {
        QStringList names;
        for (CloudFailureMode::Value mode : allCloudFailureModes())
            names.append(cloudFailureModeName(mode));
        return names.join(QLatin1Char(' '));
    }
    if (verb == QLatin1String("kinds")) {
        QStringList lines;
        for (const CloudRequestKind& kind : cloudRequestKinds())
            lines.append(QStringLiteral("%1 %2").arg(QLatin1String(kind.name),
                                                     server.config().pathOf(QLatin1String(kind.name))));
        return lines.join(QLatin1Char('\n'));
    }
    // The OAuth endpoints have names of their own outside the request kind table, and "*" stands
    // for every kind, so three tests are needed. A mistyped kind is refused here instead of
    // becoming a rule that matches nothing.
    const auto knownKind = [](const QString& kind) {
        return kind == QLatin1String("*") || cloudRequestKind(kind) || CloudOAuth::isOAuthKind(kind);
    };
    if (verb == QLatin1String("fail") && words.size() >= 2) {
        const QString kind = words.takeFirst();
        if (!knownKind(kind))
            return QStringLiteral("unknown kind ") + kind;
        QString modeName = words.takeFirst().toLower();
        // Joins the two-word form to the mode's real name: "status 500" becomes "status_500". This
        // must happen before the loop below, which would take 500 for the occurrence.
        if (modeName == QLatin1String("status") && !words.isEmpty())
            modeName += QLatin1Char('_') + words.takeFirst();
        bool ok = false;
        const CloudFailureMode::Value mode = cloudFailureModeFromName(modeName, &ok);
        // None is refused although it is a mode value, because a rule with it would script no
        // failure.
        if (!ok || mode == CloudFailureMode::None)
            return QStringLiteral("unknown mode ") + modeName;
        CloudRule rule;
        rule.kind = kind;
        rule.mode = mode;
        // Counts only the words without "=", so options may stand before, between or after the
        // numbers. "fail LOGIN slow 2 delay=800 3" gives occurrence 2, times 3 and a delay of 800
        // ms.
        int position = 0;
        for (const QString& word : words) {
            const int equals = word.indexOf(QLatin1Char('='));
            if (equals > 0) {
                const QString name = word.left(equals);
                const QString value = word.mid(equals + 1);
                if (name == QLatin1String("delay"))
                    rule.delayMs = value.toInt();
                else if (name == QLatin1String("status"))
                    rule.status = value.toInt();
                else if (name == QLatin1String("key"))
                    rule.key = value;
                else if (name == QLatin1String("location"))
                    rule.location = value;
                else
                    return QStringLiteral("unknown option ") + name;
            } else if (position == 0) {
                // Occurrences count from 1, so 0, a negative number or a word that is no number
                // (toInt() gives 0) becomes 1.
                rule.occurrence = qMax(1, word.toInt());
                ++position;
            } else {
                // Not clamped like the occurrence, because -1 has a meaning here: every request
                // from that one on.
                rule.times = word.toInt();
                ++position;
            }
        }
        // The rule is added only after every word has been read, so an unknown option returns
        // earlier and leaves the script unchanged.
        server.script().add(rule);
        return QStringLiteral("%1: %2 from request %3 on, %4 time(s)")
            .arg(kind, modeName)
            .arg(rule.occurrence)
            .arg(rule.times);
    }
    // The remaining words are passed on untouched, and the text that comes back is the reply.
    if (verb == QLatin1String("release"))
        return addReleaseFromFiles(server.service(), words);
    if (verb == QLatin1String("answer") && words.size() >= 2) {
        const QString kind = words.takeFirst();
        if (!knownKind(kind))
            return QStringLiteral("unknown kind ") + kind;
        const int status = words.takeFirst().toInt();
        // The body was split into words with the rest of the line and is joined again with single
        // spaces; without a body it is empty.
        server.script().answer(kind, status, words.join(QLatin1Char(' ')).toUtf8());
        return QStringLiteral("%1: next answer %2").arg(kind).arg(status);
    }
    return QStringLiteral("unknown command; try help");
}

void CloudSimConsole::onInput()
{
    char chunk[1024];
    // One read for each activation: the descriptor is known to be readable, while a second read
    // could block the event loop. Input beyond 1024 bytes activates the notifier again.
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    // At end of input the descriptor stays readable, so an enabled notifier would fire again and
    // again.
    if (got <= 0) {
        input->setEnabled(false); // end of input: keep serving until stopped
        return;
    }
    // A line may arrive in pieces: "cle" stays in pending until "ar\nlog\n" follows, and then
    // clear and log run in that order.
    pending.append(chunk, int(got));
    int newline;
    while ((newline = pending.indexOf('\n')) >= 0) {
        // Decoding waits for the whole line, so a multi-byte character split between two reads is
        // not damaged. Trimming also drops a carriage return before the newline.
        const QString line = QString::fromLocal8Bit(pending.left(newline)).trimmed();
        pending.remove(0, newline + 1);
        const QString reply = run(line);
        // Blank lines and quit give an empty reply, for which no empty line is printed.
        if (!reply.isEmpty()) {
            std::printf("%s\n", qPrintable(reply));
            std::fflush(stdout);
        }
    }
}
