import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "qrc:/scripts/trigger_conversion.js" as Curve

// The Trigger page against emulated units whose trigger moves: the indicator and the stage
// flags follow it, saturation stays shown 3000 ms past the last saturated reading, an
// uncalibrated trigger asks for calibration, the Orvik v2's thresholds in covered zones are
// repaired on the unit's connection (not on another device's) and after a factory restore, and
// optimal settings touch the viewed profile only. On previews: summaries, tiles and the menu.
Item {
    id: root
    width: 1280
    height: 800

    TriggerFixture {
        name: "TriggerPage"
        host: root

        readonly property var names: SL.Settings

        function initTestCase() {
            startScreen()
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function init() {
            emulator.clearFaults()
            screen.notificationBar.hide("all")
        }

        function cleanup() {
            trigger.vimbraEdition = false
            trigger.menu.close()
            trigger.optimalConfirm.close()
            trigger.restoreMenu.factoryConfirm.close()
            if (cordex.isMosfetVirtual()) {
                deviceController.showPreview("none", "", "")
                tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
            }
            if (emulator.hasUnit())
                unplug()
        }

        // Travel 200 -> 700 (growing) or 700 -> 200 (decreasing), thresholds at 100 and 300.
        function calibratedImage(type, edition, twoStages, growing) {
            var at = function(t) { return growing ? 200 + t : 700 - t }
            var list = [[SL.Settings.TRIGGER_POSITION_RELEASE, at(0), 0], [SL.Settings.TRIGGER_POSITION_PRESS, at(500), 0],
                        [SL.Settings.TRIGGER_TYPE, 0, 0], [SL.Settings.PROFILE, 0, 0]]
            for (var p = 0; p < 3; ++p) {
                list.push([SL.Settings.TRIGGER_MODE, twoStages ? 1 : 0, p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY, at(100), p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY_1, at(100), p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY_2, at(300), p])
            }
            return familyImage(type, edition, list)
        }

        function tile() { return trigger.triggerTile }

        function test_followsTheTrigger_data() {
            return [
                { tag: "orvik v3 one stage", type: "orvik_v3", growing: true, two: false,
                  half: Curve.toView(0.5) },
                { tag: "pelvar v2 two stages", type: "pelvar_v2", growing: false, two: true, half: 0.5 }
            ]
        }

        function test_followsTheTrigger(data) {
            plug(data.type, "advanced", calibratedImage(data.type, "advanced", data.two, data.growing))
            showTrigger()
            tryCompare(tile(), "visible", true)
            compare(tile().twoStageMode, data.two)
            compare(tile().mode, "slider")
            verify(emulator.setTrigger(0.5))
            tryVerify(function() { return Math.abs(tile().currentSensitivity - data.half) < 0.01 }, 10000)
            verify(tile().fire1)
            verify(!tile().fire2)
            verify(emulator.setTrigger(1))
            tryCompare(tile(), "currentSensitivity", 1, 10000)
            verify(tile().fire1)
            compare(tile().fire2, data.two)
            verify(emulator.setTrigger(0))
            tryCompare(tile(), "currentSensitivity", 0, 10000)
            verify(!tile().fire1 && !tile().fire2)
            // A moving trigger is followed, within 0 and 1.
            verify(emulator.moveTrigger([[1, 300], [0, 300]], true))
            var low = false, high = false
            tryVerify(function() {
                var v = tile().currentSensitivity
                verify(v >= 0 && v <= 1)
                low = low || v < 0.3
                high = high || v > 0.7
                return low && high
            }, 10000)
            verify(emulator.setTrigger(0))
        }

        // A trigger that keeps moving is shown at a pace the eye follows, not at every one of
        // the unit's sensor replies: at most one shown position per 100 ms, the latest.
        function test_livePace() {
            plug("orvik_v3", "advanced", calibratedImage("orvik_v3", "advanced", false, true))
            showTrigger()
            tryCompare(tile(), "visible", true)
            verify(emulator.moveTrigger([[1, 300], [0, 300]], true))
            waitForSensorUpdates(3)
            paceSpy.target = tile()
            paceSpy.clear()
            var start = Date.now()
            var replies = emulator.requestCount("A")
            waitForSensorUpdates(30)
            var elapsed = Date.now() - start
            replies = emulator.requestCount("A") - replies
            verify(paceSpy.count >= 3, paceSpy.count + " positions shown")
            verify(paceSpy.count <= elapsed / 80 + 2,
                   paceSpy.count + " positions shown in " + elapsed + " ms for " + replies + " replies")
            verify(emulator.setTrigger(0))
            tryCompare(tile(), "currentSensitivity", 0, 10000)
        }

        SignalSpy {
            id: paceSpy
            signalName: "currentSensitivityChanged"
        }

        function test_saturationHeld() {
            plug("orvik_v3", "advanced", calibratedImage("orvik_v3", "advanced", false, true))
            showTrigger()
            tryCompare(tile(), "visible", true)
            verify(emulator.setTriggerSaturated(true))
            tryCompare(tile(), "overexposed", true, 10000)
            verify(findChild(tile(), "triggerOverexposedText").visible)
            waitForSensorUpdates(3)
            verify(emulator.setTriggerSaturated(false))
            var cleared = Date.now()
            tryCompare(tile(), "overexposed", false, 10000)
            var held = Date.now() - cleared
            verify(held >= 2500, "shown " + held + " ms past the last saturated reading")
            verify(findChild(tile(), "triggerIndicator").visible)
        }

        // Equal or reversed end readings count as uncalibrated: the request, no tile, no
        // optimal settings.
        function test_uncalibrated_data() {
            return [
                { tag: "orvik v3 equal", type: "orvik_v3", R: 500, P: 500 },
                { tag: "drevo reversed", type: "orvik_v2_drevo", R: 200, P: 700 },
                { tag: "pelvar v3 zero", type: "pelvar_v3", R: 0, P: 0 }
            ]
        }

        function test_uncalibrated(data) {
            plug(data.type, "advanced", familyImage(data.type, "advanced",
                 [[SL.Settings.TRIGGER_POSITION_RELEASE, data.R, 0], [SL.Settings.TRIGGER_POSITION_PRESS, data.P, 0]]))
            showTrigger()
            tryCompare(trigger, "calibrated", false)
            verify(!tile().visible)
            verify(findChild(trigger, "calibrations_trigger_supplication").visible)
            compare(trigger.calibrateButton.text, qsTrId("misc_calibrate"))
            verify(!trigger.optimalAction.enabled)
            verify(emulator.setTrigger(1))
            waitForSensorUpdates(3)
            compare(tile().currentSensitivity, 0)
            var p = trigger.getCurrentTriggerIndicatorValue(900)
            verify(p >= 0 && p <= 1, "position " + p)
        }

        function zonesImage(edition, values) {
            var list = [[SL.Settings.PROFILE, 0, 0]]
            values.forEach(function(v, p) {
                list.push([SL.Settings.TRIGGER_MODE, v[0], p])
                list.push([SL.Settings.TRIGGER_VALUE, v[1], p])
                list.push([SL.Settings.TRIGGER_VALUE_1, v[2], p])
                list.push([SL.Settings.TRIGGER_VALUE_2, v[3], p])
            })
            return familyImage("orvik_v2", edition, list)
        }

        // Two zones covered at rest (forbidden level 1): a profile firing in them is moved out;
        // a two-stage profile whose first stage lies above them stays.
        function test_orvikV2RepairOnConnection() {
            var image = zonesImage("expert", [[0, 1, 1, 3], [1, 0, 3, 4], [0, 4, 3, 4]])
            verify(emulator.presetImage(image))
            answers.clear()
            verify(emulator.plugUnit("orvik_v2", "expert"))
            verify(emulator.setCoveredZones(2))
            verify(emulator.presetImage([]))
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 20000)
            compare(waitForAnswer("connection:reconfigure_trigger"), "")
            compareImage(image, [[SL.Settings.TRIGGER_VALUE, 3, 0], [SL.Settings.TRIGGER_VALUE_1, 3, 0], [SL.Settings.TRIGGER_VALUE_2, 4, 0]])
            compare(trigger.forbiddenLevel, 1)
            compare(tile().mode, "dots")
            verify(!trigger.calibrateButton.visible)
            screen.popups.nonZevPopup.close()
            screen.popups.newerGenerationOffer.close()
            showTrigger()
            // The dots follow the zones; covered zones are crossed out.
            verify(emulator.setTrigger(1))
            tryCompare(tile(), "currentSensitivity", 5, 10000)
            verify(tile().fire1)
            verify(findChild(findChild(tile(), "triggerDot1"), "triggerDotCross").visible)
            verify(!findChild(findChild(tile(), "triggerDot2"), "triggerDotCross").visible)
            verify(emulator.setTrigger(0))
            tryCompare(tile(), "currentSensitivity", 2, 10000)

            // Another device's "connected" runs no repair.
            mosfet.setSetting(SL.Settings.TRIGGER_VALUE, 0, 0)
            mosfet.updateSettings("user_action:test_setup")
            compare(waitForAnswer("user_action:test_setup"), "")
            var before = emulator.unitImage()
            answers.clear()
            deviceController.deviceStatusChanged("cordex", "connected")
            waitForSensorUpdates(3)
            compare(answerIndex("connection"), -1)
            compare(emulator.unitImage(), before)

            // After a factory restore the shell asks the page to repair the factory thresholds.
            var factoryLevel = emulator.unitSetting(SL.Settings.TRIGGER_VALUE, 0)
            verify(emulator.setCoveredZones(4))
            waitForSensorUpdates(3)
            verify(trigger.isReconfigureOrvikV2TriggerRequired())
            trigger.restoreMenu.restoreFactory()
            tryCompare(trigger.restoreMenu.factoryConfirm, "opened", true)
            trigger.restoreMenu.factoryConfirm.acceptClicked()
            compare(waitForAnswer("restore_factory_settings:reconfigure_trigger"), "")
            compare(trigger.forbiddenLevel, 3)
            for (var p = 0; p < 3; ++p) {
                compare(emulator.unitSetting(SL.Settings.TRIGGER_MODE, p), 0)
                compare(emulator.unitSetting(SL.Settings.TRIGGER_VALUE, p), 4)
            }
            verify(factoryLevel !== undefined)
        }

        // The VIMBRA edition's build: an Orvik v2 unit gets that edition's fixed preset on
        // connection, in every profile, in place of the covered-zone repair.
        function test_vimbraEditionOnConnection() {
            var settings = []
            for (var p = 0; p < 3; ++p) {
                settings.push([SL.Settings.TRIGGER_MODE, 0, p], [SL.Settings.TRIGGER_VALUE, 2, p],
                              [SL.Settings.PRECOCKING, 0, p], [SL.Settings.PRECOCKING_VALUE, 2, p],
                              [SL.Settings.PRECOCKING_SWITCH, 0, p])
            }
            var image = familyImage("orvik_v2", "expert", settings)
            trigger.vimbraEdition = true
            verify(emulator.presetImage(image))
            answers.clear()
            verify(emulator.plugUnit("orvik_v2", "expert"))
            verify(emulator.setCoveredZones(3))
            verify(emulator.presetImage([]))
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 20000)
            var error = waitForAnswer("connection:vimbra_version")
            trigger.vimbraEdition = false
            compare(error, "")
            compare(answerIndex("connection:reconfigure_trigger"), -1)
            var expected = []
            for (p = 0; p < 3; ++p) {
                expected.push([SL.Settings.TRIGGER_VALUE, 0, p], [SL.Settings.PRECOCKING, 1, p],
                              [SL.Settings.PRECOCKING_VALUE, 1, p], [SL.Settings.PRECOCKING_SWITCH, 1, p])
            }
            compareImage(image, expected)
        }

        // Optimal thresholds for the profile on the bar only.
        function test_optimalForViewedProfile() {
            var image = calibratedImage("orvik_v3", "expert", false, true)
            plug("orvik_v3", "expert", image)
            showTrigger()
            screen.profileBar.setProfile(1)
            compare(trigger.profile, 1)
            trigger.openMenu()
            tryCompare(trigger.menu, "opened", true)
            verify(trigger.optimalAction.enabled)
            trigger.optimalAction.trigger()
            tryCompare(trigger.optimalConfirm, "opened", true)
            mouseClick(findChild(findChild(trigger.optimalConfirm, "confirmPopupButtons"), "accept"))
            compare(waitForAnswer("user_action:load_optimal_settings"), "")
            compareImage(image, [[SL.Settings.TRIGGER_SENSITIVITY, 266, 1], [SL.Settings.TRIGGER_SENSITIVITY_1, 266, 1],
                                 [SL.Settings.TRIGGER_SENSITIVITY_2, 404, 1]])
            compare(screen.notificationBar.messageText, "misc_notificationBar_optimalSettingsLoaded")
            screen.profileBar.setProfile(0)
        }

        function test_previewMenu() {
            preview("orvik", "v3", "expert")
            showTrigger()
            var entries = ["contextMenu_restoreDefaultSettings", "contextMenu_restoreFactorySettings",
                           "contextMenu_loadOptimalSettings"]
            entries.forEach(function(name) {
                screen.notificationBar.hide("all")
                trigger.openMenu()
                tryCompare(trigger.menu, "opened", true)
                var action = null
                for (var i = 0; i < trigger.menu.count; ++i) {
                    if (trigger.menu.actionAt(i).objectName === name)
                        action = trigger.menu.actionAt(i)
                }
                verify(action !== null, name)
                action.trigger()
                trigger.menu.close()
                compare(screen.notificationBar.messageText, "preview_unavailableIn", name)
                verify(!trigger.optimalConfirm.opened)
            })
        }

        // Summaries and enabled tiles from a preview's image.
        function test_previewTiles() {
            preview("orvik", "v3", "expert")
            showTrigger()
            store([[SL.Settings.TRIGGER_MODE, 1, 0], [SL.Settings.CYCLE_DETECTION, 0, 0], [SL.Settings.ROF_TYPE, 1, 0], [SL.Settings.ROF_PWM, 70, 0],
                   [SL.Settings.PRECOCKING, 0, 0], [SL.Settings.EQUALIZER, 2, 0], [SL.Settings.SNIPER_DELAY, 1, 0],
                   [SL.Settings.SNIPER_DELAY_VIBRATION, 150, 0], [SL.Settings.FIRE_MODE_SEMI, 3, 0]])
            screen.profileBar.setProfile(0)
            trigger.loadSettings()
            compare(tile().settingLabel, qsTrId("etuSettings_triggerPreferences_summary_2stage"))
            verify(tile().twoStageMode)
            verify(tile().fire1Label.indexOf(qsTrId("etuSettings_fireMode_burst").toUpperCase()) === 0)
            var pre = findChild(trigger, "etuSettings_preCocking_name")
            var rof = findChild(trigger, "etuSettings_rofControl_name")
            var eq = findChild(trigger, "etuSettings_equalizer_name")
            var sniper = findChild(trigger, "etuSettings_sniperDelay_name")
            verify(!pre.enabled)      // cycle detection off
            verify(!eq.enabled)       // two stages
            verify(!sniper.enabled)   // cycle detection off
            compare(pre.settingLabel, qsTrId("settings_value_off"))
            verify(rof.settingLabel !== "")
            verify(sniper.settingLabel !== "")
            mouseClick(eq, 20, 20)
            compare(screen.notificationBar.messageText, "etuSettings_blockedBy_twoStageTrigger")
            mouseClick(pre, 20, 20)
            compare(screen.notificationBar.messageText, "etuSettings_blockedBy_cycleDetection")
            store([[SL.Settings.CYCLE_DETECTION, 1, 0], [SL.Settings.TRIGGER_MODE, 0, 0]])
            trigger.loadSettings()
            verify(pre.enabled && eq.enabled && sniper.enabled)
            // The basic edition of an older program has neither sniper delay nor equalizer.
            preview("orvik", "v3", "basic")
            verify(pre.visible && rof.visible)
        }

        // The dots' click rule: one stage gives the zone number; two stages the stage below or
        // above both thresholds, else the nearer one, the first on a tie; crossed zones are deaf.
        function test_dotsClickRule() {
            var component = Qt.createComponent("qrc:/controls/TriggerDots.qml")
            compare(component.status, Component.Ready, component.errorString())
            var dots = createTemporaryObject(component, root, { width: 240, height: 70 })
            var got = []
            dots.valueModified.connect(function(v) { got.push("single " + v) })
            dots.value1Modified.connect(function(v) { got.push("first " + v) })
            dots.value2Modified.connect(function(v) { got.push("second " + v) })
            var click = function(d) { mouseClick(findChild(dots, "triggerDot" + d)) }
            click(3)
            compare(got, ["single 4"])
            dots.twoStageMode = true
            dots.fireSensitivity1 = 1
            dots.fireSensitivity2 = 3
            got = []
            click(0); click(4); click(2)
            compare(got, ["first 1", "second 5", "first 3"])
            dots.fireSensitivity1 = 0
            got = []
            click(2)
            compare(got, ["second 3"])
            dots.forbiddenSensitivity = 1
            got = []
            click(1)
            compare(got, [])
        }
    }
}
