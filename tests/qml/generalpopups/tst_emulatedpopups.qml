import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The General page's popups on emulated units behind the emulated adapter: a close writes the
// edited settings and their dependent ones through the real wired link, and nothing else; the
// unit's image then reads back as the station holds it. Older programs (before the newer
// generation, which no preview shows) get the choices of their edition.
Item {
    id: root
    width: 1280
    height: 800

    GeneralPopupsFixture {
        name: "EmulatedPopups"
        host: root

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
            if (emulator.hasUnit())
                unplug()
        }

        function unplug() {
            showPage("dashboard")
            emulator.unplugUnit()
            tryVerify(function() { return !mosfet.isDetected() }, 20000)
        }

        function plug(type, edition, version) {
            verify(emulator.plugUnit(type, edition, version || ""))
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 20000)
            verify(mosfet.isConnected())
            screen.popups.nonZevPopup.close()
            screen.popups.newerGenerationOffer.close()
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            answers.clear()
        }

        // Every setting of every profile as the station holds it.
        function snapshot() {
            var values = []
            for (var name = 0; name < 100; ++name)
                values.push(profiles(name))
            return values
        }

        // The settings that differ, as [name, profile, value]; a setting that reads the same
        // in every profile before and after (one without profiles, or any setting of a unit
        // with one profile) counts once, for profile 0.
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

        function saved(task) {
            tryVerify(function() { return answers.count >= 1 }, 20000)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:" + task)
            compare(answers.signalArguments[0][1], "")
        }

        // The station's values equal the unit's: a unit that starts with the emulated unit's
        // image reads as the station held it.
        function verifyUnitHoldsStationValues(expected) {
            var image = emulator.unitImage()
            unplug()
            verify(emulator.presetImage(image))
            plug(currentType, currentEdition, currentVersion)
            verify(emulator.presetImage([]))
            compare(snapshot(), expected)
        }

        property string currentType: ""
        property string currentEdition: ""
        property string currentVersion: ""

        function test_closeWrites_data() {
            return [
                { tag: "cycle detection off, orvik v2 basic, older program", type: "orvik_v2",
                  edition: "basic", version: "", popup: "CycleDetection",
                  choices: [0, 1],
                  edit: function(p) { pick(p, "etuSettings_cycleDetection_title", 0) },
                  expect: [[SL.Settings.CYCLE_DETECTION, 0, 0], [SL.Settings.FIRE_MODE_SEMI, 0, 1],
                           [SL.Settings.FIRE_MODE_AUTO, 0, 2], [SL.Settings.FIRE_MODE_SAFE, 0, 0]] },
                { tag: "cycle detection manual, pelvar v3 expert, older program", type: "pelvar_v3",
                  edition: "expert", version: "", popup: "CycleDetection", profile: 1,
                  choices: [0, 1, 2],
                  edit: function(p) { pick(p, "etuSettings_cycleDetection_title", 2) },
                  expect: [[SL.Settings.CYCLE_DETECTION, 1, 2], [SL.Settings.FIRE_MODE_SEMI, 1, 1],
                           [SL.Settings.FIRE_MODE_AUTO, 1, 3], [SL.Settings.ACTIVE_BRAKE_MODE, 0, 1]] },
                { tag: "cycle detection manual, orvik v3 basic, newer program", type: "orvik_v3",
                  edition: "basic", version: "4.0-01", popup: "CycleDetection",
                  choices: [0, 1, 2],
                  edit: function(p) {
                      pick(p, "etuSettings_cycleDetection_title", 2)
                      stepSpin(p, "etuSettings_cycleDetection_manual_burstManual_title", true)
                  },
                  expect: [[SL.Settings.CYCLE_DETECTION, 0, 2], [SL.Settings.FIRE_MODE_AUTO, 0, 3],
                           [SL.Settings.ACTIVE_BRAKE_MODE, 0, 1],
                           [SL.Settings.CYCLE_DETECTION_MANUAL_BURST, 0, 17]] },
                { tag: "brushless mode on, orvik v3 expert, newer program", type: "orvik_v3",
                  edition: "expert", version: "4.0-01", popup: "BrushlessMode",
                  edit: function(p) { mouseClick(editor(p, "etuSettings_brushlessMode_name")) },
                  expect: [[SL.Settings.BRUSHLESS_MODE, 0, 1]] },
                { tag: "series limit, pelvar v2 advanced", type: "pelvar_v2", edition: "advanced",
                  version: "", popup: "SeriesSafetyLimit",
                  edit: function(p) {
                      pick(p, "etuSettings_seriesSafetyLimit_name", 1)
                      pick(p, "etuSettings_seriesSafetyLimit_count_title", 60)
                  },
                  expect: [[SL.Settings.SERIES_SAFETY_LIMIT, 0, 60]] },
                { tag: "dual sector gear, orvik v3 advanced", type: "orvik_v3", edition: "advanced",
                  version: "", popup: "GearRatio",
                  choices: [1, 0, 2, 3, 4],
                  edit: function(p) { pickRadio(p, "etuSettings_gearRatio_name", 3) },
                  expect: [[SL.Settings.GEAR_RATIO, 0, 3], [SL.Settings.PRECOCKING_VALUE, 0, 2]] },
                { tag: "active brake, orvik v2 drevo expert", type: "orvik_v2_drevo",
                  edition: "expert", version: "", popup: "ActiveBrake",
                  edit: function(p) {
                      pick(p, "etuSettings_activeBrake_brake_title", 1)
                      stepSpin(p, "etuSettings_activeBrake_pwm_title", false, 5)
                  },
                  expect: [[SL.Settings.ACTIVE_BRAKE_MODE, 0, 1], [SL.Settings.ACTIVE_BRAKE_POWER, 0, 95]] },
                { tag: "vibration, orvik v3 expert, third profile", type: "orvik_v3",
                  edition: "expert", version: "", popup: "VibrationNotifications", profile: 2,
                  edit: function(p) { pickRadio(p, "etuSettings_vibrationNotification_name", 1) },
                  expect: [[SL.Settings.VIBRATION, 2, 1]] },
                { tag: "battery manual, pelvar v3 expert", type: "pelvar_v3", edition: "expert",
                  version: "", popup: "Battery",
                  edit: function(p) {
                      pick(p, "settings_battery_protection_title", 3)
                      moveSlider(p, "settings_battery_lowWarning_value_title", 10.1)
                  },
                  expect: [[SL.Settings.BATTERY_TYPE, 0, 3], [SL.Settings.VIBRATION_BATTERY_ALERT, 0, 150]] }
            ]
        }

        function test_closeWrites(data) {
            currentType = data.type
            currentEdition = data.edition
            currentVersion = data.version
            plug(data.type, data.edition, data.version)
            compare(mosfet.isZEVv2(), data.version !== "")
            var before = snapshot()
            var imageBefore = emulator.unitImage()
            compare(imageBefore.length, 328)

            var popup = openPopup(data.popup, { profile: data.profile || 0 })
            if (data.choices) {
                var list = findChild(popup, "etuSettings_cycleDetection_title")
                        || findChild(popup, "etuSettings_gearRatio_name")
                compare(modelValues(list.model), data.choices)
            }
            data.edit(popup)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            saved(popup.task)

            var after = snapshot()
            var expected = data.expect.filter(function(entry) {
                return before[entry[0]][entry[1]] !== entry[2]
            }).sort(function(x, y) { return x[0] - y[0] || x[1] - y[1] })
            verify(expected.length > 0)
            compare(changedSettings(before, after), expected)
            var imageAfter = emulator.unitImage()
            var bytes = changedBytes(imageBefore, imageAfter)
            verify(bytes >= 1 && bytes <= expected.length,
                   bytes + " bytes changed for " + expected.length + " settings")
            verifyUnitHoldsStationValues(after)
        }

        function test_closeWithoutChange_data() {
            return [
                { tag: "cycle detection", popup: "CycleDetection", type: "orvik_v3", edition: "expert" },
                { tag: "brushless", popup: "BrushlessMode", type: "orvik_v3", edition: "expert" },
                { tag: "series limit", popup: "SeriesSafetyLimit", type: "pelvar_v2", edition: "basic" },
                { tag: "gear ratio", popup: "GearRatio", type: "orvik_v2", edition: "advanced" },
                { tag: "active brake", popup: "ActiveBrake", type: "orvik_v3", edition: "advanced" },
                { tag: "vibration", popup: "VibrationNotifications", type: "pelvar_v3", edition: "expert" },
                { tag: "battery", popup: "Battery", type: "orvik_v3", edition: "expert" }
            ]
        }

        // A close without a change writes nothing: the next change's answer is the first one.
        function test_closeWithoutChange(data) {
            plug(data.type, data.edition)
            var imageBefore = emulator.unitImage()
            var popup = openPopup(data.popup)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(emulator.unitImage(), imageBefore)

            popup = openPopup("VibrationNotifications")
            pickRadio(popup, "etuSettings_vibrationNotification_name", 0)
            closePopup(popup)
            saved("vibration_notifications")
            compare(changedBytes(imageBefore, emulator.unitImage()), 1)
        }

        // From the General page: a tile opens its popup, whose close writes to the unit, and a
        // tile switch saves at once without opening it.
        function test_fromGeneralPage() {
            plug("orvik_v2", "basic")
            showPage("general")
            var page = screen.pageGroup.currentItem
            mouseClick(findChild(page, "etuSettings_vibrationNotification_name"))
            var popup = findChild(page, "VibrationNotifications")
            verify(popup !== null)
            tryCompare(popup, "opened", true)
            settle(popup)
            pickRadio(popup, "etuSettings_vibrationNotification_name", 1)
            closePopup(popup)
            saved("vibration_notifications")
            compare(mosfet.getSetting(SL.Settings.VIBRATION), 1)

            answers.clear()
            var cycleTile = findChild(page, "etuSettings_cycleDetection_name")
            var tileSwitch = findChild(cycleTile, "tileSwitch")
            verify(tileSwitch !== null && tileSwitch.visible)
            mouseClick(tileSwitch)
            saved("cycle_detection")
            verify(!findChild(page, "CycleDetection").visible)
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION), 0)
            tryCompare(findChild(cycleTile, "tileSummary"), "text", "settings_value_off")
        }

        // A stored value outside the choices: the tile's popup keeps it (no summary) and
        // writes nothing; one the edition's list lacks is replaced.
        function test_storedValueOutsideChoices() {
            plug("orvik_v3", "basic")
            mosfet.setSetting(SL.Settings.CYCLE_DETECTION, 2, 0)
            mosfet.setSetting(SL.Settings.SERIES_SAFETY_LIMIT, 90)
            mosfet.updateSettings("user_action:test_setup")
            saved("test_setup")
            answers.clear()
            var popup = openPopup("CycleDetection")
            compare(modelValues(editor(popup, "etuSettings_cycleDetection_title").model), [0, 1])
            compare(popup.settingLabel, "")
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            popup = openPopup("SeriesSafetyLimit")
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            saved("series_safety_limit")
            compare(mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT), 30)
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION), 2)
        }
    }
}
