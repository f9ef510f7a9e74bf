.pragma library
.import "settings_rules.js" as Rules
.import "round_conversion.js" as Round

// The choices, stored forms and summaries of the motor settings: rate-of-fire control,
// pre-cocking, the equalizer and the sniper delay. Choices are lists of {id, value} with the
// translation id of the entry's text, as in settings_rules.js, whose textModel(), radioModel()
// and choiceText() turn them into editor models and texts.

// The choices of `table` whose values are listed, in the order of `values`.
function pickChoices(table, values) {
    return values.map(function(value) {
        for (var i = 0; i < table.length; ++i) {
            if (table[i].value === value)
                return table[i]
        }
        return { id: "", value: value }
    })
}

function percentText(value) {
    return qsTrId("unitHolder_percent").arg(value)
}

function msText(value) {
    return qsTrId("unitHolder_ms").arg(value)
}

// ---- Rate-of-fire control ----------------------------------------------------------------

var rofOff = 0
var rofPwm = 1
var rofDelay = 2
var rofDelayPwm = 3
var rofAdaptive = 4

var rofTypes = [
    { id: QT_TRID_NOOP("settings_value_off"), value: rofOff },
    { id: QT_TRID_NOOP("etuSettings_rofControl_type_adaptive"), value: rofAdaptive },
    { id: QT_TRID_NOOP("etuSettings_rofControl_type_manualPwm"), value: rofPwm },
    { id: QT_TRID_NOOP("etuSettings_rofControl_type_manualDelay"), value: rofDelay },
    { id: QT_TRID_NOOP("etuSettings_rofControl_type_manualDelayPwm"), value: rofDelayPwm }
]

// The types offered with brushless mode, the cycle detection of the shown profile and the
// regional lock: the types that time the cycle need cycle detection on and no regional lock.
function rofTypeChoices(edition, zev, brushless, cycleDetection, regionalLock) {
    var values
    if (zev === true && brushless === 1)
        values = [rofOff, rofDelay]
    else if (cycleDetection !== 1 || regionalLock === 1)
        values = [rofOff, rofPwm]
    else if (edition === "basic")
        values = zev === true ? [rofOff, rofPwm, rofDelay, rofDelayPwm] : [rofOff, rofPwm]
    else if (edition === "expert" || (edition === "advanced" && zev === true))
        values = [rofOff, rofAdaptive, rofPwm, rofDelay, rofDelayPwm]
    else
        values = [rofOff, rofPwm, rofDelay, rofDelayPwm]
    return pickChoices(rofTypes, values)
}

function rofShowsPwm(type) {
    return type === rofPwm || type === rofDelayPwm
}

function rofShowsDelay(type) {
    return type === rofDelay || type === rofDelayPwm
}

// PWM in percent: coarse steps below the expert edition.
function rofPwmRange(edition) {
    return edition === "expert" ? { from: 1, to: 100, stepSize: 1 }
                                : { from: 50, to: 100, stepSize: 10 }
}

// The delay is stored in units of 5 ms.
var rofDelayUnitMs = 5

function rofDelayToMs(stored) {
    return stored * rofDelayUnitMs
}

function rofDelayToStored(ms) {
    return Math.round(ms / rofDelayUnitMs)
}

// The delays the basic and advanced editions choose from, as {text, value} with the stored
// value; the expert edition sets it freely (an empty list).
function rofDelayModel(edition) {
    if (edition === "expert")
        return []
    return [25, 30, 40, 50, 60, 70].map(function(ms) {
        return { text: msText(ms), value: rofDelayToStored(ms) }
    })
}

var rofDelayRangeMs = { from: 5, to: 1000, stepSize: 5 }
var rofAdaptiveRange = { from: 1, to: 100, stepSize: 1 }

// The adaptive value exists on the units that offer the adaptive type.
function rofHoldsAdaptive(edition, zev) {
    return edition === "expert" || (edition === "advanced" && zev === true)
}

// The delay is left alone while the regional lock is on.
function rofWritesDelay(regionalLock) {
    return regionalLock !== 1
}

function rofSummary(type, pwm, delayStored, adaptive) {
    switch (type) {
    case rofOff:
        return qsTrId("settings_value_off")
    case rofPwm:
        return qsTrId("etuSettings_rofControl_summary_manualPwm").arg(percentText(pwm))
    case rofDelay:
        return qsTrId("etuSettings_rofControl_summary_manualDelay").arg(msText(rofDelayToMs(delayStored)))
    case rofDelayPwm:
        return qsTrId("etuSettings_rofControl_summary_manualPwmDelay").arg(percentText(pwm))
            .arg(msText(rofDelayToMs(delayStored)))
    case rofAdaptive:
        return qsTrId("etuSettings_rofControl_summary_adaptive").arg(qsTrId("unitHolder_rps").arg(adaptive))
    }
    return ""
}

// ---- Pre-cocking -------------------------------------------------------------------------

var precockingModes = [
    { id: QT_TRID_NOOP("settings_value_off"), value: Rules.precockingOff },
    { id: QT_TRID_NOOP("etuSettings_preCocking_mode_auto"), value: Rules.precockingAuto },
    { id: QT_TRID_NOOP("etuSettings_preCocking_mode_manual"), value: Rules.precockingManual }
]

var precockingBoosts = [
    { id: QT_TRID_NOOP("etuSettings_preCocking_boost_low"), value: Rules.boostLow },
    { id: QT_TRID_NOOP("etuSettings_preCocking_boost_mid"), value: Rules.boostMid },
    { id: QT_TRID_NOOP("etuSettings_preCocking_boost_high"), value: Rules.boostHigh }
]

function precockingModeChoices(kind, gearRatio, zev) {
    var values
    if (kind === "orvik")
        values = Rules.orvikPrecockingModes(gearRatio)
    else if (kind === "pelvar" && zev !== true)
        values = [Rules.precockingOff, Rules.precockingManual]
    else
        values = [Rules.precockingOff, Rules.precockingAuto, Rules.precockingManual]
    return pickChoices(precockingModes, values)
}

function precockingBoostChoices(kind, gearRatio, edition, zev) {
    if (kind === "orvik")
        return pickChoices(precockingBoosts, Rules.orvikPrecockingBoosts(gearRatio, edition, zev))
    return precockingBoosts
}

// Orvik units and the newer generation keep a boost.
function precockingHoldsBoost(kind, zev) {
    return kind === "orvik" || zev === true
}

// The burst and auto times exist only without the regional lock.
function precockingShowsAllTimes(regionalLock) {
    return regionalLock !== 1
}

var precockingTimeRange = { from: 0, to: 250, stepSize: 1 }

function precockingSummary(mode, boost, semi, burst, auto, regionalLock) {
    if (mode === Rules.precockingAuto)
        return qsTrId("etuSettings_preCocking_summary_auto").arg(Rules.choiceText(precockingBoosts, boost))
    if (mode === Rules.precockingManual) {
        if (!precockingShowsAllTimes(regionalLock))
            return qsTrId("etuSettings_preCocking_summary_manual_1param").arg(msText(semi))
        return qsTrId("etuSettings_preCocking_summary_manual_3param").arg(msText(semi))
            .arg(msText(burst)).arg(msText(auto))
    }
    return mode === Rules.precockingOff ? qsTrId("settings_value_off") : ""
}

// ---- Equalizer ---------------------------------------------------------------------------

var equalizerOff = 0
var equalizerManual = 3

var equalizerModes = [
    { id: QT_TRID_NOOP("settings_value_off"), value: equalizerOff },
    { id: QT_TRID_NOOP("etuSettings_equalizer_mode_2lvl"), value: 1 },
    { id: QT_TRID_NOOP("etuSettings_equalizer_mode_1lvl"), value: 2 },
    { id: QT_TRID_NOOP("etuSettings_equalizer_mode_manual"), value: equalizerManual }
]

// Expert units other than the Orvik v2 set the equalizer freely, with a manual value.
function equalizerHasManual(edition, fullName) {
    return edition === "expert" && fullName !== "orvik_v2"
}

// The modes of the radio list (units without the manual mode) or of the choice list.
function equalizerChoices(edition, fullName, zev) {
    if (equalizerHasManual(edition, fullName))
        return equalizerModes
    if (edition === "basic" && zev === true)
        return pickChoices(equalizerModes, [equalizerOff, 2])
    return pickChoices(equalizerModes, [equalizerOff, 1, 2])
}

var equalizerManualRange = { from: 1, to: 100, stepSize: 1 }

function equalizerSummary(mode, manual) {
    if (mode === equalizerManual)
        return qsTrId("etuSettings_equalizer_summary_manual").arg(percentText(manual))
    return Rules.choiceText(equalizerModes, mode)
}

// ---- Sniper delay ------------------------------------------------------------------------

var sniperOff = 0

var sniperModes = [
    { id: QT_TRID_NOOP("settings_value_off"), value: sniperOff },
    { id: QT_TRID_NOOP("etuSettings_sniperDelay_manual"), value: 1 },
    { id: QT_TRID_NOOP("etuSettings_sniperDelay_manualWithVibration"), value: 2 }
]

// The delay is stored in hundredths of a second.
function sniperSecondsText(hundredths, decimals) {
    return qsTrId("unitHolder_s").arg(decimals === undefined ? String(hundredths / 100)
                                                             : Round.toFixed(hundredths / 100, decimals))
}

// Seconds, as a slider gives them, to the stored hundredths: rounded, since neither the
// slider's steps nor the product are exact in binary floating point.
function sniperSecondsToStored(seconds) {
    return Number(Round.toFixed(seconds * 100, 0))
}

// The delays the basic and advanced editions choose from, as {text, value} in hundredths; the
// expert edition sets it freely (an empty list).
function sniperDelayModel(edition, zev) {
    if (edition === "expert")
        return []
    var delays = edition === "basic" && zev === true ? [20, 50] : [20, 50, 100, 200, 300]
    return delays.map(function(hundredths) {
        return { text: sniperSecondsText(hundredths), value: hundredths }
    })
}

var sniperSecondsRange = { from: 0.01, to: 5, stepSize: 0.01 }

function sniperSummary(mode, hundredths) {
    if (mode === sniperOff)
        return qsTrId("settings_value_off")
    if (mode === 1)
        return qsTrId("etuSettings_sniperDelay_summary_manual").arg(sniperSecondsText(hundredths, 2))
    if (mode === 2)
        return qsTrId("etuSettings_sniperDelay_summary_manualWithVibration").arg(sniperSecondsText(hundredths, 2))
    return ""
}
