import QtQuick 2.15
import "../"

// The message under a popup's title: grey, 14, centred and wrapped rich text. Hidden (and
// counted as 0 high by the popups) while it is empty.
Text {
    property real sideMargin: Style.popupSideMargin

    x: sideMargin
    width: Math.max(0, (parent ? parent.width : 0) - 2 * sideMargin)
    visible: text !== ""
    textFormat: Text.RichText
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    color: Colors.mutedGrey
    font.family: Style.fontSairaRegular
    font.pixelSize: Style.fontSizeSmall
}
