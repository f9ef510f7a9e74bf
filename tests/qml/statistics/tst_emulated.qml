import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "qrc:/scripts/temperature_conversion.js" as Temperature

// The statistics page on emulated units behind the emulated adapter: which boxes a unit shows,
// the values of the statistics written into the unit's image, the live temperature, and the
// clears written back through the real wired link, byte for byte, with the shell's undo.
Item {
    id: root
    width: 1280
    height: 800

    StatisticsFixture {
        id: fixture
        name: "StatisticsEmulated"
        host: root

        property string statsKey: ""

        SignalSpy {
            id: temperatureResets
            target: fixture.screen ? fixture.screen.statisticsPage : null
            signalName: "temperatureReset"
        }

        function initTestCase() {
            startStation()
        }

        function cleanupTestCase() {
            unplug()
            if (screen)
                screen.destroy()
        }

        function init() {
            emulator.clearFaults()
            screen.notificationBar.hide("all")
            temperatureResets.clear()
            showPage("statistics")
        }

        function showTab(item, tab) {
            findChild(item, "minAvgMaxSelector").setId(tab)
            compare(item.currentId, tab)
        }

        // Plugs the unit with the named statistics unless it is already plugged so.
        function ensure(type, edition, version, key) {
            var wanted = [type, edition, version || "", key].join("/")
            if (statsKey === wanted && emulator.hasUnit() && mosfet.isConnected())
                return
            var stats = key === "recorded" ? recordedStats() : key === "empty" ? emptyStats() : []
            plugWithStats(type, edition, version, stats)
            statsKey = wanted
            // The connection showed another page; the boxes follow the unit only while shown.
            showPage("statistics")
        }

        function forget() {
            statsKey = ""
        }

        // The unit's temperature reading at raw, and a window that holds only such readings.
        function steadyTemperature(raw) {
            verify(emulator.setSensor("temperature", raw))
            tryVerify(function() { return mosfet.getSensorData("adc_temp") === raw }, 10000)
            mosfet.averageTemperature("clear", 0)
            // An empty window answers with the value asked with.
            tryVerify(function() { return mosfet.averageTemperature("get_max", 12345) !== 12345 },
                      10000)
        }

        // Every statistic at its empty marker, but counters.
        function emptyStats() {
            var S = SL.Settings
            return [[S.STATS_ROF_MIN, 255], [S.STATS_ROF_AVG, 0], [S.STATS_ROF_MAX, 0],
                    [S.STATS_TRIGGER_RESPONSE_MIN, 65535], [S.STATS_TRIGGER_RESPONSE_AVG, 0],
                    [S.STATS_TRIGGER_RESPONSE_MAX, 0], [S.STATS_TEMP_MIN, 0], [S.STATS_TEMP_MAX, 65535],
                    [S.STATS_VOLTAGE_MIN, 65535], [S.STATS_VOLTAGE_LAST, 0], [S.STATS_VOLTAGE_MAX, 0],
                    [S.STATS_TIME_SEMI_CYCLE_MIN, 65535], [S.STATS_CURRENT_SEMI, 0],
                    [S.STATS_CURRENT_AVG, 0], [S.STATS_CURRENT_MAX, 0], [S.STATS_RMS_SEMI, 0],
                    [S.STATS_RMS_AUTO, 0], [S.STATS_RMS_MAX, 0], [S.STATS_WORK_SEMI, 0],
                    [S.STATS_WORK_AUTO, 0], [S.STATS_MAH_PER_SHOT_SEMI, 0],
                    [S.STATS_MAH_PER_SHOT_AUTO, 0], [S.STATS_BB_COUNTER_LAST, 0],
                    [S.STATS_BB_COUNTER_1, 0], [S.STATS_BB_COUNTER_2, 0],
                    [S.STATS_BB_COUNTER_TOTAL, 0]]
        }

        readonly property var allBoxes: ["rofBox", "rofAchievedOnSemiBox", "triggerResponseBox",
            "countersBox", "temperatureBox", "batteryDrainPerShotSemiBox",
            "batteryDrainPerShotAutoBox", "voltageBox", "currentOnSemiBox", "currentOnAutoBox",
            "currentPeakBox", "rmsAvgSemiBox", "rmsAvgAutoBox", "rmsMaxBox", "workSemiBox",
            "workAutoBox", "efficiencyBox"]

        function shownBoxes() {
            return allBoxes.filter(function(name) { return box(name).visible })
        }

        function part(name, text) {
            return "<a style=\"color:#ffffff\">" + name + "</a><br>" + text
        }

        function description(parts) {
            var texts = {
                basic: ["tooltip_etuStatistics_desc",
                        part("etuStatistics_bbCounter_name", "tooltip_etuStatistics_bb_desc")],
                advanced: [part("etuStatistics_triggerResponse_name",
                                "tooltip_etuStatistics_triggerResponse_desc"),
                           part("etuStatistics_rateOfFire_name", "tooltip_etuStatistics_rateOfFire_desc"),
                           part("statistics_voltage_name", "tooltip_etuStatistics_voltage_desc"),
                           part("etuStatistics_temperature_name",
                                "tooltip_telemetry_deviceTemperature_desc")],
                advancedOrvik: [part("etuStatistics_current_name", "tooltip_etuStatistics_current_desc")],
                expert: [part("etuStatistics_rofAchievedOnSemi_name",
                              "tooltip_etuStatistics_rofAchievedOnSemi_desc")],
                expertOrvik: [part("statistics_rmsPower_name", "tooltip_etuStatistics_rmsPower_desc"),
                              part("etuStatistics_batteryDrainPerShot_name",
                                   "tooltip_etuStatistics_mAhPerShot_desc"),
                              part("statistics_work_name", "tooltip_etuStatistics_work_desc")]
            }
            var pieces = []
            parts.forEach(function(name) { pieces = pieces.concat(texts[name]) })
            return pieces.join("<br><br>")
        }

        function test_visibility_data() {
            var advanced = ["rofBox", "triggerResponseBox", "temperatureBox", "voltageBox"]
            var currents = ["currentOnSemiBox", "currentOnAutoBox", "currentPeakBox"]
            var orvikExpert = ["rmsAvgSemiBox", "rmsAvgAutoBox", "rmsMaxBox", "workSemiBox",
                               "workAutoBox", "batteryDrainPerShotSemiBox",
                               "batteryDrainPerShotAutoBox", "efficiencyBox"]
            var expertOrvikParts = ["basic", "advanced", "advancedOrvik", "expert", "expertOrvik"]
            return [
                { tag: "orvik expert: all 16 boxes and the counters", type: "orvik_v3",
                  edition: "expert", shown: allBoxes, electrical: true, name: "devices_orvik_name",
                  parts: expertOrvikParts },
                { tag: "orvik advanced", type: "orvik_v2", edition: "advanced",
                  shown: ["countersBox"].concat(advanced, currents), electrical: true,
                  name: "devices_orvik_name", parts: ["basic", "advanced", "advancedOrvik"] },
                { tag: "orvik basic: only the counters", type: "orvik_v3", edition: "basic",
                  shown: ["countersBox"], electrical: false, name: "devices_orvik_name",
                  parts: ["basic"] },
                { tag: "pelvar expert", type: "pelvar_v3", edition: "expert",
                  shown: ["rofAchievedOnSemiBox", "countersBox"].concat(advanced), electrical: true,
                  name: "devices_pelvar_name", parts: ["basic", "advanced", "expert"] },
                { tag: "pelvar advanced", type: "pelvar_v2", edition: "advanced",
                  shown: ["countersBox"].concat(advanced), electrical: true,
                  name: "devices_pelvar_name", parts: ["basic", "advanced"] },
                { tag: "pelvar basic", type: "pelvar_v2", edition: "basic",
                  shown: ["countersBox"], electrical: false, name: "devices_pelvar_name",
                  parts: ["basic"] },
                { tag: "orvik basic of the newer generation: the expert set", type: "orvik_v3",
                  edition: "basic", version: "4.0-01", shown: allBoxes, electrical: true,
                  name: "devices_orvik_name", parts: expertOrvikParts },
                { tag: "pelvar basic of the newer generation", type: "pelvar_v3", edition: "basic",
                  version: "4.0-01", shown: ["rofAchievedOnSemiBox", "countersBox"].concat(advanced),
                  electrical: true, name: "devices_pelvar_name",
                  parts: ["basic", "advanced", "expert"] }
            ]
        }

        function test_visibility(data) {
            forget()
            unplug()
            plug(data.type, data.edition, data.version)
            showPage("statistics")
            var page = statistics()
            var expected = allBoxes.filter(function(name) { return data.shown.indexOf(name) >= 0 })
            compare(shownBoxes(), expected)
            compare(page.electricalVisibility, data.electrical)
            compare(box("statistics_category_electrical").visible, data.electrical)
            compare(screen.statisticsBar.visible, data.electrical)
            compare(page.deviceName, data.name)
            compare(page.clearPopup.deviceName, data.name)
            compare(page.descriptionText, description(data.parts))
            if (!data.electrical) {
                // The counters box alone: one column, and nothing to scroll to.
                compare(page.columns, 1)
                tryVerify(function() {
                    return page.flickable.contentHeight <= page.flickable.height
                }, 2000, "the counters box alone fits the page")
                page.setPage("electrical")
                verify(!page.scrollAnimation.running)
                compare(page.currentPage, "airsoft")
            }
            unplug()
        }

        // tab: the tab shown (-1 for a flat box); text: its value text.
        function test_values_data() {
            var na = "misc_notAvailable"
            return [
                { tag: "rate of fire min", stats: "recorded", box: "rofBox", tab: 0, text: "18" },
                { tag: "rate of fire avg", stats: "recorded", box: "rofBox", tab: 1, text: "25" },
                { tag: "rate of fire max", stats: "recorded", box: "rofBox", tab: 2, text: "31" },
                { tag: "semi rate of fire from a 40 ms cycle", stats: "recorded",
                  box: "rofAchievedOnSemiBox", tab: -1, text: "25" },
                { tag: "trigger response fastest", stats: "recorded", box: "triggerResponseBox",
                  tab: 0, text: "12" },
                { tag: "trigger response slowest", stats: "recorded", box: "triggerResponseBox",
                  tab: 2, text: "40" },
                { tag: "voltage min", stats: "recorded", box: "voltageBox", tab: 0, text: "12.58" },
                { tag: "voltage last 700", stats: "recorded", box: "voltageBox", tab: 1,
                  text: "15.72" },
                { tag: "voltage max", stats: "recorded", box: "voltageBox", tab: 2, text: "16.17" },
                { tag: "current on semi", stats: "recorded", box: "currentOnSemiBox", tab: -1,
                  text: "31.5" },
                { tag: "current on auto", stats: "recorded", box: "currentOnAutoBox", tab: -1,
                  text: "40.2" },
                { tag: "peak current", stats: "recorded", box: "currentPeakBox", tab: -1,
                  text: "150.0" },
                { tag: "rms on semi", stats: "recorded", box: "rmsAvgSemiBox", tab: -1, text: "673.2" },
                { tag: "rms on auto", stats: "recorded", box: "rmsAvgAutoBox", tab: -1, text: "448.8" },
                { tag: "rms peak beyond the scale", stats: "recorded", box: "rmsMaxBox", tab: -1,
                  text: "1122.0" },
                { tag: "work on semi", stats: "recorded", box: "workSemiBox", tab: -1, text: "7.2" },
                { tag: "work on auto", stats: "recorded", box: "workAutoBox", tab: -1, text: "5.7" },
                { tag: "drain on semi", stats: "recorded", box: "batteryDrainPerShotSemiBox",
                  tab: -1, text: "0.80" },
                { tag: "drain on auto", stats: "recorded", box: "batteryDrainPerShotAutoBox",
                  tab: -1, text: "0.98" },
                { tag: "empty rof min 255", stats: "empty", box: "rofBox", tab: 0, text: na },
                { tag: "empty rof avg", stats: "empty", box: "rofBox", tab: 1, text: na },
                { tag: "empty semi cycle 65535", stats: "empty", box: "rofAchievedOnSemiBox",
                  tab: -1, text: na },
                { tag: "empty trigger min 65535", stats: "empty", box: "triggerResponseBox", tab: 0,
                  text: na },
                { tag: "empty voltage min 65535", stats: "empty", box: "voltageBox", tab: 0, text: na },
                { tag: "empty voltage last", stats: "empty", box: "voltageBox", tab: 1, text: na },
                { tag: "empty current", stats: "empty", box: "currentPeakBox", tab: -1, text: na },
                { tag: "empty rms", stats: "empty", box: "rmsMaxBox", tab: -1, text: na },
                { tag: "empty work", stats: "empty", box: "workSemiBox", tab: -1, text: na },
                { tag: "empty drain", stats: "empty", box: "batteryDrainPerShotAutoBox", tab: -1,
                  text: na },
                { tag: "empty efficiency", stats: "empty", box: "efficiencyBox", tab: -1, text: na }
            ]
        }

        function test_values(data) {
            ensure("orvik_v3", "expert", "", data.stats)
            var item = box(data.box)
            if (data.tab >= 0) {
                compare(item.chart, "min_max")
                compare(item.currentId, 1, "opens on its middle tab")
                showTab(item, data.tab)
            } else {
                compare(item.chart, "flat")
            }
            compare(item.valueText, data.text)
            compare(item.handleVisible, data.text !== "misc_notAvailable")
            item.setDefaultView()
        }

        // Any settings answer but a clear puts the min_max boxes back on their middle tab.
        function test_defaultTabAfterAnswer() {
            ensure("orvik_v3", "expert", "", "recorded")
            ;["rofBox", "triggerResponseBox", "temperatureBox", "voltageBox"].forEach(function(name) {
                showTab(box(name), 2)
            })
            storeOnUnit([[SL.Settings.STATS_BB_COUNTER_2, 46]])
            ;["rofBox", "triggerResponseBox", "temperatureBox", "voltageBox"].forEach(function(name) {
                compare(box(name).currentId, 1, name)
            })
            compare(box("countersBox").row("bb2").valueText, "46")
            forget()
        }

        function test_counters() {
            ensure("orvik_v3", "expert", "", "recorded")
            var counters = box("countersBox")
            compare(counters.row("session").valueText, "120")
            compare(counters.row("bb1").valueText, "900")
            compare(counters.row("bb2").valueText, "45")
            compare(counters.row("total").valueText, "70000")
            verify(counters.row("total").fade)
            compare(counters.row("bb1").ratio, 1)
        }

        // The efficiency figure of the kept ball energy over the work of a semi shot.
        function test_efficiencyFromEnergy() {
            ensure("orvik_v3", "expert", "", "recorded")
            var popup = statistics().efficiencyPopup
            var efficiency = box("efficiencyBox")
            popup.bbKineticEnergy = 1.5
            fuzzyCompare(popup.workSemi, 7.1808, 1e-9)
            compare(efficiency.valueText, "20.9")
            verify(efficiency.label.indexOf("wavletTelemetry_efficiency_subtitle_desktop") > 0)
            popup.bbKineticEnergy = 0
            compare(efficiency.valueText, "misc_notAvailable")
            verify(efficiency.label.indexOf("wavletTelemetry_efficiency_needConfiguration") > 0)
        }

        // The temperature box asks the window for the minimum before it adds the reading, then
        // for the maximum: with an empty window the minimum is the reading itself.
        function test_liveTemperatureOrder() {
            ensure("orvik_v3", "expert", "", "recorded")
            var temperature = box("temperatureBox")
            var t = Temperature.toCelsius(195, "orvik_v3")
            mosfet.averageTemperature("clear", 0)
            mosfet.averageTemperature("set_min", -20)
            mosfet.averageTemperature("set_max", 90)
            deviceController.sensorsDataChanged({ adc_temp: 195 })
            var values = temperature.minAvgMaxValue
            compare([values[0].value, values[1].value, values[2].value], [Math.trunc(t), Math.trunc(t), 90])
            verify(values[0].valid && values[1].valid && values[2].valid)
            deviceController.sensorsDataChanged({ adc_temp: 195 })
            values = temperature.minAvgMaxValue
            compare([values[0].value, values[1].value, values[2].value], [-20, Math.trunc(t), 90])
            // A sensor map without a temperature (another device) leaves the window alone.
            deviceController.sensorsDataChanged({ adc_trig: 5 })
            compare(mosfet.averageTemperature("get_min", 0), -20)
            verify(temperature.liveMarkerVisible)
        }

        // The emulated unit's temperature reaches the box; rising readings lift the maximum.
        function test_liveTemperatureFromUnit() {
            ensure("orvik_v3", "expert", "", "recorded")
            var temperature = box("temperatureBox")
            verify(emulator.setSensor("temperature", 195))
            tryVerify(function() { return temperature.valueText === "19" }, 40000)
            verify(emulator.setSensor("temperature", 150))
            var hot = Math.trunc(Temperature.toCelsius(150, "orvik_v3"))
            tryVerify(function() { return temperature.valueText === String(hot) }, 40000)
            tryVerify(function() { return temperature.minAvgMaxValue[2].value === hot }, 5000)
            verify(emulator.setSensor("temperature", 195))
        }

        // The window is fed while the page is hidden; shown again, the box shows its answer at once.
        function test_liveTemperatureWhileHidden() {
            ensure("orvik_v3", "expert", "", "recorded")
            steadyTemperature(195)
            var temperature = box("temperatureBox")
            var hot = Math.trunc(Temperature.toCelsius(150, "orvik_v3"))
            showPage("general")
            verify(emulator.setSensor("temperature", 150))
            tryVerify(function() { return mosfet.averageTemperature("get_max", 0) === hot }, 10000)
            verify(temperature.minAvgMaxValue[2].value !== hot)
            showPage("statistics")
            compare(temperature.minAvgMaxValue[2].value, hot)
            verify(emulator.setSensor("temperature", 195))
        }

        // A settings answer seeds the window's extremes from the stored temperatures, or from
        // the reading now where the unit stores none.
        function test_seeding_data() {
            var S = SL.Settings
            return [
                { tag: "stored extremes", stats: [[S.STATS_TEMP_MIN, 210], [S.STATS_TEMP_MAX, 170]],
                  min: Math.trunc(Temperature.toCelsius(210, "orvik_v3")),
                  max: Math.trunc(Temperature.toCelsius(170, "orvik_v3")) },
                { tag: "none stored: the reading", stats: [[S.STATS_TEMP_MIN, 0],
                                                          [S.STATS_TEMP_MAX, 65535]],
                  min: Math.trunc(Temperature.toCelsius(195, "orvik_v3")),
                  max: Math.trunc(Temperature.toCelsius(195, "orvik_v3")) }
            ]
        }

        function test_seeding(data) {
            ensure("orvik_v3", "expert", "", "recorded")
            steadyTemperature(195)
            storeOnUnit(data.stats)
            mosfet.averageTemperature("set_min", -40)
            mosfet.averageTemperature("set_max", 99)
            storeOnUnit([[SL.Settings.STATS_BB_COUNTER_2, 47]])
            var temperature = box("temperatureBox")
            tryVerify(function() {
                var values = temperature.minAvgMaxValue
                return values[0].value === data.min && values[2].value === data.max
            }, 10000)
            forget()
        }

        function test_disconnectClearsWindow() {
            ensure("orvik_v3", "expert", "", "recorded")
            mosfet.averageTemperature("set_max", 95)
            forget()
            unplug()
            // An empty window answers with the reading given.
            compare(mosfet.averageTemperature("get_max", 12), 12)
        }

        function test_clearOne_data() {
            var S = SL.Settings
            return [
                { tag: "rof", resets: [[S.STATS_ROF_MIN, 255], [S.STATS_ROF_AVG, 0], [S.STATS_ROF_MAX, 0]] },
                { tag: "trigger_response", resets: [[S.STATS_TRIGGER_RESPONSE_MIN, 65535],
                                                    [S.STATS_TRIGGER_RESPONSE_AVG, 0],
                                                    [S.STATS_TRIGGER_RESPONSE_MAX, 0]] },
                { tag: "temperature", resets: [[S.STATS_TEMP_MIN, 0], [S.STATS_TEMP_MAX, 65535]] },
                { tag: "voltage", resets: [[S.STATS_VOLTAGE_MIN, 65535], [S.STATS_VOLTAGE_LAST, 0],
                                           [S.STATS_VOLTAGE_MAX, 0]] },
                { tag: "current_auto", resets: [[S.STATS_CURRENT_AVG, 0]] },
                { tag: "current_semi", resets: [[S.STATS_CURRENT_SEMI, 0]] },
                { tag: "current_peak", resets: [[S.STATS_CURRENT_MAX, 0]] },
                { tag: "rms_auto", resets: [[S.STATS_RMS_AUTO, 0]] },
                { tag: "rms_semi", resets: [[S.STATS_RMS_SEMI, 0]] },
                { tag: "rms_max", resets: [[S.STATS_RMS_MAX, 0]] },
                { tag: "work_auto", resets: [[S.STATS_WORK_AUTO, 0]] },
                { tag: "work_semi", resets: [[S.STATS_WORK_SEMI, 0]] },
                { tag: "efficiency", resets: [[S.STATS_WORK_SEMI, 0]], alsoEmpty: "workSemiBox" },
                { tag: "mah_per_shot_auto", resets: [[S.STATS_MAH_PER_SHOT_AUTO, 0]] },
                { tag: "mah_per_shot_semi", resets: [[S.STATS_MAH_PER_SHOT_SEMI, 0]] },
                { tag: "rof_achieved_on_semi", resets: [[S.STATS_TIME_SEMI_CYCLE_MIN, 0]] }
            ]
        }

        // A clear writes exactly its statistics; the shell's undo puts the old bytes back.
        function test_clearOne(data) {
            ensure("orvik_v3", "expert", "", "recorded")
            var before = emulator.unitImage()
            confirmClear(data.tag)
            compare(waitForAnswer("stats_reset:" + data.tag), "")
            tryVerify(function() {
                return changedAddresses(before, emulator.unitImage()).length > 0
            }, 5000)
            compare(emulator.unitImage(), expectedImage(before, data.resets))
            compare(temperatureResets.count, 0)
            var bar = screen.notificationBar
            compare(bar.messageText, "misc_notificationBar_statisticsCleared")
            compare(bar.task, "undo_settings")
            if (data.alsoEmpty)
                compare(box(data.alsoEmpty).valueText, "misc_notAvailable")

            mouseClick(findChild(bar, "notificationButton"))
            var undo = screen.popups.undoPopup
            tryCompare(undo, "opened", true)
            compare(undo.settingName, "statistics")
            mouseClick(findChild(findChild(undo, "undoPopupButtons"), "accept"))
            compare(waitForAnswer("restore"), "")
            tryVerify(function() { return changedAddresses(before, emulator.unitImage()).length === 0 },
                      10000)
        }

        // Values that already hold their reset values: nothing is written and no bar shows.
        function test_clearNothingToWrite() {
            ensure("orvik_v3", "expert", "", "empty")
            var before = emulator.unitImage()
            var writes = emulator.requestCount("w")
            confirmClear("voltage")
            wait(1500)
            compare(answers.count, 0)
            verify(!screen.notificationBar.notificationVisibility)
            compare(emulator.unitImage(), before)
            compare(temperatureResets.count, 0)
            compare(emulator.requestCount("w"), writes)
        }

        // A temperature clear with nothing stored resets the live extremes; the shell's undo
        // puts them back.
        function test_clearTemperatureWindow() {
            ensure("orvik_v3", "expert", "", "empty")
            steadyTemperature(195)
            var t = Math.trunc(Temperature.toCelsius(195, "orvik_v3"))
            mosfet.averageTemperature("set_min", -20)
            mosfet.averageTemperature("set_max", 90)
            var before = emulator.unitImage()
            confirmClear("temperature")
            compare(temperatureResets.count, 1)
            compare(emulator.unitImage(), before)
            compare(mosfet.averageTemperature("get_max", t), t)
            compare(mosfet.averageTemperature("get_min", t), t)
            var bar = screen.notificationBar
            compare(bar.messageText, "misc_notificationBar_statisticsCleared")
            compare(bar.task, "undo_stats_temperature")
            tryVerify(function() { return box("temperatureBox").minAvgMaxValue[2].value === t }, 10000)

            mouseClick(findChild(bar, "notificationButton"))
            var undo = screen.popups.undoPopup
            tryCompare(undo, "opened", true)
            mouseClick(findChild(findChild(undo, "undoPopupButtons"), "accept"))
            tryVerify(function() { return box("temperatureBox").minAvgMaxValue[2].value === 90 }, 10000)
            compare(mosfet.averageTemperature("get_min", t), -20)
            compare(answers.count, 0)
        }

        function test_clearAll_data() {
            var S = SL.Settings
            var counters = [[S.STATS_BB_COUNTER_LAST, 0], [S.STATS_BB_COUNTER_1, 0],
                            [S.STATS_BB_COUNTER_2, 0]]
            var advanced = [[S.STATS_ROF_MIN, 255], [S.STATS_ROF_AVG, 0], [S.STATS_ROF_MAX, 0],
                            [S.STATS_TRIGGER_RESPONSE_MIN, 65535], [S.STATS_TRIGGER_RESPONSE_AVG, 0],
                            [S.STATS_TRIGGER_RESPONSE_MAX, 0], [S.STATS_TEMP_MIN, 0],
                            [S.STATS_TEMP_MAX, 65535], [S.STATS_VOLTAGE_MIN, 65535],
                            [S.STATS_VOLTAGE_LAST, 0], [S.STATS_VOLTAGE_MAX, 0],
                            [S.STATS_TIME_SEMI_CYCLE_MIN, 0]]
            var orvik = [[S.STATS_CURRENT_AVG, 0], [S.STATS_CURRENT_MAX, 0], [S.STATS_CURRENT_SEMI, 0],
                         [S.STATS_RMS_AUTO, 0], [S.STATS_RMS_MAX, 0], [S.STATS_RMS_SEMI, 0],
                         [S.STATS_WORK_AUTO, 0], [S.STATS_WORK_SEMI, 0], [S.STATS_MAH_PER_SHOT_AUTO, 0],
                         [S.STATS_MAH_PER_SHOT_SEMI, 0]]
            return [
                { tag: "orvik expert: every group", type: "orvik_v3", edition: "expert",
                  resets: counters.concat(advanced, orvik) },
                { tag: "orvik advanced: no orvik group", type: "orvik_v3", edition: "advanced",
                  resets: counters.concat(advanced) },
                { tag: "pelvar expert: no orvik group", type: "pelvar_v3", edition: "expert",
                  resets: counters.concat(advanced) },
                { tag: "orvik basic: the counters", type: "orvik_v3", edition: "basic",
                  resets: counters },
                { tag: "orvik basic of the newer generation: every group", type: "orvik_v3",
                  edition: "basic", version: "4.0-01", resets: counters.concat(advanced, orvik) }
            ]
        }

        function test_clearAll(data) {
            ensure(data.type, data.edition, data.version, "recorded")
            var before = emulator.unitImage()
            confirmClear("all")
            compare(waitForAnswer("stats_reset:all"), "")
            tryVerify(function() { return changedAddresses(before, emulator.unitImage()).length > 0 },
                      5000)
            var after = emulator.unitImage()
            compare(after, expectedImage(before, data.resets))
            // The factory total stays.
            compare(after.slice(128, 132), before.slice(128, 132))
            compare(box("countersBox").row("total").valueText, "70000")
            compare(screen.notificationBar.task, "undo_settings")
            forget()
        }

        // With everything already clear, "all" resets the live extremes only.
        function test_clearAllNothingToWrite() {
            ensure("orvik_v3", "expert", "", "empty")
            // The shortest semi cycle is cleared to 0 (65535 also reads as empty).
            storeOnUnit([[SL.Settings.STATS_TIME_SEMI_CYCLE_MIN, 0]])
            forget()
            var before = emulator.unitImage()
            confirmClear("all")
            compare(temperatureResets.count, 1)
            wait(1000)
            compare(answers.count, 0)
            compare(emulator.unitImage(), before)
        }

        function test_clearCounters() {
            ensure("orvik_v3", "expert", "", "recorded")
            var popup = statistics().countersPopup
            var buttons = findChild(popup, "clearCountersButtons")
            box("countersBox").menuButtonClicked("reset")
            tryCompare(popup, "opened", true)
            verify(!popup.sessionBox.checked && !popup.bb1Box.checked && !popup.bb2Box.checked)
            verify(!buttons.acceptActive)
            mouseClick(popup.sessionBox)
            mouseClick(popup.bb2Box)
            verify(buttons.acceptActive)
            var before = emulator.unitImage()
            mouseClick(findChild(buttons, "accept"))
            tryCompare(popup, "visible", false)
            compare(waitForAnswer("stats_reset"), "")
            tryVerify(function() { return changedAddresses(before, emulator.unitImage()).length > 0 },
                      5000)
            var S = SL.Settings
            compare(emulator.unitImage(), expectedImage(before, [[S.STATS_BB_COUNTER_LAST, 0],
                                                                 [S.STATS_BB_COUNTER_2, 0]]))
            compare(screen.notificationBar.task, "undo_settings")

            // Opening again starts with nothing marked.
            box("countersBox").menuButtonClicked("reset")
            tryCompare(popup, "opened", true)
            verify(!popup.sessionBox.checked && !popup.bb2Box.checked)
            mouseClick(findChild(buttons, "cancel"))
            tryCompare(popup, "visible", false)
            forget()
        }

        // A clear the unit refuses shows no bar; the reloaded values show nothing was cleared.
        function test_failedClear() {
            ensure("orvik_v3", "expert", "", "recorded")
            var before = emulator.unitImage()
            verify(emulator.addFault("w", "refusal", 1, -1))
            confirmClear("rof")
            // The link answers each refused write and the end of the save, all with an error.
            tryVerify(function() { return answers.count >= 1 }, 20000)
            wait(2000)
            emulator.clearFaults()
            for (var i = 0; i < answers.count; ++i) {
                compare(answers.signalArguments[i][0], "stats_reset:rof")
                verify(answers.signalArguments[i][1] !== "")
            }
            answers.clear()
            verify(!screen.notificationBar.notificationVisibility)
            compare(emulator.unitImage(), before)
            compare(box("rofBox").valueText, "25")
            forget()
        }

        // Without a unit a clear does nothing, not even the window's reset.
        function test_clearWithoutUnit() {
            forget()
            unplug()
            statistics().resetStats("temperature")
            statistics().resetStats("all")
            statistics().resetCounters(true, true, true)
            compare(temperatureResets.count, 0)
            wait(300)
            compare(answers.count, 0)
        }

        // A disconnection closes the popups.
        function test_popupsCloseOnDisconnect() {
            ensure("orvik_v3", "expert", "", "recorded")
            var popup = statistics().clearPopup
            statistics().boxMenu("rof", "reset")
            tryCompare(popup, "opened", true)
            forget()
            unplug()
            tryCompare(popup, "visible", false)
            compare(popup.settingName, "")
        }
    }
}
