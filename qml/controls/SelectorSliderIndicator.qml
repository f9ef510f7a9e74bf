import QtQuick 2.15
import "../"

// The continuous selector sensor's bar: filled to the reading, dividers at the two switching
// thresholds and a label centred in each of the three segments; the selector's segment is
// labelled in white. On an AK selector the middle position fires auto and the last semi.
Item {
    id: root

    // 0 AK, 1 G36, 2 AUG, 3 AR15, 4 SCAR.
    property int mode: 1
    property real currentValue: 0
    property int currentState: -1
    property real position12Value: 0.33
    property real position23Value: 0.66

    readonly property var labels: [qsTrId("etuSettings_fireMode_safe"),
        mode === 0 ? qsTrId("etuSettings_fireMode_auto") : qsTrId("etuSettings_fireMode_semi"),
        mode === 0 ? qsTrId("etuSettings_fireMode_semi") : qsTrId("etuSettings_fireMode_auto")]

    implicitWidth: 480
    implicitHeight: 40

    Rectangle {
        id: bar
        anchors.fill: parent
        radius: 6
        color: Colors.blackGraphite
        border.width: 1
        border.color: Colors.darkGrey

        Rectangle {
            objectName: "selectorBarFill"
            height: parent.height
            width: parent.width * Math.max(0, Math.min(1, root.currentValue))
            radius: 6
            color: Colors.menuHighlight
        }
        Repeater {
            model: [root.position12Value, root.position23Value]
            Rectangle {
                x: bar.width * modelData - width / 2
                width: 2
                height: bar.height
                color: Colors.blue
            }
        }
        Repeater {
            model: 3
            Text {
                objectName: "selectorSegmentLabel" + index
                readonly property real from: index === 0 ? 0 : index === 1 ? root.position12Value : root.position23Value
                readonly property real to: index === 0 ? root.position12Value : index === 1 ? root.position23Value : 1
                x: Math.max(0, Math.min(bar.width - width, bar.width * (from + to) / 2 - width / 2))
                anchors.verticalCenter: parent.verticalCenter
                text: root.labels[index].toUpperCase()
                color: root.currentState === index ? Colors.white : Colors.lightGrey
                font.family: Style.fontSairaMedium
                font.pixelSize: Style.fontSizeSmall
            }
        }
    }
}
