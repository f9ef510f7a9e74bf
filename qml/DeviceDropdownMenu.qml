import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtGraphicalEffects 1.15
import DeviceDropdownMenuHelper 1.0
import RoundedRectangle 1.0
import "controls" as CustomControls
import "."
import "device_dropdown_menu_components"
import "device_dropdown_menu_components/deviceicons.js" as DeviceIcons

// The device drop-down menu: the header shows the device the user works with, the list popup
// under it offers the other connected devices and a row to add one. The list itself is held by
// a DeviceDropdownMenuHelper; the header follows its currentDeviceChanged.
Item {
    id: root

    // The device shown in the header; "none" while no device is shown.
    readonly property string currentDeviceType: headerDevice.deviceType
    readonly property bool listEmpty: deviceList.devices.length === 0
    readonly property bool popupOpen: listPopup.visible

    signal addDeviceButtonClicked()
    signal currentSelectedDeviceChanged(string currentSelectedDevice)

    function addDeviceToList(deviceType, connectionType, name, firmwareEdition) {
        deviceList.addDevice(deviceType, connectionType, name, firmwareEdition)
    }

    // Removing a device shows the device then listed first, or no device when none is left.
    function removeDeviceFromList(deviceType) {
        var next = deviceList.removeDevice(deviceType)
        if (next === "no_action_required")
            return
        if (next === "none")
            showDevice("none", "", "", "none")
        else
            deviceList.selectDevice(next)
    }

    function selectDeviceFromList(deviceType) {
        deviceList.selectDevice(deviceType)
    }

    function showDevice(deviceType, connectionType, name, firmwareEdition) {
        headerDevice.deviceType = deviceType
        headerDevice.connectionType = connectionType
        headerDevice.name = name
        headerDevice.firmwareEdition = firmwareEdition
        root.currentSelectedDeviceChanged(deviceType)
        listPopup.close()
    }

    implicitWidth: 300
    implicitHeight: 72

    DeviceDropdownMenuHelper {
        id: deviceList
        onCurrentDeviceChanged: root.showDevice(deviceType, connectionType, name, firmwareEdition)
    }

    QtObject {
        id: headerDevice
        property string deviceType: "none"
        property string connectionType
        property string name
        property string firmwareEdition: "none"
    }

    DropShadow {
        anchors.fill: header
        source: header
        horizontalOffset: 0
        verticalOffset: 2
        radius: 8
        samples: 17
        color: Colors.strongShadow
        transparentBorder: true
        // Blurred again only when the header changes, not at every frame of the window.
        cached: true
    }

    Rectangle {
        id: header
        objectName: "deviceDropdownMenuHeader"
        width: root.width
        height: 72
        radius: 8
        color: Colors.lightGraphite

        HoverOverlay {
            objectName: "deviceDropdownMenuHeaderHover"
            radius: header.radius
            shown: headerMouseArea.containsMouse
        }

        DeviceLabel {
            anchors.fill: parent
            objectNamePrefix: "deviceDropdownMenu"
            connectionIconSource: DeviceIcons.connectionIcon(headerDevice.connectionType)
            name: headerDevice.deviceType === "none" ? qsTrId("newDevice_name") : headerDevice.name
            firmwareEdition: headerDevice.firmwareEdition
            iconsVisible: headerDevice.deviceType !== "none"
            nameRightMargin: header.width - arrow.x + 10
        }

        // Points right with no device listed, down while the list is closed and up while open.
        CustomControls.SvgImage {
            id: arrow
            objectName: "deviceDropdownMenuArrow"
            anchors.right: parent.right
            anchors.rightMargin: Style.spacingRoomy
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/img/buttons/arrow_right.svg"
            rotation: root.listEmpty ? 0 : (listPopup.visible ? -90 : 90)
        }

        MouseArea {
            id: headerMouseArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (listPopup.visible)
                    listPopup.close()
                else if (root.listEmpty)
                    root.addDeviceButtonClicked()
                else
                    listPopup.open()
            }
        }
    }

    // Parented to the menu, so a press on the header leaves closing to the header's own click.
    T.Popup {
        id: listPopup
        objectName: "deviceDropdownMenuPopup"
        y: header.height + 2
        width: header.width
        height: deviceColumn.height + addDeviceRow.height + (root.listEmpty ? 0 : 2)
        padding: 0
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent

        background: Item {
            DropShadow {
                anchors.fill: popupBackground
                source: popupBackground
                horizontalOffset: 0
                verticalOffset: 2
                radius: 8
                samples: 17
                color: Colors.strongShadow
                transparentBorder: true
            }

            Rectangle {
                id: popupBackground
                anchors.fill: parent
                color: Colors.darkGraphite
            }
        }

        contentItem: Item {
            Column {
                id: deviceColumn
                width: parent.width
                spacing: Style.spacingHairline

                Repeater {
                    model: deviceList.devices

                    DeviceItem {
                        width: deviceColumn.width
                        deviceType: modelData.deviceType
                        connectionType: modelData.connectionType
                        name: modelData.name
                        firmwareEdition: modelData.firmwareEdition
                        selectionState: modelData.selectionState
                        onClicked: root.selectDeviceFromList(deviceType)
                    }
                }
            }

            RoundedRectangle {
                id: addDeviceRow
                objectName: "deviceDropdownMenuAddDevice"
                anchors.bottom: parent.bottom
                width: parent.width
                height: 40
                fillColor: Colors.lightGraphite
                borderSize: 0
                topLeftRadius: 2
                topRightRadius: 2
                bottomLeftRadius: 8
                bottomRightRadius: 8

                // The row's top colour matches the overlay's, so the overlay may take the larger
                // bottom radius for all four corners.
                HoverOverlay {
                    objectName: "deviceDropdownMenuAddDeviceHover"
                    radius: 8
                    shown: addDeviceMouseArea.containsMouse
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 14
                    height: 2
                    color: Colors.white
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 2
                    height: 14
                    color: Colors.white
                }

                MouseArea {
                    id: addDeviceMouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.addDeviceButtonClicked()
                        listPopup.close()
                    }
                }
            }
        }
    }
}
