import QtQuick 2.15
import "../"

// One input of the converter: its label, then its spin box and slider one above the other.
Column {
    id: root

    property string label

    spacing: Style.spacingSmall

    Text {
        objectName: "inputLabel"
        text: root.label
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }
}
