import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The selector calibration wizard driven as a user drives it, against an emulated unit whose
// fire selector the test moves: type, then next in each asked position. A run stores the
// thresholds byte-exact; failures close with their bar and store nothing; once the values are
// saved only the save's answer counts, and a refused save is not shown as completed.
Item {
    id: root
    width: 1280
    height: 800

    SelectorFixture {
        name: "SelectorWizard"
        host: root

        property var wizard: null

        SignalSpy {
            id: completed
            signalName: "calibrationCompleted"
        }

        function initTestCase() {
            startSelector()
            wizard = selector.calibrationPopup
            completed.target = wizard
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function init() {
            emulator.clearFaults()
            screen.notificationBar.hide("all")
            completed.clear()
        }

        function cleanup() {
            emulator.clearFaults()
            wizard.close()
            if (emulator.hasUnit())
                unplug()
        }

        function shownPage() {
            var names = { select: "selectorCalibrationSelectPage", safe: "selectorCalibrationSafePage",
                          semi: "selectorCalibrationSemiPage", auto: "selectorCalibrationAutoPage",
                          semi2: "selectorCalibrationSemi2Page" }
            var item = findChild(wizard.contentItem, names[wizard.page])
            verify(item !== null && item.visible, wizard.page)
            return item
        }

        function next() {
            mouseClick(pageButton(shownPage(), "accept"))
        }

        function openWizard() {
            showSelector()
            screen.popups.nonZevPopup.close()
            screen.popups.newerGenerationOffer.close()
            tryVerify(function() { return !screen.popups.newerGenerationOffer.visible })
            wait(100)
            mouseClick(selector.calibrateButton)
            tryCompare(wizard, "opened", true)
        }

        function chooseType(id) {
            compare(wizard.page, "select")
            waitForRendering(wizard.contentItem)
            var choice = findChild(wizard.contentItem, id)
            waitSettled(choice)
            mouseClick(choice)
        }

        // Moves the selector through the positions the pages ask for, next on each; returns
        // the instructions seen.
        function runPositions(positions) {
            var seen = []
            for (var i = 0; i < positions.length; ++i) {
                var pageName = wizard.page
                seen.push(shownPage().instruction)
                moveTo(positions[i])
                next()
                if (i + 1 < positions.length)
                    tryVerify(function() { return wizard.page !== pageName }, 10000)
            }
            return seen
        }

        function test_calibrates_data() {
            return [
                { tag: "pelvar v2", type: "pelvar_v2", positions: [1, 2, 3],
                  expect: [[SL.Settings.SELECTOR_COEFF_POSITION_12, 375, 0], [SL.Settings.SELECTOR_COEFF_POSITION_23, 700, 0]],
                  instructions: ["calibrations_selector_instruction_switchToSafe", "calibrations_selector_instruction_switchToSemi",
                                 "calibrations_selector_instruction_switchToAuto"] },
                { tag: "orvik v2", type: "orvik_v2", positions: [1, 3], temperature: 200,
                  expect: [[SL.Settings.SELECTOR_COEFF_SAFE_USER, 26, 0], [SL.Settings.SELECTOR_COEFF_AUTO_USER, 9, 0]],
                  instructions: ["calibrations_selector_instruction_switchTo60", "calibrations_selector_instruction_switchTo120"] },
                { tag: "orvik v3 AK", type: "orvik_v3", typeId: "etuSettings_selectorType_ak", selectorType: 0,
                  positions: [1, 2, 3, 2], readings: [100, 400, 800],
                  expect: [[SL.Settings.SELECTOR_MODE, 0, 0]].concat([[SL.Settings.SELECTOR_COEFF_MIN, 100, 0],
                      [SL.Settings.SELECTOR_COEFF_MAX, 800, 0], [SL.Settings.SELECTOR_COEFF_POSITION_12, 250, 0],
                      [SL.Settings.SELECTOR_COEFF_POSITION_23, 600, 0]]),
                  instructions: ["calibrations_selector_instruction_switchToSafe", "calibrations_selector_instruction_switchToAuto",
                                 "calibrations_selector_instruction_switchToSemi", "calibrations_selector_instruction_switchToAuto_again"] },
                { tag: "pelvar v3 G36", type: "pelvar_v3", typeId: "etuSettings_selectorType_g36", selectorType: 1,
                  positions: [1, 2, 3, 2], readings: [101, 400, 900],
                  expect: [[SL.Settings.SELECTOR_MODE, 1, 0], [SL.Settings.SELECTOR_COEFF_MIN, 101, 0],
                      [SL.Settings.SELECTOR_COEFF_MAX, 900, 0], [SL.Settings.SELECTOR_COEFF_POSITION_12, 250, 0],
                      [SL.Settings.SELECTOR_COEFF_POSITION_23, 650, 0]],
                  instructions: ["calibrations_selector_instruction_switchToSafe", "calibrations_selector_instruction_switchToSemi",
                                 "calibrations_selector_instruction_switchToAuto", "calibrations_selector_instruction_switchToSemi_again"] },
                { tag: "drevo AR15", type: "orvik_v2_drevo", typeId: "etuSettings_selectorType_ar15", selectorType: 3,
                  positions: [1, 2, 3, 2], readings: [900, 500, 100],
                  expect: [[SL.Settings.SELECTOR_COEFF_MIN, 100, 0], [SL.Settings.SELECTOR_COEFF_MAX, 900, 0],
                      [SL.Settings.SELECTOR_COEFF_POSITION_12, 700, 0], [SL.Settings.SELECTOR_COEFF_POSITION_23, 300, 0]],
                  instructions: ["calibrations_selector_instruction_switchToSafe", "calibrations_selector_instruction_switchToSemi",
                                 "calibrations_selector_instruction_switchToAuto", "calibrations_selector_instruction_switchToSemi_again"] },
                { tag: "drevo SCAR", type: "orvik_v2_drevo", typeId: "etuSettings_selectorType_scar", selectorType: 4,
                  positions: [1, 2, 3, 2], readings: [800, 450, 200],
                  expect: [[SL.Settings.SELECTOR_COEFF_MIN, 200, 0], [SL.Settings.SELECTOR_COEFF_MAX, 800, 0],
                      [SL.Settings.SELECTOR_COEFF_POSITION_12, 625, 0], [SL.Settings.SELECTOR_COEFF_POSITION_23, 325, 0]],
                  instructions: ["calibrations_selector_instruction_switchToSafe", "calibrations_selector_instruction_switchToSemi",
                                 "calibrations_selector_instruction_switchToAuto", "calibrations_selector_instruction_switchToSemi_again"] }
            ]
        }

        function test_calibrates(data) {
            plug(data.type, "advanced")
            if (data.readings)
                verify(emulator.setSelectorReadings(data.readings))
            if (data.temperature)
                verify(emulator.setSelectorTemperature(data.temperature))
            moveTo(1)
            var before = emulator.unitImage()
            openWizard()
            if (data.typeId) {
                chooseType(data.typeId)
                compare(wizard.collector.getSelectorType(), data.selectorType)
            }
            var instructions = runPositions(data.positions)
            compare(instructions, data.instructions.map(function(id) { return qsTrId(id) }))
            compare(waitForAnswer("selector_calibration"), "")
            tryCompare(wizard, "visible", false)
            compare(completed.count, 1)
            compare(bar(), "calibrations_selector_result_completed")
            compareImage(before, data.expect)
            // Saved once: later sensor updates queue nothing more.
            waitForSensorUpdates(3)
            compare(answerCount("selector_calibration"), 1)
            compare(selector.calibrateButton.text, qsTrId("misc_recalibrate"))
        }

        // AUG needs no positions: stored at once, or the wizard closes as completed when the
        // unit has it already.
        function test_aug_data() {
            return [
                { tag: "saved", stored: 1 },
                { tag: "already", stored: 2 }
            ]
        }

        function test_aug(data) {
            var image = familyImage("orvik_v3", "expert", [[SL.Settings.SELECTOR_MODE, data.stored, 0]])
            plug("orvik_v3", "expert", image)
            var before = emulator.unitImage()
            openWizard()
            chooseType("etuSettings_selectorType_aug")
            if (data.stored === 2) {
                tryCompare(wizard, "visible", false)
                compare(completed.count, 1)
                compare(bar(), "calibrations_selector_result_completed")
                waitForSensorUpdates(2)
                compare(answerCount("selector_calibration"), 0)
                compareImage(before, [])
                return
            }
            // While the save runs, a saturated reading does not end the run.
            verify(emulator.setSelectorSaturated(true))
            compare(waitForAnswer("selector_calibration"), "")
            tryCompare(wizard, "visible", false)
            compare(completed.count, 1)
            compareImage(before, [[SL.Settings.SELECTOR_MODE, 2, 0]])
        }

        function test_failures_data() {
            return [
                { tag: "wrong direction", readings: [800, 500, 200], bar: "calibrations_selector_result_failed_wrongMovement" },
                { tag: "no movement", readings: [500, 501, 502], bar: "calibrations_selector_result_failed_noMovement" },
                { tag: "saturated", readings: [200, 500, 800], saturate: true, bar: "calibrations_selector_result_failed_overlighted" }
            ]
        }

        function test_failures(data) {
            plug("orvik_v3", "advanced")
            verify(emulator.setSelectorReadings(data.readings))
            moveTo(1)
            var before = emulator.unitImage()
            openWizard()
            chooseType("etuSettings_selectorType_g36")
            if (data.saturate) {
                runPositions([1])
                tryCompare(wizard, "page", "semi", 10000)
                verify(emulator.setSelectorSaturated(true))
            } else {
                runPositions([1, 2, 3, 2])
            }
            tryCompare(wizard, "visible", false, 10000)
            compare(bar(), data.bar)
            compare(completed.count, 0)
            waitForSensorUpdates(2)
            compare(answerCount("selector_calibration"), 0)
            compareImage(before, [])
        }

        // A spread of 10 counts warns but saves; the warning is raised once.
        function test_sticker() {
            plug("orvik_v3", "advanced")
            verify(emulator.setSelectorReadings([500, 505, 510]))
            moveTo(1)
            var before = emulator.unitImage()
            openWizard()
            chooseType("etuSettings_selectorType_g36")
            runPositions([1, 2, 3, 2])
            tryCompare(screen.notificationBar, "messageText", "calibrations_selector_result_failed_sticker", 10000)
            compare(waitForAnswer("selector_calibration"), "")
            tryCompare(wizard, "visible", false)
            compare(completed.count, 1)
            compareImage(before, [[SL.Settings.SELECTOR_MODE, 1, 0]].concat(calibration(500, 510, 502, 507)))
        }

        // After the values are saved only the answer counts: a reversed or saturated reading
        // during a slow save neither fails the run nor queues again.
        function test_waitsOnlyForTheAnswer() {
            plug("pelvar_v3", "advanced")
            verify(emulator.setSelectorReadings([100, 400, 800]))
            moveTo(1)
            var before = emulator.unitImage()
            openWizard()
            chooseType("etuSettings_selectorType_g36")
            runPositions([1, 2, 3, 2])
            tryVerify(function() { return wizard.waitingForSave }, 10000)
            // Readings that come while the save is on its way: reversed, then saturated.
            deviceController.sensorsDataChanged({ adc_sel: 50, adc_sel_overexposed: 0, digit_sel: 4 })
            deviceController.sensorsDataChanged({ adc_sel: 900, adc_sel_overexposed: 1, digit_sel: 4 })
            verify(wizard.visible)
            compare(waitForAnswer("selector_calibration"), "")
            tryCompare(wizard, "visible", false)
            compare(completed.count, 1)
            compare(answerCount("selector_calibration"), 1)
            compareImage(before, [[SL.Settings.SELECTOR_MODE, 1, 0]].concat(calibration(100, 800, 250, 600)))
        }

        // A refused save is shown as failed and completes nothing.
        function test_refusedSave() {
            plug("orvik_v3", "advanced")
            verify(emulator.setSelectorReadings([100, 400, 800]))
            moveTo(1)
            openWizard()
            chooseType("etuSettings_selectorType_g36")
            verify(emulator.addFault("w", "refusal", 1, -1))
            runPositions([1, 2, 3, 2])
            verify(waitForAnswer("selector_calibration") !== "")
            tryCompare(wizard, "visible", false)
            compare(bar(), "calibrations_selector_result_failed_notSaved")
            compare(completed.count, 0)
        }

        // A temperature reading at or below 0.25 V gives no usable Orvik v2 thresholds.
        function test_orvikV2Implausible_data() {
            return [
                { tag: "0.25 V", temperature: 85 },
                { tag: "below", temperature: 40 },
                { tag: "near", temperature: 87 }
            ]
        }

        function test_orvikV2Implausible(data) {
            plug("orvik_v2", "advanced")
            verify(emulator.setSelectorTemperature(data.temperature))
            moveTo(1)
            var before = emulator.unitImage()
            openWizard()
            runPositions([1, 3])
            tryCompare(wizard, "visible", false, 10000)
            compare(bar(), "calibrations_selector_result_failed_implausible")
            waitForSensorUpdates(2)
            compare(answerCount("selector_calibration"), 0)
            compareImage(before, [])
        }

        function test_unplugged() {
            plug("orvik_v3", "advanced")
            moveTo(1)
            openWizard()
            chooseType("etuSettings_selectorType_g36")
            runPositions([1])
            showPage("dashboard")
            emulator.unplugUnit()
            tryCompare(wizard, "visible", false, 20000)
            compare(bar(), "calibrations_failed_deviceDisconnected")
            compare(completed.count, 0)
        }

        // Cancel and Escape close before the auto page; from there on only the answer does.
        function test_closes() {
            plug("orvik_v3", "advanced")
            moveTo(1)
            openWizard()
            chooseType("etuSettings_selectorType_g36")
            keyClick(Qt.Key_Escape)
            tryCompare(wizard, "visible", false)
            openWizard()
            chooseType("etuSettings_selectorType_g36")
            runPositions([1, 2])
            tryCompare(wizard, "page", "auto", 10000)
            next()
            keyClick(Qt.Key_Escape)
            wait(100)
            verify(wizard.visible, "no close by Escape once the auto position is asked for")
            mouseClick(pageButton(shownPage(), "cancel"))
            tryCompare(wizard, "visible", false)
            compare(completed.count, 0)
        }

        function test_preview() {
            preview("orvik", "v3", "expert")
            showSelector()
            mouseClick(selector.calibrateButton)
            compare(bar(), "preview_calibrationNotAvailableIn")
            verify(!wizard.visible)
            deviceController.showPreview("none", "", "")
            tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
        }
    }
}
