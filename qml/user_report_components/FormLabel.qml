import QtQuick 2.15
import "../"

// The label above a field of a page's form.
Text {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    font.family: Style.fontSairaRegular
    font.pixelSize: Style.fontSizeSmall
    color: Colors.lightGrey
}
