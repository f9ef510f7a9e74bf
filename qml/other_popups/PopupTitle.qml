import QtQuick 2.15
import "../"

// A popup's title: white, 21, centred and wrapped, `sideMargin` from both sides.
Text {
    property real sideMargin: 28

    x: sideMargin
    width: Math.max(0, (parent ? parent.width : 0) - 2 * sideMargin)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    color: "white"
    font.family: Style.fontSairaRegular
    font.pixelSize: 21
}
