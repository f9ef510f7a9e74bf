import QtQuick 2.15
import "../"

// One certification mark, drawn as a framed label.
Rectangle {
    id: root

    property string label

    implicitWidth: Math.max(96, text.implicitWidth + 2 * Style.spacingMedium)
    implicitHeight: 56
    radius: 4
    color: "transparent"
    border.width: 2
    border.color: Colors.lightGrey

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        color: Colors.white
        font.family: Style.fontSairaMedium
        font.pixelSize: Style.fontSizeSmall
    }
}
