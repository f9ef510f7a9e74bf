import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The Magazine page's popups on preview units of each model and edition, opened from their
// tiles: the choices they offer, what a close stores (with the warning a lowered capacity
// brings down), the reload time in tenths, the warning bounded by the capacity, stored values
// that a list lacks, reloading on an answer and the behaviour without a unit.
Item {
    id: root
    width: 1280
    height: 800

    MagazineFixture {
        name: "MagazinePopups"
        host: root

        function initTestCase() {
            createSharedScreen()
        }

        function cleanupTestCase() {
            endPreview()
            if (screen)
                screen.destroy()
        }

        function cleanup() {
            closePopups()
            screen.profileBar.setProfile(0)
        }

        // A preview with the magazine on in every profile, shown on the Magazine page.
        function previewPage(kind, variant, edition, settings) {
            preview(kind, variant, edition)
            var setup = [[SL.Settings.MAGAZINE, 1, 0], [SL.Settings.MAGAZINE, 1, 1],
                         [SL.Settings.MAGAZINE, 1, 2]]
            store(setup.concat(settings || []))
            showMagazine()
        }

        function everyProfile(name, value) {
            return [[name, value, 0], [name, value, 1], [name, value, 2]]
        }

        // What each popup offers by model and edition (every preview runs the newer
        // generation); the expert edition sets capacity, reload time and threshold freely.
        function test_choices_data() {
            var mode = "etuSettings_magazineMode_name"
            var capacity = "etuSettings_magazineCapacity_name"
            var reload = "etuSettings_reloadTime_name"
            var warning = "etuSettings_lowAmmoWarning_name"
            return [
                { tag: "mode, orvik v3 basic", kind: "orvik", variant: "v3", edition: "basic",
                  tile: mode, list: "etuSettings_magazineMode_title", values: [0, 1],
                  texts: ["settings_value_off", "etuSettings_magazineMode_simulated"] },
                { tag: "mode, pelvar v2 expert", kind: "pelvar", variant: "v2", edition: "expert",
                  tile: mode, list: "etuSettings_magazineMode_title", values: [0, 1] },
                { tag: "mode, drevo advanced", kind: "orvik", variant: "v2_drevo",
                  edition: "advanced", tile: mode, list: "etuSettings_magazineMode_title",
                  values: [0, 1, 2], texts: ["settings_value_off", "etuSettings_magazineMode_simulated",
                                             "etuSettings_magazineMode_boltCatch"] },
                { tag: "capacity, basic", kind: "pelvar", variant: "v3", edition: "basic",
                  tile: capacity, list: "etuSettings_magazineCapacity_titleList", values: [30, 115] },
                { tag: "capacity, advanced", kind: "orvik", variant: "v2", edition: "advanced",
                  tile: capacity, list: "etuSettings_magazineCapacity_titleList",
                  values: [30, 45, 115, 145, 185] },
                { tag: "capacity, expert", kind: "orvik", variant: "v3", edition: "expert",
                  tile: capacity, free: "etuSettings_magazineCapacity_title", from: 1, to: 250,
                  hidden: "etuSettings_magazineCapacity_titleList" },
                { tag: "reload time, basic", kind: "orvik", variant: "v3", edition: "basic",
                  tile: reload, list: "etuSettings_reloadTime_titleList", values: [5, 30] },
                { tag: "reload time, advanced", kind: "pelvar", variant: "v2", edition: "advanced",
                  tile: reload, list: "etuSettings_reloadTime_titleList",
                  values: [5, 10, 15, 20, 25, 30] },
                { tag: "reload time, expert", kind: "pelvar", variant: "v3", edition: "expert",
                  tile: reload, free: "etuSettings_reloadTime_titleSlider", from: 0.1, to: 10,
                  hidden: "etuSettings_reloadTime_titleList" },
                { tag: "warning, basic", kind: "orvik", variant: "v3", edition: "basic",
                  tile: warning, list: "etuSettings_lowAmmoWarning_title", values: [0, 10] },
                { tag: "warning, advanced", kind: "orvik", variant: "v2_drevo", edition: "advanced",
                  tile: warning, list: "etuSettings_lowAmmoWarning_title", values: [0, 10, 20] },
                { tag: "warning, expert", kind: "pelvar", variant: "v3", edition: "expert",
                  tile: warning, list: "etuSettings_lowAmmoWarning_title", values: [0, 1],
                  texts: ["settings_value_off", "settings_value_on"] }
            ]
        }

        function test_choices(data) {
            previewPage(data.kind, data.variant, data.edition)
            var popup = openFromTile(data.tile)
            if (data.list) {
                var list = editor(popup, data.list)
                verify(list.visible)
                compare(modelValues(list.model), data.values)
                if (data.texts)
                    compare(modelTexts(list.model), data.texts)
            }
            if (data.free) {
                var free = editor(popup, data.free)
                verify(free.visible)
                compare(free.from, data.from)
                compare(free.to, data.to)
                verify(!editor(popup, data.hidden).visible)
            }
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
        }

        // A close stores the choice of the shown profile only, under the popup's task.
        function test_closeStores_data() {
            return [
                { tag: "mode bolt catch, drevo expert, second profile", kind: "orvik",
                  variant: "v2_drevo", edition: "expert", profile: 1,
                  tile: "etuSettings_magazineMode_name", task: "magazine_mode",
                  edit: function(p) { pick(p, "etuSettings_magazineMode_title", 2) },
                  name: SL.Settings.MAGAZINE, after: [1, 2, 1],
                  summary: "etuSettings_magazineMode_boltCatch" },
                { tag: "mode off, pelvar v3 basic", kind: "pelvar", variant: "v3", edition: "basic",
                  tile: "etuSettings_magazineMode_name", task: "magazine_mode",
                  edit: function(p) { pick(p, "etuSettings_magazineMode_title", 0) },
                  name: SL.Settings.MAGAZINE, after: [0, 0, 0], summary: "settings_value_off" },
                { tag: "capacity 145, advanced", kind: "orvik", variant: "v3", edition: "advanced",
                  tile: "etuSettings_magazineCapacity_name", task: "magazine_capacity",
                  edit: function(p) { pick(p, "etuSettings_magazineCapacity_titleList", 145) },
                  name: SL.Settings.MAGAZINE_LIMIT, after: [145, 145, 145] },
                { tag: "capacity up by three, expert, third profile", kind: "pelvar", variant: "v2",
                  edition: "expert", profile: 2, tile: "etuSettings_magazineCapacity_name",
                  task: "magazine_capacity",
                  edit: function(p) { stepSpin(p, "etuSettings_magazineCapacity_title", true, 3) },
                  name: SL.Settings.MAGAZINE_LIMIT, after: [30, 30, 33] },
                { tag: "capacity by slider, expert", kind: "orvik", variant: "v3", edition: "expert",
                  tile: "etuSettings_magazineCapacity_name", task: "magazine_capacity",
                  edit: function(p) { moveSlider(p, "etuSettings_magazineCapacity_titleSlider", 200) },
                  name: SL.Settings.MAGAZINE_LIMIT, after: [200, 30, 30] },
                { tag: "reload 0.5 s, basic", kind: "orvik", variant: "v2", edition: "basic",
                  tile: "etuSettings_reloadTime_name", task: "reload_time",
                  edit: function(p) { pick(p, "etuSettings_reloadTime_titleList", 5) },
                  name: SL.Settings.MAGAZINE_RELOAD_TIME, after: [5, 5, 5] },
                { tag: "reload 2.5 s, advanced", kind: "pelvar", variant: "v3", edition: "advanced",
                  tile: "etuSettings_reloadTime_name", task: "reload_time",
                  edit: function(p) { pick(p, "etuSettings_reloadTime_titleList", 25) },
                  name: SL.Settings.MAGAZINE_RELOAD_TIME, after: [25, 25, 25] },
                { tag: "warning 20, advanced", kind: "orvik", variant: "v3", edition: "advanced",
                  tile: "etuSettings_lowAmmoWarning_name", task: "low_ammo_warning",
                  edit: function(p) { pick(p, "etuSettings_lowAmmoWarning_title", 20) },
                  name: SL.Settings.MAGAZINE_WARNING, after: [20, 20, 20] },
                { tag: "warning 10, basic", kind: "pelvar", variant: "v2", edition: "basic",
                  tile: "etuSettings_lowAmmoWarning_name", task: "low_ammo_warning",
                  edit: function(p) { pick(p, "etuSettings_lowAmmoWarning_title", 10) },
                  name: SL.Settings.MAGAZINE_WARNING, after: [10, 10, 10] },
                { tag: "warning off, advanced", kind: "orvik", variant: "v2", edition: "advanced",
                  stored: 10, tile: "etuSettings_lowAmmoWarning_name", task: "low_ammo_warning",
                  edit: function(p) { pick(p, "etuSettings_lowAmmoWarning_title", 0) },
                  name: SL.Settings.MAGAZINE_WARNING, after: [0, 0, 0], summary: "settings_value_off" }
            ]
        }

        function test_closeStores(data) {
            previewPage(data.kind, data.variant, data.edition,
                        data.stored ? everyProfile(data.name, data.stored) : [])
            screen.profileBar.setProfile(data.profile || 0)
            var popup = openFromTile(data.tile)
            compare(popup.profile, data.profile || 0)
            data.edit(popup)
            compare(mainButtonText(popup), "misc_save")
            verify(editor(popup, "settingsPopupRevertButton").visible)
            if (data.summary)
                compare(popup.settingLabel, data.summary)
            closePopup(popup)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:" + data.task)
            compare(profiles(data.name), data.after)
        }

        // The revert button drops the local change; the close then writes nothing.
        function test_revert() {
            previewPage("orvik", "v3", "advanced")
            var popup = openFromTile("etuSettings_reloadTime_name")
            pick(popup, "etuSettings_reloadTime_titleList", 10)
            mouseClick(editor(popup, "settingsPopupRevertButton"))
            compare(editor(popup, "etuSettings_reloadTime_titleList").getValue(), 30)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
            compare(mosfet.getSetting(SL.Settings.MAGAZINE_RELOAD_TIME), 30)
        }

        // A capacity below a profile's warning brings that warning down to it in the same save,
        // also where the capacity itself stays; other warnings stay.
        function test_capacityLowersWarning_data() {
            var L = SL.Settings.MAGAZINE_LIMIT
            var W = SL.Settings.MAGAZINE_WARNING
            return [
                { tag: "advanced, 45 to 30", kind: "orvik", variant: "v3", edition: "advanced",
                  settings: [[L, 45], [W, 40]],
                  edit: function(p) { pick(p, "etuSettings_magazineCapacity_titleList", 30) },
                  limits: [30, 30, 30], warnings: [30, 30, 30] },
                { tag: "advanced, warning within the new capacity", kind: "orvik", variant: "v3",
                  edition: "advanced", settings: [[L, 145], [W, 20]],
                  edit: function(p) { pick(p, "etuSettings_magazineCapacity_titleList", 30) },
                  limits: [30, 30, 30], warnings: [20, 20, 20] },
                { tag: "expert, lowered in the shown profile", kind: "pelvar", variant: "v3",
                  edition: "expert", profile: 1,
                  settings: [[W, 25, 0], [W, 28, 1], [W, 29, 2]],
                  edit: function(p) { stepSpin(p, "etuSettings_magazineCapacity_title", false, 4) },
                  limits: [30, 26, 30], warnings: [25, 26, 29] },
                { tag: "expert, a stored warning above an unchanged capacity", kind: "orvik",
                  variant: "v3", edition: "expert", settings: [[W, 40, 2], [W, 5, 1]],
                  edit: function(p) { moveSlider(p, "etuSettings_magazineCapacity_titleSlider", 31) },
                  limits: [31, 30, 30], warnings: [0, 5, 30] },
                { tag: "raised capacity keeps the warning", kind: "orvik", variant: "v2",
                  edition: "advanced", settings: [[W, 10]],
                  edit: function(p) { pick(p, "etuSettings_magazineCapacity_titleList", 185) },
                  limits: [185, 185, 185], warnings: [10, 10, 10] }
            ]
        }

        function test_capacityLowersWarning(data) {
            var settings = data.settings.map(function(s) {
                return s.length > 2 ? [s] : everyProfile(s[0], s[1])
            }).reduce(function(a, b) { return a.concat(b) }, [])
            previewPage(data.kind, data.variant, data.edition, settings)
            screen.profileBar.setProfile(data.profile || 0)
            var popup = openFromTile("etuSettings_magazineCapacity_name")
            data.edit(popup)
            closePopup(popup)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:magazine_capacity")
            compare(profiles(SL.Settings.MAGAZINE_LIMIT), data.limits)
            compare(profiles(SL.Settings.MAGAZINE_WARNING), data.warnings)
        }

        // A slider's value is its start plus a whole number of steps, in binary fractions
        // (0.1 + 43 × 0.1 is 4.3999…); the unit gets the tenths the user sees: k steps of 0.1
        // from 0.1 s are k + 1 tenths.
        function test_reloadTimeSlider_data() {
            return [
                { tag: "4.4 s", steps: 43, tenths: 44, text: "4.4" },
                { tag: "0.1 s", steps: 0, tenths: 1, text: "0.1" },
                { tag: "0.3 s", steps: 2, tenths: 3, text: "0.3" },
                { tag: "5.8 s", steps: 57, tenths: 58, text: "5.8" },
                { tag: "7.0 s", steps: 69, tenths: 70, text: "7.0" },
                { tag: "10.0 s", steps: 99, tenths: 100, text: "10.0" }
            ]
        }

        function test_reloadTimeSlider(data) {
            previewPage("orvik", "v3", "expert")
            var popup = openFromTile("etuSettings_reloadTime_name")
            var slider = editor(popup, "etuSettings_reloadTime_titleSlider")
            compare(slider.value, 3)
            moveSlider(popup, "etuSettings_reloadTime_titleSlider", slider.from + data.steps * slider.stepSize)
            compare(popup.settingLabel, "unitHolder_s")
            compare(findChild(popup, "etuSettings_reloadTime_titleValue").text, "unitHolder_s")
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(profiles(SL.Settings.MAGAZINE_RELOAD_TIME), [data.tenths, 30, 30])

            // Opened again, the slider shows the stored time.
            popup = openFromTile("etuSettings_reloadTime_name")
            compare(editor(popup, "etuSettings_reloadTime_titleSlider").value.toFixed(1), data.text)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
        }

        // The expert threshold runs from 1 to the shown profile's stored capacity; switched on
        // for the first time it starts at the capacity.
        function test_expertWarningBoundedByCapacity() {
            previewPage("orvik", "v3", "expert", [[SL.Settings.MAGAZINE_LIMIT, 40, 1],
                                                  [SL.Settings.MAGAZINE_LIMIT, 100, 0],
                                                  [SL.Settings.MAGAZINE_WARNING, 12, 0]])
            screen.profileBar.setProfile(1)
            var popup = openFromTile("etuSettings_lowAmmoWarning_name")
            compare(editor(popup, "etuSettings_lowAmmoWarning_title").getValue(), 0)
            verify(!editor(popup, "etuSettings_lowAmmoWarning_value_title").visible)
            pick(popup, "etuSettings_lowAmmoWarning_title", 1)
            var spin = editor(popup, "etuSettings_lowAmmoWarning_value_title")
            verify(spin.visible)
            compare(spin.from, 1)
            compare(spin.to, 40)
            compare(spin.value, 40)
            compare(editor(popup, "etuSettings_lowAmmoWarning_value_titleSlider").to, 40)
            stepSpin(popup, "etuSettings_lowAmmoWarning_value_title", true, 2)
            compare(spin.value, 40)
            moveSlider(popup, "etuSettings_lowAmmoWarning_value_titleSlider", 80)
            compare(spin.value, 40)
            stepSpin(popup, "etuSettings_lowAmmoWarning_value_title", false, 3)
            compare(spin.value, 37)
            compare(popup.settingLabel, "unitHolder_bbs")

            // The first profile's own capacity bounds its threshold.
            screen.profileBar.setProfile(0)
            compare(popup.profile, 0)
            compare(spin.to, 100)
            compare(spin.value, 12)
            closePopup(popup)
            compare(profiles(SL.Settings.MAGAZINE_WARNING), [12, 37, 0])
        }

        // A stored value that the list lacks shows as the list's first entry and stays stored
        // until the user picks another entry.
        function test_storedValueOutsideList_data() {
            return [
                { tag: "capacity", edition: "advanced", name: SL.Settings.MAGAZINE_LIMIT, stored: 50,
                  tile: "etuSettings_magazineCapacity_name",
                  list: "etuSettings_magazineCapacity_titleList", shown: 30, other: 45 },
                { tag: "reload time", edition: "basic", name: SL.Settings.MAGAZINE_RELOAD_TIME,
                  stored: 12, tile: "etuSettings_reloadTime_name",
                  list: "etuSettings_reloadTime_titleList", shown: 5, other: 30 },
                { tag: "warning", edition: "basic", name: SL.Settings.MAGAZINE_WARNING, stored: 25,
                  tile: "etuSettings_lowAmmoWarning_name", list: "etuSettings_lowAmmoWarning_title",
                  shown: 0, other: 10 },
                { tag: "mode", edition: "advanced", name: SL.Settings.MAGAZINE, stored: 2,
                  tile: "etuSettings_magazineMode_name", list: "etuSettings_magazineMode_title",
                  shown: 0, other: 1 }
            ]
        }

        function test_storedValueOutsideList(data) {
            previewPage("orvik", "v3", data.edition, everyProfile(data.name, data.stored))
            var popup = openFromTile(data.tile)
            compare(editor(popup, data.list).getValue(), data.shown)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
            compare(mosfet.getSetting(data.name), data.stored)

            popup = openFromTile(data.tile)
            pick(popup, data.list, data.other)
            closePopup(popup)
            compare(mosfet.getSetting(data.name), data.other)
        }

        // A settings answer while a popup is open drops its local change: the close then
        // writes nothing.
        function test_answerWhileOpen() {
            previewPage("pelvar", "v3", "advanced")
            var popup = openFromTile("etuSettings_magazineCapacity_name")
            pick(popup, "etuSettings_magazineCapacity_titleList", 115)
            compare(mainButtonText(popup), "misc_save")
            mosfet.setSetting(SL.Settings.MAGAZINE_LIMIT, 45, 0)
            mosfet.updateSettings("user_action:elsewhere")
            compare(editor(popup, "etuSettings_magazineCapacity_titleList").getValue(), 45)
            compare(mainButtonText(popup), "misc_close")
            answers.clear()
            closePopup(popup)
            compare(answers.count, 0)
            compare(mosfet.getSetting(SL.Settings.MAGAZINE_LIMIT), 45)
            compare(tile("etuSettings_magazineCapacity_name").settingLabel, "unitHolder_bbs")
        }

        // Without a unit the popups open and take edits (with the free editors, as no edition
        // is known), but a close writes nothing.
        function test_withoutUnit_data() {
            return [
                { tag: "mode", popup: "MagazineSimulation",
                  edit: function(p) { pick(p, "etuSettings_magazineMode_title", 1) } },
                { tag: "capacity", popup: "MagazineCapacity",
                  edit: function(p) { stepSpin(p, "etuSettings_magazineCapacity_title", true) } },
                { tag: "reload time", popup: "MagazineReloadTime",
                  edit: function(p) { moveSlider(p, "etuSettings_reloadTime_titleSlider", 2) } },
                { tag: "warning", popup: "MagazineLowAmmoWarning",
                  edit: function(p) { pick(p, "etuSettings_lowAmmoWarning_title", 1) } }
            ]
        }

        function test_withoutUnit(data) {
            previewPage("orvik", "v3", "basic")
            endPreview()
            answers.clear()
            var popup = pagePopup(data.popup)
            popup.open()
            tryCompare(popup, "opened", true)
            settle(popup)
            data.edit(popup)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
            if (popup.switchChanged)
                popup.switchChanged()
            compare(answers.count, 0)
            verify(!cordex.isMosfetVirtual() && !cordex.isMosfetConnected())
        }
    }
}
