.pragma library
.import "unit_model.js" as Unit

// The fire-mode popup's choices: the fire modes each row offers by edition and trigger mode,
// the basic edition's presets, and the order and labels of the rows.

// u: {edition, twoStage, binaryOnAuto, storedSemi}; row "safe", "semi" or "auto".
function rowChoices(u, row) {
    if (u.twoStage) {
        if (row === "safe")
            return [0]
        if (u.edition === "basic")
            return row === "semi" ? [1] : [2, 3]
        return row === "semi" ? [1, 3] : [2, 3, 6]
    }
    if (u.edition === "expert")
        return [0, 1, 2, 3, 4, 5, 6]
    if (u.edition === "advanced")
        return row === "safe" ? [0, 1, 2, 3, 4, 6] : [0, 1, 2, 3, 4, 6]
    if (row === "safe")
        return [0]
    if (row === "semi")
        return u.binaryOnAuto ? [1] : [1, 4]
    if (u.storedSemi === 4)
        return [2]
    return u.binaryOnAuto ? [1, 2, 3, 4] : [1, 2, 3]
}

// The basic edition's presets [safe, semi, auto].
function presets(binaryOnAuto) {
    return [[0, 1, 2], binaryOnAuto ? [0, 1, 4] : [0, 4, 2], [0, 1, 1], [0, 1, 3]]
}

// The preset matching stored values, 0 when none does.
function presetOf(binaryOnAuto, safe, semi, auto) {
    var list = presets(binaryOnAuto)
    for (var i = 0; i < list.length; ++i) {
        if (list[i][0] === safe && list[i][1] === semi && list[i][2] === auto)
            return i
    }
    return 0
}

function presetLabel(preset, akView) {
    var m = preset.slice()
    var middle = akView ? m[2] : m[1]
    var last = akView ? m[1] : m[2]
    return qsTrId("etuSettings_fireSelectorMode_summary_3param").arg(Unit.fireModeLabel(m[0]))
        .arg(Unit.fireModeLabel(middle)).arg(Unit.fireModeLabel(last))
}

// Which rows show: {safe, semi, auto, presets}.
function shownRows(edition, aug, twoStage) {
    if (edition === "basic") {
        if (aug)
            return { safe: false, semi: true, auto: twoStage, presets: false }
        return { safe: false, semi: false, auto: false, presets: true }
    }
    return { safe: !aug, semi: true, auto: !(aug && !twoStage), presets: false }
}

function semiTitle(twoStage, aug) {
    return twoStage || aug ? QT_TRID_NOOP("etuSettings_fireSelectorMode_1stage_title")
                           : QT_TRID_NOOP("etuSettings_fireSelectorMode_semiPosition_title")
}

function autoTitle(twoStage) {
    return twoStage ? QT_TRID_NOOP("etuSettings_fireSelectorMode_2stage_title")
                    : QT_TRID_NOOP("etuSettings_fireSelectorMode_autoPosition_title")
}

// The burst popup's counts by edition; empty for the expert edition's spin box and slider.
function burstCounts(edition) {
    if (edition === "basic")
        return [3, 5]
    if (edition === "advanced")
        return [2, 3, 4, 5, 8, 10]
    return []
}
