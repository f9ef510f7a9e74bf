import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The Selector page's popups and the regional lock: fire-mode rows and presets, burst counts,
// the selector configuration's mirrored values and AUG rules, and the lock on a preview (at
// once) and on a real unit (only on the cloud's approval, behind the busy popup).
Item {
    id: root
    width: 1280
    height: 800

    SelectorFixture {
        name: "SelectorPopups"
        host: root

        SignalSpy {
            id: lockRequests
            target: mosfet
            signalName: "sendNetworkCommunicationRequest"
        }

        function initTestCase() {
            startSelector()
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function init() {
            screen.notificationBar.hide("all")
            lockRequests.clear()
        }

        function cleanup() {
            selector.fireModePopup.close()
            selector.burstPopup.close()
            selector.configurationPopup.close()
            selector.calibrationPopup.close()
            if (cordex.isMosfetVirtual()) {
                deviceController.showPreview("none", "", "")
                tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
            }
            if (emulator.hasUnit())
                unplug()
        }

        function values(popup, name) {
            var editor = findChild(popup, name)
            verify(editor !== null, name)
            return editor.model.map(function(entry) { return entry.value })
        }

        function openPopup(popup) {
            popup.open()
            tryCompare(popup, "opened", true)
        }

        function closePopup(popup) {
            popup.close()
            tryCompare(popup, "visible", false)
        }

        function test_fireModeRows_data() {
            return [
                { tag: "expert", edition: "expert", twoStage: 0, safe: [0, 1, 2, 3, 4, 5, 6], semi: [0, 1, 2, 3, 4, 5, 6] },
                { tag: "advanced", edition: "advanced", twoStage: 0, safe: [0, 1, 2, 3, 4, 6], semi: [0, 1, 2, 3, 4, 6] },
                { tag: "advanced two stages", edition: "advanced", twoStage: 1, safe: [0], semi: [1, 3], auto: [2, 3, 6] },
                { tag: "basic", edition: "basic", twoStage: 0, presets: true }
            ]
        }

        function test_fireModeRows(data) {
            preview("orvik", "v3", data.edition)
            showSelector()
            store([[SL.Settings.TRIGGER_MODE, data.twoStage], [SL.Settings.SELECTOR_MODE, 1], [SL.Settings.CYCLE_DETECTION, 1],
                   [SL.Settings.REGIONAL_LOCK, 0]])
            var popup = selector.fireModePopup
            openPopup(popup)
            compare(popup.rows.presets, data.presets === true)
            if (data.presets) {
                // The preview is a binary-on-auto unit: preset 1 is safe, semi, binary.
                popup.choosePreset(1)
                closePopup(popup)
                compare([mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_SAFE, 0),
                         mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_SEMI, 0),
                         mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_AUTO, 0)], [0, 1, 4])
                return
            }
            compare(values(popup, "etuSettings_fireSelectorMode_safePosition_title"), data.safe)
            compare(values(popup, "etuSettings_fireSelectorMode_semiRow"), data.semi)
            if (data.auto)
                compare(values(popup, "etuSettings_fireSelectorMode_autoRow"), data.auto)
            compare(findChild(popup, "fireModeTwoStageWarning").visible, data.twoStage === 1)
        }

        // On an AK selector the auto row comes first.
        function test_fireModeAkOrder() {
            preview("orvik", "v3", "expert")
            showSelector()
            store([[SL.Settings.TRIGGER_MODE, 0], [SL.Settings.SELECTOR_MODE, 0], [SL.Settings.CYCLE_DETECTION, 1],
                   [SL.Settings.REGIONAL_LOCK, 0]])
            var popup = selector.fireModePopup
            openPopup(popup)
            var semiRow = findChild(popup, "etuSettings_fireSelectorMode_semiRow").parent.parent
            var autoRow = findChild(popup, "etuSettings_fireSelectorMode_autoRow").parent.parent
            verify(autoRow.mapToItem(popup.contentItem, 0, 0).y < semiRow.mapToItem(popup.contentItem, 0, 0).y)
        }

        // A basic unit that is not binary-on-auto: preset 1 saves safe, binary, auto; stored
        // 0/2/2 shows preset 0 and saves nothing untouched.
        function test_fireModeBasicUnit() {
            plug("orvik_v3", "basic", familyImage("orvik_v3", "basic", [[SL.Settings.FIRE_MODE_SAFE, 0, 0],
                [SL.Settings.FIRE_MODE_SEMI, 2, 0], [SL.Settings.FIRE_MODE_AUTO, 2, 0], [SL.Settings.TRIGGER_MODE, 0, 0],
                [SL.Settings.CYCLE_DETECTION, 1, 0], [SL.Settings.REGIONAL_LOCK, 0, 0]]))
            verify(!mosfet.isZEVv2())
            showSelector()
            var popup = selector.fireModePopup
            var before = emulator.unitImage()
            openPopup(popup)
            compare(popup.shownPreset, 0)
            closePopup(popup)
            waitForSensorUpdates(3)
            compare(answerCount("user_action:fire_selector_mode"), 0)
            compareImage(before, [])
            openPopup(popup)
            popup.choosePreset(1)
            compare(popup.getSettingsSetup(), qsTrId("etuSettings_fireSelectorMode_summary_3param")
                    .arg(qsTrId("etuSettings_fireMode_safe")).arg(qsTrId("etuSettings_fireMode_binary"))
                    .arg(qsTrId("etuSettings_fireMode_auto")))
            closePopup(popup)
            compare(waitForAnswer("user_action:fire_selector_mode"), "")
            compareImage(before, [[SL.Settings.FIRE_MODE_SEMI, 4, 0], [SL.Settings.FIRE_MODE_AUTO, 2, 0]])
        }

        // A basic AUG unit in one-stage mode shows the semi row: binary there leaves only auto
        // for the auto position (the local value follows), another choice brings the table's
        // auto choices back and keeps that value.
        function test_fireModeBasicBinarySemi() {
            plug("orvik_v3", "basic", familyImage("orvik_v3", "basic", [[SL.Settings.SELECTOR_MODE, 2, 0],
                [SL.Settings.FIRE_MODE_SAFE, 0, 0], [SL.Settings.FIRE_MODE_SEMI, 1, 0], [SL.Settings.FIRE_MODE_AUTO, 3, 0],
                [SL.Settings.TRIGGER_MODE, 0, 0], [SL.Settings.CYCLE_DETECTION, 1, 0], [SL.Settings.REGIONAL_LOCK, 0, 0]]))
            verify(!mosfet.isZEVv2())
            showSelector()
            var popup = selector.fireModePopup
            var before = emulator.unitImage()
            openPopup(popup)
            compare(popup.rows.semi, true)
            compare(popup.rows.presets, false)
            var semiEditor = findChild(popup, "etuSettings_fireSelectorMode_semiRow")
            var autoEditor = findChild(popup, "etuSettings_fireSelectorMode_autoRow")
            compare(values(popup, "etuSettings_fireSelectorMode_semiRow"), [1, 4])
            compare(values(popup, "etuSettings_fireSelectorMode_autoRow"), [1, 2, 3])
            semiEditor.choose(1)
            compare(values(popup, "etuSettings_fireSelectorMode_autoRow"), [2])
            compare(autoEditor.getValue(), 2)
            semiEditor.choose(0)
            compare(values(popup, "etuSettings_fireSelectorMode_autoRow"), [1, 2, 3])
            compare(autoEditor.getValue(), 2)
            semiEditor.choose(1)
            closePopup(popup)
            compare(waitForAnswer("user_action:fire_selector_mode"), "")
            compareImage(before, [[SL.Settings.FIRE_MODE_SEMI, 4, 0], [SL.Settings.FIRE_MODE_AUTO, 2, 0]])
        }

        // Opened and closed untouched, the burst popup writes nothing, also when the stored
        // count is not one the list offers.
        function test_burstUntouched_data() {
            return [
                { tag: "advanced, offered count", edition: "advanced", count: 3 },
                { tag: "advanced, count not offered", edition: "advanced", count: 7 },
                { tag: "basic, count not offered", edition: "basic", count: 4 },
                { tag: "expert", edition: "expert", count: 42 }
            ]
        }

        function test_burstUntouched(data) {
            plug("orvik_v3", data.edition, familyImage("orvik_v3", data.edition, [[SL.Settings.BURST_MODE, 1, 0],
                                                                                 [SL.Settings.BURST_VALUE, data.count, 0]]))
            showSelector()
            var popup = selector.burstPopup
            var before = emulator.unitImage()
            openPopup(popup)
            verify(!popup.modified)
            closePopup(popup)
            waitForSensorUpdates(3)
            compare(answerCount("user_action:burst_mode"), 0)
            compareImage(before, [])
        }

        function test_burst_data() {
            return [
                { tag: "basic", edition: "basic", counts: [3, 5], pick: 5 },
                { tag: "advanced", edition: "advanced", counts: [2, 3, 4, 5, 8, 10], pick: 8 },
                { tag: "expert", edition: "expert", counts: [], pick: 99 }
            ]
        }

        function test_burst(data) {
            plug("orvik_v3", data.edition, familyImage("orvik_v3", data.edition, [[SL.Settings.BURST_MODE, 0, 0],
                                                                                 [SL.Settings.BURST_VALUE, 3, 0]]))
            showSelector()
            var popup = selector.burstPopup
            var before = emulator.unitImage()
            openPopup(popup)
            compare(values(popup, "etuSettings_burstMode_value_title"), data.counts)
            compare(popup.fromList, data.counts.length > 0)
            if (data.edition === "expert") {
                var spin = findChild(popup, "burstCountSpin")
                compare(spin.to, 99)
                spin.value = 99
                spin.valueModified()
            } else {
                findChild(popup, "etuSettings_burstMode_value_title").choose(data.counts.indexOf(data.pick))
            }
            findChild(popup, "etuSettings_burstMode_mode_title").choose(1)
            closePopup(popup)
            compare(waitForAnswer("user_action:burst_mode"), "")
            compareImage(before, [[SL.Settings.BURST_MODE, 1, 0], [SL.Settings.BURST_VALUE, data.pick, 0]])
        }

        // While open, the popup's bar and counter follow the emulated selector; a knob dragged
        // with the mouse saves once, on release, the value it was let go at.
        function test_configurationLiveAndDrag() {
            plug("orvik_v3", "advanced", familyImage("orvik_v3", "advanced", calibration(200, 800, 350, 650, 1)))
            showSelector()
            var popup = selector.configurationPopup
            var before = emulator.unitImage()
            openPopup(popup)
            var fine = findChild(popup, "SelectorFineCalibration")
            var counter = findChild(popup, "selectorConfigurationCounter")
            var readings = [200, 500, 800]
            for (var position = 3; position >= 1; --position) {
                moveTo(position)
                tryCompare(fine, "currentState", position - 1, 5000)
                fuzzyCompare(fine.currentValue, (readings[position - 1] - 200) / 600, 0.001)
                compare(counter.text, String(emulator.sensorReading("adc_sel")))
            }
            answers.clear()
            var slider = findChild(fine, "selectorFineCalibrationSlider")
            waitForRendering(slider)
            var handle = slider.first.handle
            var x = handle.x + handle.width / 2
            var y = handle.y + handle.height / 2
            mousePress(slider, x, y)
            mouseMove(slider, x + 20, y)
            mouseMove(slider, x + 40, y)
            verify(slider.first.pressed)
            waitForSensorUpdates(2)
            compare(answerCount("user_action:selector_configuration"), 0)
            mouseRelease(slider, x + 40, y)
            var released = fine.getValue(1)
            verify(released > 350 && released < 650, released)
            compare(waitForAnswer("user_action:selector_configuration"), "")
            compare(answerCount("user_action:selector_configuration"), 1)
            compareImage(before, [[SL.Settings.SELECTOR_COEFF_POSITION_12, released, 0]])
        }

        // The Drevo's values are shown mirrored (1023 - x) and saved back mirrored.
        function test_configurationDrevo() {
            plug("orvik_v2_drevo", "advanced", familyImage("orvik_v2_drevo", "advanced", calibration(100, 900, 700, 300)))
            showSelector()
            var popup = selector.configurationPopup
            var before = emulator.unitImage()
            openPopup(popup)
            var first = findChild(popup, "etuSettings_selectorConfiguration_fineCalibration1_title")
            var second = findChild(popup, "etuSettings_selectorConfiguration_fineCalibration2_title")
            compare([first.value, first.from, first.to], [323, 123, 723])
            compare([second.value, second.from, second.to], [723, 323, 923])
            first.value = 400
            first.valueModified()
            compare(waitForAnswer("user_action:selector_configuration"), "")
            compareImage(before, [[SL.Settings.SELECTOR_COEFF_POSITION_12, 623, 0]])
        }

        // AUG switches the profiles to two stages (with fire modes made to fit), or to one stage
        // under the regional lock.
        function test_configurationAug_data() {
            var S = SL.Settings
            return [
                { tag: "no lock", lock: 0,
                  settings: [[S.TRIGGER_MODE, 0, 0], [S.CYCLE_DETECTION, 1, 0], [S.FIRE_MODE_SAFE, 1, 0], [S.FIRE_MODE_SEMI, 4, 0],
                             [S.FIRE_MODE_AUTO, 6, 0], [S.CYCLE_DETECTION, 0, 1], [S.TRIGGER_MODE, 1, 1],
                             [S.TRIGGER_MODE, 1, 2], [S.CYCLE_DETECTION, 1, 2], [S.FIRE_MODE_SEMI, 2, 2]],
                  expect: [[S.SELECTOR_MODE, 2, 0], [S.TRIGGER_MODE, 1, 0], [S.FIRE_MODE_SAFE, 0, 0], [S.FIRE_MODE_SEMI, 1, 0],
                           [S.TRIGGER_MODE, 0, 1]] },
                { tag: "lock", lock: 1,
                  settings: [[S.TRIGGER_MODE, 1, 0], [S.TRIGGER_MODE, 1, 1], [S.TRIGGER_MODE, 0, 2]],
                  expect: [[S.SELECTOR_MODE, 2, 0], [S.TRIGGER_MODE, 0, 0], [S.TRIGGER_MODE, 0, 1]] }
            ]
        }

        function test_configurationAug(data) {
            var settings = calibration(200, 800, 350, 650, 1).concat([[SL.Settings.REGIONAL_LOCK, data.lock, 0]]).concat(data.settings)
            plug("orvik_v3", "expert", familyImage("orvik_v3", "expert", settings))
            showSelector()
            var popup = selector.configurationPopup
            var before = emulator.unitImage()
            openPopup(popup)
            findChild(popup, "etuSettings_selectorConfiguration_type_title").choose(2)
            compare(waitForAnswer("user_action:selector_configuration"), "")
            compareImage(before, data.expect)
        }

        // A type that needs thresholds on an uncalibrated selector opens the wizard, saving nothing.
        function test_configurationUncalibrated() {
            plug("orvik_v3", "advanced", familyImage("orvik_v3", "advanced", calibration(200, 800, 350, 0, 2)))
            showSelector()
            var popup = selector.configurationPopup
            var before = emulator.unitImage()
            openPopup(popup)
            findChild(popup, "etuSettings_selectorConfiguration_type_title").choose(1)
            tryCompare(selector.calibrationPopup, "opened", true)
            verify(!popup.visible)
            selector.calibrationPopup.close()
            waitForSensorUpdates(3)
            compare(answerCount("user_action:selector_configuration"), 0)
            compareImage(before, [])
        }

        // A preview changes the lock at once, limiting the rate-of-fire type.
        function test_lockPreview() {
            preview("orvik", "v3", "expert")
            showSelector()
            store([[SL.Settings.REGIONAL_LOCK, 0], [SL.Settings.ROF_TYPE, 4, 0], [SL.Settings.ROF_TYPE, 1, 1],
                   [SL.Settings.FIRE_MODE_AUTO, 3, 2], [SL.Settings.CYCLE_DETECTION, 0, 1]])
            verify(selector.lockTile.visible)
            mouseClick(selector.lockTile)
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 1)
            var rof = profiles(SL.Settings.ROF_TYPE)
            compare([rof[0], rof[1]], [0, 1])
            verify(rof[2] === 0 || rof[2] === 1)
            compare(profiles(SL.Settings.FIRE_MODE_AUTO), [1, 1, 1])
            compare(profiles(SL.Settings.CYCLE_DETECTION), [1, 1, 1])
            compare(lockRequests.count, 0)
            // Off again: only auto positions that fire semi go back to auto.
            store([[SL.Settings.FIRE_MODE_AUTO, 3, 2]])
            mouseClick(selector.lockTile)
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 0)
            compare(profiles(SL.Settings.FIRE_MODE_AUTO), [2, 2, 3])
        }

        function busy() {
            return selector.lockControl.busyPopup
        }

        function lockUnit() {
            plug("orvik_v3", "advanced", familyImage("orvik_v3", "advanced", [[SL.Settings.REGIONAL_LOCK, 0, 0],
                [SL.Settings.ROF_TYPE, 4, 0], [SL.Settings.FIRE_MODE_AUTO, 2, 0], [SL.Settings.CYCLE_DETECTION, 1, 0],
                [SL.Settings.TRIGGER_MODE, 0, 0], [SL.Settings.FIRE_MODE_SAFE, 0, 0], [SL.Settings.FIRE_MODE_SEMI, 1, 0]]))
            showSelector()
            tryCompare(selector.lockTile, "visible", true)
            lockRequests.clear()
        }

        // On a real unit only the cloud's approval changes the lock, saved with "update_rl".
        function test_lockReal_data() {
            return [
                { tag: "approved", answer: true, result: "passed" },
                { tag: "refused", answer: false, result: "failed" },
                { tag: "disconnected", answer: null, result: "failed" }
            ]
        }

        function test_lockReal(data) {
            lockUnit()
            var before = emulator.unitImage()
            var opened = Date.now()
            mouseClick(selector.lockTile)
            tryCompare(busy(), "opened", true)
            compare(lockRequests.count, 1)
            wait(500)
            if (data.answer === null) {
                showPage("dashboard")
                emulator.unplugUnit()
            } else {
                deviceNetworkManager.regionalLockChangeNotification(data.answer)
            }
            tryCompare(busy(), "result", data.result, 20000)
            verify(busy().visible, "the busy popup waits")
            tryCompare(busy(), "visible", false, 8000)
            verify(Date.now() - opened >= 2900, "open 3000 ms at least")
            compare(lockRequests.count, 1)
            if (data.answer === true) {
                compare(bar(), "misc_notificationBar_settingsSaved")
                compareImage(before, [[SL.Settings.REGIONAL_LOCK, 1, 0], [SL.Settings.FIRE_MODE_AUTO, 1, 0]])
                return
            }
            compare(bar(), "misc_notificationBar_regionalLockNotChanged")
            if (data.answer === false) {
                compareImage(before, [])
                compare(selector.lockTile.settingLabel, qsTrId("settings_value_off"))
                // A late approval after the popup has closed is ignored.
                deviceNetworkManager.regionalLockChangeNotification(true)
                waitForSensorUpdates(3)
                compare(answerCount("update_rl"), 0)
                compareImage(before, [])
            }
        }

        // A second change waits for its own answer, from the state asked for at its request.
        function test_lockTwice() {
            lockUnit()
            var before = emulator.unitImage()
            mouseClick(selector.lockTile)
            tryCompare(busy(), "opened", true)
            deviceNetworkManager.regionalLockChangeNotification(true)
            tryCompare(busy(), "visible", false, 10000)
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 1)
            mouseClick(selector.lockTile)
            tryCompare(busy(), "opened", true)
            compare(busy().result, "undefined")
            compare(lockRequests.count, 2)
            wait(3200)
            verify(busy().visible, "waits for its own answer")
            deviceNetworkManager.regionalLockChangeNotification(true)
            tryCompare(busy(), "visible", false, 10000)
            compare(busy().result, "passed")
            compareImage(before, [[SL.Settings.FIRE_MODE_AUTO, 2, 0]])
        }

        // The approval applies the state asked for, even when the stored lock changed while
        // the request was on its way.
        function test_lockAskedState() {
            lockUnit()
            mouseClick(selector.lockTile)
            tryCompare(busy(), "opened", true)
            store([[SL.Settings.REGIONAL_LOCK, 1]])
            compare(waitForAnswer("user_action:test_setup"), "")
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 1)
            deviceNetworkManager.regionalLockChangeNotification(true)
            tryCompare(busy(), "visible", false, 10000)
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 1)
            compare(emulator.unitSetting(SL.Settings.REGIONAL_LOCK), 1)
        }

        // The tile shows with an advanced adapter only.
        function test_lockVisibility() {
            verify(emulator.setAdapterEdition("basic"))
            emulator.unplugAdapter()
            verify(emulator.plugAdapter())
            tryVerify(function() { return cordex.isConnected() && !cordex.isAdvancedEdition() }, 30000)
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            plug("orvik_v3", "advanced")
            showSelector()
            verify(!selector.lockTile.visible)
            unplug()
            verify(emulator.setAdapterEdition("advanced"))
            emulator.unplugAdapter()
            verify(emulator.plugAdapter())
            tryVerify(function() { return cordex.isConnected() && cordex.isAdvancedEdition() }, 30000)
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            plug("orvik_v3", "advanced")
            showSelector()
            verify(selector.lockTile.visible)
        }
    }
}
