/*
 * Decides which scripted rule, if any, applies to a request or a new connection. Counters only
 * ever go up, and each rule remembers the counter's value at the time it was added, so its
 * occurrence is relative to that moment. take() advances the request counters and takeUntrusted()
 * the connection counter; both then search the rules in order.
 */
#include "cloudscript.h"

namespace {

const QString anyKind = QStringLiteral("*");

// With base 3, occurrence 2 and times 2, the rule covers counts 5 and 6. Negative times leave the
// range open at the end.
bool covers(const CloudRule& rule, int base, int count)
{
    const int first = base + rule.occurrence;
    return count >= first && (rule.times < 0 || count < first + rule.times);
}

} // namespace

CloudRule& CloudScript::fail(const QString& kind, CloudFailureMode::Value mode, int occurrence,
                             int times)
{
    CloudRule rule;
    rule.kind = kind;
    rule.mode = mode;
    rule.occurrence = occurrence;
    rule.times = times;
    add(rule);
    // The reference points into the list, so use it before another rule is added or the script is
    // cleared.
    return rules.last().rule;
}

CloudRule& CloudScript::answer(const QString& kind, int status, const QByteArray& body,
                               int occurrence, int times)
{
    CloudRule rule;
    rule.kind = kind;
    rule.occurrence = occurrence;
    rule.times = times;
    CloudAnswer given;
    given.status = status;
    given.body = body;
    rule.answer = given;
    add(rule);
    return rules.last().rule;
}

void CloudScript::add(const CloudRule& rule)
{
    // The base must come from the same counter that later matches the rule.
    const int base = rule.mode == CloudFailureMode::UntrustedCertificate ? connections
                                                                          : counts.value(rule.kind);
    rules.append(Entry{rule, base});
}

void CloudScript::setDefault(const QString& kind, const CloudAnswer& answer)
{
    defaults.insert(kind, answer);
}

std::optional<CloudAnswer> CloudScript::defaultFor(const QString& kind) const
{
    const auto found = defaults.constFind(kind);
    if (found != defaults.constEnd())
        return *found;
    return std::nullopt;
}

void CloudScript::clear()
{
    rules.clear();
    defaults.clear();
}

QList<CloudRule> CloudScript::pendingRules() const
{
    QList<CloudRule> list;
    for (const Entry& entry : rules) {
        const int count = entry.rule.mode == CloudFailureMode::UntrustedCertificate
                              ? connections
                              : counts.value(entry.rule.kind);
        // The last count the rule covers: base 3, occurrence 2 and times 2 give 6, and at count 6
        // the rule is used up. Rules whose range has not begun are pending too.
        const int last = entry.base + entry.rule.occurrence + entry.rule.times - 1;
        if (entry.rule.times < 0 || count < last)
            list.append(entry.rule);
    }
    return list;
}

std::optional<CloudRule> CloudScript::take(const QString& kind)
{
    // Both counters advance whether or not a rule matches, so occurrences also pass while an
    // earlier rule is answering.
    const int count = ++counts[kind];
    const int all = ++counts[anyKind];
    for (const Entry& entry : rules) {
        if (entry.rule.mode == CloudFailureMode::UntrustedCertificate)
            continue;
        if (entry.rule.kind == kind && covers(entry.rule, entry.base, count))
            return entry.rule;
        if (entry.rule.kind == anyKind && covers(entry.rule, entry.base, all))
            return entry.rule;
    }
    return std::nullopt;
}

bool CloudScript::untrustedPending() const
{
    for (const Entry& entry : rules) {
        if (entry.rule.mode != CloudFailureMode::UntrustedCertificate)
            continue;
        // Looks at the number the next connection will get without counting it, so this agrees
        // with the takeUntrusted() that follows.
        if (covers(entry.rule, entry.base, connections + 1))
            return true;
    }
    return false;
}

bool CloudScript::takeUntrusted()
{
    const int count = ++connections;
    for (const Entry& entry : rules) {
        if (entry.rule.mode == CloudFailureMode::UntrustedCertificate
            && covers(entry.rule, entry.base, count))
            return true;
    }
    return false;
}
