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
    color: highlighted ? "#161e29" : "#10161f"

    Rectangle {
        objectName: "menuItemMarker"
        width: 8
        height: parent.height
        color: "#06aed5"
        visible: root.highlighted
    }

    Text {
        objectName: "menuItemLabel"
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId(root.label)
        font.family: Style.fontSairaRegular
        font.pixelSize: 21
        color: root.highlighted ? "white" : (root.active ? "#06AED5" : "#637482")
    }

    Rectangle {
        objectName: "menuItemUnderline"
        anchors.bottom: parent.bottom
        height: 2
        color: "#06aed5"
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
