/*
 * Maps each fault mode to its name and HTTP status through one table, which every function here
 * reads. None has no row: it is what the searches fall back to, as "none" and status 200. A new
 * mode therefore needs a row, or it would be reported as if no fault were set.
 */
#include "cloudfailuremode.h"

namespace {

// One row of the table; a status of -1 marks a mode that has no status line of its own to send.
struct ModeEntry
{
    CloudFailureMode::Value mode;
    const char* name;
    int status;
};

const QList<ModeEntry>& modeTable()
{
    // Built on the first call and kept for the life of the program, so references to it stay
    // valid. The rows follow the order of the enum, which allCloudFailureModes() passes on.
    static const QList<ModeEntry> table{
        {CloudFailureMode::Slow, "slow", 200},
        {CloudFailureMode::Hang, "hang", -1},
        {CloudFailureMode::Status400, "status_400", 400},
        {CloudFailureMode::Status401, "status_401", 401},
        {CloudFailureMode::Status403, "status_403", 403},
        {CloudFailureMode::Status410, "status_410", 410},
        {CloudFailureMode::Status418, "status_418", 418},
        {CloudFailureMode::Status500, "status_500", 500},
        {CloudFailureMode::NoJson, "no_json", 200},
        {CloudFailureMode::WrongJsonTypes, "wrong_json_types", 200},
        {CloudFailureMode::MissingKey, "missing_key", 200},
        {CloudFailureMode::Redirect301, "redirect_301", 301},
        {CloudFailureMode::Redirect302, "redirect_302", 302},
        {CloudFailureMode::Redirect307, "redirect_307", 307},
        {CloudFailureMode::Redirect308, "redirect_308", 308},
        {CloudFailureMode::RedirectOtherHost, "redirect_other_host", 302},
        {CloudFailureMode::RedirectRelative, "redirect_relative", 301},
        {CloudFailureMode::RedirectNoLocation, "redirect_no_location", 301},
        {CloudFailureMode::Redirect303, "redirect_303", 303},
        {CloudFailureMode::CutBeforeStatus, "cut_before_status", -1},
        {CloudFailureMode::CutMidBody, "cut_mid_body", 200},
        {CloudFailureMode::UntrustedCertificate, "untrusted_certificate", -1},
        {CloudFailureMode::ExpiredToken, "expired_token", 410},
    };
    return table;
}

} // namespace

const QList<CloudFailureMode::Value>& allCloudFailureModes()
{
    // The lambda runs once, on the first call; later calls return the same list.
    static const QList<CloudFailureMode::Value> modes = [] {
        QList<CloudFailureMode::Value> list;
        for (const ModeEntry& entry : modeTable())
            list.append(entry.mode);
        return list;
    }();
    return modes;
}

QString cloudFailureModeName(CloudFailureMode::Value mode)
{
    for (const ModeEntry& entry : modeTable()) {
        if (entry.mode == mode)
            return QLatin1String(entry.name);
    }
    return QStringLiteral("none");
}

CloudFailureMode::Value cloudFailureModeFromName(const QString& name, bool* ok)
{
    for (const ModeEntry& entry : modeTable()) {
        if (name == QLatin1String(entry.name)) {
            if (ok)
                *ok = true;
            return entry.mode;
        }
    }
    // "none" is a known name without a row, so it sets ok to true, while "Slow" with a capital
    // letter matches nothing and sets it to false. Both return None.
    if (ok)
        *ok = name == QLatin1String("none");
    return CloudFailureMode::None;
}

int cloudFailureModeStatus(CloudFailureMode::Value mode)
{
    for (const ModeEntry& entry : modeTable()) {
        if (entry.mode == mode)
            return entry.status;
    }
    return 200;
}
