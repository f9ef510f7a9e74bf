import QtQuick 2.15
import "../"

// One zone of the Orvik v2's trigger: lit while the trigger reaches it, ringed when it is a
// firing threshold, crossed out (and deaf to clicks) when the zone is covered.
Item {
    id: root

    property bool lit: false
    property bool marked: false
    property bool forbidden: false

    signal clicked()

    width: 22
    height: 22

    Rectangle {
        objectName: "triggerDotCircle"
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 8
        color: root.lit ? Colors.blue : Colors.darkGrey
        border.width: root.marked ? 2 : 0
        border.color: Colors.yellow
    }

    Item {
        objectName: "triggerDotCross"
        anchors.fill: parent
        visible: root.forbidden
        Rectangle { anchors.centerIn: parent; width: 20; height: 2; rotation: 45; color: Colors.red }
        Rectangle { anchors.centerIn: parent; width: 20; height: 2; rotation: -45; color: Colors.red }
    }

    MouseArea {
        objectName: "triggerDotMouseArea"
        anchors.fill: parent
        enabled: !root.forbidden
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
