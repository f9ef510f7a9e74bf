.pragma library
.import SettingsList 1.0 as SL

// What the trigger, selector and fire-mode pages share about the unit: the fire-mode labels,
// the number of settings profiles, and how the unit's trigger sensor moves.

// Fire modes as FIRE_MODE_SAFE, _SEMI and _AUTO store them.
var fireModeIds = [
    QT_TRID_NOOP("etuSettings_fireMode_safe"),
    QT_TRID_NOOP("etuSettings_fireMode_semi"),
    QT_TRID_NOOP("etuSettings_fireMode_auto"),
    QT_TRID_NOOP("etuSettings_fireMode_burst"),
    QT_TRID_NOOP("etuSettings_fireMode_binary"),
    QT_TRID_NOOP("etuSettings_fireMode_semiRamping"),
    QT_TRID_NOOP("etuSettings_fireMode_burstAuto")
]

// The label of a fire mode; empty for any number but 0 to 6.
function fireModeLabel(mode) {
    var id = fireModeIds[mode]
    return typeof mode === "number" && id !== undefined ? qsTrId(id) : ""
}

function fireModeLabelUpper(mode) {
    return fireModeLabel(mode).toUpperCase()
}

// Only the expert edition has three settings profiles.
function profileCount(edition) {
    return edition === "expert" ? 3 : 1
}

// A Pelvar v2 unit that takes the Ruvell trigger and has it set.
function isRuvellMode(fullName, triggerType, customTriggerSupported) {
    return fullName === "pelvar_v2" && triggerType === 1 && customTriggerSupported === true
}

// How the trigger sensor reads: "growing" (the reading rises when the trigger is pulled: the
// Ruvell trigger, Pelvar v3, Orvik v3), "decreasing" (the regular Pelvar v2 trigger, Orvik v2
// Drevo), "zones" (the Orvik v2's five zone switches) or "none".
function triggerGroup(fullName, triggerType, customTriggerSupported) {
    switch (fullName) {
    case "pelvar_v2":
        return isRuvellMode(fullName, triggerType, customTriggerSupported) ? "growing" : "decreasing"
    case "pelvar_v3":
    case "orvik_v3":
        return "growing"
    case "orvik_v2_drevo":
        return "decreasing"
    case "orvik_v2":
        return "zones"
    }
    return "none"
}

// The group of the unit that `mosfet` shows now.
function unitTriggerGroup(mosfet) {
    return triggerGroup(mosfet.fullName(), mosfet.getSetting(SL.Settings.TRIGGER_TYPE),
                        mosfet.isCustomTriggerSupported())
}

// Whether an active stage flag of the sensor map: exactly 133 on the Orvik v3, anything but 0
// elsewhere.
function stageActive(fullName, value) {
    if (value === undefined)
        return false
    return fullName === "orvik_v3" ? Number(value) === 133 : Number(value) !== 0
}

// Selector types as SELECTOR_MODE stores them (0 AK, 1 G36, 2 AUG); 3 AR15 and 4 SCAR exist
// only within the Orvik v2 Drevo's calibration.
var selectorTypeIds = [
    QT_TRID_NOOP("etuSettings_selectorType_ak"),
    QT_TRID_NOOP("etuSettings_selectorType_g36"),
    QT_TRID_NOOP("etuSettings_selectorType_aug"),
    QT_TRID_NOOP("etuSettings_selectorType_ar15"),
    QT_TRID_NOOP("etuSettings_selectorType_scar")
]

// The label of a selector type; empty for any other number.
function selectorTypeLabel(type) {
    var id = selectorTypeIds[type]
    return typeof type === "number" && id !== undefined ? qsTrId(id) : ""
}
