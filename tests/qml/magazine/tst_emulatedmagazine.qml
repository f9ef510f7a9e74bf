import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The Magazine page's popups on emulated units behind the emulated adapter, opened from their
// tiles: a close writes the edited settings (and a warning that a lowered capacity brings down)
// through the real wired link and nothing else, and the unit's image then reads back as the
// station holds it. Expert units are edited in the profile chosen on the profile bar. Units of
// an older program (not Zev v2, which no preview shows) get the lists of their edition.
Item {
    id: root
    width: 1280
    height: 800

    MagazineFixture {
        name: "EmulatedMagazine"
        host: root

        property string currentType: ""
        property string currentEdition: ""
        property string currentVersion: ""

        function initTestCase() {
            createSharedScreen()
            app.userAccount.skipRegistrationRequest()
            tryVerify(function() { return cordex.isConnected() }, 30000)
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function cleanup() {
            closePopups()
            if (emulator.hasUnit())
                unplug()
        }

        function unplug() {
            showPage("dashboard")
            emulator.unplugUnit()
            tryVerify(function() { return !mosfet.isDetected() }, 20000)
        }

        function plug(type, edition, version) {
            currentType = type
            currentEdition = edition
            currentVersion = version || ""
            verify(emulator.plugUnit(type, edition, currentVersion))
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 20000)
            verify(mosfet.isConnected())
            screen.popups.nonZevPopup.close()
            screen.popups.newerGenerationOffer.close()
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            answers.clear()
        }

        function saved(task) {
            tryVerify(function() { return answers.count >= 1 }, 20000)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:" + task)
            compare(answers.signalArguments[0][1], "")
            answers.clear()
        }

        // Writes [name, value, profile] entries to the unit through the link.
        function storeOnUnit(entries) {
            if (entries.length === 0)
                return
            entries.forEach(function(e) { mosfet.setSetting(e[0], e[1], e[2] || 0) })
            mosfet.updateSettings("user_action:test_setup")
            saved("test_setup")
        }

        function snapshot() {
            var values = []
            for (var name = 0; name < 100; ++name)
                values.push(profiles(name))
            return values
        }

        // The settings that differ as [name, profile, value]; one that reads the same in every
        // profile before and after counts once, for profile 0.
        function changedSettings(before, after) {
            var changed = []
            for (var name = 0; name < 100; ++name) {
                var b = before[name]
                var a = after[name]
                var single = b[0] === b[1] && b[1] === b[2] && a[0] === a[1] && a[1] === a[2]
                for (var p = 0; p < (single ? 1 : 3); ++p) {
                    if (b[p] !== a[p])
                        changed.push([name, p, a[p]])
                }
            }
            return changed
        }

        function changedBytes(before, after) {
            var count = 0
            for (var i = 0; i < before.length; ++i) {
                if (before[i] !== after[i])
                    ++count
            }
            return count
        }

        // A unit that starts with the emulated unit's image reads as the station held it.
        function verifyUnitHoldsStationValues(expected) {
            var image = emulator.unitImage()
            unplug()
            verify(emulator.presetImage(image))
            plug(currentType, currentEdition, currentVersion)
            verify(emulator.presetImage([]))
            compare(snapshot(), expected)
        }

        function test_closeWrites_data() {
            var M = SL.Settings.MAGAZINE
            var L = SL.Settings.MAGAZINE_LIMIT
            var R = SL.Settings.MAGAZINE_RELOAD_TIME
            var W = SL.Settings.MAGAZINE_WARNING
            return [
                { tag: "mode simulated, orvik v3 basic, older program", type: "orvik_v3",
                  edition: "basic", tile: "etuSettings_magazineMode_name",
                  list: "etuSettings_magazineMode_title", choices: [0, 1],
                  edit: function(p) { pick(p, "etuSettings_magazineMode_title", 1) },
                  expect: [[M, 0, 1]] },
                { tag: "mode bolt catch, drevo advanced", type: "orvik_v2_drevo", edition: "advanced",
                  tile: "etuSettings_magazineMode_name", list: "etuSettings_magazineMode_title",
                  choices: [0, 1, 2],
                  edit: function(p) { pick(p, "etuSettings_magazineMode_title", 2) },
                  expect: [[M, 0, 2]] },
                { tag: "mode in the third profile, pelvar v3 expert", type: "pelvar_v3",
                  edition: "expert", profile: 2, tile: "etuSettings_magazineMode_name",
                  edit: function(p) { pick(p, "etuSettings_magazineMode_title", 1) },
                  expect: [[M, 2, 1]] },
                { tag: "capacity 115, orvik v3 basic, newer program", type: "orvik_v3",
                  edition: "basic", version: "4.0-01", setup: [[M, 1]],
                  tile: "etuSettings_magazineCapacity_name",
                  list: "etuSettings_magazineCapacity_titleList", choices: [30, 115],
                  edit: function(p) { pick(p, "etuSettings_magazineCapacity_titleList", 115) },
                  expect: [[L, 0, 115]] },
                { tag: "capacity lowered below the warning, orvik v3 expert, second profile",
                  type: "orvik_v3", edition: "expert", profile: 1,
                  setup: [[M, 1, 1], [W, 25, 1], [W, 28, 0]],
                  tile: "etuSettings_magazineCapacity_name",
                  edit: function(p) { stepSpin(p, "etuSettings_magazineCapacity_title", false, 10) },
                  expect: [[L, 1, 20], [W, 1, 20]] },
                { tag: "capacity lowered below the warning, pelvar v2 advanced", type: "pelvar_v2",
                  edition: "advanced", setup: [[M, 1], [L, 45], [W, 40]],
                  tile: "etuSettings_magazineCapacity_name",
                  edit: function(p) { pick(p, "etuSettings_magazineCapacity_titleList", 30) },
                  expect: [[L, 0, 30], [W, 0, 30]] },
                { tag: "reload time 1.5 s, pelvar v3 advanced", type: "pelvar_v3", edition: "advanced",
                  setup: [[M, 1]], tile: "etuSettings_reloadTime_name",
                  list: "etuSettings_reloadTime_titleList", choices: [5, 10, 15, 20, 25, 30],
                  edit: function(p) { pick(p, "etuSettings_reloadTime_titleList", 15) },
                  expect: [[R, 0, 15]] },
                { tag: "reload time 4.4 s by slider, orvik v2 expert", type: "orvik_v2",
                  edition: "expert", setup: [[M, 1]], tile: "etuSettings_reloadTime_name",
                  edit: function(p) {
                      moveSlider(p, "etuSettings_reloadTime_titleSlider", 0.1 + 43 * 0.1)
                  },
                  expect: [[R, 0, 44]] },
                { tag: "warning 10, orvik v2 advanced, older program", type: "orvik_v2",
                  edition: "advanced", setup: [[M, 1]], tile: "etuSettings_lowAmmoWarning_name",
                  list: "etuSettings_lowAmmoWarning_title", choices: [0, 10],
                  edit: function(p) { pick(p, "etuSettings_lowAmmoWarning_title", 10) },
                  expect: [[W, 0, 10]] },
                { tag: "warning on below the capacity, pelvar v3 expert, third profile",
                  type: "pelvar_v3", edition: "expert", profile: 2, setup: [[M, 1, 2]],
                  tile: "etuSettings_lowAmmoWarning_name",
                  edit: function(p) {
                      pick(p, "etuSettings_lowAmmoWarning_title", 1)
                      stepSpin(p, "etuSettings_lowAmmoWarning_value_title", false, 5)
                  },
                  expect: [[W, 2, 25]] }
            ]
        }

        function test_closeWrites(data) {
            plug(data.type, data.edition, data.version)
            compare(mosfet.isZEVv2(), data.version !== undefined)
            storeOnUnit(data.setup || [])
            showMagazine()
            if (data.profile !== undefined) {
                verify(screen.profileBar.visible)
                screen.profileBar.setProfile(data.profile)
            } else {
                screen.profileBar.setProfile(0)
            }
            var before = snapshot()
            var imageBefore = emulator.unitImage()
            compare(imageBefore.length, 328)

            var popup = openFromTile(data.tile)
            compare(popup.profile, data.profile || 0)
            if (data.list)
                compare(modelValues(editor(popup, data.list).model), data.choices)
            data.edit(popup)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            saved(popup.task)

            var after = snapshot()
            var expected = data.expect.slice().sort(function(x, y) { return x[0] - y[0] || x[1] - y[1] })
            compare(changedSettings(before, after), expected)
            // Each magazine setting of a profile is a byte of its own.
            compare(changedBytes(imageBefore, emulator.unitImage()), expected.length)
            verifyUnitHoldsStationValues(after)
        }

        function test_closeWithoutChange_data() {
            return [
                { tag: "mode", tile: "etuSettings_magazineMode_name" },
                { tag: "capacity", tile: "etuSettings_magazineCapacity_name" },
                { tag: "reload time", tile: "etuSettings_reloadTime_name" },
                { tag: "warning", tile: "etuSettings_lowAmmoWarning_name" }
            ]
        }

        // A close without a change writes nothing: the next change's answer is the first one,
        // and it changes one byte.
        function test_closeWithoutChange(data) {
            plug("orvik_v3", "expert")
            storeOnUnit([[SL.Settings.MAGAZINE, 1, 0], [SL.Settings.MAGAZINE_WARNING, 10, 0]])
            showMagazine()
            screen.profileBar.setProfile(0)
            var imageBefore = emulator.unitImage()
            var popup = openFromTile(data.tile)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(emulator.unitImage(), imageBefore)

            popup = openFromTile("etuSettings_reloadTime_name")
            moveSlider(popup, "etuSettings_reloadTime_titleSlider", 1)
            closePopup(popup)
            saved("reload_time")
            compare(changedBytes(imageBefore, emulator.unitImage()), 1)
        }

        // Older programs: a basic unit has one capacity and one reload time and no warning tile;
        // an advanced unit one warning count.
        function test_olderProgramChoices_data() {
            return [
                { tag: "basic capacity", type: "pelvar_v2", edition: "basic",
                  tile: "etuSettings_magazineCapacity_name",
                  list: "etuSettings_magazineCapacity_titleList", choices: [30] },
                { tag: "basic reload time", type: "orvik_v2", edition: "basic",
                  tile: "etuSettings_reloadTime_name", list: "etuSettings_reloadTime_titleList",
                  choices: [30] },
                { tag: "advanced warning", type: "pelvar_v3", edition: "advanced",
                  tile: "etuSettings_lowAmmoWarning_name", list: "etuSettings_lowAmmoWarning_title",
                  choices: [0, 10] }
            ]
        }

        function test_olderProgramChoices(data) {
            plug(data.type, data.edition)
            verify(!mosfet.isZEVv2())
            storeOnUnit([[SL.Settings.MAGAZINE, 1]])
            showMagazine()
            compare(tile("etuSettings_lowAmmoWarning_name").visible, data.edition !== "basic")
            var popup = openFromTile(data.tile)
            compare(modelValues(editor(popup, data.list).model), data.choices)
            closePopup(popup)
            compare(answers.count, 0)
        }

        // The bolt-catch view follows the Drevo unit's own sensor reply.
        function test_boltCatchSensor() {
            plug("orvik_v2_drevo", "expert")
            storeOnUnit([[SL.Settings.MAGAZINE, 2, 0], [SL.Settings.MAGAZINE, 2, 1],
                         [SL.Settings.MAGAZINE, 2, 2]])
            showMagazine()
            screen.profileBar.setProfile(0)
            var view = magazine.boltCatchView
            verify(view.visible)
            verify(view.indicator.enabled)
            verify(emulator.setSensor("bolt_catch", 1))
            tryCompare(view.indicator, "shownState", 0, 10000)
            verify(view.light.visible)
            verify(emulator.setSensor("bolt_catch", 0))
            tryCompare(view.indicator, "shownState", 1, 10000)
            verify(!view.light.visible)
        }

        // A hidden page hears no sensor reply; shown again, it shows the unit's reading at once.
        function test_boltCatchShownAgain() {
            plug("orvik_v2_drevo", "expert")
            storeOnUnit([[SL.Settings.MAGAZINE, 2, 0], [SL.Settings.MAGAZINE, 2, 1],
                         [SL.Settings.MAGAZINE, 2, 2]])
            showMagazine()
            screen.profileBar.setProfile(0)
            var view = magazine.boltCatchView
            verify(emulator.setSensor("bolt_catch", 0))
            tryCompare(view.indicator, "shownState", 1, 10000)
            showPage("general")
            verify(emulator.setSensor("bolt_catch", 1))
            tryVerify(function() { return deviceController.sensorsData().digit_bolt_catch === 1 },
                      10000)
            compare(view.indicator.shownState, 1)
            showMagazine()
            compare(view.indicator.shownState, 0)
            verify(view.light.visible)
            verify(emulator.setSensor("bolt_catch", 0))
        }
    }
}
