import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs
import SettingsList 1.0 as SL
import "qrc:/scripts/temperature_conversion.js" as Temperature

// The statistics page on previews: the temperature box from the preview's image, clears applied
// at once, the efficiency popup with its kept ball energy, and the page's layout and scrolling.
Item {
    id: root
    width: 1280
    height: 800

    Labs.Settings {
        id: store
        category: "General"
    }

    StatisticsFixture {
        id: fixture
        name: "StatisticsPreview"
        host: root

        function initTestCase() {
            createSharedScreen()
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function cleanup() {
            statistics().efficiencyPopup.close()
            if (cordex.isMosfetVirtual()) {
                deviceController.showPreview("none", "", "")
                tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
            }
        }

        function values(item) {
            return item.minAvgMaxValue.map(function(entry) { return [entry.value, entry.valid] })
        }

        function test_previewTemperature() {
            preview("orvik", "v3", "expert")
            var S = SL.Settings
            var min = mosfet.getSetting(S.STATS_TEMP_MIN)
            var max = mosfet.getSetting(S.STATS_TEMP_MAX)
            verify(min !== 0 && min !== 65535 && max !== 0 && max !== 65535)
            compare(values(box("temperatureBox")),
                    [[Temperature.toCelsius(min, "orvik_v3"), true], [0, false],
                     [Temperature.toCelsius(max, "orvik_v3"), true]])
            compare(box("temperatureBox").valueText, "misc_notAvailable")
        }

        // On a preview a clear applies at once and answers at once.
        function test_previewClear() {
            preview("orvik", "v3", "expert")
            var S = SL.Settings
            verify(mosfet.getSetting(S.STATS_ROF_AVG) !== 0)
            statistics().resetStats("rof")
            compare(waitForAnswer("stats_reset:rof"), "")
            compare(mosfet.getSetting(S.STATS_ROF_MIN), 255)
            compare(mosfet.getSetting(S.STATS_ROF_AVG), 0)
            compare(mosfet.getSetting(S.STATS_ROF_MAX), 0)
            compare(box("rofBox").valueText, "misc_notAvailable")
            compare(screen.notificationBar.task, "undo_settings")

            var total = mosfet.getSetting(S.STATS_BB_COUNTER_TOTAL)
            statistics().resetStats("all")
            compare(waitForAnswer("stats_reset:all"), "")
            compare(mosfet.getSetting(S.STATS_BB_COUNTER_1), 0)
            compare(mosfet.getSetting(S.STATS_WORK_SEMI), 0)
            compare(mosfet.getSetting(S.STATS_BB_COUNTER_TOTAL), total)
        }

        function openEfficiency() {
            var popup = statistics().efficiencyPopup
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function mainButton(popup) {
            return findChild(popup, "settingsPopupMainButton").text
        }

        // A number entered in the spin box, as a finished edit reports it.
        function typeEnergy(popup, value) {
            popup.spinBox.value = value
            popup.spinBox.valueModified(popup.spinBox.value)
        }

        function test_efficiencyEditors() {
            preview("orvik", "v3", "expert")
            var popup = openEfficiency()
            compare(mainButton(popup), "misc_close")
            verify(!findChild(popup, "settingsPopupRevertButton").visible)
            popup.slider.value = 2.3
            popup.slider.moved()
            compare(popup.spinBox.value, 2.3)
            compare(mainButton(popup), "misc_save")
            verify(findChild(popup, "settingsPopupRevertButton").visible)
            typeEnergy(popup, 1.63)
            fuzzyCompare(popup.slider.value, 1.65, 1e-9)
            compare(popup.spinBox.value, 1.63)
            // The result line: the spin box's energy over the work of a semi shot.
            var work = popup.workSemi
            verify(work > 0)
            compare(popup.settingLabel, "wavletTelemetry_efficiency_avg_holder")
            mouseClick(findChild(popup, "settingsPopupRevertButton"))
            compare(popup.spinBox.value, popup.bbKineticEnergy)
            compare(mainButton(popup), "misc_close")
            popup.workSemi = 0
            popup.edited()
            compare(popup.settingLabel, "misc_notAvailable")
            popup.close()
        }

        // The energy a close keeps is the spin box's, decided by the spin box's value: a
        // typed energy between two slider steps is kept, an unchanged one is not saved again.
        function test_efficiencyModifiedBySpinBox() {
            preview("orvik", "v3", "expert")
            var popup = statistics().efficiencyPopup
            popup.bbKineticEnergy = 1.5
            store.setValue("EfficiencySetting", 1.5)
            popup = openEfficiency()
            typeEnergy(popup, 1.51)
            fuzzyCompare(popup.slider.value, 1.5, 1e-9)
            compare(mainButton(popup), "misc_save")
            mouseClick(findChild(popup, "settingsPopupMainButton"))
            tryCompare(popup, "visible", false)
            compare(popup.bbKineticEnergy, 1.51)
            compare(Number(store.value("EfficiencySetting", 0)), 1.51)
            compare(box("efficiencyBox").valueText, statisticsEfficiency(1.51))

            // Opening with 1.51 kept (the slider shows 1.50): nothing is modified.
            popup = openEfficiency()
            fuzzyCompare(popup.slider.value, 1.5, 1e-9)
            compare(popup.spinBox.value, 1.51)
            compare(mainButton(popup), "misc_close")
            store.setValue("EfficiencySetting", 7)
            popup.close()
            tryCompare(popup, "visible", false)
            compare(Number(store.value("EfficiencySetting", 0)), 7, "an unchanged energy is not saved")
            store.setValue("EfficiencySetting", 1.51)
        }

        function statisticsEfficiency(energy) {
            var work = mosfet.getSetting(SL.Settings.STATS_WORK_SEMI) * 0.2244 * 0.32
            var value = energy / work * 100
            return (Math.round(value * 10) / 10).toFixed(1)
        }

        // Without a unit nothing counts as modified and nothing is kept.
        function test_efficiencyWithoutUnit() {
            var popup = openEfficiency()
            var kept = popup.bbKineticEnergy
            popup.slider.value = 4
            popup.slider.moved()
            compare(mainButton(popup), "misc_close")
            popup.close()
            tryCompare(popup, "visible", false)
            compare(popup.bbKineticEnergy, kept)
        }

        // The popup takes the kept energy when it is made.
        function test_efficiencyReadAtCreation() {
            store.setValue("EfficiencySetting", 2.75)
            var component = Qt.createComponent("qrc:/settings_popups/Efficiency.qml")
            compare(component.status, Component.Ready, component.errorString())
            var popup = createTemporaryObject(component, screen)
            compare(popup.bbKineticEnergy, 2.75)
            verify(popup.efficiencyLabel.indexOf("wavletTelemetry_efficiency_subtitle_desktop") > 0)
            store.setValue("EfficiencySetting", 0)
            var fresh = createTemporaryObject(component, screen)
            compare(fresh.bbKineticEnergy, 0)
            verify(fresh.efficiencyLabel.indexOf("wavletTelemetry_efficiency_needConfiguration") > 0)
        }

        function test_columns_data() {
            return [
                { tag: "wide, expert: as many as fit", edition: "expert", width: 1700, columns: 4 },
                { tag: "narrow", edition: "expert", width: 900, columns: 2 },
                { tag: "too narrow for one", edition: "expert", width: 300, columns: 1 }
            ]
        }

        function test_columns(data) {
            preview("orvik", "v3", data.edition)
            showPage("statistics")
            var page = statistics()
            var grid = page.airsoftGrid
            var oldWidth = screen.width
            screen.width = data.width + screen.leftColumn.width + 2 * 24
            compare(page.columns, data.columns)
            compare(grid.columns, data.columns)
            compare(page.electricalGrid.columns, data.columns)
            screen.width = oldWidth
        }

        function test_scrolling() {
            preview("orvik", "v3", "expert")
            showPage("statistics")
            var page = statistics()
            var flick = page.flickable
            verify(flick.contentHeight > flick.height)
            compare(page.currentPage, "airsoft")
            mouseClick(screen.statisticsBar, screen.statisticsBar.width * 0.75, 20)
            tryCompare(page, "currentPage", "electrical")
            tryVerify(function() { return !page.scrollAnimation.running }, 3000)
            verify(flick.contentY > 0)
            compare(screen.statisticsBar.currentSelection, "electrical")
            page.setPage("airsoft")
            tryCompare(flick, "contentY", 0, 3000)
            compare(page.currentPage, "airsoft")
            compare(screen.statisticsBar.currentSelection, "airsoft")
            page.selectedPage = "electrical"
            tryCompare(page, "currentPage", "electrical")
            page.selectedPage = "airsoft"
            tryCompare(page, "currentPage", "airsoft")
        }

        // No scroll starts while the user drags the content.
        function test_noScrollWhileDragging() {
            preview("orvik", "v3", "expert")
            showPage("statistics")
            var page = statistics()
            var flick = page.flickable
            tryCompare(flick, "contentY", 0, 3000)
            var x = flick.width / 2
            var y = flick.height / 2
            mousePress(flick, x, y)
            for (var i = 1; i <= 10; ++i)
                mouseMove(flick, x, y - 8 * i)
            tryVerify(function() { return flick.dragging }, 2000)
            page.setPage("electrical")
            verify(!page.scrollAnimation.running)
            mouseRelease(flick, x, y - 80)
            tryVerify(function() { return !flick.moving }, 3000)
            page.setPage("airsoft")
            tryCompare(flick, "contentY", 0, 3000)
        }
    }
}
