import QtQuick 2.15
import "../"

// The "back" text at the top left of a sign-in sub-page.
Text {
    id: back
    objectName: "misc_back"

    signal clicked()

    anchors.left: parent.left
    anchors.top: parent.top
    anchors.margins: Style.spacingXXLarge
    text: qsTrId("misc_back")
    font.family: fontRegular.name
    font.pixelSize: Style.fontSizeBody
    color: Colors.blue
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: back.clicked()
    }
}
