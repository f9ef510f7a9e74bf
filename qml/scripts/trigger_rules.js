.pragma library
.import SettingsList 1.0 as SL
.import "trigger_conversion.js" as Curve
.import "unit_model.js" as Unit

// The trigger's numbers: where a reading or a threshold lies on the travel, whether the trigger
// is calibrated, the Orvik v2 zones and their repair, the optimal thresholds and the thresholds
// a calibration stores. `u` is the unit as the page reads it:
//   { fullName, group (unit_model.js triggerGroup), edition, release (R), press (P),
//     profileValue(name, profile) }

// The unit that `mosfet` shows now, as the rules read it.
function unitOf(mosfet) {
    return {
        fullName: mosfet.fullName(),
        group: Unit.unitTriggerGroup(mosfet),
        edition: mosfet.firmwareEdition(),
        release: mosfet.getSetting(SL.Settings.TRIGGER_POSITION_RELEASE),
        press: mosfet.getSetting(SL.Settings.TRIGGER_POSITION_PRESS),
        profileValue: function(name, p) { return mosfet.getProfilableSetting(name, p) }
    }
}

function clamp01(x) {
    return x < 0 ? 0 : x > 1 ? 1 : x
}

// The travel from the released position in counts: a - R on growing sensors, R - a on
// decreasing ones, 0 elsewhere.
function travel(u, a) {
    if (u.group === "growing")
        return a - u.release
    if (u.group === "decreasing")
        return u.release - a
    return 0
}

// The full travel in counts, in the sensor's direction (0 or less: not calibrated).
function range(u) {
    return travel(u, u.press)
}

// Where a reading lies, 0 released to 1 fully pulled, within 0 to 1 (0 without a travel in the
// sensor's direction); the Orvik v3's reading goes through the travel curve.
function position(u, a) {
    var full = range(u)
    if (full <= 0)
        return 0
    var x = clamp01(travel(u, a) / full)
    return u.fullName === "orvik_v3" ? clamp01(Curve.toView(x)) : x
}

// The zone level of the Orvik v2's zone bits: the highest zone reached, 0 to 5.
function zoneLevel(bits) {
    for (var zone = 5; zone >= 1; --zone) {
        if (bits & (1 << (zone - 1)))
            return zone
    }
    return 0
}

// The index of the highest zone reached at rest (-1 when none): thresholds at or below it can
// never fire.
function forbiddenLevel(bits) {
    return zoneLevel(bits) - 1
}

// Continuous sensors: both end readings stored with a travel in the sensor's direction, and
// all three thresholds of the viewed profile set. The Orvik v2 needs no calibration.
function isCalibrated(u, profile) {
    if (u.group === "zones")
        return true
    if (u.group === "none" || u.release === 0 || u.press === 0 || range(u) <= 0)
        return false
    return u.profileValue(SL.Settings.TRIGGER_SENSITIVITY, profile) !== 0
            && u.profileValue(SL.Settings.TRIGGER_SENSITIVITY_1, profile) !== 0
            && u.profileValue(SL.Settings.TRIGGER_SENSITIVITY_2, profile) !== 0
}

// Whether a profile's threshold of the Orvik v2 lies in a covered zone.
function needsRepair(u, profile, forbidden) {
    var mode = u.profileValue(SL.Settings.TRIGGER_MODE, profile)
    if (mode === 0)
        return u.profileValue(SL.Settings.TRIGGER_VALUE, profile) <= forbidden
    if (mode === 1)
        return u.profileValue(SL.Settings.TRIGGER_VALUE_1, profile) <= forbidden
    return false
}

function anyRepairNeeded(u, forbidden) {
    for (var p = 0; p < Unit.profileCount(u.edition); ++p) {
        if (needsRepair(u, p, forbidden))
            return true
    }
    return false
}

// Zone thresholds as [name, value] in write order.
function zoneValues(single, first, second) {
    return [[SL.Settings.TRIGGER_VALUE, single], [SL.Settings.TRIGGER_VALUE_1, first],
            [SL.Settings.TRIGGER_VALUE_2, second]]
}

// The zone thresholds above the covered zones (forbidden level 0 or more).
function repairedZones(forbidden) {
    if (forbidden <= 0)
        return zoneValues(2, 2, 4)
    if (forbidden === 1)
        return zoneValues(3, 3, 4)
    return zoneValues(4, 3, 4).concat([[SL.Settings.TRIGGER_MODE, 0]])
}

// The repair: [name, value, profile] for every profile with a threshold in a covered zone.
function repairChanges(u, forbidden) {
    var changes = []
    for (var p = 0; p < Unit.profileCount(u.edition); ++p) {
        if (!needsRepair(u, p, forbidden))
            continue
        repairedZones(forbidden).forEach(function(entry) { changes.push([entry[0], entry[1], p]) })
    }
    return changes
}

// The optimal thresholds of one profile as [name, value, profile], truncated toward zero.
function optimalChanges(u, profile, forbidden) {
    var R = u.release
    var P = u.press
    var single, second
    if (u.group === "zones") {
        var zones = forbidden < 0 ? zoneValues(1, 1, 3) : repairedZones(forbidden)
        return zones.map(function(entry) { return [entry[0], entry[1], profile] })
    }
    if (u.fullName === "orvik_v3") {
        single = 0.3 * (0.8 * 0.3 + 0.2) * (P - R) + R
        second = 0.6 * (0.8 * 0.6 + 0.2) * (P - R) + R
    } else if (u.group === "growing") {
        single = R + (P - R) * 0.3
        second = R + (P - R) * 0.6
    } else if (u.group === "decreasing") {
        single = R - (R - P) * 0.3
        second = R - (R - P) * 0.6
    } else {
        return []
    }
    return [[SL.Settings.TRIGGER_SENSITIVITY, Math.trunc(single), profile],
            [SL.Settings.TRIGGER_SENSITIVITY_1, Math.trunc(single), profile],
            [SL.Settings.TRIGGER_SENSITIVITY_2, Math.trunc(second), profile]]
}

// ---- Calibration --------------------------------------------------------------------------

// The direction the calibration samples the released trigger in.
function calibrationKind(fullName, type) {
    if (fullName === "pelvar_v2")
        return type === 1 ? "growing" : "decreasing"
    if (fullName === "pelvar_v3" || fullName === "orvik_v3")
        return "growing"
    return "decreasing"
}

// The measured travel of a calibration (R release, P press) in the model's direction (negative
// for a reversed movement), or null for a model the wizard does not calibrate.
function calibrationTravel(fullName, type, R, P) {
    if (fullName === "orvik_v2_drevo" || (fullName === "pelvar_v2" && type !== 1))
        return R - P
    if (fullName === "pelvar_v2" || fullName === "pelvar_v3" || fullName === "orvik_v3")
        return P - R
    return null
}

// What a calibration stores, in write order: [name, value, profile] with values truncated
// toward zero. customSupported: the unit takes the Ruvell trigger.
function calibrationChanges(fullName, type, customSupported, edition, R, P) {
    var changes = []
    var single, second
    var ruvell = fullName === "pelvar_v2" && type === 1 && customSupported
    if (fullName === "pelvar_v2")
        changes.push([SL.Settings.TRIGGER_TYPE, ruvell ? 1 : 0, 0])
    changes.push([SL.Settings.TRIGGER_POSITION_RELEASE, R, 0])
    changes.push([SL.Settings.TRIGGER_POSITION_PRESS, P, 0])
    if (fullName === "orvik_v3") {
        single = 0.3 * (0.8 * 0.3 + 0.2) * (P - R) + R
        second = 0.6 * (0.8 * 0.6 + 0.2) * (P - R) + R
    } else if (ruvell || fullName === "pelvar_v3") {
        single = R + (P - R) * 0.3
        second = R + (P - R) * 0.6
    } else {
        single = R - (R - P) * 0.3
        second = R - (R - P) * 0.6
    }
    for (var p = 0; p < Unit.profileCount(edition); ++p) {
        changes.push([SL.Settings.TRIGGER_MODE, 0, p])
        changes.push([SL.Settings.TRIGGER_SENSITIVITY, Math.trunc(single), p])
        changes.push([SL.Settings.TRIGGER_SENSITIVITY_1, Math.trunc(single), p])
        changes.push([SL.Settings.TRIGGER_SENSITIVITY_2, Math.trunc(second), p])
    }
    return changes
}

// The complete page's state after a saved calibration of this travel.
function completeState(fullName, sensitivity) {
    if (fullName === "pelvar_v2")
        return sensitivity < 30 ? "low_range_pelvar_v2" : "ok"
    if (fullName === "orvik_v2_drevo")
        return sensitivity < 100 ? "low_range_orvik_v2_drevo" : "ok"
    if (fullName === "orvik_v3" || fullName === "pelvar_v3")
        return sensitivity < 100 ? "low_range_orvik_v3" : "ok"
    return ""
}

// ---- Preferences popup scale --------------------------------------------------------------

// A stored threshold on the popup's scale: travel in counts, or the 1-based zone number.
function toLocal(u, stored) {
    if (u.group === "zones")
        return stored + 1
    return travel(u, stored)
}

// A value of the popup's scale back to the stored form, truncated toward zero.
function toStored(u, local) {
    if (u.group === "zones")
        return Math.trunc(local) - 1
    if (u.group === "growing")
        return Math.trunc(local + u.release)
    if (u.group === "decreasing")
        return Math.trunc(u.release - local)
    return 0
}

// The fire modes each stage of a two-stage trigger offers, as {id, value}.
function firstStageChoices(edition) {
    var values = edition === "basic" ? [1] : [1, 3]
    return values.map(function(v) { return { id: Unit.fireModeIds[v], value: v } })
}

function secondStageChoices(edition) {
    var values = edition === "basic" ? [2, 3] : [2, 3, 6]
    return values.map(function(v) { return { id: Unit.fireModeIds[v], value: v } })
}

// What a two-stage profile stores for its stage fire modes: the first stage semi or burst (else
// semi), the second auto, burst or burst-auto (else auto).
function storedFirstStage(mode) {
    return mode === 1 || mode === 3 ? mode : 1
}

function storedSecondStage(mode) {
    return mode === 2 || mode === 3 || mode === 6 ? mode : 2
}

// Why the two-stage switch is off limits ("" when it is not): the regional lock, cycle
// detection off or manual, or zones covered beyond the third.
function twoStageBlocked(cycleDetection, regionalLock, forbidden) {
    if (regionalLock === 1)
        return QT_TRID_NOOP("etuSettings_blockedBy_regionalLock")
    if (cycleDetection === 0 || cycleDetection === 2)
        return QT_TRID_NOOP("etuSettings_blockedBy_cycleDetection")
    if (forbidden > 2)
        return QT_TRID_NOOP("etuSettings_triggerPreferences_blockedBy_coveredSensorsWhileReconfigurating")
    return ""
}

// The description's model text.
var sensitivityDescriptions = {
    "pelvar_v2": QT_TRID_NOOP("tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_pelvarV2"),
    "orvik_v2": QT_TRID_NOOP("tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikV2"),
    "orvik_v3": QT_TRID_NOOP("tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikV3"),
    "pelvar_v3": QT_TRID_NOOP("tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_pelvarV3"),
    "orvik_v2_drevo": QT_TRID_NOOP("tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikDrevo")
}
