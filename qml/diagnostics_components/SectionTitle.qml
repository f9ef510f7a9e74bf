import QtQuick 2.15
import "../"

// The heading of a section of the detail popup.
Text {
    color: Colors.blue
    font.family: Style.fontSairaMedium
    font.pixelSize: Style.fontSizeBody
}
