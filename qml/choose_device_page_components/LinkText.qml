import QtQuick 2.15
import "../"

// A clickable line of text in the link colour.
Text {
    id: root

    signal clicked()

    color: Colors.blue
    font.family: Style.fontSairaRegular
    font.pixelSize: Style.fontSizeSmall
    font.underline: mouseArea.containsMouse

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
