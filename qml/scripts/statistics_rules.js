.pragma library
.import SettingsList 1.0 as SL
.import "temperature_conversion.js" as Temperature

// The statistics page's rules: which boxes a unit shows, how its recorded statistics become
// the boxes' values ({value, valid}), which settings a clear writes back, the description of
// the visible statistics, the grid's columns and the scroll positions of the two groups.
//
// A unit is described by { edition, zev, type, fullName, get(name) }: the firmware edition,
// whether it is of the Zev v2 generation, its type ("orvik", "pelvar", ...), its full name
// ("orvik_v3", ...) and its stored settings.

// The unit records the values of the advanced set (rate of fire, trigger response, voltage,
// temperature) and of the expert set (semi rate of fire, and on an Orvik power, work and drain).
function hasAdvancedSet(unit) {
    return unit.edition === "advanced" || unit.edition === "expert" || unit.zev
}

function hasExpertSet(unit) {
    return unit.edition === "expert" || unit.zev
}

function entry(value, valid) {
    return { value: value, valid: valid }
}

function invalidEntry() {
    return entry(0, false)
}

// The three settings of each min_max box (minimum, middle, maximum), the values that mark each
// as empty, and the factor to the shown unit.
function minMaxBoxes() {
    var S = SL.Settings
    return {
        rofBox: { names: [S.STATS_ROF_MIN, S.STATS_ROF_AVG, S.STATS_ROF_MAX],
                  invalid: [[0, 255], [0], [0]], factor: 1 },
        triggerResponseBox: { names: [S.STATS_TRIGGER_RESPONSE_MIN, S.STATS_TRIGGER_RESPONSE_AVG,
                                      S.STATS_TRIGGER_RESPONSE_MAX],
                              invalid: [[0, 65535], [0], [0]], factor: 1 },
        voltageBox: { names: [S.STATS_VOLTAGE_MIN, S.STATS_VOLTAGE_LAST, S.STATS_VOLTAGE_MAX],
                      invalid: [[0, 65535], [0], [0]], factor: 3 * 7.66667 / 1024 }
    }
}

// The setting and the factor of each flat box that shows a scaled setting, empty at 0.
var powerFactor = 0.2244
var workFactor = 0.2244 * 0.32

function flatBoxes() {
    var S = SL.Settings
    return {
        currentOnSemiBox: { name: S.STATS_CURRENT_SEMI, factor: 0.1 },
        currentOnAutoBox: { name: S.STATS_CURRENT_AVG, factor: 0.1 },
        currentPeakBox: { name: S.STATS_CURRENT_MAX, factor: 0.1 },
        rmsAvgSemiBox: { name: S.STATS_RMS_SEMI, factor: powerFactor },
        rmsAvgAutoBox: { name: S.STATS_RMS_AUTO, factor: powerFactor },
        rmsMaxBox: { name: S.STATS_RMS_MAX, factor: powerFactor },
        workSemiBox: { name: S.STATS_WORK_SEMI, factor: workFactor },
        workAutoBox: { name: S.STATS_WORK_AUTO, factor: workFactor },
        batteryDrainPerShotSemiBox: { name: S.STATS_MAH_PER_SHOT_SEMI, factor: 3.2 / 3600 },
        batteryDrainPerShotAutoBox: { name: S.STATS_MAH_PER_SHOT_AUTO, factor: 3.2 / 3600 }
    }
}

var orvikCurrentBoxes = ["currentOnSemiBox", "currentOnAutoBox", "currentPeakBox"]
var orvikExpertFlatBoxes = ["rmsAvgSemiBox", "rmsAvgAutoBox", "rmsMaxBox", "workSemiBox",
                            "workAutoBox", "batteryDrainPerShotSemiBox", "batteryDrainPerShotAutoBox"]

function minMaxValues(box, get) {
    var table = minMaxBoxes()[box]
    return table.names.map(function(name, i) {
        var raw = get(name)
        return entry(raw * table.factor, table.invalid[i].indexOf(raw) < 0)
    })
}

function flatValue(box, get) {
    var table = flatBoxes()[box]
    var raw = get(table.name)
    return [entry(raw * table.factor, raw !== 0)]
}

// Shots per second of the shortest semi cycle (milliseconds).
function rofAchievedOnSemi(get) {
    var cycle = get(SL.Settings.STATS_TIME_SEMI_CYCLE_MIN)
    var value = cycle === 0 ? 0 : 1000 * (1.0 / cycle)
    return [entry(value, cycle !== 0 && cycle !== 65535)]
}

// A stored temperature statistic in degrees, empty at 0 and 65535.
function storedTemperatureValid(raw) {
    return raw !== 0 && raw !== 65535
}

// The preview's temperature box: the stored extremes, no live reading.
function previewTemperature(unit) {
    var min = unit.get(SL.Settings.STATS_TEMP_MIN)
    var max = unit.get(SL.Settings.STATS_TEMP_MAX)
    return [entry(Temperature.toCelsius(min, unit.fullName), storedTemperatureValid(min)),
            invalidEntry(),
            entry(Temperature.toCelsius(max, unit.fullName), storedTemperatureValid(max))]
}

// The values of every box that the unit records, by box name: a list of three entries for the
// min_max boxes, a list of one for the flat ones. Boxes the unit does not record are absent.
// The temperature box is absent too: its values come from the temperature window.
function boxValues(unit) {
    var values = {}
    var get = unit.get
    if (!hasAdvancedSet(unit))
        return values
    var minMax = ["rofBox", "triggerResponseBox", "voltageBox"]
    minMax.forEach(function(box) { values[box] = minMaxValues(box, get) })
    if (unit.type === "orvik")
        orvikCurrentBoxes.forEach(function(box) { values[box] = flatValue(box, get) })
    if (hasExpertSet(unit)) {
        values.rofAchievedOnSemiBox = rofAchievedOnSemi(get)
        if (unit.type === "orvik")
            orvikExpertFlatBoxes.forEach(function(box) { values[box] = flatValue(box, get) })
    }
    return values
}

// The work of one semi shot in joules, on which the efficiency is figured; 0 for a unit
// without that statistic.
function hasEfficiency(unit) {
    return unit.type === "orvik" && hasExpertSet(unit)
}

function workSemi(unit) {
    return hasEfficiency(unit) ? unit.get(SL.Settings.STATS_WORK_SEMI) * workFactor : 0
}

// Efficiency in percent of a ball energy (J) over the work of a semi shot (J).
function efficiency(energy, work) {
    var valid = energy !== 0 && work !== 0
    return [entry(valid ? energy / work * 100 : 0, valid)]
}

// Box visibility by the unit: a map from box name to true (shown) or false (hidden); boxes
// whose visibility does not change are absent.
var advancedBoxes = ["rofBox", "triggerResponseBox", "temperatureBox", "voltageBox"]
var orvikExpertBoxes = ["rmsAvgSemiBox", "rmsAvgAutoBox", "rmsMaxBox", "workSemiBox",
                        "workAutoBox", "batteryDrainPerShotSemiBox", "batteryDrainPerShotAutoBox",
                        "efficiencyBox"]

function visibility(unit) {
    var shown = {}
    function set(boxes, value) {
        if (value === undefined)
            return
        boxes.forEach(function(box) { shown[box] = value })
    }
    var byType = unit.type === "orvik" ? true : unit.type === "pelvar" ? false : undefined
    var edition = unit.edition
    if (unit.zev) {
        set(advancedBoxes, true)
        set(["rofAchievedOnSemiBox"], true)
        set(orvikCurrentBoxes, byType)
        set(orvikExpertBoxes, unit.type === "orvik")
    } else if (edition === "basic") {
        set(advancedBoxes, false)
        set(["rofAchievedOnSemiBox"], false)
        set(orvikCurrentBoxes, false)
        set(orvikExpertBoxes, false)
    } else if (edition === "advanced") {
        set(advancedBoxes, true)
        set(["rofAchievedOnSemiBox"], false)
        set(orvikCurrentBoxes, byType)
        set(orvikExpertBoxes, false)
    } else if (edition === "expert") {
        set(advancedBoxes, true)
        set(["rofAchievedOnSemiBox"], true)
        set(orvikCurrentBoxes, byType)
        set(orvikExpertBoxes, byType)
    }
    return shown
}

function electricalVisibility(unit) {
    return !(unit.edition === "basic" && !unit.zev)
}

// The translation id of the unit's name in texts, "" for other types.
function deviceNameId(type) {
    if (type === "orvik")
        return QT_TRID_NOOP("devices_orvik_name")
    if (type === "pelvar")
        return QT_TRID_NOOP("devices_pelvar_name")
    return ""
}

// The parts of the description for the unit, in order.
function descriptionParts(unit) {
    var parts = ["basic_all"]
    var orvik = unit.type === "orvik"
    if (unit.zev || unit.edition === "expert") {
        parts.push("advanced_all")
        if (orvik)
            parts.push("advanced_orvik")
        parts.push("expert_all")
        if (orvik)
            parts.push("expert_orvik")
    } else if (unit.edition === "advanced") {
        parts.push("advanced_all")
        if (orvik)
            parts.push("advanced_orvik")
    }
    return parts
}

// The name and description ids of each part; the names marked `named` take the device name.
var descriptionTable = {
    "basic_all": [
        { text: QT_TRID_NOOP("tooltip_etuStatistics_desc") },
        { name: QT_TRID_NOOP("etuStatistics_bbCounter_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_bb_desc") }],
    "advanced_all": [
        { name: QT_TRID_NOOP("etuStatistics_triggerResponse_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_triggerResponse_desc") },
        { name: QT_TRID_NOOP("etuStatistics_rateOfFire_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_rateOfFire_desc") },
        { name: QT_TRID_NOOP("statistics_voltage_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_voltage_desc") },
        { name: QT_TRID_NOOP("etuStatistics_temperature_name"),
          text: QT_TRID_NOOP("tooltip_telemetry_deviceTemperature_desc"), named: true }],
    "advanced_orvik": [
        { name: QT_TRID_NOOP("etuStatistics_current_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_current_desc") }],
    "expert_all": [
        { name: QT_TRID_NOOP("etuStatistics_rofAchievedOnSemi_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_rofAchievedOnSemi_desc") }],
    "expert_orvik": [
        { name: QT_TRID_NOOP("statistics_rmsPower_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_rmsPower_desc") },
        { name: QT_TRID_NOOP("etuStatistics_batteryDrainPerShot_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_mAhPerShot_desc") },
        { name: QT_TRID_NOOP("statistics_work_name"),
          text: QT_TRID_NOOP("tooltip_etuStatistics_work_desc") }]
}

// Fills the "%1" of a translated text with the device name; left as it is without a name.
function withDeviceName(text, deviceName) {
    return deviceName !== "" ? text.replace("%1", deviceName) : text
}

// The rich text of the description: each statistic's name in white, a line break and its
// description; the statistics are separated by a blank line. translate(id) gives the text of
// an id.
function description(parts, deviceName, translate) {
    var pieces = []
    parts.forEach(function(part) {
        descriptionTable[part].forEach(function(item) {
            var text = translate(item.text)
            if (item.named)
                text = withDeviceName(text, deviceName)
            if (item.name === undefined) {
                pieces.push(text)
                return
            }
            var name = translate(item.name)
            if (item.named)
                name = withDeviceName(name, deviceName)
            pieces.push("<a style=\"color:#ffffff\">" + name + "</a><br>" + text)
        })
    })
    return pieces.join("<br><br>")
}

// The settings a clear of one statistic writes, as [name, reset value]; "all" is resetsForAll.
function resets(type) {
    var S = SL.Settings
    var table = {
        "rof": [[S.STATS_ROF_MIN, 255], [S.STATS_ROF_AVG, 0], [S.STATS_ROF_MAX, 0]],
        "trigger_response": [[S.STATS_TRIGGER_RESPONSE_MIN, 65535], [S.STATS_TRIGGER_RESPONSE_AVG, 0],
                             [S.STATS_TRIGGER_RESPONSE_MAX, 0]],
        "temperature": [[S.STATS_TEMP_MIN, 0], [S.STATS_TEMP_MAX, 65535]],
        "voltage": [[S.STATS_VOLTAGE_MIN, 65535], [S.STATS_VOLTAGE_LAST, 0],
                    [S.STATS_VOLTAGE_MAX, 0]],
        "current_auto": [[S.STATS_CURRENT_AVG, 0]],
        "current_semi": [[S.STATS_CURRENT_SEMI, 0]],
        "current_peak": [[S.STATS_CURRENT_MAX, 0]],
        "rms_auto": [[S.STATS_RMS_AUTO, 0]],
        "rms_semi": [[S.STATS_RMS_SEMI, 0]],
        "rms_max": [[S.STATS_RMS_MAX, 0]],
        "work_auto": [[S.STATS_WORK_AUTO, 0]],
        "work_semi": [[S.STATS_WORK_SEMI, 0]],
        "efficiency": [[S.STATS_WORK_SEMI, 0]],
        "mah_per_shot_auto": [[S.STATS_MAH_PER_SHOT_AUTO, 0]],
        "mah_per_shot_semi": [[S.STATS_MAH_PER_SHOT_SEMI, 0]],
        "rof_achieved_on_semi": [[S.STATS_TIME_SEMI_CYCLE_MIN, 0]]
    }
    return table[type] || []
}

// The groups of a clear of everything, in order. The factory total is never cleared.
function resetsForAll(unit) {
    var S = SL.Settings
    var groups = [[[S.STATS_BB_COUNTER_LAST, 0], [S.STATS_BB_COUNTER_1, 0], [S.STATS_BB_COUNTER_2, 0]]]
    if (hasAdvancedSet(unit)) {
        groups.push([[S.STATS_ROF_MIN, 255], [S.STATS_ROF_AVG, 0], [S.STATS_ROF_MAX, 0],
                     [S.STATS_TRIGGER_RESPONSE_MIN, 65535], [S.STATS_TRIGGER_RESPONSE_AVG, 0],
                     [S.STATS_TRIGGER_RESPONSE_MAX, 0], [S.STATS_TEMP_MIN, 0],
                     [S.STATS_TEMP_MAX, 65535], [S.STATS_VOLTAGE_MIN, 65535],
                     [S.STATS_VOLTAGE_LAST, 0], [S.STATS_VOLTAGE_MAX, 0],
                     [S.STATS_TIME_SEMI_CYCLE_MIN, 0]])
    }
    if (unit.type === "orvik" && hasExpertSet(unit)) {
        groups.push([[S.STATS_CURRENT_AVG, 0], [S.STATS_CURRENT_MAX, 0], [S.STATS_CURRENT_SEMI, 0],
                     [S.STATS_RMS_AUTO, 0], [S.STATS_RMS_MAX, 0], [S.STATS_RMS_SEMI, 0],
                     [S.STATS_WORK_AUTO, 0], [S.STATS_WORK_SEMI, 0], [S.STATS_MAH_PER_SHOT_AUTO, 0],
                     [S.STATS_MAH_PER_SHOT_SEMI, 0]])
    }
    return groups
}

// The settings of the counters popup's choice.
function counterResets(session, bb1, bb2) {
    var S = SL.Settings
    var list = []
    if (session)
        list.push([S.STATS_BB_COUNTER_LAST, 0])
    if (bb1)
        list.push([S.STATS_BB_COUNTER_1, 0])
    if (bb2)
        list.push([S.STATS_BB_COUNTER_2, 0])
    return list
}

// The statistic's name in the clear popup, by clear type; "" marks a name that takes the device
// name; other types are shown as they are.
var clearNames = {
    "trigger_response": QT_TRID_NOOP("etuStatistics_triggerResponse_name"),
    "voltage": QT_TRID_NOOP("statistics_voltage_name"),
    "rof_achieved_on_semi": QT_TRID_NOOP("etuStatistics_rofAchievedOnSemi_name"),
    "rms_auto": QT_TRID_NOOP("statistics_rmsPowerOnAuto_name"),
    "rms_semi": QT_TRID_NOOP("statistics_rmsPowerOnSemi_name"),
    "rms_max": QT_TRID_NOOP("statistics_rmsPower_name"),
    "mah_per_shot_auto": QT_TRID_NOOP("etuStatistics_batteryDrainPerShot_name"),
    "mah_per_shot_semi": QT_TRID_NOOP("etuStatistics_batteryDrainPerShot_name"),
    "rof": QT_TRID_NOOP("etuStatistics_rateOfFire_name"),
    "temperature": QT_TRID_NOOP("etuStatistics_temperature_name"),
    "current_semi": QT_TRID_NOOP("statistics_currentOnSemi_name"),
    "current_auto": QT_TRID_NOOP("statistics_currentOnAuto_name"),
    "current_peak": QT_TRID_NOOP("statistics_currentPeak_name"),
    "work_semi": QT_TRID_NOOP("statistics_work_name"),
    "work_auto": QT_TRID_NOOP("statistics_work_name"),
    "efficiency": QT_TRID_NOOP("wavletTelemetry_efficiency_name")
}

function clearName(type, deviceName, translate) {
    var id = clearNames[type]
    if (id === undefined)
        return type
    var name = translate(id)
    return type === "temperature" ? withDeviceName(name, deviceName) : name
}

// The grid's columns: as many boxes of 398 pixels as the width holds, or, when both groups
// have fewer visible boxes than that, the larger group's count (at least one column).
var columnWidth = 398

function columns(width, airsoftCount, electricalCount) {
    var count = Math.floor(width / columnWidth)
    if (airsoftCount < count && electricalCount < count)
        count = Math.max(airsoftCount, electricalCount)
    return Math.max(1, count)
}

// Where setPage("electrical") scrolls: the electrical heading's top when what lies from there
// down is taller than the view, else the end; -1 when all content fits the view.
function electricalScrollTarget(contentHeight, viewHeight, electricalTop) {
    if (contentHeight <= viewHeight)
        return -1
    if (contentHeight - electricalTop > viewHeight)
        return electricalTop
    return contentHeight - viewHeight
}

// The group a scroll position shows.
function pageAt(contentY, contentHeight, viewHeight, electricalTop) {
    var end = Math.max(0, contentHeight - viewHeight)
    if (contentY <= 0)
        return "airsoft"
    if (end - contentY <= 0.001)
        return "electrical"
    return contentY < electricalTop ? "airsoft" : "electrical"
}
