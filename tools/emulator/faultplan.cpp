/*
 * Names the faults and decides, request by request, which planned rule applies. A running count
 * per letter is kept here; add notes that count as the new rule's base, and take compares later
 * counts with it. After a whole-command fault, take also remembers the request, so that identical
 * ones right behind it get the same fault.
 */
#include "faultplan.h"

const QList<FailureMode::Value>& allFailureModes()
{
    // This list and the names below are kept by hand, so a new mode has to be added to both.
    static const QList<FailureMode::Value> modes{
        FailureMode::Silence,       FailureMode::LateReply,        FailureMode::BadChecksum,
        FailureMode::WrongLetter,   FailureMode::NoiseBeforeFrame, FailureMode::SplitReply,
        FailureMode::TrailingBytes, FailureMode::Refusal,          FailureMode::OtherSerial,
        FailureMode::UnitUnplug,    FailureMode::AdapterUnplug,
    };
    return modes;
}

const char* failureModeName(FailureMode::Value mode)
{
    switch (mode) {
    case FailureMode::None:
        return "none";
    case FailureMode::Silence:
        return "silence";
    case FailureMode::LateReply:
        return "late_reply";
    case FailureMode::BadChecksum:
        return "bad_checksum";
    case FailureMode::WrongLetter:
        return "wrong_letter";
    case FailureMode::NoiseBeforeFrame:
        return "noise_before_frame";
    case FailureMode::SplitReply:
        return "split_reply";
    case FailureMode::TrailingBytes:
        return "trailing_bytes";
    case FailureMode::Refusal:
        return "refusal";
    case FailureMode::OtherSerial:
        return "other_serial";
    case FailureMode::UnitUnplug:
        return "unit_unplug";
    case FailureMode::AdapterUnplug:
        return "adapter_unplug";
    }
    return "unknown";
}

void FaultPlan::add(const FaultRule& rule)
{
    // With three 'A' requests already counted the base is 3, so occurrence 1 means the fourth.
    rules.append({rule, counts.value(rule.letter)});
}

void FaultPlan::clear()
{
    // The counts are kept: seen() goes on from the start of the run, and rules added later take
    // their base from it.
    rules.clear();
    resent.reset();
}

std::optional<FaultRule> FaultPlan::take(quint8 letter, const QByteArray& payload)
{
    constexpr int longestRetryLimit = 10;
    const bool resend =
        resent && resendsLeft > 0 && letter == resentLetter && payload == resentPayload;
    if (resend) {
        --resendsLeft;
        // A re-send belongs to the faulted command: the rules' positions do not count it.
        for (Entry& entry : rules)
            if (entry.rule.letter == letter)
                ++entry.base;
        ++counts[letter];
        return resent;
    }
    // A different request ends the run of re-sends, and so does an eleventh repeat, which is then
    // matched against the rules like a new request.
    resent.reset();
    const int count = ++counts[letter];
    for (const Entry& entry : rules) {
        if (entry.rule.letter != letter)
            continue;
        const int nth = count - entry.base;
        // Occurrence 3 with times 2 covers the third and fourth request; an occurrence below 1 is
        // taken as 1.
        const int first = qMax(1, entry.rule.occurrence);
        if (nth >= first && (entry.rule.times < 0 || nth < first + entry.rule.times)) {
            if (entry.rule.wholeCommand) {
                resent = entry.rule;
                resentLetter = letter;
                resentPayload = payload;
                resendsLeft = longestRetryLimit;
            }
            return entry.rule;
        }
    }
    return std::nullopt;
}
