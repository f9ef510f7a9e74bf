import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../mainscreen"

// The General page of the real main screen over preview units: which tiles it shows, their
// summaries, switches, profile marks and blocked notices by model, edition and stored values;
// the tile switches that save at once; the restore menu on a preview; and the gear sensor view
// fed by sensor replies.
Item {
    id: root
    width: 1280
    height: 800

    SignalSpy {
        id: answers
        target: deviceController
        signalName: "settingsDataChanged"
    }

    MainScreenFixture {
        name: "GeneralPage"
        host: root

        readonly property var tileNames: [
            "etuSettings_cycleDetection_name", "etuSettings_profilesOfSettings_name",
            "etuSettings_brushlessMode_name", "settings_battery_name",
            "etuSettings_seriesSafetyLimit_name", "etuSettings_gearRatio_name",
            "etuSettings_activeBrake_name", "etuSettings_vibrationNotification_name"
        ]

        property Item general: null

        function init() {
            createScreen()
            general = page("general")
        }

        function cleanup() {
            endPreview()
        }

        function tile(name) {
            return part(name)
        }

        function preview(type, variant, edition, settings) {
            deviceController.showPreview(type, variant, edition)
            tryVerify(function() { return cordex.isMosfetVirtual() }, 5000)
            if (settings) {
                for (var i = 0; i < settings.length; ++i)
                    mosfet.setSetting(settings[i][0], settings[i][1], settings[i][2] || 0)
                mosfet.updateSettings("test")
            }
            showPage("general")
            answers.clear()
        }

        function shownTiles() {
            return tileNames.filter(function(name) { return tile(name).visible })
        }

        function test_tilesShown_data() {
            return [
                { tag: "orvik v3 expert", type: "orvik", variant: "v3", edition: "expert",
                  hidden: [] },
                { tag: "orvik v2 drevo advanced", type: "orvik", variant: "v2_drevo",
                  edition: "advanced", hidden: ["etuSettings_profilesOfSettings_name"] },
                { tag: "pelvar v2 basic", type: "pelvar", variant: "v2", edition: "basic",
                  hidden: ["etuSettings_profilesOfSettings_name", "etuSettings_gearRatio_name"] },
                { tag: "pelvar v3 expert", type: "pelvar", variant: "v3", edition: "expert",
                  hidden: ["etuSettings_gearRatio_name"] }
            ]
        }

        // Every preview unit counts as Zev v2: brushless mode is always offered.
        function test_tilesShown(data) {
            preview(data.type, data.variant, data.edition)
            var expected = tileNames.filter(function(name) { return data.hidden.indexOf(name) < 0 })
            compare(shownTiles(), expected)
        }

        // Summary, enabled state, switch and the notice a click shows, per tile and stored
        // values. c is cycle detection of the shown profile; settings as [name, value, profile].
        function test_tileRules_data() {
            return [
                { tag: "cycle on, expert: no switch, profile mark",
                  edition: "expert", tile: "etuSettings_cycleDetection_name",
                  settings: [[SL.Settings.CYCLE_DETECTION, 1]], summary: "settings_value_on",
                  enabled: true, switchable: false, profilable: true },
                { tag: "cycle manual", edition: "expert", tile: "etuSettings_cycleDetection_name",
                  settings: [[SL.Settings.CYCLE_DETECTION, 2]],
                  summary: "etuSettings_cycleDetection_manual", enabled: true },
                { tag: "cycle off", edition: "basic", tile: "etuSettings_cycleDetection_name",
                  settings: [[SL.Settings.CYCLE_DETECTION, 0]], summary: "settings_value_off",
                  enabled: true, switchable: false, profilable: false },
                { tag: "cycle blocked by regional lock", edition: "basic",
                  tile: "etuSettings_cycleDetection_name", settings: [[SL.Settings.REGIONAL_LOCK, 1]],
                  summary: "settings_value_on", enabled: false,
                  notice: "etuSettings_blockedBy_regionalLock" },
                { tag: "cycle outside the list", edition: "basic",
                  tile: "etuSettings_cycleDetection_name", settings: [[SL.Settings.CYCLE_DETECTION, 5]],
                  summary: "" },
                { tag: "profiles off", edition: "expert", tile: "etuSettings_profilesOfSettings_name",
                  settings: [[SL.Settings.PROFILABILITY, 1]], summary: "settings_value_off",
                  enabled: true },
                { tag: "profiles switchable", edition: "expert",
                  tile: "etuSettings_profilesOfSettings_name",
                  settings: [[SL.Settings.PROFILABILITY, 0], [SL.Settings.PROFILE_SWITCH, 1]],
                  summary: "etuSettings_profilesOfSettings_summary_on_switchable" },
                { tag: "brushless on", edition: "advanced", tile: "etuSettings_brushlessMode_name",
                  settings: [[SL.Settings.BRUSHLESS_MODE, 1]], summary: "settings_value_on",
                  enabled: true, switchable: true, on: true },
                { tag: "brushless off", edition: "expert", tile: "etuSettings_brushlessMode_name",
                  settings: [[SL.Settings.BRUSHLESS_MODE, 0]], summary: "settings_value_off",
                  switchable: true, on: false },
                { tag: "battery off", edition: "basic", tile: "settings_battery_name",
                  settings: [[SL.Settings.BATTERY_TYPE, 0]],
                  summary: "settings_battery_summary_protection", enabled: true },
                { tag: "battery lipo", edition: "basic", tile: "settings_battery_name",
                  settings: [[SL.Settings.BATTERY_TYPE, 1]],
                  summary: "settings_battery_summary_protectionWithWarning" },
                { tag: "battery outside the list", edition: "basic", tile: "settings_battery_name",
                  settings: [[SL.Settings.BATTERY_TYPE, 7]], summary: "" },
                { tag: "series limit basic: switch", edition: "basic",
                  tile: "etuSettings_seriesSafetyLimit_name",
                  settings: [[SL.Settings.SERIES_SAFETY_LIMIT, 30]], summary: "unitHolder_bbs",
                  enabled: true, switchable: true, on: true },
                { tag: "series limit advanced off", edition: "advanced",
                  tile: "etuSettings_seriesSafetyLimit_name",
                  settings: [[SL.Settings.SERIES_SAFETY_LIMIT, 0]], summary: "settings_value_off",
                  switchable: false },
                { tag: "series limit blocked by cycle detection", edition: "basic",
                  tile: "etuSettings_seriesSafetyLimit_name",
                  settings: [[SL.Settings.CYCLE_DETECTION, 2]], enabled: false,
                  notice: "etuSettings_blockedBy_cycleDetection" },
                { tag: "series limit blocked by regional lock", edition: "basic",
                  tile: "etuSettings_seriesSafetyLimit_name",
                  settings: [[SL.Settings.CYCLE_DETECTION, 0], [SL.Settings.REGIONAL_LOCK, 1]],
                  enabled: false, notice: "etuSettings_blockedBy_regionalLock" },
                { tag: "gear ratio dual sector", edition: "basic", tile: "etuSettings_gearRatio_name",
                  settings: [[SL.Settings.GEAR_RATIO, 3]],
                  summary: "etuSettings_gearRatio_dualSectorGear_title", enabled: true },
                { tag: "gear ratio low", edition: "basic", tile: "etuSettings_gearRatio_name",
                  settings: [[SL.Settings.GEAR_RATIO, 1]], summary: "etuSettings_gearRatio_lowSpeed_title" },
                { tag: "gear ratio outside the list", edition: "basic",
                  tile: "etuSettings_gearRatio_name", settings: [[SL.Settings.GEAR_RATIO, 9]],
                  summary: "" },
                { tag: "brake adaptive", edition: "basic", tile: "etuSettings_activeBrake_name",
                  settings: [[SL.Settings.ACTIVE_BRAKE_MODE, 0]],
                  summary: "etuSettings_activeBrake_brake_adaptive", enabled: true },
                { tag: "brake manual", edition: "basic", tile: "etuSettings_activeBrake_name",
                  settings: [[SL.Settings.ACTIVE_BRAKE_MODE, 1]],
                  summary: "etuSettings_activeBrake_summary_manualPwm", enabled: true },
                { tag: "brake blocked by cycle detection", edition: "basic",
                  tile: "etuSettings_activeBrake_name", settings: [[SL.Settings.CYCLE_DETECTION, 0]],
                  enabled: false, notice: "etuSettings_blockedBy_cycleDetection" },
                { tag: "brake blocked by brushless mode", edition: "basic",
                  tile: "etuSettings_activeBrake_name", settings: [[SL.Settings.BRUSHLESS_MODE, 1]],
                  summary: "etuSettings_activeBrake_summary_manualPwm", enabled: false,
                  notice: "etuSettings_blockedBy_brushlessMode" },
                { tag: "vibration warnings, expert", edition: "expert",
                  tile: "etuSettings_vibrationNotification_name",
                  settings: [[SL.Settings.VIBRATION, 1]],
                  summary: "etuSettings_vibrationNotification_warnings", profilable: true },
                { tag: "vibration, expert without profiles", edition: "expert",
                  tile: "etuSettings_vibrationNotification_name",
                  settings: [[SL.Settings.PROFILABILITY, 1]], profilable: false },
                { tag: "vibration off, advanced", edition: "advanced",
                  tile: "etuSettings_vibrationNotification_name",
                  settings: [[SL.Settings.VIBRATION, 0]], summary: "settings_value_off",
                  profilable: false }
            ]
        }

        function test_tileRules(data) {
            preview("orvik", "v3", data.edition, data.settings)
            var t = tile(data.tile)
            verify(t.visible)
            if (data.summary !== undefined)
                compare(t.settingLabel, data.summary)
            if (data.enabled !== undefined)
                compare(t.enabled, data.enabled)
            if (data.switchable !== undefined)
                compare(t.switchable, data.switchable)
            if (data.on !== undefined)
                compare(t.switchState, data.on ? "on" : "off")
            if (data.profilable !== undefined)
                compare(t.profilable, data.profilable)
            screen.notificationBar.hide("all")
            mouseClick(t, 20, 20)
            if (data.notice) {
                // A blocked tile explains itself and opens nothing.
                compare(screen.notificationBar.messageText, data.notice)
                compare(screen.notificationBar.notificationVisibility, true)
                compare(openPopups(), [])
            } else {
                compare(openPopups().length, 1)
            }
            closePopups()
        }

        function popupList() {
            return ["CycleDetection", "DefaultProfile", "BrushlessMode", "Battery",
                    "SeriesSafetyLimit", "GearRatio", "ActiveBrake", "VibrationNotifications"]
                .map(function(name) { return findChild(general, name) })
        }

        function openPopups() {
            return popupList().filter(function(p) { return p.visible })
                .map(function(p) { return p.objectName })
        }

        function closePopups() {
            popupList().forEach(function(p) { p.close() })
            tryVerify(function() { return openPopups().length === 0 })
        }

        // The page shows the profile chosen on the profile bar, with the mark of a setting
        // whose profiles differ.
        function test_profileShown() {
            preview("orvik", "v3", "expert", [[SL.Settings.CYCLE_DETECTION, 1, 0],
                                              [SL.Settings.CYCLE_DETECTION, 0, 1],
                                              [SL.Settings.CYCLE_DETECTION, 1, 2]])
            var t = tile("etuSettings_cycleDetection_name")
            compare(t.settingLabel, "settings_value_on")
            verify(t.profiled)
            verify(findChild(t, "tileProfileMark").visible)
            compare(String(findChild(t, "tileProfileMark").source), "qrc:/img/element/ic_profiled.svg")
            screen.profileBar.setProfile(1)
            compare(general.profile, 1)
            compare(t.settingLabel, "settings_value_off")
            compare(tile("etuSettings_seriesSafetyLimit_name").enabled, false)
            screen.profileBar.setProfile(0)
            compare(t.settingLabel, "settings_value_on")
        }

        // A tile switch saves at once through its popup, without opening it.
        function test_tileSwitchSaves_data() {
            return [
                { tag: "brushless on", edition: "expert", tile: "etuSettings_brushlessMode_name",
                  name: SL.Settings.BRUSHLESS_MODE, before: 0, after: 1,
                  reason: "user_action:brushless_mode" },
                { tag: "series limit on", edition: "basic",
                  tile: "etuSettings_seriesSafetyLimit_name", name: SL.Settings.SERIES_SAFETY_LIMIT,
                  before: 0, after: 30, reason: "user_action:series_safety_limit" }
            ]
        }

        function test_tileSwitchSaves(data) {
            preview("orvik", "v3", data.edition, [[data.name, data.before]])
            var t = tile(data.tile)
            verify(t.switchable)
            mouseClick(findChild(t, "tileSwitch"))
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], data.reason)
            compare(mosfet.getSetting(data.name), data.after)
            compare(t.switchState, "on")
            compare(openPopups(), [])
        }

        // A disabled tile's switch does not toggle; the click explains the block.
        function test_disabledTileSwitch() {
            preview("orvik", "v3", "basic", [[SL.Settings.REGIONAL_LOCK, 1],
                                             [SL.Settings.SERIES_SAFETY_LIMIT, 0]])
            var t = tile("etuSettings_seriesSafetyLimit_name")
            verify(!t.enabled)
            screen.notificationBar.hide("all")
            mouseClick(findChild(t, "tileSwitch"))
            compare(answers.count, 0)
            compare(t.switchState, "off")
            compare(screen.notificationBar.messageText, "etuSettings_blockedBy_regionalLock")
        }

        // Restoring is not offered for a preview: both actions explain it and send nothing.
        function test_restoreOnPreview_data() {
            return [ { tag: "defaults", action: "contextMenu_restoreDefaultSettings" },
                     { tag: "factory", action: "contextMenu_restoreFactorySettings" } ]
        }

        function test_restoreOnPreview(data) {
            preview("orvik", "v3", "expert")
            screen.notificationBar.hide("all")
            general.openMenu()
            var menu = general.restoreMenu.menu
            tryCompare(menu, "opened", true)
            var index = data.action === "contextMenu_restoreDefaultSettings" ? 0 : 1
            compare(menu.itemAt(index).text, data.action)
            mouseClick(menu.itemAt(index))
            tryCompare(menu, "visible", false)
            compare(screen.notificationBar.messageText, "preview_unavailableIn")
            compare(screen.notificationBar.buttonLabel, "misc_close")
            verify(!general.restoreMenu.restorePopup.visible)
            verify(!general.restoreMenu.defaultConfirm.visible)
            verify(!general.restoreMenu.factoryConfirm.visible)
            compare(answers.count, 0)
        }

        // The board and indicators follow the unit; the sensor replies light them only while
        // cycle detection is on.
        function test_gearSensor_data() {
            return [
                { tag: "pelvar v2 cam", type: "pelvar", variant: "v2", data: { digit_gear: 1 },
                  board: "qrc:/img/pcb/pcb_pel2_r2_gear.svg", state1: 0, state2: -1,
                  light1: false, light2: false, label: "etuSensors_gear_standard_title",
                  blocked: "etuSettings_camSensor_blockedBy_cycleDetection" },
                { tag: "pelvar v2 break", type: "pelvar", variant: "v2", data: { digit_gear: 0 },
                  board: "qrc:/img/pcb/pcb_pel2_r2_gear.svg", state1: 1, state2: -1, light1: true,
                  light2: false },
                { tag: "pelvar v3 odd reading shows break", type: "pelvar", variant: "v3",
                  data: { digit_gear: 7 }, board: "qrc:/img/pcb/pcb_pel3-5_gear.svg",
                  state1: 1, state2: -1, light1: false, light2: false },
                { tag: "orvik v3 break", type: "orvik", variant: "v3", data: { digit_gear: 0 },
                  board: "qrc:/img/pcb/pcb_orv3_gear.svg", state1: 1, state2: -1, light1: true,
                  light2: false, blocked: "etuSettings_gearSensor_blockedBy_cycleDetection" },
                { tag: "orvik v2 odd reading shows tooth", type: "orvik", variant: "v2",
                  data: { digit_gear: 5 }, board: "qrc:/img/pcb/pcb_orv2.svg", state1: 0,
                  state2: -1, light1: false, light2: false },
                { tag: "orvik v2 missing reading shows tooth", type: "orvik", variant: "v2",
                  data: {}, board: "qrc:/img/pcb/pcb_orv2.svg", state1: 0, state2: -1,
                  light1: false, light2: false },
                { tag: "drevo full section", type: "orvik", variant: "v2_drevo",
                  data: { digit_gear_full_section: 0, digit_gear_half_section: 1 },
                  board: "qrc:/img/pcb/pcb_orv4_gear.svg", state1: 1, state2: 0, light1: true,
                  light2: false, label: "etuSensors_gear_fullSection_title",
                  label2: "etuSensors_gear_halfSection_title" },
                { tag: "drevo half section", type: "orvik", variant: "v2_drevo",
                  data: { digit_gear_full_section: 1, digit_gear_half_section: 0 },
                  board: "qrc:/img/pcb/pcb_orv4_gear.svg", state1: 0, state2: 1, light1: false,
                  light2: true }
            ]
        }

        function test_gearSensor(data) {
            preview(data.type, data.variant, "expert", [[SL.Settings.CYCLE_DETECTION, 1]])
            var view = general.gearView
            compare(String(view.boardPicture.source), data.board)
            compare(view.indicator1.enabled, true)
            compare(view.indicator2.visible, data.variant === "v2_drevo")
            if (data.label)
                compare(view.indicator1.nameLabel, data.label)
            if (data.label2)
                compare(view.indicator2.nameLabel, data.label2)
            verify(!view.blockedText.visible)
            verify(!view.light1.visible && !view.light2.visible)

            deviceController.sensorsDataChanged(data.data)
            compare(view.indicator1.shownState, data.state1)
            compare(view.indicator2.shownState, data.state2)
            compare(view.light1.visible, data.light1)
            compare(view.light2.visible, data.light2)

            // With cycle detection off nothing lights, and the view says why.
            mosfet.setSetting(SL.Settings.CYCLE_DETECTION, 0, 0)
            mosfet.updateSettings("test")
            compare(view.indicator1.enabled, false)
            compare(view.indicator1.shownState, -1)
            deviceController.sensorsDataChanged(data.data)
            compare(view.indicator1.shownState, -1)
            compare(view.indicator2.shownState, -1)
            verify(!view.light1.visible && !view.light2.visible)
            verify(view.blockedText.visible)
            if (data.blocked)
                compare(view.blockedText.text, data.blocked)

            // The unit going away clears the view; its picture stays until the next unit.
            mosfet.setSetting(SL.Settings.CYCLE_DETECTION, 1, 0)
            mosfet.updateSettings("test")
            deviceController.sensorsDataChanged(data.data)
            endPreview()
            compare(view.indicator1.shownState, -1)
            verify(!view.light1.visible && !view.light2.visible)
            compare(String(view.boardPicture.source), data.board)
        }
    }
}
