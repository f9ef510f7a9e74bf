import QtQuick 2.15
import "../"

// A popup's title: white, 21, centred and wrapped, `sideMargin` from both sides.
Text {
    property real sideMargin: Style.popupSideMargin

    x: sideMargin
    width: Math.max(0, (parent ? parent.width : 0) - 2 * sideMargin)
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    color: Colors.white
    font.family: Style.fontSairaRegular
    font.pixelSize: Style.fontSizeTitle
}
