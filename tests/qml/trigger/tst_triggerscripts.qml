import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "qrc:/scripts/trigger_conversion.js" as Curve
import "qrc:/scripts/trigger_rules.js" as Rules
import "qrc:/scripts/unit_model.js" as Unit

// The trigger's numbers as the page, the popup and the wizard share them: the travel curve, the
// fire-mode labels and model groups, positions that stay within the travel, the calibrated
// test, the Orvik v2 zones and their repair, and what a calibration stores.
TestCase {
    name: "TriggerScripts"

    // A unit for the rules: stored R and P, per-profile settings from a table.
    function unitOf(fullName, group, R, P, settings, edition) {
        return {
            fullName: fullName, group: group, release: R, press: P, edition: edition || "expert",
            profileValue: function(name, p) {
                var entry = settings[name]
                return entry === undefined ? 0 : entry[p]
            }
        }
    }

    function test_curve_data() {
        return [
            { tag: "below zero", x: -0.1, view: 0 },
            { tag: "zero", x: 0, view: 0 },
            { tag: "30 percent", x: 0.132, view: 0.3 },
            { tag: "60 percent", x: 0.408, view: 0.6 },
            { tag: "full", x: 1, view: 1 }
        ]
    }

    function test_curve(data) {
        fuzzyCompare(Curve.toView(data.x), data.view, 1e-9)
        if (data.x >= 0)
            fuzzyCompare(Curve.toData(Curve.toView(data.x)), data.x, 1e-9)
    }

    function test_fireModeLabels() {
        compare(Unit.fireModeLabel(1), qsTrId("etuSettings_fireMode_semi"))
        compare(Unit.fireModeLabelUpper(6), qsTrId("etuSettings_fireMode_burstAuto").toUpperCase())
        compare(Unit.fireModeLabel(7), "")
        compare(Unit.fireModeLabel(-1), "")
        compare(Unit.profileCount("expert"), 3)
        compare(Unit.profileCount("advanced"), 1)
    }

    function test_groups_data() {
        return [
            { tag: "pelvar v2 regular", name: "pelvar_v2", type: 0, custom: true, group: "decreasing" },
            { tag: "pelvar v2 ruvell", name: "pelvar_v2", type: 1, custom: true, group: "growing" },
            { tag: "ruvell unsupported", name: "pelvar_v2", type: 1, custom: false, group: "decreasing" },
            { tag: "pelvar v3", name: "pelvar_v3", type: 0, custom: false, group: "growing" },
            { tag: "orvik v3", name: "orvik_v3", type: 0, custom: false, group: "growing" },
            { tag: "drevo", name: "orvik_v2_drevo", type: 0, custom: false, group: "decreasing" },
            { tag: "orvik v2", name: "orvik_v2", type: 0, custom: false, group: "zones" },
            { tag: "kestro", name: "kestro", type: 0, custom: false, group: "none" }
        ]
    }

    function test_groups(data) {
        compare(Unit.triggerGroup(data.name, data.type, data.custom), data.group)
        compare(Unit.isRuvellMode(data.name, data.type, data.custom), data.group === "growing" && data.name === "pelvar_v2")
    }

    // Positions stay within 0 to 1, also for readings beyond the ends, and the Orvik v3 goes
    // through the curve.
    function test_position_data() {
        return [
            { tag: "growing half", name: "pelvar_v3", group: "growing", R: 200, P: 700, a: 450, pos: 0.5 },
            { tag: "growing beyond press", name: "pelvar_v3", group: "growing", R: 200, P: 700, a: 900, pos: 1 },
            { tag: "growing below release", name: "pelvar_v3", group: "growing", R: 200, P: 700, a: 100, pos: 0 },
            { tag: "decreasing", name: "pelvar_v2", group: "decreasing", R: 700, P: 200, a: 550, pos: 0.3 },
            { tag: "orvik v3 curve", name: "orvik_v3", group: "growing", R: 200, P: 700, a: 266, pos: 0.3 },
            { tag: "equal readings", name: "orvik_v3", group: "growing", R: 400, P: 400, a: 500, pos: 0 },
            { tag: "reversed readings", name: "orvik_v2_drevo", group: "decreasing", R: 200, P: 700, a: 300, pos: 0 }
        ]
    }

    function test_position(data) {
        var u = unitOf(data.name, data.group, data.R, data.P, {})
        fuzzyCompare(Rules.position(u, data.a), data.pos, 0.005)
    }

    // The calibrated test wants travel in the sensor's direction and all three thresholds.
    function test_calibrated_data() {
        var S = SL.Settings.TRIGGER_SENSITIVITY, S1 = SL.Settings.TRIGGER_SENSITIVITY_1,
            S2 = SL.Settings.TRIGGER_SENSITIVITY_2
        var set = {}
        set[S] = [300, 300, 300]; set[S1] = [300, 300, 300]; set[S2] = [500, 500, 500]
        var missing = {}
        missing[S] = [300, 300, 300]; missing[S1] = [300, 300, 300]; missing[S2] = [500, 0, 500]
        return [
            { tag: "v3 calibrated", name: "orvik_v3", group: "growing", R: 200, P: 700, s: set, p: 0, ok: true },
            { tag: "v3 equal readings", name: "orvik_v3", group: "growing", R: 500, P: 500, s: set, p: 0, ok: false },
            { tag: "v3 reversed", name: "pelvar_v3", group: "growing", R: 700, P: 200, s: set, p: 0, ok: false },
            { tag: "drevo equal", name: "orvik_v2_drevo", group: "decreasing", R: 500, P: 500, s: set, p: 0, ok: false },
            { tag: "drevo reversed", name: "orvik_v2_drevo", group: "decreasing", R: 200, P: 700, s: set, p: 0, ok: false },
            { tag: "zero release", name: "pelvar_v2", group: "decreasing", R: 0, P: 0, s: set, p: 0, ok: false },
            { tag: "a threshold unset", name: "orvik_v3", group: "growing", R: 200, P: 700, s: missing, p: 1, ok: false },
            { tag: "other profile set", name: "orvik_v3", group: "growing", R: 200, P: 700, s: missing, p: 2, ok: true }
        ]
    }

    function test_calibrated(data) {
        compare(Rules.isCalibrated(unitOf(data.name, data.group, data.R, data.P, data.s), data.p), data.ok)
    }

    function test_zones_data() {
        return [
            { tag: "none", bits: 0, level: 0, forbidden: -1 },
            { tag: "0b00110", bits: 6, level: 3, forbidden: 2 },
            { tag: "0b10000", bits: 16, level: 5, forbidden: 4 },
            { tag: "first", bits: 1, level: 1, forbidden: 0 }
        ]
    }

    function test_zones(data) {
        compare(Rules.zoneLevel(data.bits), data.level)
        compare(Rules.forbiddenLevel(data.bits), data.forbidden)
    }

    // The repair table, and a profile whose active threshold lies above the covered zones stays.
    function test_repair() {
        var M = SL.Settings.TRIGGER_MODE, V = SL.Settings.TRIGGER_VALUE,
            V1 = SL.Settings.TRIGGER_VALUE_1, V2 = SL.Settings.TRIGGER_VALUE_2
        var s = {}
        s[M] = [0, 1, 0]; s[V] = [2, 1, 4]; s[V1] = [3, 3, 3]; s[V2] = [4, 4, 4]
        var u = unitOf("orvik_v2", "zones", 0, 0, s)
        verify(Rules.anyRepairNeeded(u, 2))
        compare(Rules.repairChanges(u, 2), [[V, 4, 0], [V1, 3, 0], [V2, 4, 0], [M, 0, 0]])
        compare(Rules.repairChanges(u, 0), [])
        verify(!Rules.anyRepairNeeded(u, -1))
        s[V] = [0, 1, 0]
        compare(Rules.repairChanges(u, 0), [[V, 2, 0], [V1, 2, 0], [V2, 4, 0],
                                             [V, 2, 2], [V1, 2, 2], [V2, 4, 2]])
        compare(Rules.repairChanges(unitOf("orvik_v2", "zones", 0, 0, s, "advanced"), 1),
                [[V, 3, 0], [V1, 3, 0], [V2, 4, 0]])
    }

    function test_optimal() {
        var S = SL.Settings.TRIGGER_SENSITIVITY, S1 = SL.Settings.TRIGGER_SENSITIVITY_1,
            S2 = SL.Settings.TRIGGER_SENSITIVITY_2
        compare(Rules.optimalChanges(unitOf("pelvar_v2", "decreasing", 700, 200, {}), 1, -1),
                [[S, 550, 1], [S1, 550, 1], [S2, 400, 1]])
        compare(Rules.optimalChanges(unitOf("orvik_v3", "growing", 200, 700, {}), 0, -1),
                [[S, 266, 0], [S1, 266, 0], [S2, 404, 0]])
        compare(Rules.optimalChanges(unitOf("orvik_v2", "zones", 0, 0, {}), 2, -1),
                [[SL.Settings.TRIGGER_VALUE, 1, 2], [SL.Settings.TRIGGER_VALUE_1, 1, 2],
                 [SL.Settings.TRIGGER_VALUE_2, 3, 2]])
    }

    // What a calibration stores, in order, values truncated toward zero.
    function test_calibrationChanges() {
        var S = SL.Settings
        compare(Rules.calibrationChanges("pelvar_v2", 0, true, "basic", 700, 200),
                [[S.TRIGGER_TYPE, 0, 0], [S.TRIGGER_POSITION_RELEASE, 700, 0],
                 [S.TRIGGER_POSITION_PRESS, 200, 0], [S.TRIGGER_MODE, 0, 0],
                 [S.TRIGGER_SENSITIVITY, 550, 0], [S.TRIGGER_SENSITIVITY_1, 550, 0],
                 [S.TRIGGER_SENSITIVITY_2, 400, 0]])
        var v3 = Rules.calibrationChanges("orvik_v3", 0, false, "expert", 200, 700)
        compare(v3.length, 2 + 3 * 4)
        compare(v3.slice(10), [[S.TRIGGER_MODE, 0, 2], [S.TRIGGER_SENSITIVITY, 266, 2],
                               [S.TRIGGER_SENSITIVITY_1, 266, 2], [S.TRIGGER_SENSITIVITY_2, 404, 2]])
        // The Ruvell trigger on a unit that does not take it is stored as the regular one.
        compare(Rules.calibrationChanges("pelvar_v2", 1, false, "basic", 700, 200)[0], [S.TRIGGER_TYPE, 0, 0])
        compare(Rules.calibrationTravel("orvik_v2_drevo", 0, 700, 698), 2)
        compare(Rules.calibrationTravel("pelvar_v3", 0, 600, 300), -300)
        compare(Rules.calibrationTravel("orvik_v2", 0, 600, 300), null)
        compare(Rules.completeState("pelvar_v2", 29), "low_range_pelvar_v2")
        compare(Rules.completeState("pelvar_v2", 30), "ok")
        compare(Rules.completeState("orvik_v3", 99), "low_range_orvik_v3")
        compare(Rules.completeState("orvik_v2_drevo", 100), "ok")
    }

    function test_popupScale() {
        var decreasing = unitOf("pelvar_v2", "decreasing", 700, 200, {})
        compare(Rules.toLocal(decreasing, 550), 150)
        compare(Rules.toStored(decreasing, 150), 550)
        var growing = unitOf("orvik_v3", "growing", 200, 700, {})
        compare(Rules.toStored(growing, Curve.toData(0.3) * 500), 266)
        compare(Rules.toLocal(unitOf("orvik_v2", "zones", 0, 0, {}), 2), 3)
        compare(Rules.toStored(unitOf("orvik_v2", "zones", 0, 0, {}), 3), 2)
    }
}
