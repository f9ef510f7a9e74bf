import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import SettingsList 1.0 as SL
import "controls" as CustomControls
import "other_popups" as OtherPopups
import "settings_popups" as SettingsPopups
import "statistics_components" as Boxes
import "statistics_popups" as StatisticsPopups
import "scripts/statistics_rules.js" as Rules
import "scripts/temperature_conversion.js" as Temperature

// The "statistics" page of the main screen: what the unit recorded about its use, in two groups
// of boxes (airsoft and electrical) above a description of the shown statistics. The values are
// read from the unit's settings on every settings answer; the temperature box follows the live
// reading through the unit controller's temperature window. Each box clears its statistic on
// the unit, the page menu clears all of them; the main screen offers the undo.
ScreenPage {
    id: page
    objectName: "statistics"

    // Whether the electrical group is shown.
    property bool electricalVisibility: true
    // The group in view: "airsoft" or "electrical".
    property string currentPage: "airsoft"
    // A requested group; a change scrolls to it.
    property string selectedPage: "airsoft"
    property int parentYPosition: 84

    // A temperature clear had nothing to write: only the live extremes were reset.
    signal temperatureReset()

    readonly property alias flickable: flickable
    readonly property alias menu: menu
    readonly property alias clearPopup: clearPopup
    readonly property alias countersPopup: countersPopup
    readonly property alias efficiencyPopup: efficiencyPopup
    readonly property alias airsoftGrid: airsoftGrid
    readonly property alias electricalGrid: electricalGrid
    readonly property alias description: description
    readonly property alias scrollAnimation: scrollAnimation
    property string deviceName: ""
    // The description's rich text as built (the text edit gives it back as a whole document).
    property string descriptionText: ""
    // The window's last answer while the page was hidden, shown when it appears (null: none).
    property var hiddenTemperature: null

    function unit() {
        return {
            edition: mosfet.firmwareEdition(),
            zev: mosfet.isZEVv2(),
            type: mosfet.type(),
            fullName: mosfet.fullName(),
            get: function(name) { return mosfet.getSetting(name) }
        }
    }

    function translate(id) {
        return qsTrId(id)
    }

    function unitPresent() {
        return cordex.isMosfetConnected() || cordex.isMosfetVirtual()
    }

    function boxByName(name) {
        return boxes[name]
    }

    readonly property var boxes: ({
        rofBox: airsoftGrid.rofBox, rofAchievedOnSemiBox: airsoftGrid.rofAchievedOnSemiBox,
        triggerResponseBox: airsoftGrid.triggerResponseBox,
        temperatureBox: electricalGrid.temperatureBox,
        batteryDrainPerShotSemiBox: electricalGrid.batteryDrainPerShotSemiBox,
        batteryDrainPerShotAutoBox: electricalGrid.batteryDrainPerShotAutoBox,
        voltageBox: electricalGrid.voltageBox, currentOnSemiBox: electricalGrid.currentOnSemiBox,
        currentOnAutoBox: electricalGrid.currentOnAutoBox,
        currentPeakBox: electricalGrid.currentPeakBox, rmsAvgSemiBox: electricalGrid.rmsAvgSemiBox,
        rmsAvgAutoBox: electricalGrid.rmsAvgAutoBox, rmsMaxBox: electricalGrid.rmsMaxBox,
        workSemiBox: electricalGrid.workSemiBox, workAutoBox: electricalGrid.workAutoBox,
        efficiencyBox: electricalGrid.efficiencyBox
    })

    // Visibility, device name and description of a unit that connected.
    function unitConnected() {
        var u = unit()
        electricalVisibility = Rules.electricalVisibility(u)
        var nameId = Rules.deviceNameId(u.type)
        deviceName = nameId !== "" ? qsTrId(nameId) : ""
        var shown = Rules.visibility(u)
        for (var name in shown)
            boxes[name].visible = shown[name]
        descriptionText = Rules.description(Rules.descriptionParts(u), deviceName, translate)
        airsoftGrid.forceLayout()
        electricalGrid.forceLayout()
    }

    // The values of a settings answer.
    function loadValues(reasonText) {
        var pieces = String(reasonText).split(":")
        var reason = pieces[0]
        var task = pieces.length > 1 ? pieces[1] : "none"
        if (reason === "stats_reset") {
            if (task === "temperature")
                mosfet.averageTemperature("clear", 0)
        } else {
            ["rofBox", "triggerResponseBox", "temperatureBox", "voltageBox"].forEach(function(name) {
                boxes[name].setDefaultView()
            })
            hiddenTemperature = null
        }

        var S = SL.Settings
        airsoftGrid.countersBox.setCounters([
            { counter: "session", value: mosfet.getSetting(S.STATS_BB_COUNTER_LAST) },
            { counter: "bb1", value: mosfet.getSetting(S.STATS_BB_COUNTER_1) },
            { counter: "bb2", value: mosfet.getSetting(S.STATS_BB_COUNTER_2) },
            { counter: "total", value: mosfet.getSetting(S.STATS_BB_COUNTER_TOTAL) }
        ])

        var u = unit()
        if (Rules.hasAdvancedSet(u)) {
            var values = Rules.boxValues(u)
            for (var name in values) {
                var box = boxes[name]
                if (box.chart === "min_max")
                    box.minAvgMaxValue = values[name]
                else
                    box.flatValue = values[name]
            }
            hiddenTemperature = null
            if (mosfet.isVirtual())
                boxes.temperatureBox.minAvgMaxValue = Rules.previewTemperature(u)
            else
                seedTemperatureWindow(u)
        }
        updateEfficiency(u)
    }

    // The window's extremes start from the stored ones, or from the reading now where the unit
    // has none.
    function seedTemperatureWindow(u) {
        var now = Temperature.toCelsius(mosfet.getSensorData("adc_temp"), u.fullName)
        var min = mosfet.getSetting(SL.Settings.STATS_TEMP_MIN)
        var max = mosfet.getSetting(SL.Settings.STATS_TEMP_MAX)
        mosfet.averageTemperature("set_min", Rules.storedTemperatureValid(min)
                                  ? Temperature.toCelsius(min, u.fullName) : now)
        mosfet.averageTemperature("set_max", Rules.storedTemperatureValid(max)
                                  ? Temperature.toCelsius(max, u.fullName) : now)
    }

    function updateEfficiency(u) {
        if (Rules.hasEfficiency(u)) {
            efficiencyPopup.workSemi = Rules.workSemi(u)
            boxes.efficiencyBox.flatValue = Rules.efficiency(efficiencyPopup.bbKineticEnergy,
                                                             efficiencyPopup.workSemi)
        } else {
            efficiencyPopup.workSemi = 0
        }
    }

    // A live reading: the window answers in the order minimum, reading, maximum.
    function sensorsChanged(data) {
        var u = unit()
        if (u.edition === "basic" && !u.zev)
            return
        // Sensor maps without a temperature (other devices) would poison the window.
        if (data["adc_temp"] === undefined)
            return
        var t = Temperature.toCelsius(data["adc_temp"], u.fullName)
        var min = mosfet.averageTemperature("get_min", t)
        var now = mosfet.averageTemperature("get_atm", t)
        var max = mosfet.averageTemperature("get_max", t)
        var shown = [{ value: min, valid: true }, { value: now, valid: true }, { value: max, valid: true }]
        // The window takes every reading; the box follows only while it can be seen.
        if (visible) {
            boxes.temperatureBox.minAvgMaxValue = shown
        } else {
            hiddenTemperature = shown
        }
    }

    onVisibleChanged: {
        if (visible && hiddenTemperature !== null) {
            boxes.temperatureBox.minAvgMaxValue = hiddenTemperature
            hiddenTemperature = null
        }
    }

    function resetTemperatureWindow() {
        mosfet.averageTemperature("set_restore_min", 0)
        mosfet.averageTemperature("set_restore_max", 0)
        mosfet.averageTemperature("clear", 0)
        temperatureReset()
    }

    // Queues each reset value that differs from the stored one; true when one was queued.
    function queueResets(list) {
        var queued = false
        list.forEach(function(item) {
            if (mosfet.getSetting(item[0]) !== item[1]) {
                mosfet.setSetting(item[0], item[1])
                queued = true
            }
        })
        return queued
    }

    // Clears one statistic (a box's clear type) or "all" on the unit.
    function resetStats(type) {
        if (!unitPresent())
            return
        var u = unit()
        if (type === "all") {
            var queued = false
            Rules.resetsForAll(u).forEach(function(group) {
                if (queueResets(group))
                    queued = true
            })
            if (!queued && (u.edition !== "basic" || u.zev))
                resetTemperatureWindow()
        } else {
            var written = queueResets(Rules.resets(type))
            if (type === "temperature" && !written)
                resetTemperatureWindow()
        }
        mosfet.updateSettings("stats_reset:" + type)
    }

    // Clears the chosen shot counters on the unit.
    function resetCounters(session, bb1, bb2) {
        if (!unitPresent())
            return
        var list = Rules.counterResets(session, bb1, bb2)
        if (list.length === 0)
            return
        queueResets(list)
        mosfet.updateSettings("stats_reset")
    }

    function boxMenu(type, action) {
        if (type === "counters") {
            countersPopup.open()
        } else if (action === "reset") {
            clearPopup.settingName = type
            clearPopup.open()
        } else if (action === "settings") {
            efficiencyPopup.open()
        }
    }

    function openMenu() {
        menu.x = width - menu.width
        menu.y = 0
        menu.open()
    }

    // Scrolling to a group, never while the user drags the content or the scroll bar.
    function scrollTo(y) {
        if (flickable.dragging || scrollBar.pressed)
            return
        scrollAnimation.stop()
        scrollAnimation.to = y
        scrollAnimation.start()
    }

    function setPage(target) {
        if (target === "airsoft") {
            scrollTo(0)
        } else if (target === "electrical") {
            var y = Rules.electricalScrollTarget(flickable.contentHeight, flickable.height,
                                                 electricalHeading.y)
            if (y >= 0)
                scrollTo(y)
        }
    }

    function followScroll() {
        var group = Rules.pageAt(flickable.contentY, flickable.contentHeight, flickable.height,
                                 electricalHeading.y)
        if (group !== currentPage)
            currentPage = group
    }

    function visibleCount(grid) {
        var count = 0
        for (var i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].visible)
                ++count
        }
        return count
    }

    readonly property int columns: Rules.columns(width - 2 * Style.spacingLarge,
                                                 visibleCount(airsoftGrid),
                                                 visibleCount(electricalGrid))

    onSelectedPageChanged: setPage(selectedPage)

    Connections {
        target: deviceController
        ignoreUnknownSignals: true

        function onDeviceStatusChanged(device, action) {
            if (device !== "mosfet")
                return
            if (action === "connected")
                page.unitConnected()
            else if (action === "disconnected")
                mosfet.averageTemperature("clear", 0)
        }

        function onSettingsDataChanged(reason, error) {
            page.loadValues(reason)
        }

        // The temperature window is fed while connected, whether the page is shown or not.
        function onSensorsDataChanged(data) {
            page.sensorsChanged(data)
        }
    }

    Connections {
        target: efficiencyPopup
        function onBbKineticEnergyChanged() {
            if (mosfet.isDetected())
                page.updateEfficiency(page.unit())
        }
    }

    Flickable {
        id: flickable
        objectName: "statisticsFlickable"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: page.followScroll()
        onContentHeightChanged: page.followScroll()
        onHeightChanged: page.followScroll()

        QQC.ScrollBar.vertical: QQC.ScrollBar {
            id: scrollBar
            objectName: "statisticsScrollBar"
        }

        NumberAnimation {
            id: scrollAnimation
            target: flickable
            property: "contentY"
            duration: 500
            easing.type: Easing.InOutQuad
        }

        Column {
            id: column
            x: Style.spacingLarge
            width: flickable.width - 2 * Style.spacingLarge
            topPadding: Style.spacingLarge
            bottomPadding: Style.spacingLarge
            spacing: Style.spacingMedium

            Text {
                objectName: "statistics_category_airsoft"
                text: qsTrId("statistics_category_airsoft")
                color: Colors.white
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeTitle
            }

            Boxes.AirsoftBoxes {
                id: airsoftGrid
                objectName: "airsoftGrid"
                columns: page.columns
                onMenuRequested: page.boxMenu(type, action)
            }

            Text {
                id: electricalHeading
                objectName: "statistics_category_electrical"
                visible: page.electricalVisibility
                text: qsTrId("statistics_category_electrical")
                color: Colors.white
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeTitle
            }

            Boxes.ElectricalBoxes {
                id: electricalGrid
                objectName: "electricalGrid"
                visible: page.electricalVisibility
                columns: page.columns
                deviceName: page.deviceName
                efficiencyLabel: efficiencyPopup.efficiencyLabel
                onMenuRequested: page.boxMenu(type, action)
            }

            TextEdit {
                id: description
                objectName: "statisticsDescription"
                width: column.width
                text: page.descriptionText
                readOnly: true
                selectByMouse: false
                textFormat: TextEdit.RichText
                wrapMode: TextEdit.Wrap
                color: Colors.lightGrey
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeSmall
            }
        }
    }

    CustomControls.Menu {
        id: menu
        objectName: "statisticsMenu"

        QQC.Action {
            objectName: "contextMenu_clearAll"
            text: qsTrId("contextMenu_clearAll")
            onTriggered: page.boxMenu("all", "reset")
        }
    }

    OtherPopups.ClearStatistics {
        id: clearPopup
        onYesClicked: page.resetStats(settingName)
    }

    StatisticsPopups.ClearCounters {
        id: countersPopup
        onClearRequest: page.resetCounters(session, bb1, bb2)
    }

    SettingsPopups.Efficiency {
        id: efficiencyPopup
    }
}
