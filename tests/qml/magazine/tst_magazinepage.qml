import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The Magazine page of the real main screen over preview units: which tiles it shows, their
// summaries, switches, profile marks and blocked notices by model, edition and stored values;
// the tile switches that save at once; the restore menu on a preview; and the bolt-catch view
// of a Drevo unit fed by sensor replies.
Item {
    id: root
    width: 1280
    height: 800

    MagazineFixture {
        name: "MagazinePage"
        host: root

        function initTestCase() {
            createSharedScreen()
        }

        function cleanupTestCase() {
            endPreview()
            if (screen)
                screen.destroy()
        }

        function init() {
            screen.notificationBar.hide("all")
        }

        function cleanup() {
            closePopups()
            screen.profileBar.setProfile(0)
        }

        // A preview with stored values, [name, value, profile], shown on the Magazine page; the
        // model is an Orvik variant ("v2", "v3", "v2_drevo") or "pelvar_v2", "pelvar_v3".
        function previewPage(model, edition, settings) {
            var pelvar = model.indexOf("pelvar_") === 0
            preview(pelvar ? "pelvar" : "orvik", pelvar ? model.substring(7) : model, edition)
            if (settings)
                store(settings)
            showMagazine()
        }

        // c cycle detection, m magazine mode, w warning of the shown profile; every row names
        // the tile it looks at and what it must show; a click then opens its popup or tells
        // what blocks it.
        function test_tileRules_data() {
            var C = SL.Settings.CYCLE_DETECTION
            var M = SL.Settings.MAGAZINE
            var W = SL.Settings.MAGAZINE_WARNING
            var mode = "etuSettings_magazineMode_name"
            var capacity = "etuSettings_magazineCapacity_name"
            var reload = "etuSettings_reloadTime_name"
            var warning = "etuSettings_lowAmmoWarning_name"
            return [
                { tag: "mode off, basic", variant: "v3", edition: "basic", settings: [[M, 0]],
                  tile: mode, summary: "settings_value_off", enabled: true, switchable: true,
                  on: false, profilable: false },
                { tag: "mode simulated, expert", variant: "v3", edition: "expert", settings: [[M, 1]],
                  tile: mode, summary: "etuSettings_magazineMode_simulated", enabled: true,
                  switchable: true, on: true, profilable: true },
                { tag: "mode bolt catch, drevo has no switch", variant: "v2_drevo", edition: "advanced",
                  settings: [[M, 2]], tile: mode, summary: "etuSettings_magazineMode_boltCatch",
                  switchable: false },
                { tag: "mode outside the list", variant: "v3", edition: "basic", settings: [[M, 6]],
                  tile: mode, summary: "" },
                { tag: "mode with manual cycle detection", variant: "pelvar_v3", edition: "expert",
                  settings: [[C, 2]], tile: mode, enabled: true },
                { tag: "mode blocked by cycle detection", variant: "pelvar_v2", edition: "basic",
                  settings: [[C, 0], [M, 1]], tile: mode, enabled: false, on: true,
                  notice: "etuSettings_blockedBy_cycleDetection" },
                { tag: "capacity simulated", variant: "v3", edition: "basic", settings: [[M, 1]],
                  tile: capacity, summary: "unitHolder_bbs", enabled: true, switchable: false },
                { tag: "capacity blocked by magazine mode", variant: "v3", edition: "advanced",
                  settings: [[M, 0]], tile: capacity, enabled: false,
                  notice: "etuSettings_blockedBy_magazineMode" },
                { tag: "capacity, mode off with manual cycle detection", variant: "v3",
                  edition: "expert", settings: [[C, 2], [M, 0]], tile: capacity, enabled: false,
                  notice: "etuSettings_blockedBy_cycleDetection" },
                { tag: "capacity blocked by cycle detection", variant: "v3", edition: "advanced",
                  settings: [[C, 0], [M, 1]], tile: capacity, enabled: false,
                  notice: "etuSettings_blockedBy_cycleDetection" },
                { tag: "capacity, bolt catch without warning", variant: "v2_drevo",
                  edition: "advanced", settings: [[M, 2], [W, 0]], tile: capacity, shown: true,
                  enabled: false, notice: "etuSettings_blockedBy_magazineLowAmmoWarning" },
                { tag: "capacity, bolt catch without warning nor cycle detection",
                  variant: "v2_drevo", edition: "expert", settings: [[C, 0], [M, 2], [W, 0]],
                  tile: capacity, enabled: false,
                  notice: "etuSettings_blockedBy_magazineLowAmmoWarning" },
                { tag: "capacity, bolt catch with warning", variant: "v2_drevo", edition: "expert",
                  settings: [[M, 2], [W, 10]], tile: capacity, enabled: true },
                { tag: "capacity hidden, basic bolt catch", variant: "v2_drevo", edition: "basic",
                  settings: [[M, 2], [W, 10]], tile: capacity, shown: false },
                { tag: "reload time simulated", variant: "pelvar_v2", edition: "advanced",
                  settings: [[M, 1]], tile: reload, summary: "unitHolder_s", enabled: true,
                  switchable: false },
                { tag: "reload time hidden in bolt-catch mode", variant: "v2_drevo",
                  edition: "expert", settings: [[M, 2], [W, 10]], tile: reload, shown: false },
                { tag: "reload time blocked by magazine mode", variant: "v3", edition: "basic",
                  settings: [[M, 0]], tile: reload, enabled: false,
                  notice: "etuSettings_blockedBy_magazineMode" },
                { tag: "reload time blocked by cycle detection", variant: "v3", edition: "basic",
                  settings: [[C, 0], [M, 1]], tile: reload, enabled: false,
                  notice: "etuSettings_blockedBy_cycleDetection" },
                { tag: "warning off, basic: switch", variant: "v3", edition: "basic",
                  settings: [[M, 1], [W, 0]], tile: warning, shown: true,
                  summary: "settings_value_off", enabled: true, switchable: true, on: false },
                { tag: "warning on, advanced: no switch", variant: "pelvar_v3", edition: "advanced",
                  settings: [[M, 1], [W, 20]], tile: warning, summary: "unitHolder_bbs",
                  enabled: true, switchable: false, on: true },
                { tag: "warning blocked by magazine mode", variant: "v3", edition: "expert",
                  settings: [[M, 0]], tile: warning, enabled: false, profilable: true,
                  notice: "etuSettings_blockedBy_magazineMode" },
                { tag: "warning blocked by cycle detection", variant: "v3", edition: "basic",
                  settings: [[C, 0], [M, 1], [W, 10]], tile: warning, enabled: false, on: true,
                  notice: "etuSettings_blockedBy_cycleDetection" },
                { tag: "expert without profiles: no marks", variant: "v3", edition: "expert",
                  settings: [[SL.Settings.PROFILABILITY, 1], [M, 1]], tile: reload,
                  profilable: false }
            ]
        }

        function test_tileRules(data) {
            previewPage(data.variant, data.edition, data.settings)
            var t = tile(data.tile)
            compare(t.visible, data.shown !== undefined ? data.shown : true)
            if (!t.visible)
                return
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
            mouseClick(t, 20, 20)
            if (data.notice) {
                compare(screen.notificationBar.messageText, data.notice)
                compare(screen.notificationBar.notificationVisibility, true)
                compare(openPopups(), [])
            } else if (t.enabled) {
                compare(openPopups(), [popupOfTile[data.tile]])
            }
        }

        // Which tiles stand on the page, in order.
        function test_tilesShown_data() {
            return [
                { tag: "orvik v3 basic", variant: "v3", edition: "basic", mode: 1,
                  shown: [0, 1, 2, 3] },
                { tag: "drevo basic, bolt catch", variant: "v2_drevo", edition: "basic", mode: 2,
                  shown: [0, 3] },
                { tag: "drevo expert, bolt catch", variant: "v2_drevo", edition: "expert", mode: 2,
                  shown: [0, 1, 3] },
                { tag: "pelvar v2 advanced", variant: "pelvar_v2", edition: "advanced", mode: 0,
                  shown: [0, 1, 2, 3] }
            ]
        }

        function test_tilesShown(data) {
            previewPage(data.variant, data.edition, [[SL.Settings.MAGAZINE, data.mode]])
            compare(shownTiles(), data.shown.map(function(i) { return tileNames[i] }))
        }

        // The page shows the profile chosen on the profile bar, with the mark of a setting
        // whose profiles differ; its popups edit that profile.
        function test_profileShown() {
            previewPage("v3", "expert", [[SL.Settings.MAGAZINE, 1, 0], [SL.Settings.MAGAZINE, 0, 1],
                                         [SL.Settings.MAGAZINE, 1, 2],
                                         [SL.Settings.MAGAZINE_RELOAD_TIME, 5, 2]])
            var modeTile = tile("etuSettings_magazineMode_name")
            var reloadTile = tile("etuSettings_reloadTime_name")
            compare(modeTile.settingLabel, "etuSettings_magazineMode_simulated")
            verify(modeTile.profiled)
            compare(String(findChild(modeTile, "tileProfileMark").source), "qrc:/img/element/ic_profiled.svg")
            verify(reloadTile.profiled)
            verify(!tile("etuSettings_magazineCapacity_name").profiled)
            compare(String(findChild(tile("etuSettings_magazineCapacity_name"), "tileProfileMark").source),
                    "qrc:/img/element/ic_profiled_off.svg")

            screen.profileBar.setProfile(1)
            compare(magazine.profile, 1)
            compare(modeTile.settingLabel, "settings_value_off")
            verify(!reloadTile.enabled)
            tileNames.forEach(function(name) { compare(pagePopup(popupOfTile[name]).profile, 1) })
            screen.profileBar.setProfile(2)
            verify(reloadTile.enabled)
            var popup = openFromTile("etuSettings_reloadTime_name")
            compare(findChild(popup, "etuSettings_reloadTime_titleSlider").value, 0.5)
            closePopup(popup)
            compare(answers.count, 0)
        }

        // A tile switch saves at once through its popup, without opening it, in the shown
        // profile only.
        function test_tileSwitchSaves_data() {
            var M = SL.Settings.MAGAZINE
            var W = SL.Settings.MAGAZINE_WARNING
            return [
                { tag: "mode on gives simulated", variant: "v3", edition: "basic",
                  tile: "etuSettings_magazineMode_name", name: M, before: 0, after: 1,
                  task: "magazine_mode" },
                { tag: "mode off", variant: "pelvar_v2", edition: "advanced",
                  tile: "etuSettings_magazineMode_name", name: M, before: 1, after: 0,
                  task: "magazine_mode" },
                { tag: "mode off from a stored bolt catch", variant: "v3", edition: "advanced",
                  tile: "etuSettings_magazineMode_name", name: M, before: 2, after: 0,
                  task: "magazine_mode" },
                { tag: "mode on in the third profile", variant: "v3", edition: "expert", profile: 2,
                  tile: "etuSettings_magazineMode_name", name: M, before: 0, after: 1,
                  task: "magazine_mode" },
                { tag: "warning on gives 10", variant: "v3", edition: "basic",
                  tile: "etuSettings_lowAmmoWarning_name", name: W, before: 0, after: 10,
                  task: "low_ammo_warning", magazine: 1 },
                { tag: "warning off", variant: "pelvar_v3", edition: "basic",
                  tile: "etuSettings_lowAmmoWarning_name", name: W, before: 25, after: 0,
                  task: "low_ammo_warning", magazine: 1 }
            ]
        }

        function test_tileSwitchSaves(data) {
            var p = data.profile || 0
            var settings = []
            for (var i = 0; i < 3; ++i) {
                settings.push([data.name, data.before, i])
                if (data.magazine)
                    settings.push([SL.Settings.MAGAZINE, data.magazine, i])
            }
            previewPage(data.variant, data.edition, settings)
            screen.profileBar.setProfile(p)
            var t = tile(data.tile)
            verify(t.switchable && t.enabled)
            mouseClick(findChild(t, "tileSwitch"))
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:" + data.task)
            var expected = [data.before, data.before, data.before]
            expected[p] = data.after
            if (data.edition !== "expert")
                expected = [data.after, data.after, data.after]
            compare(profiles(data.name), expected)
            compare(t.switchState, data.after !== 0 ? "on" : "off")
            compare(openPopups(), [])
        }

        // A disabled tile's switch does not toggle; the click explains the block.
        function test_disabledTileSwitch() {
            previewPage("v3", "basic", [[SL.Settings.CYCLE_DETECTION, 0]])
            var t = tile("etuSettings_magazineMode_name")
            verify(!t.enabled && t.switchable)
            mouseClick(findChild(t, "tileSwitch"))
            compare(answers.count, 0)
            compare(t.switchState, "off")
            compare(mosfet.getSetting(SL.Settings.MAGAZINE), 0)
            compare(screen.notificationBar.messageText, "etuSettings_blockedBy_cycleDetection")
        }

        function test_restoreOnPreview_data() {
            return [ { tag: "defaults", index: 0, action: "contextMenu_restoreDefaultSettings" },
                     { tag: "factory", index: 1, action: "contextMenu_restoreFactorySettings" } ]
        }

        // The toolbar's menu button opens the restore menu, which a preview cannot use.
        function test_restoreOnPreview(data) {
            previewPage("v3", "expert")
            var dots = findChild(screen, "topToolbarDotsButton")
            verify(dots !== null && dots.visible)
            mouseClick(dots)
            var menu = magazine.restoreMenu.menu
            tryCompare(menu, "opened", true)
            compare(menu.itemAt(data.index).text, data.action)
            mouseClick(menu.itemAt(data.index))
            tryCompare(menu, "visible", false)
            compare(screen.notificationBar.messageText, "preview_unavailableIn")
            verify(!magazine.restoreMenu.restorePopup.visible)
            verify(!magazine.restoreMenu.defaultConfirm.visible)
            verify(!magazine.restoreMenu.factoryConfirm.visible)
            compare(answers.count, 0)
        }

        // The bolt-catch view of a Drevo unit: lit by the sensor only in bolt-catch mode, any
        // reading but 1 (none included) read as ready.
        function test_boltCatchView_data() {
            return [
                { tag: "empty", data: { digit_bolt_catch: 1 }, state: 0, light: true },
                { tag: "ready", data: { digit_bolt_catch: 0 }, state: 1, light: false },
                { tag: "odd reading reads as ready", data: { digit_bolt_catch: 3 }, state: 1,
                  light: false },
                { tag: "no reading reads as ready", data: { adc_trig: 200 }, state: 1, light: false }
            ]
        }

        function test_boltCatchView(data) {
            previewPage("v2_drevo", "advanced", [[SL.Settings.MAGAZINE, 2], [SL.Settings.MAGAZINE_WARNING, 10]])
            var view = magazine.boltCatchView
            verify(view.visible)
            compare(String(view.boardPicture.source), "qrc:/img/pcb/pcb_orv4_boltcatch.svg")
            compare(String(view.light.source), "qrc:/img/pcb/pcb_orv4_boltcatch_on.png")
            compare(view.indicator.nameLabel, "etuSensors_boltCatch_title")
            compare(view.indicator.indicator1Text, "etuSensors_boltCatch_empty_title")
            compare(view.indicator.indicator2Text, "etuSensors_boltCatch_ready_title")
            compare(findChild(view.indicator, "gearIndicatorText1").text,
                    "etuSensors_boltCatch_empty_title".toUpperCase())
            verify(view.indicator.enabled)
            verify(!view.blockedText.visible)

            deviceController.sensorsDataChanged(data.data)
            compare(view.indicator.shownState, data.state)
            compare(view.light.visible, data.light)

            // In another mode nothing lights, and the view says why.
            store([[SL.Settings.MAGAZINE, 1]])
            verify(!view.indicator.enabled)
            compare(view.indicator.shownState, -1)
            verify(!view.light.visible)
            verify(view.blockedText.visible)
            compare(view.blockedText.text, "etuSettings_boltCatchSensor_blockedBy_wrongMagazineMode")
            deviceController.sensorsDataChanged({ digit_bolt_catch: 1 })
            compare(view.indicator.shownState, -1)
            verify(!view.light.visible)

            // The profile shown decides: another profile in bolt-catch mode lights again.
            store([[SL.Settings.MAGAZINE, 2]])
            deviceController.sensorsDataChanged({ digit_bolt_catch: 1 })
            compare(view.indicator.shownState, 0)
            verify(view.light.visible)
        }

        function test_boltCatchViewOnOtherModels_data() {
            return [
                { tag: "orvik v3", variant: "v3" },
                { tag: "orvik v2", variant: "v2" },
                { tag: "pelvar v2", variant: "pelvar_v2" },
                { tag: "pelvar v3", variant: "pelvar_v3" }
            ]
        }

        // Only the Drevo unit has the sensor: after one, the next unit hides the view.
        function test_boltCatchViewOnOtherModels(data) {
            previewPage("v2_drevo", "expert")
            verify(magazine.boltCatchView.visible)
            previewPage(data.variant, "expert", [[SL.Settings.MAGAZINE, 2]])
            verify(!magazine.boltCatchView.visible)
            deviceController.sensorsDataChanged({ digit_bolt_catch: 1 })
            compare(magazine.boltCatchView.indicator.shownState, -1)
            verify(!magazine.boltCatchView.light.visible)
        }
    }
}
