/*
 * Holds the catalogue of simulated Bluetooth failures and the plan that decides when one of them
 * strikes. The catalogue functions map a mode to its text name, to the operations it can be
 * planned on and to the device families it applies to. The plan keeps a counter beside each rule,
 * and take() advances these counters, so it has to be called once per operation that could fail.
 * Several functions depend on the numeric order of the modes, so a new mode needs its place in the
 * enumeration and in the names table alike.
 */
#include "blefailuremode.h"

namespace {

// Indexed by the number of the mode, so the order must follow the enumeration exactly; an entry
// inserted in only one of the two shifts every later name.
const char* const names[] = {
    "silence",         "late_reply",        "bad_crc",           "unswapped_header",
    "junk_before",     "split",             "duplicate",         "trailing_bytes",
    "half_then_drop",  "drop_error_first",  "drop_error_after",  "connect_failure",
    "connect_failure_in_call", "missing_service", "null_service_object",
    "detail_discovery_error",  "missing_characteristic", "invalid_cccd",
    "refused_write",   "mtu_limit",         "write_never_confirmed", "scan_error",
    "rejects_pin",     "wrong_echo_once",   "wrong_echo_always", "back_in_bootloader",
    "back_in_update_mode", "never_back",    "sensors_before_reply", "stays_up",
};
// Upper bound for the list, the name lookup and the peripheral check. A mode placed after this one
// would be missing from the list and be named "none".
constexpr int lastMode = BleFailureMode::StaysUp;

const QStringList everyFamily{QStringLiteral("tallo"), QStringLiteral("wavlet"),
                              QStringLiteral("orvbt")};

} // namespace

const QList<BleFailureMode::Value>& allBleFailureModes()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<BleFailureMode::Value> modes = [] {
        QList<BleFailureMode::Value> list;
        for (int mode = BleFailureMode::Silence; mode <= lastMode;
             ++mode)
            list.append(BleFailureMode::Value(mode));
        return list;
    }();
    return modes;
}

QString bleFailureModeName(BleFailureMode::Value mode)
{
    // Guards the array access below against numbers outside the table.
    if (mode < 0 || mode > lastMode)
        return QStringLiteral("none");
    return QString::fromLatin1(names[mode]);
}

BleFailureMode::Value bleFailureModeFromName(const QString& name)
{
    // The comparison is exact and case-sensitive. Unknown text ends in None just as "none" does,
    // so a caller cannot tell a misspelt name from a deliberate "none".
    for (BleFailureMode::Value mode : allBleFailureModes())
        if (bleFailureModeName(mode) == name)
            return mode;
    return BleFailureMode::None;
}

void BleFaultPlan::add(const BleFaultRule& rule)
{
    // The counter starts at zero here, so operations that took place before the rule was added do
    // not count towards its occurrence.
    entries.append({rule, 0});
}

void BleFaultPlan::clear()
{
    entries.clear();
}

// Returns the first added rule that is due for this operation, or nothing. Rules are never removed
// here; a used-up rule stays in the plan and merely stops matching.
std::optional<BleFaultRule> BleFaultPlan::take(const QList<BleFailureMode::Value>& modes,
                                               const QStringList& keys)
{
    std::optional<BleFaultRule> found;
    for (Entry& entry : entries) {
        if (!modes.contains(entry.rule.mode))
            continue;
        // "*" matches whatever the keys are, even an empty list; any other target must equal one
        // of the keys, ignoring case.
        if (entry.rule.target != QLatin1String("*")
            && !keys.contains(entry.rule.target, Qt::CaseInsensitive))
            continue;
        // Counted even when an earlier rule has already been chosen, so a rule can lose its turn:
        // of two identical rules for occurrence 1 with times 1, the second never applies.
        const int nth = ++entry.seen;
        const int first = qMax(1, entry.rule.occurrence);
        // With occurrence 2 and times 3 the rule is due on matches 2, 3 and 4, since 5 is no
        // longer below 2 + 3. Negative times has no end, and times 0 never applies.
        if (!found && nth >= first && (entry.rule.times < 0 || nth < first + entry.rule.times))
            found = entry.rule;
    }
    return found;
}

QList<BleOperation> bleFailureModeOperations(BleFailureMode::Value mode)
{
    using M = BleFailureMode;
    // There is no default branch, so a compiler can warn when a new mode is not handled here.
    switch (mode) {
    case M::Silence:
    case M::LateReply:
    case M::BadCrc:
    case M::UnswappedHeader:
    case M::JunkBeforeFrame:
    case M::SplitReply:
    case M::DuplicateReply:
    case M::TrailingBytes:
    case M::HalfReplyThenDrop:
        return {BleOperation::Reply};
    // Planned on a write (any write, answered or not), or the connected link lost at once.
    case M::DropErrorFirst:
    case M::DropErrorAfter:
        return {BleOperation::Write, BleOperation::LinkLoss};
    case M::ConnectFailure:
    case M::ConnectFailureInCall:
        return {BleOperation::Connect};
    case M::MissingService:
    case M::NullServiceObject:
        return {BleOperation::ServiceDiscovery};
    case M::DetailDiscoveryError:
        return {BleOperation::DetailDiscovery};
    case M::MissingCharacteristic:
    case M::InvalidCccd:
        return {BleOperation::Characteristic};
    case M::RefusedWrite:
    case M::MtuLimit:
    case M::WriteNeverConfirmed:
        return {BleOperation::Write};
    case M::ScanError:
        return {BleOperation::Scan};
    case M::RejectsPin:
        return {BleOperation::PinCheck};
    case M::WrongEchoOnce:
    case M::WrongEchoAlways:
        return {BleOperation::ChunkEcho};
    case M::BackInBootloader:
    case M::BackInUpdateMode:
    case M::NeverBack:
    case M::StaysUp:
        return {BleOperation::Restart};
    case M::SensorsBeforeReply:
        return {BleOperation::Reply};
    case M::None:
        break;
    }
    // None, or a number outside the enumeration, can be planned on no operation.
    return {};
}

QStringList bleFailureModeFamilies(BleFailureMode::Value mode)
{
    using M = BleFailureMode;
    switch (mode) {
    case M::RejectsPin:
        return everyFamily;
    case M::WrongEchoOnce:
    case M::WrongEchoAlways:
    case M::BackInBootloader:
    case M::SensorsBeforeReply:
    case M::StaysUp:
        return {QStringLiteral("wavlet")};
    case M::BackInUpdateMode:
        return {QStringLiteral("orvbt")};
    case M::NeverBack:
        return {QStringLiteral("wavlet"), QStringLiteral("orvbt")};
    // Needs its own case, as the default would assign it to every family.
    case M::None:
        return {};
    // A new mode lands here unless it is listed above, and so applies to every family.
    default:
        return everyFamily;
    }
}

bool isPeripheralFault(BleFailureMode::Value mode)
{
    // Relies on the peripheral modes standing together at the end of the enumeration, from
    // RejectsPin on.
    return mode >= BleFailureMode::RejectsPin && mode <= lastMode;
}

QString bleOperationName(BleOperation operation)
{
    switch (operation) {
    case BleOperation::Scan: return QStringLiteral("scan");
    case BleOperation::Connect: return QStringLiteral("connect");
    case BleOperation::ServiceDiscovery: return QStringLiteral("service");
    case BleOperation::DetailDiscovery: return QStringLiteral("details");
    case BleOperation::Characteristic: return QStringLiteral("characteristic");
    case BleOperation::Write: return QStringLiteral("write");
    case BleOperation::Reply: return QStringLiteral("reply");
    case BleOperation::LinkLoss: return QStringLiteral("link");
    case BleOperation::PinCheck: return QStringLiteral("PIN check");
    case BleOperation::ChunkEcho: return QStringLiteral("chunk echo");
    case BleOperation::Restart: return QStringLiteral("restart");
    case BleOperation::Read: return QStringLiteral("read");
    }
    // Reached only for a value that is none of the listed operations; the result is then an empty
    // text.
    return QString();
}
