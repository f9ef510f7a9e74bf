import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The motor popups on preview units (the newer generation) of each model and edition: the
// choices they offer by model, edition, gear ratio, regional lock and brushless mode, their rows,
// stored forms, summaries and profile marks, stored values a list lacks, and the behaviour
// without a unit.
Item {
    id: root
    width: 1280
    height: 800

    MotorFixture {
        name: "MotorPreview"
        host: root

        function initTestCase() {
            createSharedScreen()
        }

        function cleanupTestCase() {
            endPreview()
            if (screen)
                screen.destroy()
        }

        // ---- Rate-of-fire control --------------------------------------------------------

        function test_rofTypes_data() {
            return [
                { tag: "basic", kind: "orvik", variant: "v3", edition: "basic",
                  types: [0, 1, 2, 3] },
                { tag: "advanced", kind: "pelvar", variant: "v2", edition: "advanced",
                  types: [0, 4, 1, 2, 3] },
                { tag: "expert", kind: "orvik", variant: "v2", edition: "expert",
                  types: [0, 4, 1, 2, 3] },
                { tag: "brushless mode on", kind: "orvik", variant: "v3", edition: "expert",
                  settings: [[SL.Settings.BRUSHLESS_MODE, 1]], types: [0, 2] },
                { tag: "brushless mode on, cycle detection off", kind: "pelvar", variant: "v3",
                  edition: "basic", settings: [[SL.Settings.BRUSHLESS_MODE, 1], [SL.Settings.CYCLE_DETECTION, 0]],
                  types: [0, 2] },
                { tag: "cycle detection off", kind: "pelvar", variant: "v3", edition: "advanced",
                  settings: [[SL.Settings.CYCLE_DETECTION, 0]], types: [0, 1] },
                { tag: "manual cycle detection", kind: "orvik", variant: "v3", edition: "expert",
                  settings: [[SL.Settings.CYCLE_DETECTION, 2]], types: [0, 1] },
                { tag: "regional lock", kind: "orvik", variant: "v3", edition: "expert",
                  settings: [[SL.Settings.REGIONAL_LOCK, 1]], types: [0, 1] },
                { tag: "shown profile without cycle detection", kind: "orvik", variant: "v3",
                  edition: "expert", profile: 2, settings: [[SL.Settings.CYCLE_DETECTION, 0, 2]],
                  types: [0, 1] },
                { tag: "other profile without cycle detection", kind: "orvik", variant: "v3",
                  edition: "expert", profile: 1, settings: [[SL.Settings.CYCLE_DETECTION, 0, 2]],
                  types: [0, 4, 1, 2, 3] }
            ]
        }

        function test_rofTypes(data) {
            preview(data.kind, data.variant, data.edition)
            store([[SL.Settings.BRUSHLESS_MODE, 0], [SL.Settings.REGIONAL_LOCK, 0],
                   [SL.Settings.CYCLE_DETECTION, 1, 0], [SL.Settings.CYCLE_DETECTION, 1, 1],
                   [SL.Settings.CYCLE_DETECTION, 1, 2]].concat(data.settings || []))
            var popup = openPopup("RofControl", { profile: data.profile || 0 })
            compare(modelValues(editor(popup, "etuSettings_rofControl_type_title").model), data.types)
            closePopup(popup)
        }

        function test_rofTypeTexts() {
            preview("orvik", "v3", "expert")
            store([[SL.Settings.BRUSHLESS_MODE, 0], [SL.Settings.REGIONAL_LOCK, 0],
                   [SL.Settings.CYCLE_DETECTION, 1]])
            var popup = openPopup("RofControl")
            compare(modelTexts(editor(popup, "etuSettings_rofControl_type_title").model),
                    ["settings_value_off", "etuSettings_rofControl_type_adaptive",
                     "etuSettings_rofControl_type_manualPwm", "etuSettings_rofControl_type_manualDelay",
                     "etuSettings_rofControl_type_manualDelayPwm"])
            closePopup(popup)
        }

        function test_rofRows_data() {
            return [
                { tag: "basic", edition: "basic", type: 3, pwm: [50, 100, 10], delayList: true,
                  rows: ["etuSettings_rofControl_pwmValue_title", "etuSettings_rofControl_delayValue_titleList"] },
                { tag: "advanced, delay", edition: "advanced", type: 2, pwm: [50, 100, 10], delayList: true,
                  rows: ["etuSettings_rofControl_delayValue_titleList"] },
                { tag: "advanced, adaptive", edition: "advanced", type: 4, pwm: [50, 100, 10],
                  delayList: true, rows: ["etuSettings_rofControl_adaptiveValue_title"] },
                { tag: "expert, PWM", edition: "expert", type: 1, pwm: [1, 100, 1], delayList: false,
                  rows: ["etuSettings_rofControl_pwmValue_title"] },
                { tag: "expert, delay and PWM", edition: "expert", type: 3, pwm: [1, 100, 1],
                  delayList: false,
                  rows: ["etuSettings_rofControl_pwmValue_title", "etuSettings_rofControl_delayValue_title"] },
                { tag: "expert, off", edition: "expert", type: 0, pwm: [1, 100, 1], delayList: false,
                  rows: [] }
            ]
        }

        // The value rows follow the chosen type; their ranges and steps follow the edition.
        function test_rofRows(data) {
            preview("orvik", "v3", data.edition)
            store([[SL.Settings.BRUSHLESS_MODE, 0], [SL.Settings.REGIONAL_LOCK, 0],
                   [SL.Settings.CYCLE_DETECTION, 1], [SL.Settings.ROF_TYPE, 0]])
            var popup = openPopup("RofControl")
            if (data.type !== 0)
                pick(popup, "etuSettings_rofControl_type_title", data.type)
            compare(shownOf(popup, ["etuSettings_rofControl_pwmValue_title",
                                    "etuSettings_rofControl_delayValue_title",
                                    "etuSettings_rofControl_delayValue_titleList",
                                    "etuSettings_rofControl_adaptiveValue_title"]), data.rows)
            var pwm = editor(popup, "etuSettings_rofControl_pwmValue_title")
            compare([pwm.from, pwm.to, pwm.stepSize], data.pwm)
            verify(!pwm.editable)
            var delayList = editor(popup, "etuSettings_rofControl_delayValue_titleList")
            compare(modelValues(delayList.model), data.delayList ? [5, 6, 8, 10, 12, 14] : [])
            if (data.delayList)
                compare(modelTexts(delayList.model).length, 6)
            var delaySpin = editor(popup, "etuSettings_rofControl_delayValue_title")
            compare([delaySpin.from, delaySpin.to, delaySpin.stepSize], [5, 1000, 5])
            var adaptive = editor(popup, "etuSettings_rofControl_adaptiveValue_title")
            compare([adaptive.from, adaptive.to, adaptive.stepSize], [1, 100, 1])
            closePopup(popup)
        }

        function test_rofSave_data() {
            return [
                { tag: "basic, delay from the list", edition: "basic", type: 2,
                  edit: function(p) { pick(p, "etuSettings_rofControl_delayValue_titleList", 8) },
                  expect: [[SL.Settings.ROF_TYPE, 2], [SL.Settings.ROF_DELAY, 8]] },
                { tag: "advanced, PWM in steps of ten", edition: "advanced", type: 1,
                  edit: function(p) { stepSpin(p, "etuSettings_rofControl_pwmValue_title", false, 2) },
                  expect: [[SL.Settings.ROF_TYPE, 1], [SL.Settings.ROF_PWM, 70]] },
                { tag: "advanced, adaptive", edition: "advanced", type: 4,
                  edit: function(p) { stepSpin(p, "etuSettings_rofControl_adaptiveValue_title", true, 3) },
                  expect: [[SL.Settings.ROF_TYPE, 4], [SL.Settings.ROF_ADAPTIVE, 43]] },
                { tag: "expert, second profile, delay in 5 ms units", edition: "expert", profile: 1,
                  type: 3,
                  edit: function(p) {
                      stepSpin(p, "etuSettings_rofControl_delayValue_title", true, 3)
                      stepSpin(p, "etuSettings_rofControl_pwmValue_title", true, 1)
                  },
                  expect: [[SL.Settings.ROF_TYPE, 3], [SL.Settings.ROF_DELAY, 13], [SL.Settings.ROF_PWM, 91]] },
                { tag: "expert, third profile, delay slider", edition: "expert", profile: 2, type: 2,
                  edit: function(p) { moveSlider(p, "etuSettings_rofControl_delayValue_titleSlider", 735) },
                  expect: [[SL.Settings.ROF_TYPE, 2], [SL.Settings.ROF_DELAY, 147]] }
            ]
        }

        function test_rofSave(data) {
            preview("orvik", "v3", data.edition)
            storeEverywhere([[SL.Settings.BRUSHLESS_MODE, 0], [SL.Settings.REGIONAL_LOCK, 0],
                             [SL.Settings.CYCLE_DETECTION, 1], [SL.Settings.ROF_TYPE, 0],
                             [SL.Settings.ROF_PWM, 90], [SL.Settings.ROF_DELAY, 10],
                             [SL.Settings.ROF_ADAPTIVE, 40]])
            var p = data.profile || 0
            var popup = openPopup("RofControl", { profile: p })
            pick(popup, "etuSettings_rofControl_type_title", data.type)
            data.edit(popup)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:rof_control")
            var initial = [[SL.Settings.ROF_TYPE, 0], [SL.Settings.ROF_PWM, 90],
                           [SL.Settings.ROF_DELAY, 10], [SL.Settings.ROF_ADAPTIVE, 40]]
            initial.forEach(function(entry) {
                var changed = data.expect.filter(function(e) { return e[0] === entry[0] })
                var value = changed.length > 0 ? changed[0][1] : entry[1]
                var values = [entry[1], entry[1], entry[1]]
                values[p] = value
                compare(profiles(entry[0]), data.edition === "expert" ? values : [value, value, value],
                        "setting " + entry[0])
            })
        }

        // Under the regional lock a stored type that needs the cycle sensor shows as off; a
        // choice of manual PWM writes the type alone, never the delay or the adaptive value.
        function test_rofRegionalLock() {
            preview("orvik", "v3", "expert")
            storeEverywhere([[SL.Settings.BRUSHLESS_MODE, 0], [SL.Settings.CYCLE_DETECTION, 1],
                             [SL.Settings.ROF_TYPE, 3], [SL.Settings.ROF_PWM, 80],
                             [SL.Settings.ROF_DELAY, 10], [SL.Settings.ROF_ADAPTIVE, 40]])
            store([[SL.Settings.REGIONAL_LOCK, 1]])
            var popup = openPopup("RofControl")
            var types = editor(popup, "etuSettings_rofControl_type_title")
            compare(modelValues(types.model), [0, 1])
            compare(types.getValue(), 0)
            compare(popup.settingLabel, "etuSettings_rofControl_summary_manualPwmDelay")
            compare(shownOf(popup, ["etuSettings_rofControl_delayValue_title",
                                    "etuSettings_rofControl_adaptiveValue_title"]), [])
            compare(mainButtonText(popup), "misc_close")
            pick(popup, "etuSettings_rofControl_type_title", 1)
            stepSpin(popup, "etuSettings_rofControl_pwmValue_title", false, 2)
            closePopup(popup)
            compare(answers.count, 1)
            compare(profiles(SL.Settings.ROF_TYPE), [1, 3, 3])
            compare(profiles(SL.Settings.ROF_PWM), [78, 80, 80])
            compare(profiles(SL.Settings.ROF_DELAY), [10, 10, 10])
            compare(profiles(SL.Settings.ROF_ADAPTIVE), [40, 40, 40])
        }

        function test_rofSummary_data() {
            return [
                { tag: "off", type: 0, summary: "settings_value_off" },
                { tag: "PWM", type: 1, summary: "etuSettings_rofControl_summary_manualPwm" },
                { tag: "delay", type: 2, summary: "etuSettings_rofControl_summary_manualDelay" },
                { tag: "delay and PWM", type: 3, summary: "etuSettings_rofControl_summary_manualPwmDelay" },
                { tag: "adaptive", type: 4, summary: "etuSettings_rofControl_summary_adaptive" }
            ]
        }

        function test_rofSummary(data) {
            preview("pelvar", "v3", "expert")
            store([[SL.Settings.BRUSHLESS_MODE, 0], [SL.Settings.REGIONAL_LOCK, 0],
                   [SL.Settings.CYCLE_DETECTION, 1], [SL.Settings.ROF_TYPE, (data.type + 1) % 5]])
            var popup = openPopup("RofControl")
            pick(popup, "etuSettings_rofControl_type_title", data.type)
            compare(popup.settingLabel, data.summary)
            closePopup(popup)
            compare(popup.settingLabel, data.summary)
        }

        function test_rofProfiled_data() {
            return [
                { tag: "all alike", types: [1, 1, 1], pwm: [80, 80, 80], delay: [10, 10, 10],
                  adaptive: [40, 40, 40], profiled: false },
                { tag: "types differ", types: [1, 2, 1], pwm: [80, 80, 80], delay: [10, 10, 10],
                  adaptive: [40, 40, 40], profiled: true },
                { tag: "PWM differs under PWM", types: [1, 1, 1], pwm: [80, 70, 80],
                  delay: [10, 10, 10], adaptive: [40, 40, 40], profiled: true },
                { tag: "delay differs under PWM", types: [1, 1, 1], pwm: [80, 80, 80],
                  delay: [10, 11, 10], adaptive: [40, 40, 40], profiled: false },
                { tag: "delay differs under delay", types: [2, 2, 2], pwm: [80, 80, 80],
                  delay: [10, 11, 10], adaptive: [40, 40, 40], profiled: true },
                { tag: "PWM differs under delay and PWM", types: [3, 3, 3], pwm: [80, 80, 60],
                  delay: [10, 10, 10], adaptive: [40, 40, 40], profiled: true },
                { tag: "adaptive differs under adaptive", types: [4, 4, 4], pwm: [80, 80, 80],
                  delay: [10, 10, 10], adaptive: [40, 41, 40], profiled: true },
                { tag: "adaptive differs under off", types: [0, 0, 0], pwm: [80, 80, 80],
                  delay: [10, 10, 10], adaptive: [40, 41, 40], profiled: false },
                { tag: "profiles off", types: [1, 2, 1], pwm: [80, 80, 80], delay: [10, 10, 10],
                  adaptive: [40, 40, 40], profilability: 1, profiled: false }
            ]
        }

        function test_rofProfiled(data) {
            preview("orvik", "v3", "expert")
            var setup = [[SL.Settings.PROFILABILITY, data.profilability || 0]]
            for (var p = 0; p < 3; ++p) {
                setup.push([SL.Settings.ROF_TYPE, data.types[p], p], [SL.Settings.ROF_PWM, data.pwm[p], p],
                           [SL.Settings.ROF_DELAY, data.delay[p], p],
                           [SL.Settings.ROF_ADAPTIVE, data.adaptive[p], p])
            }
            store(setup)
            var popup = openPopup("RofControl", { profile: 1 })
            closePopup(popup)
            compare(popup.isProfiled(), data.profiled)
        }

        // ---- Pre-cocking -----------------------------------------------------------------

        function test_precockingChoices_data() {
            return [
                { tag: "orvik basic", kind: "orvik", variant: "v3", edition: "basic", gear: 0,
                  modes: [0, 1, 2], boosts: [0, 1, 2] },
                { tag: "orvik expert, dual sector gear", kind: "orvik", variant: "v2",
                  edition: "expert", gear: 3, modes: [0, 1], boosts: [2] },
                { tag: "orvik basic, dual sector gear", kind: "orvik", variant: "v3",
                  edition: "basic", gear: 3, modes: [0, 1], boosts: [2] },
                { tag: "orvik advanced, nineteenth tooth", kind: "orvik", variant: "v3",
                  edition: "advanced", gear: 4, modes: [0, 1, 2], boosts: [0, 1, 2] },
                { tag: "pelvar basic", kind: "pelvar", variant: "v2", edition: "basic", gear: 0,
                  modes: [0, 1, 2], boosts: [0, 1, 2] },
                { tag: "pelvar expert, gear ratio 3", kind: "pelvar", variant: "v3",
                  edition: "expert", gear: 3, modes: [0, 1, 2], boosts: [0, 1, 2] }
            ]
        }

        function test_precockingChoices(data) {
            preview(data.kind, data.variant, data.edition)
            store([[SL.Settings.GEAR_RATIO, data.gear], [SL.Settings.PRECOCKING, 1]])
            var popup = openPopup("Precocking")
            var modes = editor(popup, "etuSettings_preCocking_mode_title")
            compare(modelValues(modes.model), data.modes)
            compare(modelTexts(modes.model), ["settings_value_off", "etuSettings_preCocking_mode_auto",
                                              "etuSettings_preCocking_mode_manual"]
                    .filter(function(text, value) { return data.modes.indexOf(value) >= 0 }))
            var boosts = editor(popup, "etuSettings_preCocking_boost_title")
            compare(modelValues(boosts.model), data.boosts)
            verify(boosts.visible)
            closePopup(popup)
        }

        function test_precockingManualRows_data() {
            return [
                { tag: "without the regional lock", lock: 0,
                  rows: ["etuSettings_preCocking_semi_title", "etuSettings_preCocking_burst_title",
                         "etuSettings_preCocking_auto_title"],
                  summary: "etuSettings_preCocking_summary_manual_3param" },
                { tag: "regional lock", lock: 1, rows: ["etuSettings_preCocking_semi_title"],
                  summary: "etuSettings_preCocking_summary_manual_1param" }
            ]
        }

        // Manual pre-cocking: the time rows by the regional lock, 0 to 250 ms; semi and burst
        // take typed values, auto does not.
        function test_precockingManualRows(data) {
            preview("orvik", "v3", "expert")
            store([[SL.Settings.REGIONAL_LOCK, data.lock], [SL.Settings.GEAR_RATIO, 0],
                   [SL.Settings.PRECOCKING, 0]])
            var popup = openPopup("Precocking")
            var times = ["etuSettings_preCocking_semi_title", "etuSettings_preCocking_burst_title",
                         "etuSettings_preCocking_auto_title"]
            compare(shownOf(popup, times), [])
            pick(popup, "etuSettings_preCocking_mode_title", 2)
            compare(shownOf(popup, times), data.rows)
            verify(!isShown(popup, "etuSettings_preCocking_boost_title"))
            compare(popup.settingLabel, data.summary)
            times.forEach(function(name) {
                var spin = editor(popup, name)
                compare([spin.from, spin.to, spin.stepSize], [0, 250, 1])
                compare(spin.editable, name !== "etuSettings_preCocking_auto_title", name)
            })
            closePopup(popup)
        }

        function test_precockingSave_data() {
            return [
                { tag: "auto with a boost, third profile", kind: "orvik", edition: "expert",
                  profile: 2,
                  edit: function(p) {
                      pick(p, "etuSettings_preCocking_mode_title", 1)
                      pick(p, "etuSettings_preCocking_boost_title", 0)
                  },
                  expect: [[SL.Settings.PRECOCKING, 1], [SL.Settings.PRECOCKING_VALUE, 0]] },
                { tag: "selector switch, second profile", kind: "pelvar", edition: "expert",
                  profile: 1,
                  edit: function(p) { clickSwitch(p, "etuSettings_preCocking_viaFireSelector") },
                  expect: [[SL.Settings.PRECOCKING_SWITCH, 1]] },
                { tag: "typed semi and burst times", kind: "orvik", edition: "basic",
                  edit: function(p) {
                      pick(p, "etuSettings_preCocking_mode_title", 2)
                      typeIntoSpin(p, "etuSettings_preCocking_semi_title", 123)
                      typeIntoSpin(p, "etuSettings_preCocking_burst_title", 7)
                      stepSpin(p, "etuSettings_preCocking_auto_title", true, 2)
                  },
                  expect: [[SL.Settings.PRECOCKING, 2], [SL.Settings.PRECOCKING_MANUAL_SEMI, 123],
                           [SL.Settings.PRECOCKING_MANUAL_BURST, 7], [SL.Settings.PRECOCKING_MANUAL_AUTO, 52]] },
                { tag: "auto time slider, advanced pelvar", kind: "pelvar", edition: "advanced",
                  edit: function(p) {
                      pick(p, "etuSettings_preCocking_mode_title", 2)
                      moveSlider(p, "etuSettings_preCocking_auto_titleSlider", 250)
                  },
                  expect: [[SL.Settings.PRECOCKING, 2], [SL.Settings.PRECOCKING_MANUAL_AUTO, 250]] }
            ]
        }

        function test_precockingSave(data) {
            preview(data.kind, "v3", data.edition)
            var initial = [[SL.Settings.PRECOCKING_SWITCH, 0], [SL.Settings.PRECOCKING, 0],
                           [SL.Settings.PRECOCKING_VALUE, 1], [SL.Settings.PRECOCKING_MANUAL_SEMI, 30],
                           [SL.Settings.PRECOCKING_MANUAL_BURST, 40], [SL.Settings.PRECOCKING_MANUAL_AUTO, 50]]
            store([[SL.Settings.REGIONAL_LOCK, 0], [SL.Settings.GEAR_RATIO, 0]])
            storeEverywhere(initial)
            var p = data.profile || 0
            var popup = openPopup("Precocking", { profile: p })
            data.edit(popup)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:precocking")
            initial.forEach(function(entry) {
                var changed = data.expect.filter(function(e) { return e[0] === entry[0] })
                var value = changed.length > 0 ? changed[0][1] : entry[1]
                var values = [entry[1], entry[1], entry[1]]
                values[p] = value
                if (data.edition !== "expert")
                    values = [value, value, value]
                compare(profiles(entry[0]), values, "setting " + entry[0])
            })
        }

        function test_precockingSummary_data() {
            return [
                { tag: "off", mode: 0, summary: "settings_value_off" },
                { tag: "auto", mode: 1, summary: "etuSettings_preCocking_summary_auto" },
                { tag: "manual", mode: 2, summary: "etuSettings_preCocking_summary_manual_3param" }
            ]
        }

        function test_precockingSummary(data) {
            preview("pelvar", "v2", "advanced")
            store([[SL.Settings.REGIONAL_LOCK, 0], [SL.Settings.PRECOCKING, data.mode]])
            var popup = openPopup("Precocking")
            compare(popup.settingLabel, data.summary)
            compare(editor(popup, "etuSettings_preCocking_mode_title").getValue(), data.mode)
            closePopup(popup)
        }

        // The stored boost of a newer-generation Pelvar unit shows as stored; a close without a
        // change writes nothing.
        function test_precockingPelvarBoostAsStored() {
            preview("pelvar", "v3", "advanced")
            store([[SL.Settings.PRECOCKING, 1], [SL.Settings.PRECOCKING_VALUE, 2]])
            var popup = openPopup("Precocking")
            compare(editor(popup, "etuSettings_preCocking_boost_title").getValue(), 2)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
            compare(mosfet.getSetting(SL.Settings.PRECOCKING_VALUE), 2)
        }

        // Stored values a list lacks (manual pre-cocking and a low boost with the dual sector
        // gear) stay stored; a choice of the user replaces them.
        function test_precockingStoredOutsideChoices() {
            preview("orvik", "v3", "expert")
            store([[SL.Settings.GEAR_RATIO, 3], [SL.Settings.PRECOCKING, 2, 0],
                   [SL.Settings.PRECOCKING, 1, 1], [SL.Settings.PRECOCKING_VALUE, 0, 1]])
            var popup = openPopup("Precocking")
            compare(editor(popup, "etuSettings_preCocking_mode_title").getValue(), 0)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
            popup = openPopup("Precocking", { profile: 1 })
            compare(editor(popup, "etuSettings_preCocking_boost_title").getValue(), 2)
            compare(popup.settingLabel, "etuSettings_preCocking_summary_auto")
            compare(mainButtonText(popup), "misc_close")
            pick(popup, "etuSettings_preCocking_mode_title", 0)
            pick(popup, "etuSettings_preCocking_mode_title", 1)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
            compare(profiles(SL.Settings.PRECOCKING).slice(0, 2), [2, 1])
            compare(mosfet.getProfilableSetting(SL.Settings.PRECOCKING_VALUE, 1), 0)
        }

        function test_precockingProfiled_data() {
            return [
                { tag: "all alike", modes: [2, 2, 2], switches: [0, 0, 0], boosts: [1, 1, 1],
                  semi: [30, 30, 30], profiled: false },
                { tag: "modes differ", modes: [2, 1, 2], switches: [0, 0, 0], boosts: [1, 1, 1],
                  semi: [30, 30, 30], profiled: true },
                { tag: "switches differ", modes: [0, 0, 0], switches: [0, 0, 1], boosts: [1, 1, 1],
                  semi: [30, 30, 30], profiled: true },
                { tag: "times differ under manual", modes: [2, 2, 2], switches: [0, 0, 0],
                  boosts: [1, 1, 1], semi: [30, 31, 30], profiled: true },
                { tag: "boosts differ under manual", modes: [2, 2, 2], switches: [0, 0, 0],
                  boosts: [1, 0, 1], semi: [30, 30, 30], profiled: false },
                { tag: "boosts differ under auto", modes: [1, 1, 1], switches: [0, 0, 0],
                  boosts: [1, 0, 1], semi: [30, 30, 30], profiled: true },
                { tag: "boosts differ under auto, pelvar", kind: "pelvar", modes: [1, 1, 1],
                  switches: [0, 0, 0], boosts: [1, 0, 1], semi: [30, 30, 30], profiled: false },
                { tag: "times differ under auto", modes: [1, 1, 1], switches: [0, 0, 0],
                  boosts: [1, 1, 1], semi: [30, 31, 30], profiled: false }
            ]
        }

        function test_precockingProfiled(data) {
            preview(data.kind || "orvik", "v3", "expert")
            var setup = [[SL.Settings.PROFILABILITY, 0], [SL.Settings.GEAR_RATIO, 0]]
            for (var p = 0; p < 3; ++p) {
                setup.push([SL.Settings.PRECOCKING, data.modes[p], p],
                           [SL.Settings.PRECOCKING_SWITCH, data.switches[p], p],
                           [SL.Settings.PRECOCKING_VALUE, data.boosts[p], p],
                           [SL.Settings.PRECOCKING_MANUAL_SEMI, data.semi[p], p],
                           [SL.Settings.PRECOCKING_MANUAL_BURST, 40, p],
                           [SL.Settings.PRECOCKING_MANUAL_AUTO, 50, p])
            }
            store(setup)
            var popup = openPopup("Precocking", { profile: 1 })
            closePopup(popup)
            compare(popup.isProfiled(), data.profiled)
        }

        // ---- Equalizer -------------------------------------------------------------------

        function test_equalizerEditors_data() {
            return [
                { tag: "orvik basic", kind: "orvik", variant: "v3", edition: "basic", radio: [0, 2] },
                { tag: "pelvar basic", kind: "pelvar", variant: "v2", edition: "basic", radio: [0, 2] },
                { tag: "pelvar advanced", kind: "pelvar", variant: "v2", edition: "advanced",
                  radio: [0, 1, 2] },
                { tag: "orvik v2 expert", kind: "orvik", variant: "v2", edition: "expert",
                  radio: [0, 1, 2] },
                { tag: "orvik v3 expert", kind: "orvik", variant: "v3", edition: "expert",
                  combo: [0, 1, 2, 3] },
                { tag: "pelvar v3 expert", kind: "pelvar", variant: "v3", edition: "expert",
                  combo: [0, 1, 2, 3] }
            ]
        }

        function test_equalizerEditors(data) {
            preview(data.kind, data.variant, data.edition)
            store([[SL.Settings.EQUALIZER, 0], [SL.Settings.EQUALIZER_MANUAL, 50]])
            var popup = openPopup("Equalizer")
            compare(isShown(popup, "etuSettings_equalizer_name"), data.radio !== undefined)
            compare(isShown(popup, "etuSettings_equalizer_mode_title"), data.combo !== undefined)
            if (data.radio) {
                compare(modelValues(editor(popup, "etuSettings_equalizer_name").model), data.radio)
            } else {
                var combo = editor(popup, "etuSettings_equalizer_mode_title")
                compare(modelValues(combo.model), data.combo)
                compare(modelTexts(combo.model), ["settings_value_off", "etuSettings_equalizer_mode_2lvl",
                                                  "etuSettings_equalizer_mode_1lvl",
                                                  "etuSettings_equalizer_mode_manual"])
                verify(!isShown(popup, "etuSettings_equalizer_manual_value_titleSlider"))
                pick(popup, "etuSettings_equalizer_mode_title", 3)
                verify(isShown(popup, "etuSettings_equalizer_manual_value_titleSlider"))
                var slider = editor(popup, "etuSettings_equalizer_manual_value_titleSlider")
                compare([slider.from, slider.to, slider.stepSize, slider.value], [1, 100, 1, 50])
                compare(popup.settingLabel, "etuSettings_equalizer_summary_manual")
            }
            closePopup(popup)
        }

        function test_equalizerSave_data() {
            return [
                { tag: "radio, basic", variant: "v2", edition: "basic",
                  edit: function(p) { pickRadio(p, "etuSettings_equalizer_name", 2) },
                  mode: 2, manual: 50, summary: "etuSettings_equalizer_mode_1lvl" },
                { tag: "radio, orvik v2 expert", variant: "v2", edition: "expert",
                  edit: function(p) { pickRadio(p, "etuSettings_equalizer_name", 1) },
                  mode: 1, manual: 50, summary: "etuSettings_equalizer_mode_2lvl" },
                { tag: "manual value, orvik v3 expert", variant: "v3", edition: "expert",
                  edit: function(p) {
                      pick(p, "etuSettings_equalizer_mode_title", 3)
                      moveSlider(p, "etuSettings_equalizer_manual_value_titleSlider", 37)
                  },
                  mode: 3, manual: 37, summary: "etuSettings_equalizer_summary_manual" }
            ]
        }

        function test_equalizerSave(data) {
            preview("orvik", data.variant, data.edition)
            store([[SL.Settings.EQUALIZER, 0], [SL.Settings.EQUALIZER_MANUAL, 50]])
            var popup = openPopup("Equalizer")
            compare(popup.settingLabel, "settings_value_off")
            data.edit(popup)
            compare(popup.settingLabel, data.summary)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:equalizer")
            compare(mosfet.getSetting(SL.Settings.EQUALIZER), data.mode)
            compare(mosfet.getSetting(SL.Settings.EQUALIZER_MANUAL), data.manual)
        }

        function test_equalizerStoredModeOutsideList_data() {
            return [
                { tag: "manual on an orvik v2 expert", variant: "v2", edition: "expert", stored: 3,
                  summary: "etuSettings_equalizer_summary_manual" },
                { tag: "two-level on a basic unit", variant: "v3", edition: "basic", stored: 1,
                  summary: "etuSettings_equalizer_mode_2lvl" }
            ]
        }

        // A stored mode that the radio list lacks stays stored and marks no item; only the
        // user's pick replaces it.
        function test_equalizerStoredModeOutsideList(data) {
            preview("orvik", data.variant, data.edition)
            store([[SL.Settings.EQUALIZER, data.stored], [SL.Settings.EQUALIZER_MANUAL, 30]])
            var popup = openPopup("Equalizer")
            var list = editor(popup, "etuSettings_equalizer_name")
            compare(list.currentId, -1)
            compare(popup.settingLabel, data.summary)
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
            compare(mosfet.getSetting(SL.Settings.EQUALIZER), data.stored)

            popup = openPopup("Equalizer")
            pickRadio(popup, "etuSettings_equalizer_name", 0)
            closePopup(popup)
            compare(answers.count, 1)
            compare(mosfet.getSetting(SL.Settings.EQUALIZER), 0)
            compare(mosfet.getSetting(SL.Settings.EQUALIZER_MANUAL), 30)
        }

        function test_infoBarOnOpen_data() {
            return [
                { tag: "rate of fire", popup: "RofControl", kept: false },
                { tag: "pre-cocking", popup: "Precocking", kept: false },
                { tag: "equalizer", popup: "Equalizer", kept: true },
                { tag: "sniper delay", popup: "SniperDelay", kept: false }
            ]
        }

        function test_infoBarOnOpen(data) {
            preview("orvik", "v3", "advanced")
            app.showNotificationBar("info", "misc_notificationBar_settingsSaved", "misc_close", "none")
            tryCompare(screen.notificationBar, "notificationVisibility", true)
            var popup = openPopup(data.popup)
            compare(screen.notificationBar.notificationVisibility, data.kept)
            closePopup(popup)
            screen.notificationBar.hide("all")
        }

        // ---- Sniper delay ----------------------------------------------------------------

        function test_sniperEditors_data() {
            return [
                { tag: "basic", kind: "orvik", edition: "basic", list: [20, 50] },
                { tag: "pelvar basic", kind: "pelvar", edition: "basic", list: [20, 50] },
                { tag: "advanced", kind: "orvik", edition: "advanced", list: [20, 50, 100, 200, 300] },
                { tag: "expert", kind: "pelvar", edition: "expert", list: [] }
            ]
        }

        function test_sniperEditors(data) {
            preview(data.kind, "v3", data.edition)
            store([[SL.Settings.SNIPER_DELAY, 1], [SL.Settings.SNIPER_DELAY_VIBRATION, 50]])
            var popup = openPopup("SniperDelay")
            var modes = editor(popup, "etuSettings_sniperDelay_name")
            compare(modelValues(modes.model), [0, 1, 2])
            compare(modelTexts(modes.model), ["settings_value_off", "etuSettings_sniperDelay_manual",
                                              "etuSettings_sniperDelay_manualWithVibration"])
            compare(modes.getValue(), 1)
            compare(popup.settingLabel, "etuSettings_sniperDelay_summary_manual")
            var list = editor(popup, "etuSettings_sniperDelay_time_title")
            compare(modelValues(list.model), data.list)
            compare(list.visible, data.list.length > 0)
            var slider = editor(popup, "etuSettings_sniperDelay_time_titleSlider")
            compare(slider.visible, data.list.length === 0)
            if (data.list.length > 0)
                compare(list.getValue(), 50)
            else
                compare([slider.from, slider.to, slider.stepSize, slider.value], [0.01, 5, 0.01, 0.5])
            pick(popup, "etuSettings_sniperDelay_name", 0)
            verify(!list.visible && !slider.visible)
            compare(popup.settingLabel, "settings_value_off")
            pick(popup, "etuSettings_sniperDelay_name", 2)
            compare(popup.settingLabel, "etuSettings_sniperDelay_summary_manualWithVibration")
            closePopup(popup)
        }

        function test_sniperExpertHundredths_data() {
            return [
                { tag: "1.23 s", seconds: 1.23, stored: 123 },
                { tag: "1.15 s", seconds: 1.15, stored: 115 },
                { tag: "0.29 s", seconds: 0.29, stored: 29 },
                { tag: "0.57 s", seconds: 0.57, stored: 57 },
                { tag: "slider step 56 from 0.01 s", seconds: 0.01 + 56 * 0.01, stored: 57 },
                { tag: "slider step 99 from 0.01 s", seconds: 0.01 + 99 * 0.01, stored: 100 },
                { tag: "shortest", seconds: 0.01, stored: 1 },
                { tag: "longest", seconds: 5, stored: 500 }
            ]
        }

        // The slider's seconds are stored in hundredths, rounded: neither the slider's own steps
        // nor seconds times 100 are exact in binary floating point.
        function test_sniperExpertHundredths(data) {
            preview("orvik", "v3", "expert")
            store([[SL.Settings.SNIPER_DELAY, 2], [SL.Settings.SNIPER_DELAY_VIBRATION, 250]])
            var popup = openPopup("SniperDelay")
            moveSlider(popup, "etuSettings_sniperDelay_time_titleSlider", data.seconds)
            compare(mainButtonText(popup), "misc_save")
            closePopup(popup)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:sniper_delay")
            compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY_VIBRATION), data.stored)
            compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY), 2)
        }

        function test_sniperDelayMissingFromList_data() {
            return [
                { tag: "basic, off", edition: "basic", mode: 0, stored: 70, after: 20 },
                { tag: "basic, delay of the longer list", edition: "basic", mode: 1, stored: 100,
                  after: 20 },
                { tag: "advanced, manual", edition: "advanced", mode: 2, stored: 123, after: 20 },
                { tag: "advanced, listed", edition: "advanced", mode: 0, stored: 300, after: 300 },
                { tag: "expert keeps it", edition: "expert", mode: 1, stored: 70, after: 70 }
            ]
        }

        // Basic and advanced units save the delay from the list whatever the mode: one the list
        // lacks shows as its first entry and becomes 20 on the next close.
        function test_sniperDelayMissingFromList(data) {
            preview("pelvar", "v2", data.edition)
            store([[SL.Settings.SNIPER_DELAY, data.mode], [SL.Settings.SNIPER_DELAY_VIBRATION, data.stored]])
            var popup = openPopup("SniperDelay")
            compare(mainButtonText(popup), data.after !== data.stored ? "misc_save" : "misc_close")
            closePopup(popup)
            compare(answers.count, data.after !== data.stored ? 1 : 0)
            compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY_VIBRATION), data.after)
            compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY), data.mode)
        }

        function test_sniperSaveFromList() {
            preview("orvik", "v3", "advanced")
            store([[SL.Settings.SNIPER_DELAY, 0], [SL.Settings.SNIPER_DELAY_VIBRATION, 20]])
            var popup = openPopup("SniperDelay")
            pick(popup, "etuSettings_sniperDelay_name", 2)
            pick(popup, "etuSettings_sniperDelay_time_title", 200)
            closePopup(popup)
            compare(answers.count, 1)
            compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY), 2)
            compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY_VIBRATION), 200)
        }

        // ---- Every popup -----------------------------------------------------------------

        function test_withoutUnit_data() {
            return [
                { tag: "rate of fire", popup: "RofControl", editor: "etuSettings_rofControl_type_title" },
                { tag: "pre-cocking", popup: "Precocking", editor: "etuSettings_preCocking_mode_title" },
                { tag: "equalizer", popup: "Equalizer", editor: "etuSettings_equalizer_name" },
                { tag: "sniper delay", popup: "SniperDelay", editor: "etuSettings_sniperDelay_name" }
            ]
        }

        // Without a unit a popup opens, takes an edit, keeps "misc_close" and writes nothing.
        function test_withoutUnit(data) {
            endPreview()
            answers.clear()
            var popup = openPopup(data.popup)
            var list = editor(popup, data.editor)
            if (list.model.length > 1) {
                if (data.popup === "Equalizer")
                    pickRadio(popup, data.editor, list.model[1].value)
                else
                    pick(popup, data.editor, list.model[1].value)
            }
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            wait(50)
            compare(answers.count, 0)
            verify(!cordex.isMosfetVirtual() && !cordex.isMosfetConnected())
        }

        function test_reloadOnAnswer_data() {
            return test_withoutUnit_data()
        }

        // An answer while a popup is open drops its local change; the close then writes nothing.
        function test_reloadOnAnswer(data) {
            preview("orvik", "v3", "expert")
            storeEverywhere([[SL.Settings.CYCLE_DETECTION, 1], [SL.Settings.REGIONAL_LOCK, 0],
                             [SL.Settings.ROF_TYPE, 0], [SL.Settings.PRECOCKING, 0],
                             [SL.Settings.SNIPER_DELAY, 0], [SL.Settings.GEAR_RATIO, 0]])
            store([[SL.Settings.EQUALIZER, 0], [SL.Settings.SNIPER_DELAY, 0]])
            var popup = openPopup(data.popup)
            var list = editor(popup, data.popup === "Equalizer" ? "etuSettings_equalizer_mode_title"
                                                                : data.editor)
            pick(popup, list.objectName, list.model[1].value)
            compare(mainButtonText(popup), "misc_save")
            store([[SL.Settings.VIBRATION, 1]])
            compare(mainButtonText(popup), "misc_close")
            closePopup(popup)
            compare(answers.count, 0)
        }
    }
}
