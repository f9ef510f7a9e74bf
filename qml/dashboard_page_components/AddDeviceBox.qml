import QtQuick 2.15
import "../"

// The circle that offers to add a device where no device stands. A click emits clicked().
Item {
    id: root

    // Whether the circle stands in the chain (its visibility also follows the page's).
    property bool shown: false
    property bool topConnetionLine: false
    property bool leftConnetionLine: false
    property int lineLength: Style.spacingHuge

    signal clicked()

    visible: shown
    implicitWidth: 220
    implicitHeight: 200

    Rectangle {
        id: circle
        objectName: "addDeviceCircle"
        anchors.centerIn: parent
        width: 72
        height: 72
        radius: width / 2
        color: Colors.lightGraphite
        border.color: area.containsMouse ? Colors.blue : Colors.darkGrey
        border.width: Style.spacingHairline

        Rectangle {
            anchors.centerIn: parent
            width: 28
            height: Style.spacingHairline
            color: Colors.blue
        }
        Rectangle {
            anchors.centerIn: parent
            width: Style.spacingHairline
            height: 28
            color: Colors.blue
        }
    }

    Rectangle {
        objectName: "topConnetionLine"
        anchors.bottom: circle.top
        anchors.horizontalCenter: circle.horizontalCenter
        width: Style.spacingHairline
        height: circle.y + root.lineLength
        color: Colors.darkGrey
        visible: root.topConnetionLine
    }

    Rectangle {
        objectName: "leftConnetionLine"
        anchors.right: circle.left
        anchors.verticalCenter: circle.verticalCenter
        width: circle.x + root.lineLength
        height: Style.spacingHairline
        color: Colors.darkGrey
        visible: root.leftConnetionLine
    }

    MouseArea {
        id: area
        objectName: "addDeviceArea"
        anchors.fill: circle
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
