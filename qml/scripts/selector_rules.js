.pragma library
.import SettingsList 1.0 as SL
.import "unit_model.js" as Unit

// The fire selector's rules shared by the Selector page, its configuration popup and the
// selector calibration wizard: position codes, calibration state, the bar positions of
// readings and thresholds, the wizard's instructions and verdicts, and the tile summaries.

function isV3(fullName) {
    return fullName === "pelvar_v3" || fullName === "orvik_v3"
}

function isTwoSensor(fullName) {
    return fullName === "pelvar_v2" || fullName === "orvik_v2"
}

// The segment (0, 1, 2) of the selector bar that a digit_sel code stands for, -1 for none.
// ak: SELECTOR_MODE is 0 (the AK selector's middle position fires auto).
function selectorState(fullName, ak, code) {
    code = Number(code)
    switch (fullName) {
    case "pelvar_v2":
    case "orvik_v2":
    case "orvik_v2_drevo":
        return code === 0 || code === 1 || code === 2 ? code : -1
    case "pelvar_v3":
        if (code === 0)
            return 0
        if (code === 1)
            return ak ? 2 : 1
        if (code === 2)
            return ak ? 1 : 2
        return -1
    case "orvik_v3":
        if (code === 4)
            return 0
        if (code === 2)
            return ak ? 2 : 1
        if (code === 1)
            return ak ? 1 : 2
        return -1
    }
    return -1
}

// A selector counts as calibrated when none of its four thresholds is 0 (the one test of the
// page, the configuration popup and the calibration request).
function isCalibrated(min, max, t12, t23) {
    return min !== 0 && max !== 0 && t12 !== 0 && t23 !== 0
}

// Where a reading lies between MIN and MAX (0 to 1); 0 without a usable range.
function fraction(value, min, max) {
    if (!(max > min))
        return 0
    return Math.max(0, Math.min(1, (value - min) / (max - min)))
}

// The bar position of a reading or threshold: growing from position 1 to 3 on every model
// (the Drevo's reading falls, so it is mirrored).
function barPosition(fullName, value, min, max) {
    if (!(max > min))
        return 0
    var f = fraction(value, min, max)
    return fullName === "orvik_v2_drevo" ? 1 - f : f
}

// The wizard's instruction on a position page ("safe", "semi", "auto", "semi2").
function instructionId(fullName, type, page) {
    if (fullName === "orvik_v2")
        return page === "safe" ? QT_TRID_NOOP("calibrations_selector_instruction_switchTo60")
                               : QT_TRID_NOOP("calibrations_selector_instruction_switchTo120")
    var ak = isV3(fullName) && type === 0
    switch (page) {
    case "safe":
        return QT_TRID_NOOP("calibrations_selector_instruction_switchToSafe")
    case "semi":
        return ak ? QT_TRID_NOOP("calibrations_selector_instruction_switchToAuto")
                  : QT_TRID_NOOP("calibrations_selector_instruction_switchToSemi")
    case "auto":
        return ak ? QT_TRID_NOOP("calibrations_selector_instruction_switchToSemi")
                  : QT_TRID_NOOP("calibrations_selector_instruction_switchToAuto")
    case "semi2":
        return ak ? QT_TRID_NOOP("calibrations_selector_instruction_switchToAuto_again")
                  : QT_TRID_NOOP("calibrations_selector_instruction_switchToSemi_again")
    }
    return ""
}

// The verdict on measured positions: "wrongMovement", "noMovement", "sticker" (saved with a
// warning) or "ok".
function positionsVerdict(fullName, min, max, coeff12, coeff23) {
    var wrong = fullName === "orvik_v2_drevo" ? coeff12 < coeff23 : coeff12 > coeff23
    if (wrong)
        return "wrongMovement"
    if (max - min <= 2)
        return "noMovement"
    if (max - min <= 10)
        return "sticker"
    return "ok"
}

// Whether the Orvik v2's thresholds can be stored: the temperature reading above 0.25 V and
// both thresholds within one byte.
function orvikV2Plausible(temperatureReading, coeffSafe, coeffAuto) {
    var d = temperatureReading * 3.0 / 1024 - 0.25
    return d > 0 && coeffSafe >= 0 && coeffSafe <= 255 && coeffAuto >= 0 && coeffAuto <= 255
}

// The selector tile's summary.
function selectorSummary(fullName, selectorMode) {
    if (isV3(fullName))
        return qsTrId("etuSettings_selectorConfiguration_summary").arg(Unit.selectorTypeLabel(selectorMode))
    if (fullName === "orvik_v2_drevo")
        return qsTrId("etuSettings_selectorConfiguration_summary").arg(qsTrId("etuSettings_selectorType_ar15Scar"))
    return ""
}

function threeModes(a, b, c) {
    return qsTrId("etuSettings_fireSelectorMode_summary_3param").arg(Unit.fireModeLabel(a))
        .arg(Unit.fireModeLabel(b)).arg(Unit.fireModeLabel(c))
}

// The fire-mode tile's summary. s: {fullName, regionalLock, cycleDetection, selectorMode,
// triggerMode, safe, semi, auto} of the viewed profile.
function fireModeSummary(s) {
    if (s.regionalLock === 1)
        return threeModes(0, 1, 1)
    if (s.cycleDetection === 0)
        return threeModes(0, 2, 2)
    if (isV3(s.fullName) && s.selectorMode === 0 && s.triggerMode === 0)
        return threeModes(s.safe, s.auto, s.semi)
    if (isV3(s.fullName) && s.selectorMode === 2) {
        if (s.triggerMode === 0)
            return Unit.fireModeLabel(s.semi)
        return qsTrId("etuSettings_fireSelectorMode_summary_2param").arg(Unit.fireModeLabel(s.semi))
            .arg(Unit.fireModeLabel(s.auto))
    }
    return threeModes(s.safe, s.semi, s.auto)
}

function carriesBurst(safe, semi, auto) {
    return [safe, semi, auto].some(function(m) { return m === 3 || m === 6 })
}

// The burst tile's summary.
function burstSummary(cycleDetection, safe, semi, auto, burstMode, burstValue) {
    if (cycleDetection === 0 || !carriesBurst(safe, semi, auto))
        return qsTrId("settings_value_notAvailable")
    var count = qsTrId("unitHolder_bbs").arg(burstValue)
    if (burstMode === 0)
        return qsTrId("etuSettings_burstMode_summary_full").arg(count)
    if (burstMode === 1)
        return qsTrId("etuSettings_burstMode_summary_interruptible").arg(count)
    return ""
}

// The regional-lock tile's summary of REGIONAL_LOCK.
function lockSummary(lock) {
    return lock === 1 ? qsTrId("settings_value_on") : lock === 0 ? qsTrId("settings_value_off") : ""
}

// The changes [name, value, profile] of switching the lock from `lock` (0 or 1) to the other
// state, each only where it differs; value(name, p) reads the stored per-profile value. A
// preview turning the lock on also limits the rate-of-fire type to off or manual PWM; a real
// unit's lock never touches it. REGIONAL_LOCK itself comes last.
function lockChanges(lock, profiles, value, preview) {
    var changes = []
    function put(name, v, p) {
        if (value(name, p) !== v)
            changes.push([name, v, p])
    }
    for (var p = 0; p < profiles; ++p) {
        if (lock === 0) {
            put(SL.Settings.FIRE_MODE_SAFE, 0, p)
            put(SL.Settings.FIRE_MODE_SEMI, 1, p)
            put(SL.Settings.FIRE_MODE_AUTO, 1, p)
            put(SL.Settings.CYCLE_DETECTION, 1, p)
            put(SL.Settings.TRIGGER_MODE, 0, p)
            var rof = value(SL.Settings.ROF_TYPE, p)
            if (preview && rof !== 0 && rof !== 1)
                changes.push([SL.Settings.ROF_TYPE, 0, p])
        } else if (value(SL.Settings.FIRE_MODE_AUTO, p) === 1) {
            changes.push([SL.Settings.FIRE_MODE_AUTO, 2, p])
        }
    }
    changes.push([SL.Settings.REGIONAL_LOCK, lock === 1 ? 0 : 1, 0])
    return changes
}

// The configuration popup's changes [name, value, profile], each only where it differs.
// c: {fullName, type, knob1, knob2, regionalLock, profiles, value(name, p), setting(name)};
// the knobs are in the popup's shown form (mirrored as 1023 - x on the Drevo).
function configurationChanges(c) {
    var changes = []
    function put(name, v, p) {
        if ((p === undefined ? c.setting(name) : c.value(name, p)) !== v)
            changes.push([name, v, p === undefined ? 0 : p])
    }
    if (c.fullName === "orvik_v2_drevo") {
        put(SL.Settings.SELECTOR_COEFF_POSITION_12, 1023 - c.knob1)
        put(SL.Settings.SELECTOR_COEFF_POSITION_23, 1023 - c.knob2)
        return changes
    }
    if (!isV3(c.fullName))
        return changes
    put(SL.Settings.SELECTOR_MODE, c.type)
    if (c.type === 0 || c.type === 1) {
        put(SL.Settings.SELECTOR_COEFF_POSITION_12, c.knob1)
        put(SL.Settings.SELECTOR_COEFF_POSITION_23, c.knob2)
        return changes
    }
    for (var p = 0; p < c.profiles; ++p) {
        if (c.regionalLock !== 0) {
            put(SL.Settings.TRIGGER_MODE, 0, p)
            continue
        }
        if (c.value(SL.Settings.CYCLE_DETECTION, p) === 0) {
            put(SL.Settings.TRIGGER_MODE, 0, p)
        } else if (c.value(SL.Settings.TRIGGER_MODE, p) !== 1) {
            put(SL.Settings.TRIGGER_MODE, 1, p)
            put(SL.Settings.FIRE_MODE_SAFE, 0, p)
            var semi = c.value(SL.Settings.FIRE_MODE_SEMI, p)
            if (semi !== 1 && semi !== 3)
                put(SL.Settings.FIRE_MODE_SEMI, 1, p)
            var auto = c.value(SL.Settings.FIRE_MODE_AUTO, p)
            if (auto !== 2 && auto !== 3 && auto !== 6)
                put(SL.Settings.FIRE_MODE_AUTO, 2, p)
        }
    }
    return changes
}
