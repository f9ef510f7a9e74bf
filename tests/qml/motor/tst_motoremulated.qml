import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The motor popups on emulated units behind the emulated adapter: a close writes the edited
// settings through the real wired link and nothing else, and the unit's image then reads back
// as the station holds it. Older programs (before the newer generation, which no preview shows)
// get the choices of their edition.
Item {
    id: root
    width: 1280
    height: 800

    MotorFixture {
        name: "MotorEmulated"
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
            verify(emulator.presetImage([]))
            if (emulator.hasUnit())
                unplug()
        }

        function unplug() {
            showPage("dashboard")
            emulator.unplugUnit()
            tryVerify(function() { return !mosfet.isDetected() }, 20000)
        }

        function connected() {
            var menu = screen.deviceDropdownMenu
            var until = Date.now() + 20000
            while (menu.currentDeviceType !== "mosfet" && Date.now() < until)
                wait(50)
            // What the station and the emulator hold when the unit never showed, in the failure
            // itself: a long run has used up the warnings the test log shows.
            if (menu.currentDeviceType !== "mosfet")
                fail("the unit never showed (device menu: " + menu.currentDeviceType
                     + "); adapter connected: " + cordex.isConnected() + ", unit detected: "
                     + mosfet.isDetected() + ", unit connected: " + mosfet.isConnected()
                     + ", unit on the line: " + emulator.hasUnit() + ", busy popup: "
                     + screen.popups.busyPopup.visible + ", last adapter requests: "
                     + emulator.requestLetters().slice(-40))
            verify(mosfet.isConnected())
            screen.popups.nonZevPopup.close()
            screen.popups.newerGenerationOffer.close()
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            answers.clear()
        }

        function plug(type, edition, version) {
            currentType = type
            currentEdition = edition
            currentVersion = version || ""
            verify(emulator.plugUnit(type, edition, currentVersion))
            connected()
        }

        // Plugs the unit again with its image changed by edit(image), as another program would
        // have left it.
        function plugWithImage(type, edition, version, edit) {
            plug(type, edition, version)
            var image = emulator.unitImage()
            edit(image)
            unplug()
            verify(emulator.presetImage(image))
            plug(type, edition, version)
        }

        // Stores [name, value, profile] entries on the unit and waits for the answer (which
        // comes for any queued entry, changed or not).
        function storeOnUnit(entries) {
            answers.clear()
            entries.forEach(function(entry) { mosfet.setSetting(entry[0], entry[1], entry[2] || 0) })
            mosfet.updateSettings("user_action:test_setup")
            saved("test_setup")
            answers.clear()
        }

        function saved(task) {
            tryVerify(function() { return answers.count >= 1 }, 20000)
            compare(answers.count, 1, JSON.stringify(answers.signalArguments))
            compare(answers.signalArguments[0][0], "user_action:" + task)
            compare(answers.signalArguments[0][1], "")
        }

        function snapshot() {
            var values = []
            for (var name = 0; name < 100; ++name)
                values.push(profiles(name))
            return values
        }

        // The settings that differ, as [name, profile, value]; a setting that reads the same in
        // every profile before and after counts once, for profile 0.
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

        function changedAddresses(before, after) {
            var addresses = []
            for (var i = 0; i < before.length; ++i) {
                if (before[i] !== after[i])
                    addresses.push(i)
            }
            return addresses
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
            return [
                { tag: "rate of fire, orvik v3 expert, newer program, second profile",
                  type: "orvik_v3", edition: "expert", version: "4.0-01", popup: "RofControl",
                  profile: 1,
                  setup: [[SL.Settings.CYCLE_DETECTION, 1, 1], [SL.Settings.BRUSHLESS_MODE, 0],
                          [SL.Settings.ROF_TYPE, 0, 1], [SL.Settings.ROF_DELAY, 10, 1],
                          [SL.Settings.ROF_PWM, 80, 1]],
                  edit: function(p) {
                      pick(p, "etuSettings_rofControl_type_title", 3)
                      stepSpin(p, "etuSettings_rofControl_delayValue_title", true, 2)
                      stepSpin(p, "etuSettings_rofControl_pwmValue_title", false, 3)
                  },
                  expect: [[SL.Settings.ROF_TYPE, 1, 3], [SL.Settings.ROF_DELAY, 1, 12],
                           [SL.Settings.ROF_PWM, 1, 77]], within: [190, 191, 192] },
                { tag: "rate of fire, pelvar v2 advanced, older program", type: "pelvar_v2",
                  edition: "advanced", popup: "RofControl",
                  setup: [[SL.Settings.CYCLE_DETECTION, 1], [SL.Settings.ROF_TYPE, 0],
                          [SL.Settings.ROF_DELAY, 5]],
                  edit: function(p) {
                      pick(p, "etuSettings_rofControl_type_title", 2)
                      pick(p, "etuSettings_rofControl_delayValue_titleList", 14)
                  },
                  expect: [[SL.Settings.ROF_TYPE, 0, 2], [SL.Settings.ROF_DELAY, 0, 14]], within: [0, 1] },
                { tag: "pre-cocking, orvik v2 basic, older program", type: "orvik_v2",
                  edition: "basic", popup: "Precocking",
                  setup: [[SL.Settings.GEAR_RATIO, 0], [SL.Settings.PRECOCKING, 0],
                          [SL.Settings.PRECOCKING_SWITCH, 0], [SL.Settings.PRECOCKING_VALUE, 1]],
                  edit: function(p) {
                      pick(p, "etuSettings_preCocking_mode_title", 1)
                      clickSwitch(p, "etuSettings_preCocking_viaFireSelector")
                  },
                  expect: [[SL.Settings.PRECOCKING, 0, 1], [SL.Settings.PRECOCKING_SWITCH, 0, 1]], within: [6] },
                { tag: "pre-cocking, pelvar v3 expert, older program, third profile",
                  type: "pelvar_v3", edition: "expert", popup: "Precocking", profile: 2,
                  setup: [[SL.Settings.PRECOCKING, 0, 2], [SL.Settings.PRECOCKING_MANUAL_SEMI, 40, 2]],
                  edit: function(p) {
                      pick(p, "etuSettings_preCocking_mode_title", 2)
                      stepSpin(p, "etuSettings_preCocking_semi_title", true, 3)
                  },
                  expect: [[SL.Settings.PRECOCKING, 2, 2], [SL.Settings.PRECOCKING_MANUAL_SEMI, 2, 43]], within: [229, 231] },
                { tag: "pre-cocking, pelvar v2 advanced, newer program", type: "pelvar_v2",
                  edition: "advanced", version: "4.0-01", popup: "Precocking",
                  setup: [[SL.Settings.PRECOCKING, 0], [SL.Settings.PRECOCKING_VALUE, 0]],
                  edit: function(p) {
                      pick(p, "etuSettings_preCocking_mode_title", 1)
                      pick(p, "etuSettings_preCocking_boost_title", 2)
                  },
                  expect: [[SL.Settings.PRECOCKING, 0, 1], [SL.Settings.PRECOCKING_VALUE, 0, 2]], within: [6, 7] },
                { tag: "equalizer, orvik v2 expert, older program", type: "orvik_v2",
                  edition: "expert", popup: "Equalizer",
                  setup: [[SL.Settings.EQUALIZER, 0], [SL.Settings.EQUALIZER_MANUAL, 50]],
                  edit: function(p) { pickRadio(p, "etuSettings_equalizer_name", 1) },
                  expect: [[SL.Settings.EQUALIZER, 0, 1]], within: [42] },
                { tag: "equalizer, pelvar v3 expert, newer program", type: "pelvar_v3",
                  edition: "expert", version: "4.0-01", popup: "Equalizer",
                  setup: [[SL.Settings.EQUALIZER, 0], [SL.Settings.EQUALIZER_MANUAL, 50]],
                  edit: function(p) {
                      pick(p, "etuSettings_equalizer_mode_title", 3)
                      moveSlider(p, "etuSettings_equalizer_manual_value_titleSlider", 64)
                  },
                  expect: [[SL.Settings.EQUALIZER, 0, 3], [SL.Settings.EQUALIZER_MANUAL, 0, 64]], within: [42, 43] },
                { tag: "sniper delay, orvik v3 expert, older program", type: "orvik_v3",
                  edition: "expert", popup: "SniperDelay",
                  setup: [[SL.Settings.SNIPER_DELAY, 0], [SL.Settings.SNIPER_DELAY_VIBRATION, 20]],
                  edit: function(p) {
                      pick(p, "etuSettings_sniperDelay_name", 1)
                      moveSlider(p, "etuSettings_sniperDelay_time_titleSlider", 2.01 + 0.01 * 14)
                  },
                  expect: [[SL.Settings.SNIPER_DELAY, 0, 1], [SL.Settings.SNIPER_DELAY_VIBRATION, 0, 215]], within: [46, 47, 48] },
                { tag: "sniper delay, pelvar v2 basic, older program", type: "pelvar_v2",
                  edition: "basic", popup: "SniperDelay",
                  setup: [[SL.Settings.SNIPER_DELAY, 0], [SL.Settings.SNIPER_DELAY_VIBRATION, 20]],
                  edit: function(p) {
                      pick(p, "etuSettings_sniperDelay_name", 2)
                      pick(p, "etuSettings_sniperDelay_time_title", 300)
                  },
                  expect: [[SL.Settings.SNIPER_DELAY, 0, 2], [SL.Settings.SNIPER_DELAY_VIBRATION, 0, 300]], within: [46, 47, 48] }
            ]
        }

        function test_closeWrites(data) {
            plug(data.type, data.edition, data.version)
            compare(mosfet.isZEVv2(), data.version !== undefined)
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 0)
            storeOnUnit(data.setup)
            var before = snapshot()
            var imageBefore = emulator.unitImage()
            compare(imageBefore.length, 328)

            var popup = openPopup(data.popup, { profile: data.profile || 0 })
            data.edit(popup)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            saved(popup.task)

            var after = snapshot()
            var expected = data.expect.slice().sort(function(x, y) { return x[0] - y[0] || x[1] - y[1] })
            compare(changedSettings(before, after), expected)
            var imageAfter = emulator.unitImage()
            var addresses = changedAddresses(imageBefore, imageAfter)
            verify(addresses.length >= 1, "the image changed")
            addresses.forEach(function(address) {
                verify(data.within.indexOf(address) >= 0, "byte " + address + " is one of " + data.within)
            })
            verifyUnitHoldsStationValues(after)
        }

        // Under the regional lock the rate-of-fire close writes the type and the PWM, never the
        // delay or the adaptive value, which keep their bytes.
        function test_rofRegionalLock() {
            plugWithImage("orvik_v3", "expert", "4.0-01", function(image) { image[64] |= 1 })
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 1)
            storeOnUnit([[SL.Settings.CYCLE_DETECTION, 1], [SL.Settings.BRUSHLESS_MODE, 0],
                   [SL.Settings.ROF_TYPE, 3], [SL.Settings.ROF_PWM, 70], [SL.Settings.ROF_DELAY, 9],
                   [SL.Settings.ROF_ADAPTIVE, 33]])
            var imageBefore = emulator.unitImage()
            compare(imageBefore[1], 9)
            compare(imageBefore[3], 33)
            var popup = openPopup("RofControl")
            compare(modelValues(editor(popup, "etuSettings_rofControl_type_title").model), [0, 1])
            pick(popup, "etuSettings_rofControl_type_title", 1)
            stepSpin(popup, "etuSettings_rofControl_pwmValue_title", true, 4)
            closePopup(popup)
            saved("rof_control")
            var imageAfter = emulator.unitImage()
            compare(changedAddresses(imageBefore, imageAfter), [0, 2])
            compare(imageAfter[2], 74)
            compare(imageAfter[0] & 7, 1)
            compare(mosfet.getSetting(SL.Settings.ROF_DELAY), 9)
            compare(mosfet.getSetting(SL.Settings.ROF_ADAPTIVE), 33)
        }

        function test_closeWithoutChange_data() {
            return [
                { tag: "rate of fire", popup: "RofControl", type: "orvik_v3", edition: "expert",
                  profile: 2 },
                { tag: "pre-cocking", popup: "Precocking", type: "pelvar_v3", edition: "expert",
                  version: "4.0-01", profile: 1 },
                { tag: "equalizer", popup: "Equalizer", type: "orvik_v2", edition: "advanced" },
                { tag: "sniper delay", popup: "SniperDelay", type: "orvik_v2_drevo", edition: "expert" }
            ]
        }

        // A close without a change writes nothing: the next change's answer is the first one.
        function test_closeWithoutChange(data) {
            plug(data.type, data.edition, data.version)
            var imageBefore = emulator.unitImage()
            var popup = openPopup(data.popup, { profile: data.profile || 0 })
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(emulator.unitImage(), imageBefore)

            popup = openPopup("Equalizer")
            var list = findChild(popup, "etuSettings_equalizer_name")
            if (list.visible)
                pickRadio(popup, "etuSettings_equalizer_name", mosfet.getSetting(SL.Settings.EQUALIZER) === 0 ? 2 : 0)
            else
                pick(popup, "etuSettings_equalizer_mode_title", mosfet.getSetting(SL.Settings.EQUALIZER) === 0 ? 2 : 0)
            closePopup(popup)
            saved("equalizer")
            compare(changedAddresses(imageBefore, emulator.unitImage()), [42])
        }

        // The equalizer of an expert Orvik v2 unit whose stored mode is manual: opening and
        // closing it leaves the mode on the unit.
        function test_equalizerManualKeptOnOrvikV2() {
            plug("orvik_v2", "expert")
            storeOnUnit([[SL.Settings.EQUALIZER, 3], [SL.Settings.EQUALIZER_MANUAL, 45]])
            compare(emulator.unitByte(42), 3)
            var imageBefore = emulator.unitImage()
            var popup = openPopup("Equalizer")
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            wait(300)
            compare(answers.count, 0)
            compare(emulator.unitImage(), imageBefore)
            compare(mosfet.getSetting(SL.Settings.EQUALIZER), 3)
        }

        function test_olderProgramChoices_data() {
            return [
                { tag: "rate of fire, orvik v2 basic", type: "orvik_v2", edition: "basic",
                  popup: "RofControl", list: "etuSettings_rofControl_type_title", values: [0, 1] },
                { tag: "rate of fire, pelvar v3 advanced", type: "pelvar_v3", edition: "advanced",
                  popup: "RofControl", list: "etuSettings_rofControl_type_title", values: [0, 1, 2, 3] },
                { tag: "rate of fire, orvik v3 expert", type: "orvik_v3", edition: "expert",
                  popup: "RofControl", list: "etuSettings_rofControl_type_title",
                  values: [0, 4, 1, 2, 3] },
                { tag: "rate of fire, brushless mode on an older program", type: "orvik_v3",
                  edition: "advanced", popup: "RofControl", setup: [[SL.Settings.BRUSHLESS_MODE, 1]],
                  list: "etuSettings_rofControl_type_title", values: [0, 1, 2, 3] },
                { tag: "pre-cocking modes, pelvar v2", type: "pelvar_v2", edition: "expert",
                  popup: "Precocking", list: "etuSettings_preCocking_mode_title", values: [0, 2] },
                { tag: "pre-cocking modes, orvik v3", type: "orvik_v3", edition: "basic",
                  popup: "Precocking", list: "etuSettings_preCocking_mode_title", values: [0, 1, 2] },
                { tag: "pre-cocking boost, orvik v3 basic", type: "orvik_v3", edition: "basic",
                  popup: "Precocking", setup: [[SL.Settings.PRECOCKING, 1]],
                  list: "etuSettings_preCocking_boost_title", values: [1] },
                { tag: "pre-cocking boost, orvik v2 basic, dual sector gear", type: "orvik_v2",
                  edition: "basic", popup: "Precocking",
                  setup: [[SL.Settings.PRECOCKING, 1], [SL.Settings.GEAR_RATIO, 3]],
                  list: "etuSettings_preCocking_boost_title", values: [2] },
                { tag: "pre-cocking boost, orvik v3 advanced", type: "orvik_v3", edition: "advanced",
                  popup: "Precocking", setup: [[SL.Settings.PRECOCKING, 1]],
                  list: "etuSettings_preCocking_boost_title", values: [0, 1, 2] },
                { tag: "equalizer, orvik v3 basic", type: "orvik_v3", edition: "basic",
                  popup: "Equalizer", list: "etuSettings_equalizer_name", values: [0, 1, 2] },
                { tag: "sniper delay, pelvar v3 basic", type: "pelvar_v3", edition: "basic",
                  popup: "SniperDelay", setup: [[SL.Settings.SNIPER_DELAY, 1]],
                  list: "etuSettings_sniperDelay_time_title", values: [20, 50, 100, 200, 300] }
            ]
        }

        function test_olderProgramChoices(data) {
            plug(data.type, data.edition)
            verify(!mosfet.isZEVv2())
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 0)
            storeOnUnit([[SL.Settings.CYCLE_DETECTION, 1], [SL.Settings.BRUSHLESS_MODE, 0],
                         [SL.Settings.GEAR_RATIO, 0]].concat(data.setup || []))
            var popup = openPopup(data.popup)
            var list = editor(popup, data.list)
            verify(list.visible)
            compare(modelValues(list.model), data.values)
            closePopup(popup)
        }
    }
}
