import QtQuick 2.15
import "../"

// One entry of the application menu: a 53 px row with its label. The highlighted entry gets a
// bar at its left edge and an underline that grows to the full width.
Rectangle {
    id: root

    property string label
    property string value
    property bool active: true
    property bool highlighted: false

    signal clicked()

    objectName: label
    height: 53
    color: highlighted ? Colors.lightGraphite : Colors.darkGraphite

    Rectangle {
        objectName: "menuItemMarker"
        width: 8
        height: parent.height
        color: Colors.blue
        visible: root.highlighted
    }

    Text {
        objectName: "menuItemLabel"
        anchors.left: parent.left
        anchors.leftMargin: Style.spacingHuge
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId(root.label)
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTitle
        color: root.highlighted ? Colors.white : (root.active ? Colors.blue : Colors.mutedGrey)
    }

    Rectangle {
        objectName: "menuItemUnderline"
        anchors.bottom: parent.bottom
        height: 2
        color: Colors.blue
        width: root.highlighted ? root.width : 0
        Behavior on width {
            enabled: root.highlighted
            NumberAnimation { duration: 250 }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
