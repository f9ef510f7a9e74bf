.pragma library
.import SettingsList 1.0 as SL

// The choices the unit-wide settings offer for a unit's edition, model and variant, and the
// settings that one change brings with it. Choices are lists of {id, value} with the
// translation id of the entry's text; changes are lists of {name, value, profile} ready for
// mosfet.setSetting(name, value, profile).

function profileCount(edition) {
    return edition === "expert" ? 3 : 1
}

// The tiles of per-profile settings show a profile mark only while profiles are in use.
function profilesInUse(edition, profilability) {
    return edition === "expert" && profilability === 0
}

// The three profile values of a reading as a plain list ([0, 0, 0] when there is none).
function threeValues(values) {
    var list = []
    for (var i = 0; i < 3; ++i)
        list.push(values && values.length > i ? values[i] : 0)
    return list
}

// Choices as the models of the editors: {text, value} for the choice lists, {label, value}
// for the radio lists.
function textModel(choices) {
    return choices.map(function(choice) { return { text: qsTrId(choice.id), value: choice.value } })
}

function radioModel(choices) {
    return choices.map(function(choice) { return { label: qsTrId(choice.id), value: choice.value } })
}

// The translated text of the choice that holds value; "" when none does.
function choiceText(choices, value) {
    for (var i = 0; i < choices.length; ++i) {
        if (choices[i].value === value)
            return qsTrId(choices[i].id)
    }
    return ""
}

// Units that know manual cycle detection and its two timings.
function hasManualCycleDetection(edition, zev) {
    return edition === "expert" || zev === true
}

// ---- Cycle detection ---------------------------------------------------------------------

var cycleOff = 0
var cycleOn = 1
var cycleManual = 2

// Stored zeros of the manual timings read as these (milliseconds; tens of milliseconds).
var defaultManualSemi = 80
var defaultManualBurst = 16

function cycleDetectionChoices(edition, zev) {
    var choices = [
        { id: QT_TRID_NOOP("settings_value_off"), value: cycleOff },
        { id: QT_TRID_NOOP("settings_value_on"), value: cycleOn }
    ]
    if (hasManualCycleDetection(edition, zev))
        choices.push({ id: QT_TRID_NOOP("etuSettings_cycleDetection_manual"), value: cycleManual })
    return choices
}

function manualSemiFromStored(stored) {
    return stored === 0 ? defaultManualSemi : stored
}

// The burst timing as shown, in milliseconds.
function manualBurstFromStored(stored) {
    return (stored === 0 ? defaultManualBurst : stored) * 10
}

function manualBurstToStored(shownMs) {
    return Math.trunc(shownMs / 10)
}

// Rate-of-fire types that need the cycle sensor: manual delay, delay and PWM, adaptive.
function rofTypeNeedsCycleSensor(rofType) {
    return rofType === 2 || rofType === 3 || rofType === 4
}

// What turning cycle detection of `profile` to `value` brings with it, given that profile's
// stored rate-of-fire type.
function cycleDetectionChanges(value, profile, edition, rofType) {
    if (value !== cycleOff && value !== cycleManual)
        return []
    var changes = [
        { name: SL.Settings.FIRE_MODE_SAFE, value: 0, profile: profile },
        { name: SL.Settings.FIRE_MODE_SEMI, value: value === cycleOff && edition !== "basic" ? 2 : 1,
          profile: profile },
        { name: SL.Settings.FIRE_MODE_AUTO, value: value === cycleOff ? 2 : 3, profile: profile }
    ]
    if (rofTypeNeedsCycleSensor(rofType))
        changes.push({ name: SL.Settings.ROF_TYPE, value: 0, profile: profile })
    if (value === cycleManual)
        changes.push({ name: SL.Settings.ACTIVE_BRAKE_MODE, value: brakeManualPwm, profile: 0 })
    changes.push({ name: SL.Settings.TRIGGER_MODE, value: 0, profile: profile })
    return changes
}

// ---- Active brake ------------------------------------------------------------------------

var brakeAdaptive = 0
var brakeManualPwm = 1

// Manual cycle detection in any profile in use leaves only the manual brake.
function brakeManualOnly(cycleDetectionByProfile, count) {
    for (var i = 0; i < count; ++i) {
        if (cycleDetectionByProfile[i] === cycleManual)
            return true
    }
    return false
}

function activeBrakeChoices(manualOnly) {
    var choices = []
    if (!manualOnly)
        choices.push({ id: QT_TRID_NOOP("etuSettings_activeBrake_brake_adaptive"), value: brakeAdaptive })
    choices.push({ id: QT_TRID_NOOP("etuSettings_activeBrake_brake_manualPwm"), value: brakeManualPwm })
    return choices
}

function activeBrakePwmStep(edition) {
    return edition === "expert" ? 1 : 20
}

// ---- Brushless mode ----------------------------------------------------------------------

// The rate-of-fire type a profile keeps with brushless mode on: off and manual delay stay,
// every other type turns off.
function rofTypeWithBrushless(rofType) {
    return rofType === 0 || rofType === 2 ? rofType : 0
}

// ---- Series safety limit -----------------------------------------------------------------

var defaultSeriesCount = 30

// The counts offered by the editions that choose from a list; the expert edition has a free
// count (an empty list).
function seriesCounts(edition) {
    if (edition === "basic")
        return [30]
    if (edition === "advanced")
        return [30, 60]
    return []
}

// ---- Gear ratio --------------------------------------------------------------------------

var gearDualSector = 3

function gearRatioChoices(variant) {
    var choices = [
        { id: QT_TRID_NOOP("etuSettings_gearRatio_lowSpeed_title"), value: 1 },
        { id: QT_TRID_NOOP("etuSettings_gearRatio_normalSpeed_title"), value: 0 },
        { id: QT_TRID_NOOP("etuSettings_gearRatio_highSpeed_title"), value: 2 }
    ]
    if (variant !== "v2_drevo") {
        choices.push({ id: QT_TRID_NOOP("etuSettings_gearRatio_dualSectorGear_title"), value: gearDualSector })
        choices.push({ id: QT_TRID_NOOP("etuSettings_gearRatio_19thTooth_title"), value: 4 })
    }
    return choices
}

// Pre-cocking modes (off, auto, manual) and boosts (low, mid, high).
var precockingOff = 0
var precockingAuto = 1
var precockingManual = 2
var boostLow = 0
var boostMid = 1
var boostHigh = 2

// The pre-cocking modes an Orvik unit offers with a gear ratio: the dual sector gear has no
// manual mode.
function orvikPrecockingModes(gearRatio) {
    return gearRatio === gearDualSector ? [precockingOff, precockingAuto]
                                        : [precockingOff, precockingAuto, precockingManual]
}

// The boosts an Orvik unit offers: only high with the dual sector gear, only mid on basic units
// of the older generation.
function orvikPrecockingBoosts(gearRatio, edition, zev) {
    if (gearRatio === gearDualSector)
        return [boostHigh]
    if (edition === "basic" && zev !== true)
        return [boostMid]
    return [boostLow, boostMid, boostHigh]
}

// What changing the gear ratio from `before` to `after` brings with it on an Orvik unit;
// precocking(i) and precockingValue(i) read the stored pre-cocking mode and boost of profile i.
// Switching the dual sector gear on leaves each profile a mode and a boost that gear offers.
function gearRatioChanges(before, after, edition, precocking, precockingValue) {
    var changes = []
    if (before !== gearDualSector && after === gearDualSector) {
        var dropped = orvikPrecockingModes(before).filter(function(mode) {
            return orvikPrecockingModes(after).indexOf(mode) < 0
        })
        var boosts = orvikPrecockingBoosts(after, edition, false)
        for (var i = 0; i < profileCount(edition); ++i) {
            if (dropped.indexOf(precocking(i)) >= 0)
                changes.push({ name: SL.Settings.PRECOCKING, value: precockingOff, profile: i })
            if (boosts.indexOf(precockingValue(i)) < 0)
                changes.push({ name: SL.Settings.PRECOCKING_VALUE, value: boosts[0], profile: i })
        }
    } else if (before === gearDualSector && after !== gearDualSector && edition === "basic") {
        if (precockingValue(0) !== 1)
            changes.push({ name: SL.Settings.PRECOCKING_VALUE, value: 1, profile: 0 })
    }
    return changes
}

// ---- Vibration notifications -------------------------------------------------------------

function vibrationChoices() {
    return [
        { id: QT_TRID_NOOP("settings_value_off"), value: 0 },
        { id: QT_TRID_NOOP("etuSettings_vibrationNotification_warnings"), value: 1 },
        { id: QT_TRID_NOOP("etuSettings_vibrationNotification_warningsAndInfo"), value: 2 }
    ]
}

// ---- Battery -----------------------------------------------------------------------------

var batteryOff = 0
var batteryLipo = 1
var batteryLife = 2
var batteryManual = 3

function batteryTypeChoices(edition) {
    var choices = [
        { id: QT_TRID_NOOP("settings_value_off"), value: batteryOff },
        { id: QT_TRID_NOOP("settings_battery_protection_lipo"), value: batteryLipo },
        { id: QT_TRID_NOOP("settings_battery_protection_life"), value: batteryLife }
    ]
    if (edition === "expert")
        choices.push({ id: QT_TRID_NOOP("settings_battery_protection_manual"), value: batteryManual })
    return choices
}

function batteryCellChoices(kind) {
    var choices = [
        { id: QT_TRID_NOOP("settings_battery_cell_auto"), value: 0 },
        { id: QT_TRID_NOOP("settings_battery_cell_2"), value: 1 },
        { id: QT_TRID_NOOP("settings_battery_cell_3"), value: 2 }
    ]
    if (kind === "orvik")
        choices.push({ id: QT_TRID_NOOP("settings_battery_cell_4"), value: 3 })
    return choices
}

// The stored warning thresholds of LiPo and LiFe, after the leading "off" (0); other types
// have none.
function batteryWarningReadings(type, edition) {
    var basic = edition === "basic"
    if (type === batteryLipo)
        return basic ? [47, 50] : [46, 47, 48, 50]
    if (type === batteryLife)
        return basic ? [40, 43] : [38, 40, 41, 43]
    return []
}

// The fixed cut-off reading of a type; manual has a free one (-1).
function batteryCutoffReading(type) {
    if (type === batteryLife)
        return 37
    return type === batteryManual ? -1 : 44
}

// The model's top threshold voltage; other kinds keep `previous`.
function batteryTopVoltage(kind, previous) {
    if (kind === "pelvar")
        return 12.7
    if (kind === "orvik")
        return 17.0
    return previous
}

var batteryBottomVoltage = 3.0
