import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../"

// The left column of the main screen: the user box and, in a clipped box under it, the device
// drop-down menu and the application menu. A wheel turn over the box scrolls its content when it
// is taller than the box; the offset is the drop-down menu's top margin.
Item {
    id: root

    property alias displayName: userBox.displayName
    property alias macWindowButtons: userBox.macWindowButtons
    readonly property alias userBox: userBox
    readonly property alias deviceDropdownMenu: dropdownMenu
    readonly property alias applicationMenu: applicationMenu
    readonly property alias menuBox: menuBox
    readonly property real scrollOffset: d.offset
    readonly property real contentHeight: dropdownMenu.height + 37 + applicationMenu.height + 20

    signal userBoxClicked()
    signal closeClicked()
    signal minimizeClicked()
    signal maximizeClicked()

    width: 300

    QtObject {
        id: d
        property real offset: 0
    }

    function scroll(angleDeltaY) {
        if (contentHeight > menuBox.height)
            d.offset = Math.max(menuBox.height - contentHeight,
                                Math.min(0, d.offset + angleDeltaY / 2.5))
        else
            d.offset = 0
    }

    function resetScroll() {
        d.offset = 0
    }

    DropShadow {
        anchors.fill: background
        source: background
        horizontalOffset: 8
        verticalOffset: 0
        radius: 12
        samples: 25
        color: Colors.softShadow
        transparentBorder: true
        // The source is a plain rectangle: blur it once, not at every frame of the window.
        cached: true
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: Colors.darkGraphite
    }

    UserBox {
        id: userBox
        objectName: "userBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        onClicked: root.userBoxClicked()
        onCloseClicked: root.closeClicked()
        onMinimizeClicked: root.minimizeClicked()
        onMaximizeClicked: root.maximizeClicked()
    }

    Item {
        id: menuBox
        objectName: "menuBox"
        anchors.top: userBox.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.sideMenuBottomMargin
        clip: true

        onHeightChanged: {
            if (root.contentHeight - 20 <= height)
                root.resetScroll()
        }

        DeviceDropdownMenu {
            id: dropdownMenu
            objectName: "deviceDropdownMenu"
            anchors.top: parent.top
            anchors.topMargin: d.offset
            anchors.left: parent.left
            anchors.leftMargin: Style.sideMenuInset
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingLarge
            onHeightChanged: root.resetScroll()
        }

        Rectangle {
            anchors.top: dropdownMenu.bottom
            anchors.topMargin: Style.spacingRoomy
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: Colors.blackGraphite
        }

        ApplicationMenuBar {
            id: applicationMenu
            objectName: "applicationMenu"
            anchors.top: dropdownMenu.bottom
            anchors.topMargin: Style.applicationMenuTopMargin
            anchors.left: parent.left
            anchors.leftMargin: Style.spacingSnug
            anchors.right: parent.right
            onModelChanged: root.resetScroll()
        }

        // Takes the wheel only; presses and clicks reach the menus beneath.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: root.scroll(wheel.angleDelta.y)
        }
    }
}
