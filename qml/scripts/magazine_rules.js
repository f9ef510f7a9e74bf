.pragma library
.import SettingsList 1.0 as SL
.import "round_conversion.js" as Round

// The magazine functions of a unit: the choices each edition and model offers, the stored forms
// and the settings one change brings with it. Choices are lists of {id, value} with the
// translation id of the entry's text (settings_rules.js turns them into editor models); counts
// and times are plain lists of stored values, empty where the edition sets them freely.

// ---- Magazine mode -----------------------------------------------------------------------

var modeOff = 0
var modeSimulated = 1
var modeBoltCatch = 2

// Only the Drevo variant has a bolt-catch sensor.
function hasBoltCatch(variant) {
    return variant === "v2_drevo"
}

function modeChoices(variant) {
    var choices = [
        { id: QT_TRID_NOOP("settings_value_off"), value: modeOff },
        { id: QT_TRID_NOOP("etuSettings_magazineMode_simulated"), value: modeSimulated }
    ]
    if (hasBoltCatch(variant))
        choices.push({ id: QT_TRID_NOOP("etuSettings_magazineMode_boltCatch"), value: modeBoltCatch })
    return choices
}

// The tile switch: off turns on as a simulated magazine, any other mode turns off.
function toggledMode(mode) {
    return mode === modeOff ? modeSimulated : modeOff
}

// ---- Capacity ----------------------------------------------------------------------------

// The shots of a magazine.
var capacityMin = 1
var capacityMax = 250

function capacityCounts(edition, zev) {
    if (edition === "basic")
        return zev ? [30, 115] : [30]
    if (edition === "advanced")
        return [30, 45, 115, 145, 185]
    return []
}

// A capacity save lowers a warning that the new capacity no longer leaves room for; null when
// the stored warning fits.
function warningForCapacity(capacity, storedWarning, profile) {
    if (capacity < storedWarning)
        return { name: SL.Settings.MAGAZINE_WARNING, value: capacity, profile: profile }
    return null
}

// ---- Reload time -------------------------------------------------------------------------

// Stored in tenths of a second.
var reloadMin = 1
var reloadMax = 100

function reloadTimes(edition, zev) {
    if (edition === "basic")
        return zev ? [5, 30] : [30]
    if (edition === "advanced")
        return [5, 10, 15, 20, 25, 30]
    return []
}

// Seconds as text with one decimal ("4.4" for 44).
function reloadSecondsText(tenths) {
    return Round.toFixed(tenths / 10, 1)
}

// The stored form of a time in seconds. A slider's steps are sums of binary fractions
// (0.1 + 43 × 0.1 is 4.3999…), so the tenths are rounded, not cut.
function reloadTenths(seconds) {
    return Number(Round.toFixed(seconds * 10, 0))
}

// ---- Low-ammunition warning --------------------------------------------------------------

var warningOff = 0
// The threshold the basic edition's tile switch turns the warning on with.
var defaultWarning = 10

// The counts after the leading "off"; the expert edition sets the threshold freely (empty).
function warningCounts(edition, zev) {
    if (edition === "basic")
        return [10]
    if (edition === "advanced")
        return zev ? [10, 20] : [10]
    return []
}

// The expert edition's on/off choice (1 on).
function warningSwitchChoices() {
    return [
        { id: QT_TRID_NOOP("settings_value_off"), value: 0 },
        { id: QT_TRID_NOOP("settings_value_on"), value: 1 }
    ]
}

// The stored warning of a profile as the popup edits it: on or off, and the threshold, which
// starts at the capacity while the warning is off.
function warningEnabled(stored) {
    return stored !== warningOff ? 1 : 0
}

function warningThreshold(stored, capacity) {
    return stored !== warningOff ? stored : capacity
}

function warningValue(enabled, threshold) {
    return enabled ? threshold : warningOff
}

// ---- Bolt-catch sensor -------------------------------------------------------------------

// The bolt-catch view for one sensor reply: with the sensor in use, mark 1 (empty) while the
// bolt catch reports 1 and mark 2 (ready) for any other reading, absent included; otherwise
// nothing lit.
function boltCatchView(inUse, data) {
    if (!inUse)
        return { enabled: false, state: -1, light: false }
    var empty = data !== undefined && data !== null && data["digit_bolt_catch"] === 1
    return { enabled: true, state: empty ? 0 : 1, light: empty }
}
