import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "qrc:/scripts/trigger_conversion.js" as Curve

// The trigger preferences popup, opened from the Trigger page's tile: every edit saves at once
// (byte-exact on an emulated unit), two stages bring their fire-mode fixes, each model has its
// scale and limits, the low-threshold warning shows until "don't show again", quick edits
// during running saves end with the last value, a preview saves too, and without a unit nothing
// is saved.
Item {
    id: root
    width: 1280
    height: 800

    TriggerFixture {
        name: "TriggerPopup"
        host: root

        property var popup: null

        function initTestCase() {
            startScreen()
            popup = trigger.preferencesPopup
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
            popup.warningPopup.close()
            popup.close()
            tryCompare(popup, "visible", false)
            if (cordex.isMosfetVirtual()) {
                deviceController.showPreview("none", "", "")
                tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
            }
            if (emulator.hasUnit())
                unplug()
        }

        // Decreasing 700 -> 200 (Pelvar v2 regular) or growing 200 -> 700, one stage, FIRE_MODE_SEMI 2.
        function unitImage(type, edition, growing) {
            var at = function(t) { return growing ? 200 + t : 700 - t }
            var list = [[SL.Settings.TRIGGER_POSITION_RELEASE, at(0), 0],
                        [SL.Settings.TRIGGER_POSITION_PRESS, at(500), 0],
                        [SL.Settings.TRIGGER_TYPE, 0, 0], [SL.Settings.REGIONAL_LOCK, 0, 0]]
            for (var p = 0; p < 3; ++p) {
                list.push([SL.Settings.TRIGGER_MODE, 0, p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY, at(200), p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY_1, at(150), p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY_2, at(300), p])
                list.push([SL.Settings.FIRE_MODE_SAFE, 1, p])
                list.push([SL.Settings.FIRE_MODE_SEMI, 2, p])
                list.push([SL.Settings.FIRE_MODE_AUTO, 2, p])
                list.push([SL.Settings.CYCLE_DETECTION, 1, p])
            }
            return familyImage(type, edition, list)
        }

        function openFromTile() {
            showTrigger()
            tryCompare(trigger.triggerTile, "visible", true)
            wait(300)
            mouseClick(trigger.triggerTile, 30, 30)
            tryCompare(popup, "opened", true)
            settle(popup)
            verify(!trigger.sensorHandling)
        }

        function saveAnswer() {
            compare(waitForAnswer("user_action:trigger_preferences"), "")
            answers.clear()
        }

        function test_editsSaveAtOnce() {
            var image = unitImage("pelvar_v2", "advanced", false)
            plug("pelvar_v2", "advanced", image)
            openFromTile()
            var single = editor(popup, "triggerSingleSpin")
            compare(single.from, 1)
            compare(single.to, 500)
            compare(single.value, 200)
            // Two stages: the mode, FIRE_MODE_SAFE 0 and the first stage's fire mode made semi.
            mouseClick(editor(popup, "triggerTwoStageSwitch"))
            saveAnswer()
            compareImage(image, [[SL.Settings.TRIGGER_MODE, 1, 0], [SL.Settings.FIRE_MODE_SAFE, 0, 0],
                                 [SL.Settings.FIRE_MODE_SEMI, 1, 0]])
            var first = editor(popup, "triggerFirstSpin")
            verify(first.visible)
            compare(first.value, 150)
            compare(first.to, 300)
            compare(editor(popup, "triggerSecondSpin").from, 150)
            // One step of the first stage's spin box: saved at once as R - 151.
            var step = emulator.unitImage()
            stepSpin(popup, "triggerFirstSpin", true)
            saveAnswer()
            compareImage(step, [[SL.Settings.TRIGGER_SENSITIVITY_1, 549, 0]])
            compare(editor(popup, "triggerFirstSpin").value, 151)
            // The stage fire modes of the advanced edition.
            compare(modelValues(editor(popup, "triggerFirstStageMode").model), [1, 3])
            compare(modelValues(editor(popup, "triggerSecondStageMode").model), [2, 3, 6])
            step = emulator.unitImage()
            pick(popup, "triggerSecondStageMode", 6)
            saveAnswer()
            compareImage(step, [[SL.Settings.FIRE_MODE_AUTO, 6, 0]])
            // Closing saves nothing more.
            closePopup(popup)
            verify(trigger.sensorHandling)
            waitForSensorUpdates(2)
            compare(answerCount("user_action:trigger_preferences"), 0)
        }

        // The Orvik v3 slider through the travel curve: the saved threshold is toData of the
        // knob's place.
        function test_curveCorrectedSlider() {
            var image = unitImage("orvik_v3", "advanced", true)
            plug("orvik_v3", "advanced", image)
            openFromTile()
            var slider = editor(popup, "triggerSingleSlider")
            verify(slider.curveCorrection)
            compare(slider.range, 500)
            // The stored 200 counts sit at toView(0.4) of the travel.
            fuzzyCompare(slider.slider.value, Curve.toView(0.4) * 500, 0.001)
            var knobs = slider.slider
            mousePress(knobs, knobs.width * 0.3, knobs.height / 2)
            mouseRelease(knobs, knobs.width * 0.3, knobs.height / 2)
            var place = knobs.value
            saveAnswer()
            var expected = Math.trunc(Curve.toData(place / 500) * 500 + 200)
            compareImage(image, [[SL.Settings.TRIGGER_SENSITIVITY, expected, 0]])
        }

        // The warning at a low threshold until "don't show again" is ticked.
        function test_lowThresholdWarning() {
            var image = unitImage("pelvar_v3", "basic", true)
            plug("pelvar_v3", "basic", image)
            openFromTile()
            var knobs = editor(popup, "triggerSingleSlider").slider
            var warning = popup.warningPopup
            mousePress(knobs, 2, knobs.height / 2)
            mouseRelease(knobs, 2, knobs.height / 2)
            tryCompare(warning, "opened", true)
            keyClick(Qt.Key_Escape)
            compare(warning.visible, true) // only its button closes it
            mouseClick(findChild(warning, "misc_dontShowAgain"))
            mouseClick(findChild(warning, "misc_close"))
            tryCompare(warning, "visible", false)
            verify(warning.doNotShowAgain)
            mousePress(knobs, 4, knobs.height / 2)
            mouseRelease(knobs, 4, knobs.height / 2)
            wait(200)
            verify(!warning.visible)
        }

        // Quick edits while earlier saves are still on their way: the last value wins, in the
        // popup and in the image, also when it goes back to the stored one.
        // Opening takes the focus from the description, and the live view follows the trigger:
        // the counter shows the travel in counts, the slider the position, the stage flag the
        // first stage; a saturated sensor hides the settings for 3000 ms past its last reading.
        function test_openingAndLiveView() {
            plug("orvik_v3", "advanced", unitImage("orvik_v3", "advanced", true))
            openFromTile()
            var description = popup.descriptionItem
            description.forceActiveFocus()
            verify(description.activeFocus)
            popup.close()
            tryCompare(popup, "visible", false)
            openFromTile()
            verify(!description.activeFocus)
            verify(!description.focus)

            var slider = editor(popup, "triggerSingleSlider")
            verify(emulator.setTriggerTravel(200, 700))
            verify(emulator.setTrigger(1))
            tryCompare(editor(popup, "triggerLiveCounter"), "text", "500", 10000)
            tryCompare(slider, "sensitivityValue", 1, 10000)
            verify(slider.fireActivation)
            verify(emulator.setTrigger(0))
            tryCompare(editor(popup, "triggerLiveCounter"), "text", "0", 10000)
            tryCompare(slider, "sensitivityValue", 0, 10000)
            verify(!slider.fireActivation)

            verify(emulator.setTriggerSaturated(true))
            tryCompare(popup, "overexposedShown", true, 10000)
            verify(!findChild(popup, "triggerPreferencesSettings").visible)
            waitForSensorUpdates(3)
            verify(emulator.setTriggerSaturated(false))
            var cleared = Date.now()
            tryCompare(popup, "overexposedShown", false, 10000)
            var held = Date.now() - cleared
            verify(held >= 2500, "shown " + held + " ms past the last saturated reading")
            verify(findChild(popup, "triggerPreferencesSettings").visible)
        }

        function test_quickEdits() {
            var image = unitImage("pelvar_v2", "advanced", false)
            plug("pelvar_v2", "advanced", image)
            openFromTile()
            stepSpin(popup, "triggerSingleSpin", true)   // 201
            stepSpin(popup, "triggerSingleSpin", true)   // 202
            stepSpin(popup, "triggerSingleSpin", false)  // 201
            stepSpin(popup, "triggerSingleSpin", false)  // 200: the stored value
            tryVerify(function() { return answerCount("user_action:trigger_preferences") >= 1 }, 20000)
            waitForSensorUpdates(5)
            compare(emulator.unitSetting(SL.Settings.TRIGGER_SENSITIVITY, 0), 500)
            compare(mosfet.getProfilableSetting(SL.Settings.TRIGGER_SENSITIVITY, 0), 500)
            tryCompare(editor(popup, "triggerSingleSpin"), "value", 200)
            compare(emulator.unitImage(), image)
        }

        // The Orvik v2's zones: limits from the covered zones and the switch's tooltip order.
        function test_orvikV2Limits() {
            preview("orvik", "v2", "expert")
            store([[SL.Settings.TRIGGER_MODE, 0, 0], [SL.Settings.TRIGGER_VALUE, 4, 0],
                   [SL.Settings.REGIONAL_LOCK, 1, 0], [SL.Settings.CYCLE_DETECTION, 0, 0]])
            popup.forbiddenSensitivity = 3
            popup.profile = 0
            popup.open()
            tryCompare(popup, "opened", true)
            verify(!popup.sliderMode)
            var single = editor(popup, "triggerSingleSpin")
            compare(single.from, 5)
            compare(single.to, 5)
            var sw = editor(popup, "triggerTwoStageSwitch")
            verify(!sw.enabled)
            compare(sw.toolTipOff, qsTrId("etuSettings_blockedBy_regionalLock"))
            store([[SL.Settings.REGIONAL_LOCK, 0, 0]])
            popup.loadSettings()
            compare(sw.toolTipOff, qsTrId("etuSettings_blockedBy_cycleDetection"))
            store([[SL.Settings.CYCLE_DETECTION, 1, 0]])
            popup.loadSettings()
            compare(sw.toolTipOff, qsTrId("etuSettings_triggerPreferences_blockedBy_coveredSensorsWhileReconfigurating"))
            popup.forbiddenSensitivity = 4
            verify(findChild(popup, "triggerPreferencesCovered").visible)
            verify(!findChild(popup, "triggerPreferencesSettings").visible)
            popup.forbiddenSensitivity = 0
            popup.loadSettings()
            verify(sw.enabled)
            compare(single.from, 2)
            // A dot saves the zone number less one, at once (a preview too).
            mouseClick(findChild(findChild(popup, "triggerPreferencesDots"), "triggerDot2"))
            compare(mosfet.getProfilableSetting(SL.Settings.TRIGGER_VALUE, 0), 2)
            popup.forbiddenSensitivity = -1
        }

        // Without a unit the popup edits, but nothing is saved.
        function test_noUnitSavesNothing() {
            verify(!cordex.isMosfetConnected() && !cordex.isMosfetVirtual())
            popup.open()
            tryCompare(popup, "opened", true)
            answers.clear()
            mouseClick(editor(popup, "triggerTwoStageSwitch"))
            wait(300)
            compare(answers.count, 0)
            compare(editor(popup, "settingsPopupMainButton").text, "misc_close")
        }
    }
}
