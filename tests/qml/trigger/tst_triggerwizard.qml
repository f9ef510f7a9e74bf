import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The trigger calibration wizard driven as a user drives it, against an emulated unit whose
// trigger the test pulls and releases: next with the trigger pulled, release, next. A run
// stores both end positions and the thresholds of every profile (byte-exact in the unit's
// image), the Pelvar v2 and Drevo temperature first; failures end on the error page with
// nothing more saved; a save the unit refuses is not shown as completed.
Item {
    id: root
    width: 1280
    height: 800

    TriggerFixture {
        name: "TriggerWizard"
        host: root

        property var wizard: null


        function initTestCase() {
            startScreen()
            wizard = trigger.calibrationPopup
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
            emulator.clearFaults()
            wizard.close()
            if (emulator.hasUnit())
                unplug()
        }

        function shownPage() {
            var names = { select: "triggerCalibrationSelectPage", press: "triggerCalibrationPressPage",
                          release: "triggerCalibrationReleasePage", wait: "triggerCalibrationWaitPage",
                          error: "triggerCalibrationErrorPage", complete: "triggerCalibrationCompletePage" }
            var item = findChild(wizard.contentItem, names[wizard.page])
            verify(item !== null && item.visible, wizard.page)
            return item
        }

        // The trigger moved and held until the station has seen it.
        function hold(position) {
            verify(emulator.setTrigger(position))
            waitForSensorUpdates(2)
        }

        function next() {
            var b = pageButton(shownPage(), "accept")
            verify(b.active, "the next button is active")
            mouseClick(b)
        }

        function openWizard() {
            showTrigger()
            var calibrate = trigger.calibrateButton
            tryCompare(calibrate, "visible", true)
            verify(mosfet.isConnected() || mosfet.isVirtual())
            // The offer of the newer generation may open late on a first unit.
            screen.popups.nonZevPopup.close()
            screen.popups.newerGenerationOffer.close()
            tryVerify(function() { return !screen.popups.newerGenerationOffer.visible })
            // Nothing over the page (a first unit's notices close with a transition).
            var popupItem = screen.popups.newerGenerationOffer.contentItem.parent
            var overlay = popupItem ? popupItem.parent : null
            tryVerify(function() {
                for (var i = 0; overlay && i < overlay.children.length; ++i) {
                    if (overlay.children[i].visible)
                        return false
                }
                return true
            }, 5000)
            wait(100)
            mouseClick(calibrate)
            tryCompare(wizard, "opened", true)
        }

        // Pull, next; release, next: the run up to its last page.
        function calibrate(type) {
            openWizard()
            if (wizard.page === "select") {
                mouseClick(findChild(wizard.contentItem, type === 1
                                     ? "calibrations_trigger_triggerType_ruvell_desktop"
                                     : "calibrations_trigger_triggerType_regular"))
                compare(wizard.type, type)
                next()
            }
            compare(wizard.page, "press")
            hold(1)
            next()
            tryCompare(wizard, "page", "release", 10000)
            compare(wizard.collector.pressValue(), emulator.sensorReading("adc_trig"))
            hold(0)
            next()
            compare(wizard.page, "wait")
            compare(wizard.closePolicy, 0) // NoAutoClose
            tryVerify(function() { return wizard.page === "complete" || wizard.page === "error" }, 20000)
        }

        function thresholds(R, P, growing, curve, profiles, extra) {
            var single, second
            if (curve) {
                single = Math.trunc(0.132 * (P - R) + R)
                second = Math.trunc(0.408 * (P - R) + R)
            } else if (growing) {
                single = Math.trunc(R + (P - R) * 0.3)
                second = Math.trunc(R + (P - R) * 0.6)
            } else {
                single = Math.trunc(R - (R - P) * 0.3)
                second = Math.trunc(R - (R - P) * 0.6)
            }
            var list = (extra || []).concat([[SL.Settings.TRIGGER_POSITION_RELEASE, R, 0],
                                             [SL.Settings.TRIGGER_POSITION_PRESS, P, 0]])
            for (var p = 0; p < profiles; ++p) {
                list.push([SL.Settings.TRIGGER_MODE, 0, p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY, single, p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY_1, single, p])
                list.push([SL.Settings.TRIGGER_SENSITIVITY_2, second, p])
            }
            return list
        }

        function test_calibrates_data() {
            return [
                { tag: "pelvar v2 regular", type: "pelvar_v2", edition: "advanced", triggerType: 0,
                  R: 700, P: 200, growing: false, temperature: true },
                { tag: "pelvar v2 ruvell", type: "pelvar_v2", edition: "advanced", triggerType: 1,
                  R: 250, P: 750, growing: true, temperature: true },
                { tag: "pelvar v3", type: "pelvar_v3", edition: "basic", triggerType: 0,
                  R: 150, P: 600, growing: true },
                { tag: "orvik v3 expert", type: "orvik_v3", edition: "expert", triggerType: 0,
                  R: 200, P: 700, growing: true, curve: true },
                { tag: "drevo", type: "orvik_v2_drevo", edition: "advanced", triggerType: 0,
                  R: 900, P: 300, growing: false, temperature: true },
                { tag: "pelvar v2 expert", type: "pelvar_v2", edition: "expert", triggerType: 0,
                  R: 600, P: 100, growing: false, temperature: true }
            ]
        }

        function test_calibrates(data) {
            plug(data.type, data.edition)
            verify(emulator.setTriggerTravel(data.R, data.P))
            verify(emulator.setTrigger(0))
            var temperature = emulator.sensorReading("adc_temp")
            var before = emulator.unitImage()
            calibrate(data.triggerType)
            compare(wizard.page + ":" + wizard.state, "complete:ok")
            compare(wizard.sensitivity, Math.abs(data.P - data.R))
            compare(waitForAnswer("trigger_calibration"), "")
            var extra = []
            if (data.temperature) {
                var temperatureSetting = data.type === "orvik_v2_drevo"
                        ? SL.Settings.TEMP_TRIGGER_CALIBRATION_V2_DREVO : SL.Settings.TEMP_TRIGGER_CALIBRATION
                extra = extra.concat([[temperatureSetting, temperature, 0]])
            }
            if (data.type === "pelvar_v2")
                extra = extra.concat([[SL.Settings.TRIGGER_TYPE, Number(data.triggerType), 0]])
            compareImage(before, thresholds(data.R, data.P, data.growing, data.curve,
                                            data.edition === "expert" ? 3 : 1, extra))
            // Saved once: later sensor updates queue nothing more.
            waitForSensorUpdates(4)
            compare(answerCount("trigger_calibration"), 1)
            // The complete page's only button closes.
            mouseClick(button(shownPage(), "calibrationSingleButton"))
            tryCompare(wizard, "visible", false)
            // The page shows the calibrated trigger.
            tryCompare(trigger.triggerTile, "visible", true)
            compare(trigger.calibrateButton.text, qsTrId("misc_recalibrate"))
        }

        // A short travel still saves, and the complete page warns with the travel.
        function test_lowRange_data() {
            return [
                { tag: "pelvar v2 29", type: "pelvar_v2", R: 529, P: 500, state: "low_range_pelvar_v2" },
                { tag: "pelvar v2 30", type: "pelvar_v2", R: 530, P: 500, state: "ok" },
                { tag: "orvik v3 99", type: "orvik_v3", R: 300, P: 399, state: "low_range_orvik_v3" },
                { tag: "drevo 99", type: "orvik_v2_drevo", R: 500, P: 401, state: "low_range_orvik_v2_drevo" }
            ]
        }

        function test_lowRange(data) {
            plug(data.type, "advanced")
            verify(emulator.setTriggerTravel(data.R, data.P))
            calibrate(0)
            compare(wizard.page, "complete")
            compare(wizard.state, data.state)
            var sensitivity = Math.abs(data.P - data.R)
            compare(wizard.sensitivity, sensitivity)
            compare(waitForAnswer("trigger_calibration"), "")
            compare(emulator.unitSetting(SL.Settings.TRIGGER_POSITION_RELEASE), data.R)
            if (data.state !== "ok") {
                var page = shownPage()
                var ids = { "low_range_pelvar_v2": "calibrations_trigger_result_failed_lowResolution_pelvarV2",
                            "low_range_orvik_v3": "calibrations_trigger_result_failed_lowResolution_v3",
                            "low_range_orvik_v2_drevo": "calibrations_trigger_result_failed_lowResolution_v2drevo" }
                compare(findChild(page, "calibrationText").text, qsTrId(ids[data.state]).arg(sensitivity))
                // Retry goes back to the press page without handling sensors yet.
                mouseClick(pageButton(page, "accept"))
                compare(wizard.page, "press")
                verify(!wizard.sensorHandling)
            }
        }

        // Failures end on the error page and save nothing of the run; retry starts again.
        function test_failures_data() {
            return [
                { tag: "saturated", type: "orvik_v3", fail: "saturation", state: "error_overexposed" },
                { tag: "no movement", type: "orvik_v3", R: 400, P: 402, state: "error_no_or_wrong_movement" },
                { tag: "reversed", type: "pelvar_v3", R: 600, P: 300, state: "error_no_or_wrong_movement" },
                { tag: "drevo travel 2", type: "orvik_v2_drevo", R: 500, P: 498, state: "error_no_or_wrong_movement" },
                { tag: "pelvar v2 hot", type: "pelvar_v2", temperature: 168, state: "error_temp" },
                { tag: "pelvar v2 cold", type: "pelvar_v2", temperature: 215, state: "error_temp" },
                { tag: "drevo hot", type: "orvik_v2_drevo", temperature: 164, state: "error_temp" },
                { tag: "drevo cold", type: "orvik_v2_drevo", temperature: 218, state: "error_temp" },
                { tag: "refused save", type: "orvik_v3", fail: "refusal", state: "error_save" }
            ]
        }

        function test_failures(data) {
            plug(data.type, "advanced")
            verify(emulator.setTriggerTravel(data.R || 200, data.P || (data.type === "orvik_v2_drevo" ? 100 : 700)))
            if (data.temperature !== undefined)
                verify(emulator.setSensor("adc_temp", data.temperature))
            var before = emulator.unitImage()
            if (data.fail === "refusal")
                verify(emulator.addFault("w", "refusal", 1, -1))
            if (data.fail === "saturation" || data.temperature !== undefined) {
                openWizard()
                if (wizard.page === "select")
                    next()
                if (data.fail === "saturation")
                    verify(emulator.setTriggerSaturated(true))
                if (data.type !== "orvik_v2_drevo")
                    next()
                tryCompare(wizard, "page", "error", 10000)
            } else {
                calibrate(0)
            }
            compare(wizard.page, "error")
            compare(wizard.state, data.state)
            verify(!wizard.sensorHandling)
            var text = findChild(shownPage(), "calibrationText").text
            verify(text !== "" && text !== data.state, text)
            if (data.fail === "refusal") {
                // Written in vain: the image holds what it held.
                compare(emulator.unitImage(), before)
                compare(findChild(shownPage(), "calibrationText").text,
                        qsTrId("calibrations_trigger_result_failed_notSaved"))
            } else {
                waitForSensorUpdates(3)
                // Only the Drevo's temperature, stored when the wizard opened.
                compareImage(before, data.type === "orvik_v2_drevo" && data.temperature === undefined
                             ? [[SL.Settings.TEMP_TRIGGER_CALIBRATION_V2_DREVO, emulator.sensorReading("adc_temp"), 0]]
                             : [])
            }
            mouseClick(pageButton(shownPage(), "accept"))
            compare(wizard.page, "press")
            mouseClick(pageButton(shownPage(), "cancel"))
            tryCompare(wizard, "visible", false)
        }

        // The temperatures at the limits pass: the press reading is taken.
        function test_temperatureLimits_data() {
            return [
                { tag: "pelvar v2 just under 60", type: "pelvar_v2", temperature: 169 },
                { tag: "pelvar v2 just over -10", type: "pelvar_v2", temperature: 214 },
                { tag: "drevo just under 60", type: "orvik_v2_drevo", temperature: 165 },
                { tag: "drevo just over -10", type: "orvik_v2_drevo", temperature: 217 }
            ]
        }

        function test_temperatureLimits(data) {
            plug(data.type, "advanced")
            verify(emulator.setSensor("adc_temp", data.temperature))
            verify(emulator.setTrigger(1))
            openWizard()
            waitForSensorUpdates(2)
            if (wizard.page === "select")
                next()
            next()
            tryCompare(wizard, "page", "release", 10000)
            var name = data.type === "orvik_v2_drevo" ? SL.Settings.TEMP_TRIGGER_CALIBRATION_V2_DREVO
                                                      : SL.Settings.TEMP_TRIGGER_CALIBRATION
            tryVerify(function() { return emulator.unitSetting(name) === data.temperature }, 10000)
        }

        // Once the result is queued only its answer counts: a saturated reading while the save
        // is on its way neither fails the run nor saves again.
        function test_waitsOnlyForTheAnswer() {
            plug("orvik_v3", "advanced")
            verify(emulator.setTriggerTravel(200, 700))
            var before = emulator.unitImage()
            openWizard()
            hold(1)
            next()
            tryCompare(wizard, "page", "release", 10000)
            hold(0)
            next()
            tryVerify(function() { return wizard.waitingForSave }, 20000)
            // Readings that come while the save is on its way: a saturated and a hot one.
            deviceController.sensorsDataChanged({ adc_trig: 300, adc_trig_overexposed: 1, adc_temp: 100 })
            deviceController.sensorsDataChanged({ adc_trig: 300, adc_trig_overexposed: 0, adc_temp: 100 })
            compare(wizard.page, "wait")
            compare(waitForAnswer("trigger_calibration"), "")
            tryCompare(wizard, "page", "complete")
            compare(answerCount("trigger_calibration"), 1)
            compareImage(before, thresholds(200, 700, true, true, 1, []))
        }

        // The unit or the adapter pulled out during a run. A unit lost while the wizard measures
        // is an interrupted link (its fast-mode recovery gives up): the unit stays current, the
        // wizard keeps waiting, and the main screen's reconnection question lets the user drop
        // the unit, which closes the wizard. A unit lost during the save is dropped by the
        // failed write at once. Either way nothing is shown as completed.
        function test_unplugMidRun_data() {
            return [
                { tag: "unit while measuring", fault: "" },
                { tag: "unit during the save", fault: "unit_unplug" },
                { tag: "adapter during the save", fault: "adapter_unplug" }
            ]
        }

        function test_unplugMidRun(data) {
            plug("pelvar_v3", "basic")
            verify(emulator.setTriggerTravel(200, 700))
            var writes = emulator.requestCount("w")
            openWizard()
            hold(1)
            next()
            tryCompare(wizard, "page", "release", 10000)
            hold(0)
            if (data.fault !== "")
                verify(emulator.addFault("w", data.fault, 2, 1))
            next()
            compare(wizard.page, "wait")
            var question = screen.popups.predisconnectPopup
            if (data.fault === "") {
                emulator.unplugUnit()
                tryCompare(question, "opened", true, 20000)
                // Nothing measured, nothing saved: the run still waits.
                compare(wizard.page, "wait")
                verify(wizard.visible)
                compare(emulator.requestCount("w"), writes)
            } else if (data.fault === "adapter_unplug") {
                tryCompare(question, "opened", true, 20000)
                // The save ended without its result: a failed save, not a completed one.
                compare(wizard.page + ":" + wizard.state, "error:error_save")
                verify(wizard.visible)
            }
            if (question.opened) {
                verify(mosfet.isConnected())
                mouseClick(button(question, "misc_close"))
            }
            tryCompare(wizard, "visible", false, 20000)
            compare(screen.notificationBar.messageText, "calibrations_failed_deviceDisconnected")
            verify(!mosfet.isConnected())
            verify(!wizard.sensorHandling)
            verify(!wizard.waitingForSave)
            if (data.fault === "")
                compare(answerCount("trigger_calibration"), 0)
            else
                compare(waitForAnswer("trigger_calibration"), "error")
            if (data.fault === "adapter_unplug") {
                emulator.unplugUnit()
                verify(emulator.plugAdapter())
                tryVerify(function() { return cordex.isConnected() }, 30000)
                tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            }
        }

        // Escape and a press outside close the popup until the release step; from then on
        // only the pages' buttons do.
        function test_closes() {
            plug("pelvar_v2", "advanced")
            openWizard()
            compare(wizard.page, "select")
            keyClick(Qt.Key_Escape)
            tryCompare(wizard, "visible", false)
            openWizard()
            compare(wizard.page, "select")
            mouseClick(pageButton(shownPage(), "cancel"))
            tryCompare(wizard, "visible", false)
            openWizard()
            next()
            verify(emulator.setTrigger(1))
            mouseClick(root, 5, 5) // outside
            tryCompare(wizard, "visible", false)
            verify(!wizard.sensorHandling)
            openWizard()
            next()
            next()
            tryCompare(wizard, "page", "release", 10000)
            next()
            keyClick(Qt.Key_Escape)
            mouseClick(root, 5, 5)
            compare(wizard.visible, true)
        }

        function test_previewCalibrateButton() {
            preview("orvik", "v3", "expert")
            showTrigger()
            tryCompare(trigger.calibrateButton, "visible", true)
            mouseClick(trigger.calibrateButton)
            compare(wizard.visible, false)
            compare(screen.notificationBar.messageText, "preview_calibrationNotAvailableIn")
            deviceController.showPreview("none", "", "")
            tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
        }
    }
}
