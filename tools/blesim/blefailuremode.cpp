#include "blefailuremode.h"

namespace {

const char* const names[] = {
    "silence",         "late_reply",        "bad_crc",           "unswapped_header",
    "junk_before",     "split",             "duplicate",         "trailing_bytes",
    "half_then_drop",  "drop_error_first",  "drop_error_after",  "connect_failure",
    "connect_failure_in_call", "missing_service", "null_service_object",
    "detail_discovery_error",  "missing_characteristic", "invalid_cccd",
    "refused_write",   "mtu_limit",         "write_never_confirmed", "scan_error",
};

} // namespace

const QList<BleFailureMode::Value>& allBleFailureModes()
{
    static const QList<BleFailureMode::Value> modes = [] {
        QList<BleFailureMode::Value> list;
        for (int mode = BleFailureMode::Silence; mode <= BleFailureMode::ScanError;
             ++mode)
            list.append(BleFailureMode::Value(mode));
        return list;
    }();
    return modes;
}

QString bleFailureModeName(BleFailureMode::Value mode)
{
    if (mode < 0 || mode > BleFailureMode::ScanError)
        return QStringLiteral("none");
    return QString::fromLatin1(names[mode]);
}

BleFailureMode::Value bleFailureModeFromName(const QString& name)
{
    for (BleFailureMode::Value mode : allBleFailureModes())
        if (bleFailureModeName(mode) == name)
            return mode;
    return BleFailureMode::None;
}

void BleFaultPlan::add(const BleFaultRule& rule)
{
    entries.append({rule, 0});
}

void BleFaultPlan::clear()
{
    entries.clear();
}

std::optional<BleFaultRule> BleFaultPlan::take(const QList<BleFailureMode::Value>& modes,
                                               const QStringList& keys)
{
    std::optional<BleFaultRule> found;
    for (Entry& entry : entries) {
        if (!modes.contains(entry.rule.mode))
            continue;
        if (entry.rule.target != QLatin1String("*")
            && !keys.contains(entry.rule.target, Qt::CaseInsensitive))
            continue;
        const int nth = ++entry.seen;
        const int first = qMax(1, entry.rule.occurrence);
        if (!found && nth >= first && (entry.rule.times < 0 || nth < first + entry.rule.times))
            found = entry.rule;
    }
    return found;
}
