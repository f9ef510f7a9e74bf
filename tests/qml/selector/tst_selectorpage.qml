import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The Selector page against an emulated unit whose selector the test moves, and on previews:
// the live segments and bar, the calibration request and the held fault displays, the Drevo's
// mirrored bar, the tiles' summaries and rules.
Item {
    id: root
    width: 1280
    height: 800

    SelectorFixture {
        name: "SelectorPage"
        host: root

        function initTestCase() {
            startSelector()
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function init() {
            screen.notificationBar.hide("all")
        }

        function cleanup() {
            selector.restoreMenu.menu.close()
            selector.restoreMenu.restorePopup.close()
            selector.restoreMenu.defaultConfirm.close()
            selector.restoreMenu.factoryConfirm.close()
            if (cordex.isMosfetVirtual()) {
                deviceController.showPreview("none", "", "")
                tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
            }
            if (emulator.hasUnit())
                unplug()
        }

        function label(index) {
            return findChild(selector.selectorTile, "selectorSegmentLabel" + index).text
        }

        // The segments follow the selector; on AK the middle segment is auto.
        function test_segments_data() {
            return [
                { tag: "orvik v3 AK", type: "orvik_v3", mode: 0, middle: "etuSettings_fireMode_auto" },
                { tag: "orvik v3 G36", type: "orvik_v3", mode: 1, middle: "etuSettings_fireMode_semi" },
                { tag: "pelvar v3 AK", type: "pelvar_v3", mode: 0, middle: "etuSettings_fireMode_auto" }
            ]
        }

        function test_segments(data) {
            plug(data.type, "advanced", familyImage(data.type, "advanced", calibration(200, 800, 350, 650, data.mode)))
            showSelector()
            tryCompare(selector.selectorTile, "visible", true)
            compare(selector.selectorTile.mode, data.mode)
            compare(label(1), qsTrId(data.middle).toUpperCase())
            fuzzyCompare(selector.selectorTile.position12Value, 0.25, 0.001)
            fuzzyCompare(selector.selectorTile.position23Value, 0.75, 0.001)
            var codes = []
            for (var position = 1; position <= 3; ++position) {
                moveTo(position)
                tryCompare(selector.selectorTile, "currentState", position - 1, 5000)
                codes.push(emulator.sensorReading("digit_sel"))
            }
            fuzzyCompare(selector.selectorTile.currentValue, 1, 0.001)
            // The unit's codes for the middle and last positions swap with AK.
            var ak = data.mode === 0
            var expected = data.type === "orvik_v3" ? [4, ak ? 1 : 2, ak ? 2 : 1] : [0, ak ? 2 : 1, ak ? 1 : 2]
            compare(codes, expected)
            compare(selector.calibrateButton.text, qsTrId("misc_recalibrate"))
        }

        // Code 3 (uncalibrated) keeps the request up for 3000 ms after the last such reading.
        function test_uncalibratedTwoSensor() {
            plug("pelvar_v2", "advanced", familyImage("pelvar_v2", "advanced", [[SL.Settings.SELECTOR_COEFF_POSITION_12, 0, 0],
                                                                                [SL.Settings.SELECTOR_COEFF_POSITION_23, 0, 0]]))
            showSelector()
            moveTo(1)
            var request = findChild(selector, "calibrations_selector_supplication")
            tryCompare(request, "visible", true, 5000)
            compare(selector.calibrateButton.text, qsTrId("misc_calibrate"))
            verify(!selector.positionIndicator.visible)
            // Thresholds stored behind the station's back: the codes become positions.
            var image = emulator.imageWith(emulator.unitImage(), [[SL.Settings.SELECTOR_COEFF_POSITION_12, 375, 0],
                                                                 [SL.Settings.SELECTOR_COEFF_POSITION_23, 700, 0]])
            var current = emulator.unitImage()
            tryVerify(function() { return emulator.sensorReading("digit_sel") === 3 })
            for (var i = 0; i < 328; ++i) {
                if (image[i] !== current[i])
                    verify(emulator.setUnitByte(i, image[i]))
            }
            var changed = Date.now()
            moveTo(3)
            compare(emulator.sensorReading("digit_sel"), 2)
            verify(request.visible, "held after the last code 3")
            tryCompare(request, "visible", false, 6000)
            verify(Date.now() - changed >= 2000, "held about 3000 ms")
            tryCompare(selector.positionIndicator, "state", 2, 5000)
            verify(selector.positionIndicator.visible)
        }

        // Saturation shows "overexposed" for 3000 ms after the last saturated reading, not on AUG.
        function test_saturation_data() {
            return [
                { tag: "G36", mode: 1, shown: true },
                { tag: "AUG", mode: 2, shown: false }
            ]
        }

        function test_saturation(data) {
            plug("orvik_v3", "advanced", familyImage("orvik_v3", "advanced", calibration(200, 800, 350, 650, data.mode)))
            showSelector()
            tryCompare(selector.selectorTile, "visible", true)
            verify(emulator.setSelectorSaturated(true))
            waitForSensorUpdates(3)
            compare(selector.selectorTile.overexposed, data.shown)
            if (!data.shown)
                return
            verify(emulator.setSelectorSaturated(false))
            var cleared = Date.now()
            moveTo(2)
            verify(selector.selectorTile.overexposed)
            tryCompare(selector.selectorTile, "overexposed", false, 8000)
            verify(Date.now() - cleared >= 2000, "held about 3000 ms")
        }

        // The Drevo's reading falls from position 1 to 3: bar and dividers are mirrored.
        function test_drevoMirrored() {
            plug("orvik_v2_drevo", "advanced", familyImage("orvik_v2_drevo", "advanced", calibration(100, 900, 700, 300)))
            showSelector()
            tryCompare(selector.selectorTile, "visible", true)
            compare(selector.selectorTile.mode, 3)
            fuzzyCompare(selector.selectorTile.position12Value, 0.25, 0.001)
            fuzzyCompare(selector.selectorTile.position23Value, 0.75, 0.001)
            moveTo(1)
            tryCompare(selector.selectorTile, "currentState", 0, 5000)
            fuzzyCompare(selector.selectorTile.currentValue, 0, 0.001)
            moveTo(3)
            tryCompare(selector.selectorTile, "currentState", 2, 5000)
            fuzzyCompare(selector.selectorTile.currentValue, 1, 0.001)
        }

        // Uncalibrated v3 selectors ask for the calibration; an AUG selector needs none, and an
        // uncalibrated AUG selector's readings divide by nothing.
        function test_uncalibratedV3_data() {
            return [
                { tag: "G36", mode: 1, tile: false, request: true, button: "misc_calibrate" },
                { tag: "AUG", mode: 2, tile: true, request: false, button: "misc_recalibrate" }
            ]
        }

        function test_uncalibratedV3(data) {
            plug("pelvar_v3", "advanced", familyImage("pelvar_v3", "advanced", calibration(0, 0, 0, 0, data.mode)))
            showSelector()
            moveTo(3)
            compare(selector.selectorTile.visible, data.tile)
            compare(findChild(selector, "calibrations_selector_supplication").visible, data.request)
            compare(selector.calibrateButton.text, qsTrId(data.button))
            if (data.tile) {
                compare(selector.selectorTile.height, 96)
                verify(!selector.selectorTile.indicator.visible)
                compare(selector.selectorTile.currentValue, 0)
            }
        }

        function test_summaries_data() {
            var S = SL.Settings
            var semiSafe = "etuSettings_fireMode_safe"
            return [
                { tag: "plain", settings: [[S.FIRE_MODE_SAFE, 0], [S.FIRE_MODE_SEMI, 1], [S.FIRE_MODE_AUTO, 3]],
                  fire: ["etuSettings_fireMode_safe", "etuSettings_fireMode_semi", "etuSettings_fireMode_burst"], burst: true },
                { tag: "AK order", settings: [[S.SELECTOR_MODE, 0], [S.FIRE_MODE_SAFE, 0], [S.FIRE_MODE_SEMI, 1], [S.FIRE_MODE_AUTO, 2]],
                  fire: ["etuSettings_fireMode_safe", "etuSettings_fireMode_auto", "etuSettings_fireMode_semi"], burst: false },
                { tag: "cycle detection off", settings: [[S.CYCLE_DETECTION, 0], [S.FIRE_MODE_AUTO, 3]],
                  fire: ["etuSettings_fireMode_safe", "etuSettings_fireMode_auto", "etuSettings_fireMode_auto"], burst: false,
                  fireEnabled: false },
                { tag: "regional lock", settings: [[S.REGIONAL_LOCK, 1]],
                  fire: ["etuSettings_fireMode_safe", "etuSettings_fireMode_semi", "etuSettings_fireMode_semi"], burstHidden: true,
                  fireEnabled: false },
                { tag: "AUG one stage", settings: [[S.SELECTOR_MODE, 2], [S.TRIGGER_MODE, 0], [S.FIRE_MODE_SEMI, 4]],
                  single: "etuSettings_fireMode_binary", burst: false }
            ]
        }

        function test_summaries(data) {
            preview("orvik", "v3", "advanced")
            showSelector()
            var base = [[SL.Settings.SELECTOR_MODE, 1], [SL.Settings.CYCLE_DETECTION, 1], [SL.Settings.REGIONAL_LOCK, 0],
                        [SL.Settings.TRIGGER_MODE, 0], [SL.Settings.FIRE_MODE_SAFE, 0], [SL.Settings.FIRE_MODE_SEMI, 1],
                        [SL.Settings.FIRE_MODE_AUTO, 2], [SL.Settings.BURST_MODE, 1], [SL.Settings.BURST_VALUE, 5]]
            store(base.concat(data.settings))
            var fire = data.single ? qsTrId(data.single)
                                   : qsTrId("etuSettings_fireSelectorMode_summary_3param").arg(qsTrId(data.fire[0]))
                                     .arg(qsTrId(data.fire[1])).arg(qsTrId(data.fire[2]))
            compare(selector.fireModeTile.settingLabel, fire)
            compare(selector.fireModeTile.enabled, data.fireEnabled !== false)
            compare(selector.burstTile.visible, !data.burstHidden)
            if (data.burstHidden)
                return
            compare(selector.burstTile.enabled, data.burst)
            compare(selector.burstTile.settingLabel, data.burst
                    ? qsTrId("etuSettings_burstMode_summary_interruptible").arg(qsTrId("unitHolder_bbs").arg(5))
                    : qsTrId("settings_value_notAvailable"))
            waitForRendering(selector)
            mouseClick(selector.burstTile)
            if (!data.burst)
                tryCompare(screen.notificationBar, "messageText", data.tag === "cycle detection off"
                           ? "etuSettings_blockedBy_cycleDetection" : "etuSettings_burstMode_blockedBy_fireSelectorMode")
            else
                tryCompare(selector.burstPopup, "opened", true)
            selector.burstPopup.close()
        }

        // The tiles' profile marks on an expert preview: on AUG in one-stage mode only the semi
        // setting counts, in two-stage mode the auto setting too; nothing is marked while the
        // profiles are off.
        function test_profileMarks_data() {
            var S = SL.Settings
            return [
                { tag: "all alike", settings: [], fire: false, burst: false },
                { tag: "safe differs", settings: [[S.FIRE_MODE_SAFE, 1, 2]], fire: true, burst: false },
                { tag: "semi differs", settings: [[S.FIRE_MODE_SEMI, 3, 1]], fire: true, burst: false },
                { tag: "AUG one stage, auto differs", settings: [[S.SELECTOR_MODE, 2, 0], [S.FIRE_MODE_AUTO, 6, 1]],
                  fire: false, burst: false },
                { tag: "AUG one stage, semi differs", settings: [[S.SELECTOR_MODE, 2, 0], [S.FIRE_MODE_SEMI, 3, 1]],
                  fire: true, burst: false },
                { tag: "AUG two stages, auto differs", settings: [[S.SELECTOR_MODE, 2, 0], [S.TRIGGER_MODE, 1, 0],
                                                                  [S.FIRE_MODE_AUTO, 6, 1]], fire: true, burst: false },
                { tag: "burst count differs", settings: [[S.BURST_VALUE, 8, 2]], fire: false, burst: true },
                { tag: "burst mode differs", settings: [[S.BURST_MODE, 0, 1]], fire: false, burst: true },
                { tag: "profiles off", settings: [[S.PROFILABILITY, 1, 0], [S.FIRE_MODE_SEMI, 3, 1], [S.BURST_VALUE, 8, 2]],
                  fire: false, burst: false }
            ]
        }

        function test_profileMarks(data) {
            preview("orvik", "v3", "expert")
            showSelector()
            var S = SL.Settings
            var base = [[S.SELECTOR_MODE, 1, 0], [S.REGIONAL_LOCK, 0, 0], [S.PROFILABILITY, 0, 0]]
            for (var p = 0; p < 3; ++p) {
                base.push([S.CYCLE_DETECTION, 1, p], [S.TRIGGER_MODE, 0, p], [S.FIRE_MODE_SAFE, 0, p],
                          [S.FIRE_MODE_SEMI, 1, p], [S.FIRE_MODE_AUTO, 2, p], [S.BURST_MODE, 1, p],
                          [S.BURST_VALUE, 5, p])
            }
            store(base)
            store(data.settings)
            compare(selector.fireModeTile.profiled, data.fire)
            compare(selector.burstTile.profiled, data.burst)
            compare(selector.fireModeTile.profilable, data.tag !== "profiles off")
        }

        // The page menu's restore entries: a preview explains that it has nothing to restore; a
        // unit asks first (the expert edition chooses the parts), and the confirmed restore runs.
        function test_restoreMenu_data() {
            return [
                { tag: "preview, defaults", index: 0 },
                { tag: "preview, factory", index: 1 },
                { tag: "unit, defaults", index: 0, edition: "advanced", popup: "defaultConfirm",
                  answer: "restore_default_settings" },
                { tag: "expert unit, defaults", index: 0, edition: "expert", popup: "restorePopup" },
                { tag: "unit, factory", index: 1, edition: "advanced", popup: "factoryConfirm",
                  answer: "restore_factory_settings" }
            ]
        }

        function test_restoreMenu(data) {
            if (data.edition)
                plug("orvik_v3", data.edition, familyImage("orvik_v3", data.edition, []))
            else
                preview("orvik", "v3", "advanced")
            showSelector()
            screen.notificationBar.hide("all")
            selector.openMenu()
            var menu = selector.restoreMenu.menu
            tryCompare(menu, "opened", true)
            compare(menu.itemAt(data.index).text, data.index === 0 ? "contextMenu_restoreDefaultSettings"
                                                                   : "contextMenu_restoreFactorySettings")
            mouseClick(menu.itemAt(data.index))
            tryCompare(menu, "visible", false)
            var popups = ["restorePopup", "defaultConfirm", "factoryConfirm"]
            if (data.popup)
                tryCompare(selector.restoreMenu[data.popup], "opened", true)
            else
                compare(bar(), "preview_unavailableIn")
            popups.forEach(function(name) {
                if (name !== data.popup)
                    verify(!selector.restoreMenu[name].visible, name)
            })
            compare(answerCount("restore_default_settings") + answerCount("restore_factory_settings"), 0)
            if (data.answer) {
                selector.restoreMenu[data.popup].acceptClicked()
                compare(waitForAnswer(data.answer), "")
            }
        }
    }
}
