.pragma library

// What every settings page does with the rule a tile was computed by ({shown, summary, enabled,
// switchable, on, blocked}): shows it on the tile, and answers a click on the tile.

function show(tile, rule) {
    tile.visible = rule.shown
    tile.settingLabel = rule.summary
    tile.enabled = rule.enabled
    tile.switchable = rule.switchable
    tile.switchState = rule.on ? "on" : "off"
}

// An enabled tile opens its popup; a disabled one explains what blocks it through
// showBlocked(text).
function click(tile, rule, popup, showBlocked) {
    if (tile.enabled) {
        popup.open()
        return
    }
    if (rule && rule.blocked !== "")
        showBlocked(rule.blocked)
}
