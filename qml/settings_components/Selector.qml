import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// The selector tile of the Selector page: name, summary and the live selector bar with its
// thresholds, or "overexposed" while the sensor is saturated. An AUG selector (mode 2) has no
// positions: the tile is shorter and shows no bar.
Rectangle {
    id: root

    property url iconSource
    property string nameLabel: ""
    property string settingLabel: ""
    property bool overexposed: false
    property bool enabled: true
    property alias mode: indicator.mode
    property alias currentValue: indicator.currentValue
    property alias currentState: indicator.currentState
    property alias position12Value: indicator.position12Value
    property alias position23Value: indicator.position23Value
    readonly property alias indicator: indicator

    signal clicked()

    width: 560
    height: mode === 2 ? 96 : 156
    radius: 10
    color: mouseArea.containsMouse ? Colors.lightGraphite : Colors.darkGraphite
    border.width: 1
    border.color: Colors.darkGrey

    MouseArea {
        id: mouseArea
        objectName: "tileMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    CustomControls.SvgImage {
        id: icon
        x: 16
        y: 28
        width: 40
        height: 40
        fillMode: Image.PreserveAspectFit
        source: root.iconSource
    }

    Column {
        x: icon.x + icon.width + Style.spacingMedium
        y: 24
        width: root.width - x - Style.spacingMedium
        spacing: Style.spacingTiny

        Text {
            objectName: "tileName"
            width: parent.width
            text: root.nameLabel
            elide: Text.ElideRight
            color: root.enabled ? Colors.white : Colors.darkGrey
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeLarge
        }
        Text {
            objectName: "tileSummary"
            width: parent.width
            text: root.settingLabel
            elide: Text.ElideRight
            color: root.enabled ? Colors.yellow : Colors.darkGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
    }

    CustomControls.SelectorSliderIndicator {
        id: indicator
        objectName: "selectorSliderIndicator"
        x: Style.spacingMedium
        width: root.width - 2 * Style.spacingMedium
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.spacingMedium
        visible: root.mode !== 2 && !root.overexposed
    }

    Text {
        objectName: "etuSensors_overexposed"
        anchors.centerIn: indicator
        visible: root.mode !== 2 && root.overexposed
        text: qsTrId("etuSensors_overexposed")
        color: Colors.red
        font.family: Style.fontSairaMedium
        font.pixelSize: Style.fontSizeBody
    }
}
