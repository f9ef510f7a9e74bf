import QtQuick 2.15
import "../"

// The live trigger of a continuous sensor: a bar filled to the trigger's position (0 released,
// 1 fully pulled) with the firing thresholds marked: one marker below the bar in one-stage
// mode, in two-stage mode the first stage below and the second above. A marker's label turns
// white while its stage fires (the first only while the second does not).
Item {
    id: root

    property real currentSensitivity: 0
    property bool twoStageMode: false
    property real fireSensitivity: 0.33
    property real fireSensitivity1: 0.33
    property real fireSensitivity2: 0.66
    property string fireLabel: ""
    property string fire1Label: ""
    property string fire2Label: ""
    property bool fire1: false
    property bool fire2: false

    readonly property real lowerMark: twoStageMode ? fireSensitivity1 : fireSensitivity
    readonly property bool lowerActive: twoStageMode ? fire1 && !fire2 : fire1

    implicitWidth: 240
    implicitHeight: 64

    function clamp(x) {
        return Math.max(0, Math.min(1, x))
    }

    Rectangle {
        id: bar
        objectName: "triggerIndicatorBar"
        y: 22
        width: parent.width
        height: 12
        radius: 6
        color: Colors.darkGrey

        Rectangle {
            objectName: "triggerIndicatorFill"
            // Whole pixels: a reading that moves the fill by less than one draws nothing new.
            width: Math.round(parent.width * root.clamp(root.currentSensitivity))
            height: parent.height
            radius: parent.radius
            color: Colors.blue
        }
    }

    Item {
        objectName: "triggerIndicatorLowerMarker"
        x: bar.width * root.clamp(root.lowerMark)
        y: bar.y + bar.height

        Rectangle { x: -1; width: 2; height: 6; color: Colors.yellow }
        Text {
            objectName: "triggerIndicatorLowerLabel"
            x: Math.max(-parent.x, Math.min(-width / 2, bar.width - parent.x - width))
            y: 6
            text: root.twoStageMode ? root.fire1Label : root.fireLabel
            color: root.lowerActive ? Colors.white : Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeCaption
        }
    }

    Item {
        objectName: "triggerIndicatorUpperMarker"
        visible: root.twoStageMode
        x: bar.width * root.clamp(root.fireSensitivity2)
        y: bar.y

        Rectangle { x: -1; y: -6; width: 2; height: 6; color: Colors.yellow }
        Text {
            objectName: "triggerIndicatorUpperLabel"
            x: Math.max(-parent.x, Math.min(-width / 2, bar.width - parent.x - width))
            y: -6 - height
            text: root.fire2Label
            color: root.fire2 ? Colors.white : Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeCaption
        }
    }
}
