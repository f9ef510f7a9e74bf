import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The battery popup on preview units: the type, cell and warning lists by edition and model,
// the fixed and manual thresholds with the coupling of the two manual sliders, and what a close
// stores.
Item {
    id: root
    width: 1280
    height: 800

    GeneralPopupsFixture {
        name: "BatteryPopup"
        host: root

        function initTestCase() {
            createSharedScreen()
        }

        function cleanupTestCase() {
            endPreview()
            if (screen)
                screen.destroy()
        }

        function storeBattery(type, warning, cutoff, cells) {
            store([[SL.Settings.BATTERY_TYPE, type], [SL.Settings.VIBRATION_BATTERY_ALERT, warning],
                   [SL.Settings.VIBRATION_POWER_DOWN_THRESHOLD, cutoff],
                   [SL.Settings.BATTERY_CELLS, cells || 0]])
        }

        function stored() {
            return [mosfet.getSetting(SL.Settings.BATTERY_TYPE),
                    mosfet.getSetting(SL.Settings.VIBRATION_BATTERY_ALERT),
                    mosfet.getSetting(SL.Settings.VIBRATION_POWER_DOWN_THRESHOLD),
                    mosfet.getSetting(SL.Settings.BATTERY_CELLS)]
        }

        function shownVoltage(popup, name) {
            return editor(popup, name + "Value").text
        }

        function test_lists_data() {
            return [
                { tag: "pelvar v2 basic", kind: "pelvar", variant: "v2", edition: "basic",
                  types: [0, 1, 2], cells: [0, 1, 2], lipo: [0, 47, 50], life: [0, 40, 43] },
                { tag: "orvik v2 advanced", kind: "orvik", variant: "v2", edition: "advanced",
                  types: [0, 1, 2], cells: [0, 1, 2, 3], lipo: [0, 46, 47, 48, 50],
                  life: [0, 38, 40, 41, 43] },
                { tag: "pelvar v3 expert", kind: "pelvar", variant: "v3", edition: "expert",
                  types: [0, 1, 2, 3], cells: [0, 1, 2], lipo: [0, 46, 47, 48, 50],
                  life: [0, 38, 40, 41, 43] },
                { tag: "orvik v2 drevo expert", kind: "orvik", variant: "v2_drevo",
                  edition: "expert", types: [0, 1, 2, 3], cells: [0, 1, 2, 3],
                  lipo: [0, 46, 47, 48, 50], life: [0, 38, 40, 41, 43] }
            ]
        }

        function test_lists(data) {
            preview(data.kind, data.variant, data.edition)
            var popup = openPopup("Battery")
            compare(modelValues(editor(popup, "settings_battery_protection_title").model), data.types)
            compare(modelValues(editor(popup, "settings_battery_cells_title").model), data.cells)
            compare(modelValues(editor(popup, "settings_battery_lowWarning_title").model), data.lipo)
            compare(editor(popup, "settings_battery_lowWarning_title").getValue(), 47)
            compare(popup.settingLabel, "settings_battery_summary_protectionWithWarning")
            pick(popup, "settings_battery_protection_title", 2)
            compare(modelValues(editor(popup, "settings_battery_lowWarning_title").model), data.life)
            pick(popup, "settings_battery_protection_title", 0)
            verify(!editor(popup, "settings_battery_cells_title").visible)
            verify(!editor(popup, "settings_battery_lowWarning_title").visible)
            compare(popup.settingLabel, "settings_battery_summary_protection")
            popup.close()
            tryCompare(popup, "visible", false)
        }

        function test_typeChangeKeepsPosition_data() {
            return [
                { tag: "advanced, 3.2 V", edition: "advanced", from: 1, warning: 47, to: 2, after: 40 },
                { tag: "basic, 3.2 V", edition: "basic", from: 1, warning: 47, to: 2, after: 40 },
                { tag: "advanced, 3.4 V", edition: "advanced", from: 1, warning: 50, to: 2, after: 43 },
                { tag: "expert, LiFe 2.6 V to LiPo", edition: "expert", from: 2, warning: 38, to: 1,
                  after: 46 },
                { tag: "advanced, off stays off", edition: "advanced", from: 1, warning: 0, to: 2,
                  after: 0 }
            ]
        }

        function test_typeChangeKeepsPosition(data) {
            preview("orvik", "v3", data.edition)
            storeBattery(data.from, data.warning, data.from === 2 ? 37 : 44)
            var popup = openPopup("Battery")
            compare(editor(popup, "settings_battery_lowWarning_title").getValue(), data.warning)
            pick(popup, "settings_battery_protection_title", data.to)
            compare(editor(popup, "settings_battery_lowWarning_title").getValue(), data.after)
            closePopup(popup)
            compare(stored(), [data.to, data.after, data.to === 2 ? 37 : 44, 0])
        }

        // The cut-off of the fixed types is written on every close where it differs, also when
        // nothing was changed (the main button still offers only "close").
        function test_fixedCutoff_data() {
            return [
                { tag: "LiPo", type: 1, warning: 47, cutoff: 60, after: 44 },
                { tag: "LiFe", type: 2, warning: 40, cutoff: 44, after: 37 },
                { tag: "off", type: 0, warning: 0, cutoff: 37, after: 44 }
            ]
        }

        function test_fixedCutoff(data) {
            preview("pelvar", "v3", "expert")
            storeBattery(data.type, data.warning, data.cutoff, 2)
            var popup = openPopup("Battery")
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 1)
            compare(stored(), [data.type, data.warning, data.after, 2])
        }

        // A threshold the edition's list lacks shows as off and is stored as off.
        function test_warningMissingFromList() {
            preview("orvik", "v2", "basic")
            storeBattery(1, 48, 44)
            var popup = openPopup("Battery")
            compare(editor(popup, "settings_battery_lowWarning_title").getValue(), 0)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(stored(), [1, 0, 44, 0])
        }

        function test_cellsAndWarningChosen() {
            preview("orvik", "v3", "advanced")
            var popup = openPopup("Battery")
            pick(popup, "settings_battery_cells_title", 3)
            pick(popup, "settings_battery_lowWarning_title", 48)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(stored(), [1, 48, 44, 3])
        }

        function test_manualTopVoltage_data() {
            return [
                { tag: "pelvar", kind: "pelvar", top: 12.7, warningReading: 189, cutoffReading: 174 },
                { tag: "orvik", kind: "orvik", top: 17.0, warningReading: 252, cutoffReading: 238 }
            ]
        }

        function test_manualTopVoltage(data) {
            preview(data.kind, "v3", "expert")
            var popup = openPopup("Battery")
            pick(popup, "settings_battery_protection_title", 3)
            verify(!editor(popup, "settings_battery_cells_title").visible)
            verify(editor(popup, "settings_battery_cutoff_title").visible)
            compare(editor(popup, "settings_battery_cutoff_title").to, data.top)
            compare(editor(popup, "settings_battery_cutoff_title").from, 3.0)
            // The LiPo warning of 47 was on: the manual warning is on at 3.0 V.
            compare(editor(popup, "settings_battery_lowWarning_titleManual").getValue(), 1)
            compare(editor(popup, "settings_battery_lowWarning_value_title").to, data.top)
            moveSlider(popup, "settings_battery_lowWarning_value_title", data.top)
            moveSlider(popup, "settings_battery_cutoff_title", data.top - 1)
            closePopup(popup)
            compare(stored(), [3, data.warningReading, data.cutoffReading, 0])
        }

        // A manual warning of 10.1 V is stored as 150 and shown again as 10.1 V.
        function test_manualWarningRoundTrip() {
            preview("orvik", "v3", "expert")
            var popup = openPopup("Battery")
            pick(popup, "settings_battery_protection_title", 3)
            moveSlider(popup, "settings_battery_lowWarning_value_title", 10.1)
            closePopup(popup)
            compare(stored(), [3, 150, 44, 0])
            popup = openPopup("Battery")
            compare(shownVoltage(popup, "settings_battery_lowWarning_value_title"), "unitHolder_v")
            compare(editor(popup, "settings_battery_lowWarning_value_title").value, 10.1)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 1)
        }

        function test_sliderCoupling() {
            preview("orvik", "v3", "expert")
            storeBattery(3, 0, 74)
            var popup = openPopup("Battery")
            var warningSwitch = "settings_battery_lowWarning_titleManual"
            var warning = editor(popup, "settings_battery_lowWarning_value_title")
            var cutoff = editor(popup, "settings_battery_cutoff_title")
            compare(editor(popup, warningSwitch).getValue(), 0)
            verify(!warning.visible)
            compare(cutoff.value, 5.0)
            verify(cutoff.enabled)

            // Switched on at 3.0 V, the warning takes the cut-off's value.
            pick(popup, warningSwitch, 1)
            compare(warning.value, 5.0)
            // The cut-off cannot rise above the warning.
            moveSlider(popup, "settings_battery_cutoff_title", 6.0)
            compare(cutoff.value, 5.0)
            moveSlider(popup, "settings_battery_cutoff_title", 4.2)
            compare(cutoff.value, 4.2)
            // A lower warning takes the cut-off down with it.
            moveSlider(popup, "settings_battery_lowWarning_value_title", 3.6)
            compare(cutoff.value, 3.6)
            // At 3.0 V the cut-off is disabled.
            moveSlider(popup, "settings_battery_lowWarning_value_title", 3.0)
            verify(!cutoff.enabled)
            moveSlider(popup, "settings_battery_lowWarning_value_title", 4.0)
            verify(cutoff.enabled)
            compare(cutoff.value, 3.0)

            // Switched off and on again away from 3.0 V: a cut-off above is lowered.
            pick(popup, warningSwitch, 0)
            compare(popup.settingLabel, "settings_battery_summary_protectionWithWarning")
            moveSlider(popup, "settings_battery_cutoff_title", 8.0)
            compare(cutoff.value, 8.0)
            pick(popup, warningSwitch, 1)
            compare(warning.value, 4.0)
            compare(cutoff.value, 4.0)
            closePopup(popup)
            compare(stored(), [3, 59, 59, 0])
        }

        // The two conversions are not inverses (3.2 V reads back as 48, 44 as 3.0 V and then 45):
        // sliders still on the voltages they were loaded from keep the stored readings, so an
        // untouched manual popup offers no save and writes nothing, and a slider moved away and
        // back keeps its reading too.
        function test_manualThresholdsKept_data() {
            return [
                { tag: "untouched", warning: 47, cutoff: 44, moves: [], after: [3, 47, 44, 0],
                  answers: 0 },
                { tag: "cut-off at the warning", warning: 49, cutoff: 48, moves: [], after: [3, 49, 48, 0],
                  answers: 0 },
                { tag: "moved away and back", warning: 47, cutoff: 44,
                  moves: [["settings_battery_lowWarning_value_title", 4.0],
                          ["settings_battery_lowWarning_value_title", 3.2]],
                  after: [3, 47, 44, 0], answers: 0 },
                { tag: "moved to another voltage", warning: 47, cutoff: 44,
                  moves: [["settings_battery_lowWarning_value_title", 3.3]], after: [3, 49, 44, 0],
                  answers: 1 },
                { tag: "cut-off moved", warning: 150, cutoff: 44,
                  moves: [["settings_battery_cutoff_title", 3.2]], after: [3, 150, 48, 0], answers: 1 }
            ]
        }

        function test_manualThresholdsKept(data) {
            preview("orvik", "v3", "expert")
            storeBattery(3, data.warning, data.cutoff)
            for (var round = 0; round < 2; ++round) {
                var popup = openPopup("Battery")
                data.moves.forEach(function(move) { moveSlider(popup, move[0], move[1]) })
                if (round === 0 && data.answers === 0)
                    compare(mainButtonText(popup), "misc_close")
                closePopup(popup)
                compare(stored(), data.after)
            }
            compare(answers.count, data.answers)
        }
    }
}
