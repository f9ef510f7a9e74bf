import QtQuick 2.15
import "../"
import "../scripts/links.js" as Links

// A message's body: read-only, selectable rich text whose web links open in the system
// browser (http and https only).
TextEdit {
    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.Wrap
    color: Colors.lightGrey
    selectionColor: Colors.menuHighlight
    font.family: Style.fontSairaRegular
    font.pixelSize: Style.fontSizeBody
    onLinkActivated: Links.openLink(link)

    // Link clicks reach the text only through a press and release on it; the pointer shows
    // where a link lies.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: parent.linkAt(mouseX, mouseY) !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
