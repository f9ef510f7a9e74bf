.pragma library
.import SettingsList 1.0 as SL
.import "../general_page_components/general_tiles.js" as Common
.import "../scripts/magazine_rules.js" as Magazine

// What the Magazine page's tiles show for the current unit and profile. Each rule takes the
// unit `u`: { edition, zev, variant, profileValue(name) } where profileValue reads the shown
// profile's value, and answers the tile record of general_tiles.js:
// { shown, summary, enabled, blocked, switchable, on }.

function values(u) {
    return {
        c: u.profileValue(SL.Settings.CYCLE_DETECTION),
        m: u.profileValue(SL.Settings.MAGAZINE),
        w: u.profileValue(SL.Settings.MAGAZINE_WARNING)
    }
}

// The notice of a tile that needs cycle detection and a magazine mode.
function blockedByModeOrCycle(v) {
    return v.c === 1 && v.m === Magazine.modeOff ? "etuSettings_blockedBy_magazineMode"
                                                 : "etuSettings_blockedBy_cycleDetection"
}

function mode(u, tr) {
    var v = values(u)
    var enabled = v.c !== 0
    return Common.tile({
        summary: Common.pick(["settings_value_off", "etuSettings_magazineMode_simulated",
                              "etuSettings_magazineMode_boltCatch"], v.m, tr),
        enabled: enabled,
        blocked: enabled ? "" : "etuSettings_blockedBy_cycleDetection",
        switchable: !Magazine.hasBoltCatch(u.variant),
        on: v.m !== Magazine.modeOff
    })
}

function capacity(u, tr) {
    var v = values(u)
    var boltCatchWithoutWarning = v.w === Magazine.warningOff && v.m === Magazine.modeBoltCatch
    var enabled = v.c !== 0 && v.m !== Magazine.modeOff && !boltCatchWithoutWarning
    var blocked = ""
    if (!enabled) {
        if (v.c === 1 && v.m === Magazine.modeOff)
            blocked = "etuSettings_blockedBy_magazineMode"
        else if (boltCatchWithoutWarning)
            blocked = "etuSettings_blockedBy_magazineLowAmmoWarning"
        else
            blocked = "etuSettings_blockedBy_cycleDetection"
    }
    return Common.tile({
        shown: !(u.edition === "basic" && v.m === Magazine.modeBoltCatch),
        summary: Common.fill(tr("unitHolder_bbs"), u.profileValue(SL.Settings.MAGAZINE_LIMIT)),
        enabled: enabled,
        blocked: blocked
    })
}

function reloadTime(u, tr) {
    var v = values(u)
    var enabled = v.c !== 0 && v.m !== Magazine.modeOff
    return Common.tile({
        shown: v.m !== Magazine.modeBoltCatch,
        summary: Common.fill(tr("unitHolder_s"),
                             Magazine.reloadSecondsText(u.profileValue(SL.Settings.MAGAZINE_RELOAD_TIME))),
        enabled: enabled,
        blocked: enabled ? "" : blockedByModeOrCycle(v)
    })
}

function lowAmmoWarning(u, tr) {
    var v = values(u)
    var enabled = v.c !== 0 && v.m !== Magazine.modeOff
    return Common.tile({
        shown: u.edition === "advanced" || u.edition === "expert" || (u.edition === "basic" && u.zev),
        summary: v.w !== Magazine.warningOff ? Common.fill(tr("unitHolder_bbs"), v.w)
                                             : tr("settings_value_off"),
        enabled: enabled,
        blocked: enabled ? "" : blockedByModeOrCycle(v),
        switchable: u.edition === "basic",
        on: v.w !== Magazine.warningOff
    })
}
