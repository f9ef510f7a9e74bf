import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "qrc:/magazine_page_components/magazine_tiles.js" as Tiles

// The Magazine tiles' summaries with their numbers, as the English wording fills them in (the
// test binaries show translation ids, which carry no number).
TestCase {
    name: "MagazineSummaries"

    function english(id) {
        var wording = { "unitHolder_bbs": "%1 BBs", "unitHolder_s": "%1 s", "settings_value_off": "Off" }
        return wording[id] !== undefined ? wording[id] : id
    }

    // A unit whose shown profile holds `values` by setting name.
    function unit(values) {
        return {
            edition: "advanced", zev: true, variant: "v3",
            profileValue: function(name) { return values[name] !== undefined ? values[name] : 0 }
        }
    }

    function test_summary_data() {
        var R = SL.Settings.MAGAZINE_RELOAD_TIME
        var L = SL.Settings.MAGAZINE_LIMIT
        var W = SL.Settings.MAGAZINE_WARNING
        return [
            { tag: "reload 3.0 s", rule: "reloadTime", values: [[R, 30]], text: "3.0 s" },
            { tag: "reload 0.5 s", rule: "reloadTime", values: [[R, 5]], text: "0.5 s" },
            { tag: "reload 4.4 s", rule: "reloadTime", values: [[R, 44]], text: "4.4 s" },
            { tag: "reload 10.0 s", rule: "reloadTime", values: [[R, 100]], text: "10.0 s" },
            { tag: "capacity", rule: "capacity", values: [[L, 145]], text: "145 BBs" },
            { tag: "warning", rule: "lowAmmoWarning", values: [[W, 20]], text: "20 BBs" },
            { tag: "warning off", rule: "lowAmmoWarning", values: [[W, 0]], text: "Off" }
        ]
    }

    function test_summary(data) {
        var values = {}
        data.values.forEach(function(v) { values[v[0]] = v[1] })
        compare(Tiles[data.rule](unit(values), english).summary, data.text)
    }
}
