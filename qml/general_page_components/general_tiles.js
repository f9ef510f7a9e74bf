.pragma library
.import SettingsList 1.0 as SL
.import "../scripts/battery_conversion.js" as Battery

// What the General page's tiles show for the current unit and profile. Each rule takes the
// unit `u`: { edition, zev, type, value(name), profileValue(name) } where value reads a setting
// without profiles and profileValue the shown profile's value, and answers
// { shown, summary, enabled, blocked, switchable, on } with summary a ready text (the caller's
// translate function turns ids into texts) and blocked the id of the notice that a click on a
// disabled tile shows.

function fill(template, value) {
    return template.split("%1").join(String(value))
}

function pick(table, value, tr) {
    return table[value] !== undefined ? tr(table[value]) : ""
}

function tile(fields) {
    var result = { shown: true, summary: "", enabled: true, blocked: "", switchable: false, on: false }
    for (var key in fields)
        result[key] = fields[key]
    return result
}

function regionalLock(u) {
    return u.value(SL.Settings.REGIONAL_LOCK)
}

function cycleDetection(u, tr) {
    var c = u.profileValue(SL.Settings.CYCLE_DETECTION)
    return tile({
        summary: pick(["settings_value_off", "settings_value_on", "etuSettings_cycleDetection_manual"], c, tr),
        enabled: regionalLock(u) === 0,
        blocked: regionalLock(u) === 0 ? "" : "etuSettings_blockedBy_regionalLock",
        switchable: u.edition !== "expert" && !u.zev,
        on: c !== 0
    })
}

function profiles(u, tr) {
    var summary
    if (u.value(SL.Settings.PROFILABILITY) === 1)
        summary = tr("settings_value_off")
    else if (u.value(SL.Settings.PROFILE_SWITCH) === 1)
        summary = tr("etuSettings_profilesOfSettings_summary_on_switchable")
    else
        summary = tr("etuSettings_profilesOfSettings_summary_on_unswitchable")
    return tile({ shown: u.edition === "expert", summary: summary })
}

function brushlessMode(u, tr) {
    var mode = u.value(SL.Settings.BRUSHLESS_MODE)
    return tile({ shown: u.zev, summary: pick(["settings_value_off", "settings_value_on"], mode, tr),
                  switchable: true, on: mode !== 0 })
}

function battery(u, tr) {
    var type = u.value(SL.Settings.BATTERY_TYPE)
    if (type === 0)
        return tile({ summary: fill(tr("settings_battery_summary_protection"), tr("settings_value_off")) })
    var names = [undefined, "settings_battery_protection_lipo", "settings_battery_protection_life",
                 "settings_battery_protection_manual"]
    if (names[type] === undefined)
        return tile({})
    var alert = u.value(SL.Settings.VIBRATION_BATTERY_ALERT)
    var warning = alert === 0 ? tr("settings_value_off")
                              : fill(tr("unitHolder_v"), Battery.calculateVoltage(alert))
    var summary = tr("settings_battery_summary_protectionWithWarning")
        .split("%1").join(tr(names[type])).split("%2").join(warning)
    return tile({ summary: summary })
}

function seriesSafetyLimit(u, tr) {
    var c = u.profileValue(SL.Settings.CYCLE_DETECTION)
    var limit = u.value(SL.Settings.SERIES_SAFETY_LIMIT)
    var rl = regionalLock(u)
    var enabled = c === 1 && rl === 0
    return tile({
        summary: limit === 0 ? tr("settings_value_off") : fill(tr("unitHolder_bbs"), limit),
        enabled: enabled,
        blocked: enabled ? "" : rl === 1 ? "etuSettings_blockedBy_regionalLock"
                                         : "etuSettings_blockedBy_cycleDetection",
        switchable: u.edition === "basic",
        on: limit !== 0
    })
}

function gearRatio(u, tr) {
    return tile({
        shown: u.type === "orvik",
        summary: pick(["etuSettings_gearRatio_normalSpeed_title", "etuSettings_gearRatio_lowSpeed_title",
                       "etuSettings_gearRatio_highSpeed_title", "etuSettings_gearRatio_dualSectorGear_title",
                       "etuSettings_gearRatio_19thTooth_title"], u.value(SL.Settings.GEAR_RATIO), tr)
    })
}

function activeBrake(u, tr) {
    var c = u.profileValue(SL.Settings.CYCLE_DETECTION)
    var brushless = u.zev && u.value(SL.Settings.BRUSHLESS_MODE) === 1
    var manual = function(power) {
        return fill(tr("etuSettings_activeBrake_summary_manualPwm"), fill(tr("unitHolder_percent"), power))
    }
    var summary
    if (brushless)
        summary = manual(0)
    else if (u.value(SL.Settings.ACTIVE_BRAKE_MODE) === 0)
        summary = tr("etuSettings_activeBrake_brake_adaptive")
    else if (u.value(SL.Settings.ACTIVE_BRAKE_MODE) === 1)
        summary = manual(u.value(SL.Settings.ACTIVE_BRAKE_POWER))
    else
        summary = ""
    var enabled = c !== 0 && !brushless
    return tile({
        summary: summary,
        enabled: enabled,
        blocked: enabled ? "" : brushless ? "etuSettings_blockedBy_brushlessMode"
                                          : "etuSettings_blockedBy_cycleDetection"
    })
}

function vibrationNotifications(u, tr) {
    return tile({
        summary: pick(["settings_value_off", "etuSettings_vibrationNotification_warnings",
                       "etuSettings_vibrationNotification_warningsAndInfo"],
                      u.profileValue(SL.Settings.VIBRATION), tr)
    })
}

// ---- Gear sensor ---------------------------------------------------------------------------

// A sensor reading as the gear view takes it: 0 or 1, anything else (absent included) -1.
function reading(data, key) {
    var r = data ? data[key] : undefined
    return r === 0 || r === 1 ? r : -1
}

// The board of a unit: picture, lights and indicator labels; null for a unit whose picture
// stays as it was.
function board(fullName) {
    var pelvar = { light1: "", light2: "", label1: "etuSensors_gear_standard_title",
                   mark1: "etuSensors_gear_cam_title", mark2: "etuSensors_gear_break_title",
                   second: false, blocked: "etuSettings_camSensor_blockedBy_cycleDetection",
                   icon1: "qrc:/img/icons/ic_gear_white.svg", icon1Off: "qrc:/img/icons/ic_gear_off.svg" }
    var orvik = { light1: "", light2: "", label1: "etuSensors_gear_standard_title",
                  mark1: "etuSensors_gear_tooth_title", mark2: "etuSensors_gear_break_title",
                  second: false, blocked: "etuSettings_gearSensor_blockedBy_cycleDetection",
                  icon1: "qrc:/img/icons/ic_gear_white.svg", icon1Off: "qrc:/img/icons/ic_gear_off.svg" }
    var with_ = function(base, fields) {
        var result = {}
        for (var key in base)
            result[key] = base[key]
        for (key in fields)
            result[key] = fields[key]
        return result
    }
    switch (fullName) {
    case "pelvar_v2":
        return with_(pelvar, { picture: "qrc:/img/pcb/pcb_pel2_r2_gear.svg",
                               light1: "qrc:/img/pcb/pcb_pel2_gear_on.png" })
    case "pelvar_v3":
        return with_(pelvar, { picture: "qrc:/img/pcb/pcb_pel3-5_gear.svg",
                               light1: "qrc:/img/pcb/pcb_pel3_gear_on.png" })
    case "orvik_v2":
        return with_(orvik, { picture: "qrc:/img/pcb/pcb_orv2.svg",
                              light1: "qrc:/img/pcb/pcb_orv2_gear_on.png" })
    case "orvik_v3":
        return with_(orvik, { picture: "qrc:/img/pcb/pcb_orv3_gear.svg",
                              light1: "qrc:/img/pcb/pcb_orv3_gear_on.png" })
    case "orvik_v2_drevo":
        return with_(orvik, { picture: "qrc:/img/pcb/pcb_orv4_gear.svg",
                              light1: "qrc:/img/pcb/pcb_orv4_gear_on1.png",
                              light2: "qrc:/img/pcb/pcb_orv4_gear_on2.png",
                              label1: "etuSensors_gear_fullSection_title",
                              icon1: "qrc:/img/icons/ic_v2drevo_gear1_white.svg",
                              icon1Off: "qrc:/img/icons/ic_v2drevo_gear1_off.png",
                              second: true, label2: "etuSensors_gear_halfSection_title",
                              icon2: "qrc:/img/icons/ic_v2drevo_gear2_white.svg",
                              icon2Off: "qrc:/img/icons/ic_v2drevo_gear2_off.png" })
    }
    return null
}

// The gear view for one sensor reply with cycle detection on: indicator states (0 the first
// mark, 1 the second, -1 none) and the lights shown. `kind` is "pelvar", "orvik" or "drevo".
function gearView(kind, data) {
    if (kind === "drevo") {
        var full = reading(data, "digit_gear_full_section")
        var half = reading(data, "digit_gear_half_section")
        return { state1: full !== 0 ? 0 : 1, state2: half !== 0 ? 0 : 1,
                 light1: full === 0, light2: half === 0 }
    }
    var gear = reading(data, "digit_gear")
    if (kind === "pelvar")
        return { state1: gear === 1 ? 0 : 1, state2: -1, light1: gear === 0, light2: false }
    return { state1: gear === 0 ? 1 : 0, state2: -1, light1: gear === 0, light2: false }
}
