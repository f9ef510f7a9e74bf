import QtQuick 2.15
import "../"

// The two-sensor selectors' three positions: safe, semi, auto; setState(k) marks position k
// with a white ring, a dot and a white label, -1 marks none.
Row {
    id: root

    property int state: -1

    function setState(newState) {
        state = newState
    }

    spacing: Style.spacingLarge

    Repeater {
        model: [QT_TRID_NOOP("etuSensors_selector_position_safe"), QT_TRID_NOOP("etuSensors_selector_position_semi"),
                QT_TRID_NOOP("etuSensors_selector_position_auto")]

        Column {
            objectName: "selectorPosition" + index
            readonly property bool marked: root.state === index
            spacing: Style.spacingTiny

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28
                radius: 14
                color: "transparent"
                border.width: 2
                border.color: parent.marked ? Colors.white : Colors.darkGrey

                Rectangle {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    radius: 6
                    visible: parent.parent.marked
                    color: Colors.white
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId(modelData).toUpperCase()
                color: parent.marked ? Colors.white : Colors.lightGrey
                font.family: Style.fontSairaMedium
                font.pixelSize: Style.fontSizeSmall
            }
        }
    }
}
