import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import "../"
import "../controls" as CustomControls

// One row of the Bluetooth list: the USB sign for the Cordex adapter, the Bluetooth sign for
// the others, the device's name (grey while it cannot be connected) and, for a remembered
// device, its state. A remembered Bluetooth device offers to be forgotten through the menu
// that its hovered row shows.
Rectangle {
    id: root

    property string deviceType: ""
    property string name: ""
    property string connectionState: ""
    property string address: ""
    property bool paired: false

    readonly property bool menuOffered: paired && deviceType !== "cordex"
    readonly property bool hovered: mouseArea.containsMouse || menuButton.containsMouse

    signal itemSelected(string deviceType, string name, string connectionState, string address)
    signal menuButtonClicked(string address, string action)

    readonly property string stateText: {
        if (!paired)
            return ""
        if (connectionState === "not_available")
            return qsTrId("bleDevice_state_notAvailable")
        if (connectionState === "not_connected")
            return qsTrId("bleDevice_state_notConnected")
        if (connectionState === "connected")
            return qsTrId("bleDevice_state_connected")
        return ""
    }

    implicitWidth: 360
    implicitHeight: 64
    radius: 4
    color: hovered ? Colors.lightGraphite : Colors.darkGraphite
    border.width: 1
    border.color: Colors.lightGraphite

    MouseArea {
        id: mouseArea
        objectName: "itemListMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.itemSelected(root.deviceType, root.name, root.connectionState,
                                     root.address)
    }

    CustomControls.SvgImage {
        id: icon
        objectName: "itemListIcon"
        x: Style.spacingRoomy
        anchors.verticalCenter: parent.verticalCenter
        source: root.deviceType === "cordex" ? "qrc:/img/buttons/ic_usb.svg"
                                             : "qrc:/img/buttons/ic_bluetooth.svg"
    }

    Column {
        x: icon.x + icon.width + Style.spacingMedium
        anchors.verticalCenter: parent.verticalCenter
        width: menuButton.x - x - Style.spacingSmall
        spacing: Style.spacingHairline

        Text {
            objectName: "itemListName"
            width: parent.width
            text: root.name
            elide: Text.ElideRight
            color: root.connectionState === "not_available" ? Colors.lightGrey : Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }

        Text {
            objectName: "itemListState"
            width: parent.width
            visible: text !== ""
            text: root.stateText
            elide: Text.ElideRight
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeCaption
        }
    }

    MouseArea {
        id: menuButton
        objectName: "itemListMenuButton"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingCompact
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        visible: root.menuOffered && root.hovered
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: menu.popup(menuButton, 0, height)

        CustomControls.SvgImage {
            anchors.centerIn: parent
            source: "qrc:/img/element/three_dots.svg"
        }
    }

    CustomControls.Menu {
        id: menu
        objectName: "itemListMenu"

        QQC.Action {
            objectName: "device_action_unpair"
            text: qsTrId("device_action_unpair")
            onTriggered: root.menuButtonClicked(root.address, "unpair")
        }
    }
}
