import QtQuick 2.15
import "../"

// The label above a field of a sign-in form.
Text {
    font.family: fontRegular.name
    font.pixelSize: Style.fontSizeSmall
    color: Colors.lightGrey
}
