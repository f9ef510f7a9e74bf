import QtQuick 2.15
import "../"

// The title over a column of the connect pages.
Text {
    color: Colors.lightGrey
    font.family: Style.fontSairaRegular
    font.pixelSize: Style.fontSizeSmall
    elide: Text.ElideRight
}
