import QtQuick 2.15
import RoundedRectangle 1.0
import "../../"

// One button of a horizontal choice row: the outer corners of the row are rounded, the
// selected button is outlined.
Item {
    id: root

    property string text: ""
    property bool selected: false
    property bool first: false
    property bool last: false

    signal clicked()

    implicitWidth: Math.max(70, label.implicitWidth + 24)
    implicitHeight: 32

    RoundedRectangle {
        anchors.fill: parent
        topLeftRadius: root.first ? 8 : 0
        bottomLeftRadius: root.first ? 8 : 0
        topRightRadius: root.last ? 8 : 0
        bottomRightRadius: root.last ? 8 : 0
        borderSize: root.selected ? 2 : 1
        fillColor: root.selected ? Colors.lightGraphite : Colors.darkGraphite
        lineColor: root.selected ? Colors.blue : Colors.darkGrey
    }

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        color: root.selected ? Colors.white : Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTab
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
