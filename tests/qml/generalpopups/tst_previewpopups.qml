import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The General page's popups on preview units of each model and edition: the choices they offer,
// what a close stores with its dependent settings, the tile switches, reloading on an answer and
// the behaviour without a unit.
Item {
    id: root
    width: 1280
    height: 800

    GeneralPopupsFixture {
        name: "PreviewPopups"
        host: root

        function initTestCase() {
            createSharedScreen()
        }

        function cleanupTestCase() {
            endPreview()
            if (screen)
                screen.destroy()
        }

        // ---- Cycle detection -------------------------------------------------------------

        function test_cycleDetectionChoices_data() {
            return [
                { tag: "orvik v2 basic", kind: "orvik", variant: "v2", edition: "basic" },
                { tag: "pelvar v3 advanced", kind: "pelvar", variant: "v3", edition: "advanced" },
                { tag: "orvik v3 expert", kind: "orvik", variant: "v3", edition: "expert" }
            ]
        }

        // Every preview runs the newer generation, which knows manual cycle detection.
        function test_cycleDetectionChoices(data) {
            preview(data.kind, data.variant, data.edition)
            var popup = openPopup("CycleDetection")
            var list = editor(popup, "etuSettings_cycleDetection_title")
            compare(modelValues(list.model), [0, 1, 2])
            compare(modelTexts(list.model), ["settings_value_off", "settings_value_on",
                                             "etuSettings_cycleDetection_manual"])
            compare(list.getValue(), 1)
            compare(popup.settingLabel, "settings_value_on")
            verify(!editor(popup, "etuSettings_cycleDetection_manual_semiManual_title").visible)
            pick(popup, "etuSettings_cycleDetection_title", 2)
            verify(editor(popup, "etuSettings_cycleDetection_manual_semiManual_title").visible)
            verify(editor(popup, "etuSettings_cycleDetection_manual_burstManual_titleSlider").visible)
            compare(editor(popup, "etuSettings_cycleDetection_manual_semiManual_title").value, 80)
            compare(editor(popup, "etuSettings_cycleDetection_manual_burstManual_title").value, 160)
            closePopup(popup)
        }

        function test_cycleDetectionDependents_data() {
            return [
                { tag: "off, basic", edition: "basic", to: 0, rof: 3, semi: 1, auto: 2, rofAfter: 0,
                  brake: 0 },
                { tag: "off, advanced", edition: "advanced", to: 0, rof: 2, semi: 2, auto: 2,
                  rofAfter: 0, brake: 0 },
                { tag: "off, expert, manual PWM stays", edition: "expert", to: 0, rof: 1, semi: 2,
                  auto: 2, rofAfter: 1, brake: 0 },
                { tag: "manual, basic", edition: "basic", to: 2, rof: 4, semi: 1, auto: 3,
                  rofAfter: 0, brake: 1 },
                { tag: "manual, expert", edition: "expert", to: 2, rof: 1, semi: 1, auto: 3,
                  rofAfter: 1, brake: 1 },
                { tag: "manual, expert, second profile", edition: "expert", profile: 1, to: 2,
                  rof: 3, semi: 1, auto: 3, rofAfter: 0, brake: 1 },
                { tag: "off, expert, third profile", edition: "expert", profile: 2, to: 0, rof: 4,
                  semi: 2, auto: 2, rofAfter: 0, brake: 0 }
            ]
        }

        function test_cycleDetectionDependents(data) {
            preview("orvik", "v3", data.edition)
            var p = data.profile || 0
            var untouched = data.edition === "expert" ? [0, 1, 2].filter(function(i) { return i !== p })
                                                      : []
            var setup = [[SL.Settings.ACTIVE_BRAKE_MODE, 0]]
            for (var i = 0; i < 3; ++i) {
                setup.push([SL.Settings.FIRE_MODE_SAFE, 1, i], [SL.Settings.FIRE_MODE_SEMI, 3, i],
                           [SL.Settings.FIRE_MODE_AUTO, 1, i], [SL.Settings.ROF_TYPE, data.rof, i],
                           [SL.Settings.TRIGGER_MODE, 1, i])
            }
            store(setup)

            var popup = openPopup("CycleDetection", { profile: p })
            pick(popup, "etuSettings_cycleDetection_title", data.to)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)

            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:cycle_detection")
            compare(mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION, p), data.to)
            compare(mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_SAFE, p), 0)
            compare(mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_SEMI, p), data.semi)
            compare(mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_AUTO, p), data.auto)
            compare(mosfet.getProfilableSetting(SL.Settings.ROF_TYPE, p), data.rofAfter)
            compare(mosfet.getProfilableSetting(SL.Settings.TRIGGER_MODE, p), 0)
            compare(mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_MODE), data.brake)
            untouched.forEach(function(other) {
                compare(mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION, other), 1)
                compare(mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_SAFE, other), 1)
                compare(mosfet.getProfilableSetting(SL.Settings.ROF_TYPE, other), data.rof)
                compare(mosfet.getProfilableSetting(SL.Settings.TRIGGER_MODE, other), 1)
            })
        }

        // Turning it on again needs nothing else.
        function test_cycleDetectionOnKeepsTheRest() {
            preview("pelvar", "v2", "basic")
            store([[SL.Settings.CYCLE_DETECTION, 0], [SL.Settings.FIRE_MODE_AUTO, 1],
                   [SL.Settings.ROF_TYPE, 3], [SL.Settings.TRIGGER_MODE, 1]])
            var popup = openPopup("CycleDetection")
            pick(popup, "etuSettings_cycleDetection_title", 1)
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION), 1)
            compare(mosfet.getSetting(SL.Settings.FIRE_MODE_AUTO), 1)
            compare(mosfet.getSetting(SL.Settings.ROF_TYPE), 3)
            compare(mosfet.getSetting(SL.Settings.TRIGGER_MODE), 1)
        }

        // Stored zeros read as 80 ms and 160 ms and are written back on the next close, in
        // every profile that holds them, even in a profile not shown.
        function test_manualTimingsZeroWrittenBack() {
            preview("orvik", "v3", "expert")
            store([[SL.Settings.CYCLE_DETECTION_MANUAL_SEMI, 0, 0],
                   [SL.Settings.CYCLE_DETECTION_MANUAL_BURST, 0, 2],
                   [SL.Settings.CYCLE_DETECTION_MANUAL_BURST, 30, 1]])
            var popup = openPopup("CycleDetection")
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(profiles(SL.Settings.CYCLE_DETECTION_MANUAL_SEMI), [80, 80, 80])
            compare(profiles(SL.Settings.CYCLE_DETECTION_MANUAL_BURST), [16, 30, 16])
            compare(profiles(SL.Settings.CYCLE_DETECTION), [1, 1, 1])
        }

        function test_manualTimingsEdited() {
            preview("orvik", "v2", "basic")
            var popup = openPopup("CycleDetection")
            pick(popup, "etuSettings_cycleDetection_title", 2)
            stepSpin(popup, "etuSettings_cycleDetection_manual_semiManual_title", true, 2)
            stepSpin(popup, "etuSettings_cycleDetection_manual_burstManual_title", false, 3)
            compare(editor(popup, "etuSettings_cycleDetection_manual_semiManual_titleSlider").value, 82)
            compare(editor(popup, "etuSettings_cycleDetection_manual_burstManual_titleSlider").value, 130)
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION), 2)
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION_MANUAL_SEMI), 82)
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION_MANUAL_BURST), 13)
        }

        function test_cycleDetectionSwitch() {
            preview("pelvar", "v2", "basic")
            var popup = openPopup("CycleDetection")
            closePopup(popup)
            popup.switchChanged()
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION), 0)
            compare(mosfet.getSetting(SL.Settings.FIRE_MODE_SEMI), 1)
            compare(answers.count, 1)
            popup.switchChanged()
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION), 1)
            compare(answers.count, 2)
            verify(!popup.visible)
        }

        function test_cycleDetectionProfiled() {
            preview("orvik", "v3", "expert")
            var popup = openPopup("CycleDetection", { profile: 1 })
            closePopup(popup)
            verify(!popup.isProfiled())
            store([[SL.Settings.CYCLE_DETECTION, 2, 1], [SL.Settings.CYCLE_DETECTION, 2, 0],
                   [SL.Settings.CYCLE_DETECTION, 2, 2], [SL.Settings.CYCLE_DETECTION_MANUAL_SEMI, 90, 2]])
            verify(popup.isProfiled())
            store([[SL.Settings.CYCLE_DETECTION_MANUAL_SEMI, 90, 0], [SL.Settings.CYCLE_DETECTION_MANUAL_SEMI, 90, 1]])
            verify(!popup.isProfiled())
            store([[SL.Settings.CYCLE_DETECTION, 1, 0]])
            verify(popup.isProfiled())
            store([[SL.Settings.PROFILABILITY, 1]])
            verify(!popup.isProfiled())
        }

        // ---- Brushless mode --------------------------------------------------------------

        function test_brushlessMode_data() {
            return [
                { tag: "turned on, expert", edition: "expert", before: 0, rof: [1, 2, 4],
                  after: 1, rofAfter: [0, 2, 0] },
                { tag: "turned on, basic", edition: "basic", before: 0, rof: [3, 1, 1], after: 1,
                  rofAfter: [0, 0, 0] },
                { tag: "stays on", edition: "expert", before: 1, rof: [3, 0, 2], after: 1,
                  rofAfter: [0, 0, 2] },
                { tag: "turned off", edition: "expert", before: 1, rof: [1, 3, 4], after: 0,
                  rofAfter: [1, 3, 4] }
            ]
        }

        function test_brushlessMode(data) {
            preview("orvik", "v3", data.edition)
            var setup = [[SL.Settings.BRUSHLESS_MODE, data.before]]
            for (var i = 0; i < 3; ++i)
                setup.push([SL.Settings.ROF_TYPE, data.rof[i], i])
            store(setup)
            var popup = openPopup("BrushlessMode")
            var modeSwitch = editor(popup, "etuSettings_brushlessMode_name")
            compare(modeSwitch.getState(), data.before)
            if (data.after !== data.before)
                mouseClick(modeSwitch)
            compare(popup.settingLabel, data.after ? "settings_value_on" : "settings_value_off")
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.BRUSHLESS_MODE), data.after)
            compare(profiles(SL.Settings.ROF_TYPE), data.rofAfter)
        }

        function test_brushlessSwitch() {
            preview("pelvar", "v3", "expert")
            store([[SL.Settings.ROF_TYPE, 1, 2]])
            var popup = openPopup("BrushlessMode")
            closePopup(popup)
            popup.switchChanged()
            compare(mosfet.getSetting(SL.Settings.BRUSHLESS_MODE), 1)
            compare(profiles(SL.Settings.ROF_TYPE), [0, 0, 0])
            popup.switchChanged()
            compare(mosfet.getSetting(SL.Settings.BRUSHLESS_MODE), 0)
            compare(answers.count, 2)
        }

        // ---- Series safety limit ---------------------------------------------------------

        function test_seriesLimit_data() {
            return [
                { tag: "basic", edition: "basic", counts: [30], stored: 30, shown: 30, written: 30 },
                { tag: "basic, count not listed", edition: "basic", counts: [30], stored: 60,
                  shown: 30, written: 30 },
                { tag: "advanced", edition: "advanced", counts: [30, 60], stored: 60, shown: 60,
                  written: 60 },
                { tag: "advanced, count not listed", edition: "advanced", counts: [30, 60],
                  stored: 45, shown: 30, written: 30 },
                { tag: "expert", edition: "expert", counts: null, stored: 77, shown: 77, written: 77 }
            ]
        }

        function test_seriesLimit(data) {
            preview("orvik", "v3", data.edition)
            store([[SL.Settings.SERIES_SAFETY_LIMIT, data.stored]])
            var popup = openPopup("SeriesSafetyLimit")
            compare(editor(popup, "etuSettings_seriesSafetyLimit_name").getValue(), 1)
            var list = editor(popup, "etuSettings_seriesSafetyLimit_count_title")
            var slider = editor(popup, "etuSettings_seriesSafetyLimit_count_titleSlider")
            compare(list.visible, data.counts !== null)
            compare(slider.visible, data.counts === null)
            if (data.counts !== null) {
                compare(modelValues(list.model), data.counts)
                compare(list.getValue(), data.shown)
            } else {
                compare(slider.value, data.shown)
            }
            compare(popup.settingLabel, "unitHolder_bbs")
            compare(mainButtonText(popup), data.written !== data.stored ? "misc_save" : "misc_close")
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT), data.written)
            compare(answers.count, data.written !== data.stored ? 1 : 0)
        }

        function test_seriesLimitEdited() {
            preview("orvik", "v3", "advanced")
            var popup = openPopup("SeriesSafetyLimit")
            verify(!editor(popup, "etuSettings_seriesSafetyLimit_count_title").visible)
            pick(popup, "etuSettings_seriesSafetyLimit_name", 1)
            pick(popup, "etuSettings_seriesSafetyLimit_count_title", 60)
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT), 60)

            popup = openPopup("SeriesSafetyLimit")
            pick(popup, "etuSettings_seriesSafetyLimit_name", 0)
            compare(popup.settingLabel, "settings_value_off")
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT), 0)
        }

        function test_seriesLimitExpertSlider() {
            preview("pelvar", "v3", "expert")
            var popup = openPopup("SeriesSafetyLimit")
            pick(popup, "etuSettings_seriesSafetyLimit_name", 1)
            compare(editor(popup, "etuSettings_seriesSafetyLimit_count_titleSlider").value, 30)
            moveSlider(popup, "etuSettings_seriesSafetyLimit_count_titleSlider", 125)
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT), 125)
        }

        function test_seriesLimitSwitch() {
            preview("orvik", "v2", "basic")
            var popup = openPopup("SeriesSafetyLimit")
            closePopup(popup)
            popup.switchChanged()
            compare(mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT), 30)
            popup.switchChanged()
            compare(mosfet.getSetting(SL.Settings.SERIES_SAFETY_LIMIT), 0)
            compare(answers.count, 2)
        }

        // ---- Gear ratio ------------------------------------------------------------------

        function test_gearRatioChoices_data() {
            return [
                { tag: "orvik v2", variant: "v2", values: [1, 0, 2, 3, 4] },
                { tag: "orvik v3", variant: "v3", values: [1, 0, 2, 3, 4] },
                { tag: "orvik v2 drevo", variant: "v2_drevo", values: [1, 0, 2] }
            ]
        }

        function test_gearRatioChoices(data) {
            preview("orvik", data.variant, "advanced")
            var popup = openPopup("GearRatio")
            var list = editor(popup, "etuSettings_gearRatio_name")
            compare(modelValues(list.model), data.values)
            compare(list.getValue(), 0)
            compare(popup.settingLabel, "etuSettings_gearRatio_normalSpeed_title")
            pickRadio(popup, "etuSettings_gearRatio_name", 2)
            compare(popup.settingLabel, "etuSettings_gearRatio_highSpeed_title")
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.GEAR_RATIO), 2)
        }

        function test_gearRatioPrecocking_data() {
            return [
                { tag: "dual sector on, expert", edition: "expert", before: 0, after: 3,
                  precocking: [2, 1, 2], boost: [0, 2, 1], precockingAfter: [0, 1, 0],
                  boostAfter: [2, 2, 2] },
                { tag: "dual sector on, basic", edition: "basic", before: 4, after: 3,
                  precocking: [2, 2, 2], boost: [0, 0, 0], precockingAfter: [0, 0, 0],
                  boostAfter: [2, 2, 2] },
                { tag: "dual sector off, basic", edition: "basic", before: 3, after: 1,
                  precocking: [2, 2, 2], boost: [2, 2, 2], precockingAfter: [2, 2, 2],
                  boostAfter: [1, 1, 1] },
                { tag: "dual sector off, expert", edition: "expert", before: 3, after: 0,
                  precocking: [2, 1, 0], boost: [2, 0, 2], precockingAfter: [2, 1, 0],
                  boostAfter: [2, 0, 2] },
                { tag: "other ratios, expert", edition: "expert", before: 0, after: 4,
                  precocking: [2, 1, 0], boost: [0, 1, 0], precockingAfter: [2, 1, 0],
                  boostAfter: [0, 1, 0] }
            ]
        }

        function test_gearRatioPrecocking(data) {
            preview("orvik", "v3", data.edition)
            var setup = [[SL.Settings.GEAR_RATIO, data.before]]
            for (var i = 0; i < 3; ++i)
                setup.push([SL.Settings.PRECOCKING, data.precocking[i], i],
                           [SL.Settings.PRECOCKING_VALUE, data.boost[i], i])
            store(setup)
            var popup = openPopup("GearRatio")
            pickRadio(popup, "etuSettings_gearRatio_name", data.after)
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.GEAR_RATIO), data.after)
            compare(profiles(SL.Settings.PRECOCKING), data.precockingAfter)
            compare(profiles(SL.Settings.PRECOCKING_VALUE), data.boostAfter)
        }

        // A Drevo unit without the dual sector gear: the stored gear is replaced by the list's
        // first entry, and leaving the dual sector gear on a basic unit sets the boost to mid.
        function test_gearRatioDrevoNormalised_data() {
            return [
                { tag: "basic", edition: "basic", boostAfter: 1 },
                { tag: "advanced", edition: "advanced", boostAfter: 2 }
            ]
        }

        function test_gearRatioDrevoNormalised(data) {
            preview("orvik", "v2_drevo", data.edition)
            store([[SL.Settings.GEAR_RATIO, 3], [SL.Settings.PRECOCKING_VALUE, 2]])
            var popup = openPopup("GearRatio")
            compare(editor(popup, "etuSettings_gearRatio_name").getValue(), 1)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.GEAR_RATIO), 1)
            compare(mosfet.getSetting(SL.Settings.PRECOCKING_VALUE), data.boostAfter)
        }

        function test_gearRatioPelvarHasNoDependents() {
            preview("pelvar", "v3", "expert")
            store([[SL.Settings.PRECOCKING, 2, 0], [SL.Settings.PRECOCKING_VALUE, 0, 0]])
            var popup = openPopup("GearRatio")
            pickRadio(popup, "etuSettings_gearRatio_name", 3)
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.GEAR_RATIO), 3)
            compare(mosfet.getProfilableSetting(SL.Settings.PRECOCKING, 0), 2)
            compare(mosfet.getProfilableSetting(SL.Settings.PRECOCKING_VALUE, 0), 0)
        }

        // ---- Active brake ----------------------------------------------------------------

        function test_activeBrake_data() {
            return [
                { tag: "basic", edition: "basic", step: 20, cycle: [1, 1, 1], modes: [0, 1],
                  power: 40, powerAfter: 60 },
                { tag: "advanced", edition: "advanced", step: 20, cycle: [1, 1, 1], modes: [0, 1],
                  power: 40, powerAfter: 60 },
                { tag: "expert", edition: "expert", step: 1, cycle: [1, 1, 1], modes: [0, 1],
                  power: 40, powerAfter: 41 },
                { tag: "expert, manual cycle detection in profile 3", edition: "expert", step: 1,
                  cycle: [1, 0, 2], modes: [1], power: 40, powerAfter: 41 },
                { tag: "basic, manual cycle detection only counts in profile 1", edition: "basic",
                  step: 20, cycle: [0, 0, 2], modes: [0, 1], power: 40, powerAfter: 60 }
            ]
        }

        function test_activeBrake(data) {
            preview("orvik", "v3", data.edition)
            var setup = [[SL.Settings.ACTIVE_BRAKE_MODE, 0], [SL.Settings.ACTIVE_BRAKE_POWER, data.power]]
            for (var i = 0; i < 3; ++i)
                setup.push([SL.Settings.CYCLE_DETECTION, data.cycle[i], i])
            store(setup)
            var popup = openPopup("ActiveBrake")
            var list = editor(popup, "etuSettings_activeBrake_brake_title")
            compare(modelValues(list.model), data.modes)
            var manualOnly = data.modes.length === 1
            compare(list.getValue(), manualOnly ? 1 : 0)
            compare(mainButtonText(popup), manualOnly ? "misc_save" : "misc_close")
            if (!manualOnly) {
                compare(popup.settingLabel, "etuSettings_activeBrake_brake_adaptive")
                verify(!editor(popup, "etuSettings_activeBrake_pwm_title").visible)
                pick(popup, "etuSettings_activeBrake_brake_title", 1)
            }
            compare(editor(popup, "etuSettings_activeBrake_pwm_title").stepSize, data.step)
            stepSpin(popup, "etuSettings_activeBrake_pwm_title", true)
            compare(editor(popup, "etuSettings_activeBrake_pwm_titleSlider").value, data.powerAfter)
            compare(popup.settingLabel, "etuSettings_activeBrake_summary_manualPwm")
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_MODE), 1)
            compare(mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_POWER), data.powerAfter)
        }

        // Manual cycle detection in a profile: opening and closing stores the manual brake.
        function test_activeBrakeFollowsManualCycleDetection() {
            preview("pelvar", "v2", "basic")
            store([[SL.Settings.ACTIVE_BRAKE_MODE, 0]])
            var popup = openPopup("CycleDetection")
            pick(popup, "etuSettings_cycleDetection_title", 2)
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_MODE), 1)
            store([[SL.Settings.ACTIVE_BRAKE_MODE, 0]])
            popup = openPopup("ActiveBrake")
            compare(modelValues(editor(popup, "etuSettings_activeBrake_brake_title").model), [1])
            closePopup(popup)
            compare(mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_MODE), 1)
        }

        // ---- Vibration notifications -----------------------------------------------------

        function test_vibration_data() {
            return [
                { tag: "basic", edition: "basic", profile: 0, value: 0, after: [0, 0, 0] },
                { tag: "expert, second profile", edition: "expert", profile: 1, value: 1,
                  after: [2, 1, 2] },
                { tag: "expert, third profile", edition: "expert", profile: 2, value: 0,
                  after: [2, 2, 0] }
            ]
        }

        function test_vibration(data) {
            preview("orvik", "v3", data.edition)
            var popup = openPopup("VibrationNotifications", { profile: data.profile })
            var list = editor(popup, "etuSettings_vibrationNotification_name")
            compare(modelValues(list.model), [0, 1, 2])
            compare(list.getValue(), 2)
            compare(popup.settingLabel, "etuSettings_vibrationNotification_warningsAndInfo")
            pickRadio(popup, "etuSettings_vibrationNotification_name", data.value)
            closePopup(popup)
            compare(profiles(SL.Settings.VIBRATION), data.after)
            compare(popup.isProfiled(), data.edition === "expert")
        }

        // The holders keep every profile: switching the shown profile shows its own value, and
        // only the changed profile is written.
        function test_vibrationProfilesKeptApart() {
            preview("orvik", "v3", "expert")
            var popup = openPopup("VibrationNotifications", { profile: 0 })
            pickRadio(popup, "etuSettings_vibrationNotification_name", 1)
            popup.profile = 2
            compare(editor(popup, "etuSettings_vibrationNotification_name").getValue(), 2)
            pickRadio(popup, "etuSettings_vibrationNotification_name", 0)
            popup.profile = 0
            compare(editor(popup, "etuSettings_vibrationNotification_name").getValue(), 1)
            closePopup(popup)
            compare(profiles(SL.Settings.VIBRATION), [1, 2, 0])
            compare(answers.count, 1)
        }

        // ---- Protocol ----------------------------------------------------------------------

        function test_answerDropsEdits_data() {
            return [
                { tag: "cycle detection", popup: "CycleDetection",
                  edit: function(p) { pick(p, "etuSettings_cycleDetection_title", 0) },
                  name: SL.Settings.CYCLE_DETECTION, stored: 1 },
                { tag: "vibration", popup: "VibrationNotifications",
                  edit: function(p) { pickRadio(p, "etuSettings_vibrationNotification_name", 1) },
                  name: SL.Settings.VIBRATION, stored: 2 },
                { tag: "gear ratio", popup: "GearRatio",
                  edit: function(p) { pickRadio(p, "etuSettings_gearRatio_name", 4) },
                  name: SL.Settings.GEAR_RATIO, stored: 0 }
            ]
        }

        function test_answerDropsEdits(data) {
            preview("orvik", "v2", "expert")
            var popup = openPopup(data.popup)
            data.edit(popup)
            compare(mainButtonText(popup), "misc_save")
            verify(editor(popup, "settingsPopupRevertButton").visible)
            store([[SL.Settings.MAGAZINE_LIMIT, 55]])
            compare(mainButtonText(popup), "misc_close")
            verify(!editor(popup, "settingsPopupRevertButton").visible)
            closePopup(popup)
            compare(answers.count, 0)
            compare(mosfet.getSetting(data.name), data.stored)
        }

        function test_withoutUnit_data() {
            return [
                { tag: "cycle detection", popup: "CycleDetection", editor: "etuSettings_cycleDetection_title", value: 0 },
                { tag: "brushless", popup: "BrushlessMode", editor: "etuSettings_brushlessMode_name" },
                { tag: "series limit", popup: "SeriesSafetyLimit", editor: "etuSettings_seriesSafetyLimit_name", value: 1 },
                { tag: "gear ratio", popup: "GearRatio", editor: "etuSettings_gearRatio_name", radio: 3 },
                { tag: "active brake", popup: "ActiveBrake", editor: "etuSettings_activeBrake_brake_title", value: 1 },
                { tag: "vibration", popup: "VibrationNotifications", editor: "etuSettings_vibrationNotification_name", radio: 1 },
                { tag: "battery", popup: "Battery", editor: "settings_battery_protection_title", value: 2 }
            ]
        }

        // Without a unit a popup opens and takes edits, but keeps "close" and stores nothing.
        function test_withoutUnit(data) {
            endPreview()
            answers.clear()
            var popup = openPopup(data.popup)
            if (data.value !== undefined)
                pick(popup, data.editor, data.value)
            else if (data.radio !== undefined)
                pickRadio(popup, data.editor, data.radio)
            else
                mouseClick(editor(popup, data.editor))
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            if (popup.switchChanged)
                popup.switchChanged()
            compare(answers.count, 0)
        }

        // A preview ending while a popup is open closes it without storing.
        function test_closesOnDisconnect() {
            preview("orvik", "v3", "expert")
            var popup = openPopup("CycleDetection")
            pick(popup, "etuSettings_cycleDetection_title", 0)
            endPreview()
            tryCompare(popup, "visible", false)
            preview("orvik", "v3", "expert")
            compare(mosfet.getSetting(SL.Settings.CYCLE_DETECTION), 1)
        }
    }
}
