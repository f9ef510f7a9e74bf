#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include <optional>

// Every fault the emulator can inject, by name.
struct FailureMode
{
    enum Value {
        None = -1,        // no fault (not one of the modes)
        Silence = 0,      // the request is lost: not carried out, not answered
        LateReply,        // the reply comes after the longest time-out of the command
        BadChecksum,      // the reply frame's checksum byte is wrong
        WrongLetter,      // the reply frame carries the next letter instead of its own
        NoiseBeforeFrame, // stray bytes before the reply frame, in the same write
        SplitReply,       // the reply frame in three writes with idle line between them
        TrailingBytes,    // stray bytes right behind the reply frame, in the same write
        Refusal,          // the device refuses: not carried out, answered with a refusal
        OtherSerial,      // a serial number reply ('G', '4') names another device
        UnitUnplug,       // the unit is pulled off the line as the request arrives
        AdapterUnplug,    // the adapter is pulled out as the request arrives
    };
};

// Every mode but None, in declaration order.
const QList<FailureMode::Value>& allFailureModes();
const char* failureModeName(FailureMode::Value mode);

// One fault: for requests with this letter, from the occurrence-th one (1 = the next one,
// counted from when the rule is added) on, `times` requests in a row (-1: every one).
struct FaultRule
{
    FaultRule(quint8 letter, FailureMode::Value mode, int occurrence = 1, int times = 1)
        : letter(letter), mode(mode), occurrence(occurrence), times(times)
    {
    }

    quint8 letter;
    FailureMode::Value mode;
    int occurrence;
    int times;
    // LateReply: milliseconds from the request's arrival to the reply (default: the longest
    // time-out of that command plus 50 ms); SplitReply: idle milliseconds between the parts
    // (default 10).
    int delayMs = -1;
    // Refusal: the reply payload (default: the device's usual refusal for the letter);
    // OtherSerial: the serial number text to report (default: the real one altered).
    QByteArray payload;
    // The station's re-sends of a faulted request (the same frame again, with no other request
    // in between, up to the longest retry limit of ten) take the same fault and do not count
    // against `times`: the whole command fails, not only its first attempt.
    bool wholeCommand = false;
};

// The faults planned for a run. Each request letter is counted as it arrives; the first rule
// (in the order added) whose range covers the count answers for that request.
class FaultPlan
{
public:
    void add(const FaultRule& rule);
    void clear();
    bool isEmpty() const { return rules.isEmpty(); }
    // Counts one request with this letter and returns the rule that applies to it, if any.
    std::optional<FaultRule> take(quint8 letter, const QByteArray& payload = QByteArray());
    // Requests with this letter counted so far.
    int seen(quint8 letter) const { return counts.value(letter); }

private:
    struct Entry
    {
        FaultRule rule;
        int base; // the letter's count when the rule was added
    };
    QList<Entry> rules;
    QHash<quint8, int> counts;
    // The last request, when a whole-command rule faulted it, and how many re-sends may follow.
    std::optional<FaultRule> resent;
    quint8 resentLetter = 0;
    QByteArray resentPayload;
    int resendsLeft = 0;
};
