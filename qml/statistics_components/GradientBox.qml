import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Controls 2.15 as QQC
import "../"
import "../controls" as CustomControls
import "../scripts/round_conversion.js" as Round
import "boxes.js" as Boxes

// One statistic over a coloured scale from globalMin to globalMax: a single value ("flat") or a
// minimum, middle and maximum with a tab each ("min_max"), of which one is shown at a time.
// Every value is {value, valid}; an invalid one reads "misc_notAvailable" and has no handle.
// A value beyond the scale stands at the scale's end with a red handle. On a min_max box the
// handle can be dragged: it jumps to the nearest valid tab, which becomes the shown one.
// The menu reports "reset" (clear) and, with settingsMenu, "settings".
Item {
    id: root

    property url iconSource
    property string label: ""
    property bool richTextLabel: false
    property Gradient gradient: null
    property string unit: ""
    property int valuePrecision: 0
    property int globalPrecision: 0
    property string chart: "flat"
    property var minAvgMaxValue: [{ value: 0, valid: false }, { value: 0, valid: false },
                                  { value: 0, valid: false }]
    property var minAvgMaxTelemetryMask: [false, false, false]
    property var minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_min") },
                                          { label: QT_TRID_NOOP("statistics_tab_avg") },
                                          { label: QT_TRID_NOOP("statistics_tab_max") }]
    property int defaultMinAvgMaxValueId: 1
    property real globalMin: 0
    property real globalMax: 0
    property var flatValue: [{ value: 0, valid: false }]
    property bool settingsMenu: false

    // What the box shows now, for its owner and for tests.
    readonly property int currentId: selector.currentId
    readonly property alias valueText: valueLabel.text
    readonly property alias sliderValue: slider.value
    readonly property bool handleVisible: d.handleVisible
    readonly property bool outOfRange: d.outOfRange
    readonly property bool liveMarkerVisible: liveMarker.visible
    readonly property bool bandVisible: band.visible
    readonly property int handleAnimationDuration: d.handleDuration
    readonly property alias minText: minLabel.text
    readonly property alias maxText: maxLabel.text
    readonly property alias menu: menu

    signal menuButtonClicked(string action)

    function setDefaultView() {
        selector.setId(defaultMinAvgMaxValueId)
        updateMinAvgMaxVisibleData(selector.currentId)
    }

    function getClosestSelectionId(v) {
        return Boxes.closestSelectionId(v, minAvgMaxValue, globalMin, globalMax)
    }

    function formatted(entry) {
        return entry.valid ? Round.toFixed(entry.value, valuePrecision) : qsTrId("misc_notAvailable")
    }

    // Shows tab id of a min_max box.
    function updateMinAvgMaxVisibleData(id) {
        if (chart !== "min_max" || id < 0 || id > 2)
            return
        var entry = minAvgMaxValue[id]
        d.handleDuration = minAvgMaxTelemetryMask[id] ? 100 : 400
        d.outOfRange = Boxes.outOfRange(entry.value, globalMin, globalMax)
        slider.value = entry.value
        d.handleVisible = entry.valid
        valueLabel.text = formatted(entry)
        liveMarker.visible = minAvgMaxTelemetryMask[id] === true
    }

    function updateFlatVisibleData() {
        if (chart !== "flat")
            return
        var entry = flatValue[0]
        d.outOfRange = Boxes.outOfRange(entry.value, globalMin, globalMax)
        d.handleVisible = entry.valid
        valueLabel.text = formatted(entry)
        liveMarker.visible = false
    }

    // The user moved the handle of a min_max box to v.
    function handleMoved(v) {
        if (chart !== "min_max")
            return
        if (!Boxes.anyValid(minAvgMaxValue)) {
            slider.value = minAvgMaxValue[selector.currentId].value
            return
        }
        var id = getClosestSelectionId(v)
        var entry = minAvgMaxValue[id]
        slider.value = entry.value
        valueLabel.text = Round.toFixed(entry.value, valuePrecision)
        selector.setId(id)
    }

    // Where a value stands on the bar, clamped to the scale.
    function positionOf(value) {
        var span = globalMax - globalMin
        if (span <= 0)
            return 0
        var clamped = Math.min(globalMax, Math.max(globalMin, value))
        return (clamped - globalMin) / span * slider.availableWidth
    }

    onMinAvgMaxValueChanged: updateMinAvgMaxVisibleData(selector.currentId)
    onFlatValueChanged: updateFlatVisibleData()
    onGlobalMinChanged: {
        updateMinAvgMaxVisibleData(selector.currentId)
        updateFlatVisibleData()
    }
    onGlobalMaxChanged: {
        updateMinAvgMaxVisibleData(selector.currentId)
        updateFlatVisibleData()
    }
    Component.onCompleted: {
        updateMenu()
        updateMinAvgMaxVisibleData(selector.currentId)
        updateFlatVisibleData()
    }

    implicitWidth: 382
    implicitHeight: 176

    QtObject {
        id: d
        property int handleDuration: 400
        property bool outOfRange: false
        property bool handleVisible: false
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.lightGraphite
    }

    CustomControls.SvgImage {
        id: icon
        objectName: "gradientBoxIcon"
        x: Style.spacingMedium
        y: Style.spacingMedium
        width: 24
        height: 24
        source: root.iconSource
    }

    CustomControls.AnimatedText {
        objectName: "gradientBoxPlainLabel"
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingSmall
        anchors.right: menuButton.left
        anchors.rightMargin: Style.spacingSmall
        anchors.verticalCenter: icon.verticalCenter
        visible: !root.richTextLabel
        text: root.richTextLabel ? "" : root.label
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }

    Text {
        objectName: "gradientBoxRichLabel"
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingSmall
        anchors.right: menuButton.left
        anchors.rightMargin: Style.spacingSmall
        anchors.verticalCenter: icon.verticalCenter
        visible: root.richTextLabel
        text: root.richTextLabel ? root.label : ""
        textFormat: Text.RichText
        elide: Text.ElideRight
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }

    CustomControls.ImageButton {
        id: menuButton
        objectName: "gradientBoxMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingSmall
        anchors.verticalCenter: icon.verticalCenter
        width: 24
        height: 24
        sourceNormal: "qrc:/img/element/three_dots.svg"
        onClicked: {
            menu.x = menuButton.x + menuButton.width - menu.width
            menu.y = menuButton.y + menuButton.height
            menu.open()
        }
    }

    CustomControls.Menu {
        id: menu
        objectName: "gradientBoxMenu"

        QQC.Action {
            objectName: "misc_clear"
            text: qsTrId("misc_clear")
            onTriggered: root.menuButtonClicked("reset")
        }
    }

    QQC.Action {
        id: settingsAction
        objectName: "misc_settings"
        text: qsTrId("misc_settings")
        onTriggered: root.menuButtonClicked("settings")
    }

    // The settings entry stands first in the menu of the boxes that have one.
    function updateMenu() {
        for (var i = 0; i < menu.count; ++i) {
            if (menu.actionAt(i) === settingsAction) {
                if (!settingsMenu)
                    menu.takeAction(i)
                return
            }
        }
        if (settingsMenu)
            menu.insertAction(0, settingsAction)
    }

    onSettingsMenuChanged: updateMenu()

    MinAvgMaxSelector {
        id: selector
        objectName: "minAvgMaxSelector"

        readonly property int currentId: getId()

        x: Style.spacingMedium
        anchors.top: icon.bottom
        anchors.topMargin: Style.spacingSnug
        model: root.minAvgMaxSelectorModel
        defaultId: root.defaultMinAvgMaxValueId
        onIdChanged: root.updateMinAvgMaxVisibleData(id)
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingMedium
        anchors.verticalCenter: selector.verticalCenter
        spacing: Style.spacingSmall

        CustomControls.SvgImage {
            id: liveMarker
            objectName: "gradientBoxLiveMarker"
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            visible: false
            source: "qrc:/img/statistics/ic_live.svg"
        }

        Text {
            id: valueLabel
            objectName: "gradientBoxValue"
            text: qsTrId("misc_notAvailable")
            color: Colors.white
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeDisplay
        }
    }

    T.Slider {
        id: slider
        objectName: "gradientBoxSlider"

        readonly property bool bothEndsValid: root.minAvgMaxValue[0].valid
                                              && root.minAvgMaxValue[2].valid

        x: Style.spacingMedium
        width: parent.width - 2 * Style.spacingMedium
        anchors.bottom: scaleTexts.top
        anchors.bottomMargin: Style.spacingTiny
        height: 20
        from: root.globalMin
        to: root.globalMax
        stepSize: 1 / Math.pow(10, root.valuePrecision)
        value: root.chart === "flat" ? root.flatValue[0].value : 0
        enabled: root.chart === "min_max"
        padding: 0
        onMoved: root.handleMoved(value)

        background: Item {
            x: slider.leftPadding
            width: slider.availableWidth
            height: slider.height

            // The whole scale as a thin line.
            Rectangle {
                objectName: "gradientBoxLine"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 2
                gradient: root.gradient
            }

            // Between the minimum and the maximum the line is a band.
            Item {
                id: band
                objectName: "gradientBoxBand"
                readonly property real from: root.positionOf(root.minAvgMaxValue[0].value)
                readonly property real to: root.positionOf(root.minAvgMaxValue[2].value)
                x: from
                width: Math.max(0, to - from)
                height: 8
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                visible: root.chart === "min_max" && slider.bothEndsValid

                Rectangle {
                    x: -band.x
                    width: slider.availableWidth
                    height: parent.height
                    gradient: root.gradient
                }
                Rectangle {
                    objectName: "gradientBoxBandStartEdge"
                    width: Math.min(4, band.width / 2)
                    height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Colors.lightGraphite }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }
                Rectangle {
                    objectName: "gradientBoxBandEndEdge"
                    anchors.right: parent.right
                    width: Math.min(4, band.width / 2)
                    height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: Colors.lightGraphite }
                    }
                }
            }

            // The three values' places, shown faintly while the pointer is over the scale.
            Repeater {
                model: root.chart === "min_max" ? 3 : 0
                Rectangle {
                    objectName: "gradientBoxHoverMarker_" + index
                    x: root.positionOf(root.minAvgMaxValue[index].value) - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 2
                    height: 12
                    color: Colors.white
                    visible: root.minAvgMaxValue[index].valid
                    opacity: hover.hovered ? 0.4 : 0
                    Behavior on opacity { NumberAnimation { duration: 200 } }
                }
            }
        }

        handle: Rectangle {
            id: handleMark
            objectName: "gradientBoxHandle"
            readonly property bool atEnd: slider.visualPosition <= 0 || slider.visualPosition >= 1
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 4
            height: 16
            color: root.outOfRange ? Colors.red : Colors.white
            visible: root.handleVisible
            Behavior on x {
                enabled: !slider.pressed
                NumberAnimation { duration: root.handleAnimationDuration; easing.type: Easing.OutQuad }
            }

            // On an out-of-range value at an end, a short dark fade on the scale's side.
            Rectangle {
                id: handleFade
                objectName: "gradientBoxHandleFade"
                readonly property bool atLeft: slider.visualPosition <= 0
                visible: root.outOfRange && handleMark.atEnd
                x: atLeft ? handleMark.width : -width
                width: 8
                height: handleMark.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: handleFade.atLeft ? Colors.softShadow : "transparent" }
                    GradientStop { position: 1; color: handleFade.atLeft ? "transparent" : Colors.softShadow }
                }
            }
        }

        HoverHandler {
            id: hover
        }
    }

    Item {
        id: scaleTexts
        x: Style.spacingMedium
        width: parent.width - 2 * Style.spacingMedium
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.spacingSnug
        height: unitLabel.height

        Text {
            id: minLabel
            objectName: "gradientBoxGlobalMin"
            text: Round.toFixed(root.globalMin, root.globalPrecision)
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeCaption
        }
        Text {
            id: unitLabel
            objectName: "gradientBoxUnit"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.unit
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeCaption
        }
        Text {
            id: maxLabel
            objectName: "gradientBoxGlobalMax"
            anchors.right: parent.right
            text: Round.toFixed(root.globalMax, root.globalPrecision)
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeCaption
        }
    }
}
