#pragma once

#include "cloudfailuremode.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

// One HTTP answer: status, JSON (or other) body and extra headers.
struct CloudAnswer
{
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers; // besides Content-Type / Content-Length
    QByteArray contentType = "application/json";
};

// One scripted rule: for requests of this kind (a kind name such as "LOGIN", or "*" for
// every kind), from the occurrence-th one (1 = the next one, counted from when the rule is
// added) on, `times` requests in a row (-1: every one from there on).
struct CloudRule
{
    QString kind;
    CloudFailureMode::Value mode = CloudFailureMode::None;
    int occurrence = 1;
    int times = 1;
    // None: the answer to give.
    std::optional<CloudAnswer> answer;
    // Slow: milliseconds before the answer (default 3000).
    int delayMs = -1;
    // RedirectOtherHost: the status to use (default 302).
    int status = -1;
    // Redirect modes: a Location to send instead of the one the mode makes.
    QString location;
    // MissingKey: the key to leave out (default: the first key of the usual answer).
    QString key;
};

// The script of a run: fault and answer rules by kind and occurrence. Each kind is counted as
// its requests arrive; the first rule (in the order added) whose range covers the count
// answers that request. Rules of kind "*" count every request.
//
// UntrustedCertificate rules are matched per TLS connection instead, since the certificate is
// chosen before a request arrives: while one is pending, the next new connection is served
// with the untrusted certificate (counted as one occurrence) and a request that arrives on an
// older, trusted connection gets that connection closed unanswered, so that the client
// connects anew.
class CloudScript
{
public:
    // A fault for kind; returns the rule, to set delayMs, status, location or key.
    CloudRule& fail(const QString& kind, CloudFailureMode::Value mode, int occurrence = 1,
                    int times = 1);
    // A scripted answer for kind's occurrence-th request from now (times in a row).
    CloudRule& answer(const QString& kind, int status, const QByteArray& body,
                      int occurrence = 1, int times = 1);
    void add(const CloudRule& rule);
    // Replaces the default answer of kind for the rest of the run (until clear()).
    void setDefault(const QString& kind, const CloudAnswer& answer);
    std::optional<CloudAnswer> defaultFor(const QString& kind) const;

    // Removes every rule and replaced default; the counts stay.
    void clear();
    bool isEmpty() const { return rules.isEmpty() && defaults.isEmpty(); }
    QList<CloudRule> pendingRules() const;

    // Counts one request of kind and returns the rule for it, if any.
    std::optional<CloudRule> take(const QString& kind);
    // Whether the next new connection gets the untrusted certificate; takeUntrusted() counts
    // one new connection and tells whether it does.
    bool untrustedPending() const;
    bool takeUntrusted();
    // Requests of kind seen so far ("*": all).
    int seen(const QString& kind) const { return counts.value(kind); }

private:
    struct Entry
    {
        CloudRule rule;
        int base; // the count of its kind (connections for untrusted rules) when added
    };
    QList<Entry> rules;
    QHash<QString, CloudAnswer> defaults;
    QHash<QString, int> counts;
    int connections = 0;
};
