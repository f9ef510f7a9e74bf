import QtQuick 2.15
import "deviceicons.js" as DeviceIcons
import "../"

// One device of the list popup of the device menu. It is hidden while its device is the one
// shown in the menu's header. The icon follows the device type: the plug for the wired unit,
// the Bluetooth sign for the others.
Rectangle {
    id: root

    property string deviceType
    property string connectionType
    property string name
    property string firmwareEdition: "none"
    property bool selectionState: false

    signal clicked()

    objectName: "deviceItem_" + deviceType
    implicitHeight: 72
    color: Colors.lightGraphite
    radius: 2
    visible: !selectionState

    HoverOverlay {
        objectName: "deviceItemHover"
        radius: root.radius
        shown: mouseArea.containsMouse
    }

    DeviceLabel {
        anchors.fill: parent
        objectNamePrefix: "deviceItem"
        connectionIconSource: DeviceIcons.deviceTypeIcon(root.deviceType)
        name: root.name
        firmwareEdition: root.firmwareEdition
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
