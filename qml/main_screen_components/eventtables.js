.pragma library

// The main screen's tables for device events and settings answers: the names it shows for
// devices and for settings, and the message that answers a settings operation.

var deviceNames = {
    "orvik_v2":       QT_TRID_NOOP("devices_orvikv2_name"),
    "orvik_v3":       QT_TRID_NOOP("devices_orvikv3_name"),
    "orvik_v2_drevo": QT_TRID_NOOP("devices_orvikv2drevo_name"),
    "pelvar_v2":      QT_TRID_NOOP("devices_pelvarv2_name"),
    "pelvar_v3":      QT_TRID_NOOP("devices_pelvarv3_name"),
    "kestro":         QT_TRID_NOOP("devices_kestro_name"),
    "wavlet":         QT_TRID_NOOP("devices_wavlet_name"),
    "tallo":          QT_TRID_NOOP("devices_tallo_name")
}

// The shown name of a device or unit type; the Bluetooth Orvik has a fixed name.
function deviceName(type) {
    if (type === "orvbt")
        return "ORVIK II"
    var id = deviceNames[type]
    return qsTrId(id !== undefined ? id : "devices_unsupported_name")
}

var settingNames = {
    "profile":                 QT_TRID_NOOP("etuSettings_profilesOfSettings_name"),
    "battery":                 QT_TRID_NOOP("settings_battery_name"),
    "series_safety_limit":     QT_TRID_NOOP("etuSettings_seriesSafetyLimit_name"),
    "cycle_detection":         QT_TRID_NOOP("etuSettings_cycleDetection_name"),
    "active_brake":            QT_TRID_NOOP("etuSettings_activeBrake_name"),
    "gear_ratio":              QT_TRID_NOOP("etuSettings_gearRatio_name"),
    "precocking":              QT_TRID_NOOP("etuSettings_preCocking_name"),
    "rof_control":             QT_TRID_NOOP("etuSettings_rofControl_name"),
    "equalizer":               QT_TRID_NOOP("etuSettings_equalizer_name"),
    "sniper_delay":            QT_TRID_NOOP("etuSettings_sniperDelay_name"),
    "fire_selector_mode":      QT_TRID_NOOP("etuSettings_fireSelectorMode_name"),
    "burst_mode":              QT_TRID_NOOP("etuSettings_burstMode_name"),
    "regional_lock":           QT_TRID_NOOP("etuSettings_regionalLock_name"),
    "magazine_mode":           QT_TRID_NOOP("etuSettings_magazineMode_name"),
    "magazine_capacity":       QT_TRID_NOOP("etuSettings_magazineCapacity_name"),
    "reload_time":             QT_TRID_NOOP("etuSettings_reloadTime_name"),
    "low_ammo_warning":        QT_TRID_NOOP("etuSettings_lowAmmoWarning_name"),
    "vibration_notifications": QT_TRID_NOOP("etuSettings_vibrationNotification_name")
}

// The translated name of the setting a "user_action" task changed; empty for tasks that name
// no single setting.
function settingName(task) {
    var id = settingNames[task]
    return id !== undefined ? qsTrId(id) : ""
}

// The reason of a settings answer split at ":" into the reason and its task ("none" without
// one).
function splitReason(text) {
    var pieces = String(text).split(":")
    return { reason: pieces[0], task: pieces.length > 1 ? pieces[1] : "none" }
}

// The reasons after which the profile bar follows the unit's profile.
var profileReasons = ["user_action", "restore_default_settings", "restore_factory_settings",
                      "restore"]

function bar(type, text, button, task) {
    return { kind: "bar", type: type, text: text, button: button || "misc_close",
             task: task || "none" }
}

// What a settings answer shows. `unit` holds what the answer depends on besides the reason:
// fullName, reconfigureTrigger (the trigger page's check, called only when needed), warehouse
// and vimbra (the edition flags). The answer is one of
//   { kind: "none" }, { kind: "hide" }, { kind: "reconfigure" },
//   { kind: "bar", type, text, button, task, undoSetting (when the undo popup is prepared),
//     literal (a text shown untranslated) },
//   { kind: "messageBox", type, title, text, button }.
function settingsAnswer(reason, task, error, unit) {
    var ok = error === ""
    var answer
    switch (reason) {
    case "user_action":
        if (task === "load_optimal_settings")
            return bar("info", ok ? "misc_notificationBar_optimalSettingsLoaded"
                                  : "misc_notificationBar_loadOptimalSettingsFailed")
        if (!ok) {
            answer = bar("error", "misc_notificationBar_settingsSaveFailed")
            answer.placeholder = settingName(task)
            return answer
        }
        if (task === "trigger_preferences" || task === "selector_configuration")
            return { kind: "none" }
        answer = bar("info", "misc_notificationBar_settingsSaved", "undo_sheet_button",
                     "undo_settings")
        answer.undoSetting = settingName(task)
        return answer
    case "stats_reset":
        if (!ok)
            return { kind: "none" }
        answer = bar("info", "misc_notificationBar_statisticsCleared", "undo_sheet_button",
                     "undo_settings")
        answer.undoSetting = "statistics"
        return answer
    case "restore_default_settings":
        return bar("info", ok ? "misc_notificationBar_defaultSettingsRestored"
                              : "misc_notificationBar_restoreDefaultSettingsFailed")
    case "restore_factory_settings":
        if (!ok)
            return bar("error", "misc_notificationBar_restoreFactorySettingsFailed")
        if (task === "none" && unit.fullName === "orvik_v2" && unit.reconfigureTrigger())
            return { kind: "reconfigure" }
        if (task === "none" || task === "reconfigure_trigger")
            return bar("info", "misc_notificationBar_factorySettingsRestored")
        return { kind: "none" }
    case "clear_dtc":
        return bar("info", ok ? "misc_notificationBar_dtcCleared"
                              : "misc_notificationBar_clearDtcFailed")
    case "restore":
        return { kind: "hide" }
    case "set_oem":
    case "set_rl":
    case "set_oem_and_rl":
        if (!unit.warehouse)
            return { kind: "none" }
        return warehouseAnswer(reason, ok)
    case "connection":
        if (unit.vimbra && ok && task === "vimbra_version") {
            answer = bar("info", "Settings saved.", "OK")
            answer.literal = true
            return answer
        }
        return { kind: "none" }
    }
    return { kind: "none" }
}

// The warehouse edition's answers to writing producer data and the regional lock; their
// English texts are shown as they stand.
function warehouseAnswer(reason, ok) {
    var saved = {
        "set_oem": "OEM data updated succefully.",
        "set_rl": "Regional lock state updated succefully.",
        "set_oem_and_rl": "OEM data and Regional lock state updated succefully."
    }
    var failed = {
        "set_oem": "Failed to set OEM data.",
        "set_rl": "Failed to set Regional lock state.",
        "set_oem_and_rl": "Failed to set OEM data or Regional lock state."
    }
    if (ok) {
        var answer = bar("important", saved[reason], "Close")
        answer.literal = true
        return answer
    }
    return { kind: "messageBox", type: "error", title: "Error", text: failed[reason],
             button: "Close" }
}

// The edition's name as the preview bar shows it: the translated edition in upper case.
function editionLabel(edition) {
    var ids = {
        "basic": QT_TRID_NOOP("devices_firmwareEdition_basic"),
        "advanced": QT_TRID_NOOP("devices_firmwareEdition_advanced"),
        "expert": QT_TRID_NOOP("devices_firmwareEdition_expert")
    }
    var id = ids[edition]
    return id !== undefined ? qsTrId(id).toUpperCase() : ""
}
