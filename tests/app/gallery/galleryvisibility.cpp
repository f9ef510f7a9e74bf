/*
 * Turns the driver's report of a connected unit into typed facts and checks which parts of each
 * page were shown against fixed visibility rules. The facts are parsed once per road, then passed
 * with each "shown" line to the comparison, which asks the rule function about one part at a time.
 * The rules give three answers, and only a definite shown or hidden can produce a mismatch.
 * Nothing here keeps state between calls.
 */
#include "galleryvisibility.h"

#include <QHash>

// Expects the line with its "facts " prefix already removed. Order does not matter, unknown keys
// are ignored and a repeated key keeps its last value. A missing or non-numeric number reads as 0,
// and the result is valid only if a type was given.
GalleryUnitFacts GalleryUnitFacts::parse(const QString& factsLine)
{
    GalleryUnitFacts facts;
    QHash<QString, QString> fields;
    for (const QString& field : factsLine.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int equals = field.indexOf(QLatin1Char('='));
        // Drops words without an equals sign or with nothing before it; a later equals sign stays
        // in the value.
        if (equals > 0)
            fields.insert(field.left(equals), field.mid(equals + 1));
    }
    facts.type = fields.value(QStringLiteral("type"));
    facts.variant = fields.value(QStringLiteral("variant"));
    facts.edition = fields.value(QStringLiteral("edition"));
    facts.zev = fields.value(QStringLiteral("zev")) == QLatin1String("1");
    facts.magazine = fields.value(QStringLiteral("magazine")).toInt();
    facts.regionalLock = fields.value(QStringLiteral("regional_lock")).toInt();
    facts.profilability = fields.value(QStringLiteral("profilability")).toInt();
    facts.valid = !facts.type.isEmpty();
    return facts;
}

// Type "orvik" with variant "v2_drevo" gives "orvik_v2_drevo", which the exact comparisons in the
// rules keep apart from "orvik_v2".
QString GalleryUnitFacts::fullName() const
{
    return type + QLatin1Char('_') + variant;
}

int expectedShown(const QString& page, const QString& name, const GalleryUnitFacts& unit)
{
    const bool basic = unit.edition == QLatin1String("basic");
    const bool expert = unit.edition == QLatin1String("expert");
    const QString full = unit.fullName();
    const bool settingsPage = page == QLatin1String("general") || page == QLatin1String("trigger") ||
                              page == QLatin1String("selector") || page == QLatin1String("magazine");
    // Decided before the page branches because four pages share this bar; on any other page the
    // answer is hidden, not undecided.
    if (name == QLatin1String("profileBar"))
        return settingsPage && expert && unit.profilability == 0;
    if (page == QLatin1String("general")) {
        if (name == QLatin1String("etuSettings_profilesOfSettings_name"))
            return expert;
        if (name == QLatin1String("etuSettings_brushlessMode_name"))
            return unit.zev;
        if (name == QLatin1String("etuSettings_gearRatio_name"))
            return unit.type == QLatin1String("orvik");
        for (const char* always : {"etuSettings_cycleDetection_name", "settings_battery_name",
                                   "etuSettings_seriesSafetyLimit_name", "etuSettings_activeBrake_name",
                                   "etuSettings_vibrationNotification_name"})
            if (name == QLatin1String(always))
                return 1;
    } else if (page == QLatin1String("magazine")) {
        if (name == QLatin1String("etuSettings_magazineMode_name"))
            return 1;
        // Only the basic edition loses the capacity tile at magazine value 2, while the reload
        // time below goes at that value in every edition.
        if (name == QLatin1String("etuSettings_magazineCapacity_name"))
            return !(basic && unit.magazine == 2);
        if (name == QLatin1String("etuSettings_reloadTime_name"))
            return unit.magazine != 2;
        if (name == QLatin1String("etuSettings_lowAmmoWarning_name"))
            return !basic || unit.zev;
        if (name == QLatin1String("boltCatchView"))
            return full == QLatin1String("orvik_v2_drevo");
    } else if (page == QLatin1String("trigger")) {
        if (name == QLatin1String("etuSettings_preCocking_name") ||
            name == QLatin1String("etuSettings_rofControl_name"))
            return 1;
        if (name == QLatin1String("etuSettings_equalizer_name") ||
            name == QLatin1String("etuSettings_sniperDelay_name"))
            return !(basic && !unit.zev);
    } else if (page == QLatin1String("selector")) {
        if (name == QLatin1String("etuSettings_burstMode_name"))
            return unit.regionalLock == 0;
        // The v2 models show the three-position indicator in place of the selector tile.
        if (name == QLatin1String("etuSettings_selectorConfiguration_name") &&
            (full == QLatin1String("orvik_v2") || full == QLatin1String("pelvar_v2")))
            return 0;
    } else if (page == QLatin1String("device_details")) {
        // On pelvar_v2 this falls through to -1, so the title may be shown or hidden there.
        if (name == QLatin1String("dashboard_triggerType_title") && full != QLatin1String("pelvar_v2"))
            return 0;
    }
    return -1;
}

// With magazine=2, "magazine etuSettings_reloadTime_name=1" yields "magazine:
// etuSettings_reloadTime_name shown, should be hidden". The gallery test splits that text at its
// first colon, so the page must stay in front of it.
QStringList visibilityMismatches(const QString& shownLine, const GalleryUnitFacts& unit)
{
    QStringList mismatches;
    const QString page = shownLine.section(QLatin1Char(' '), 0, 0);
    const QString parts = shownLine.section(QLatin1Char(' '), 1);
    for (const QString& part : parts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = part.section(QLatin1Char('='), 0, 0);
        // Any value but "1", or none at all, counts as hidden.
        const bool shown = part.section(QLatin1Char('='), 1) == QLatin1String("1");
        const int expected = expectedShown(page, name, unit);
        // The sign is tested first because -1 converts to true and would report every undecided
        // part that is hidden.
        if (expected >= 0 && bool(expected) != shown)
            mismatches << QStringLiteral("%1: %2 %3, should be %4")
                              .arg(page, name, shown ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                   expected ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    return mismatches;
}
