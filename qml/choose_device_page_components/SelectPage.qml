import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"
import "../choose_device_components"
import "connect_flow.js" as Flow

// The Bluetooth list: the remembered devices, then the devices found by the search (the
// Cordex adapter's row among them while it can be picked), the search's state, the link to
// drop a connected Bluetooth device, and the help rows. The search runs while the list is
// shown. The popups of connecting belong to the list.
Item {
    id: root
    objectName: "addDevice"

    readonly property var list: app.discoveredDevicesListManager
    readonly property alias pinPopup: pinPopup
    readonly property alias waitPopup: waitPopup
    readonly property alias disconnectNowPopup: disconnectNowPopup
    readonly property alias bluetoothConfirmation: bluetoothConfirmation
    readonly property alias cordexConfirmation: cordexConfirmation

    signal troubleshootingSelected(string device)

    // What the connect flow asks of the page.
    function prepare(row) {
        waitPopup.deviceType = row.deviceType
        if (row.deviceType === "wavlet")
            disconnectNowPopup.wavletName = row.name
        else if (row.deviceType === "tallo")
            disconnectNowPopup.talloName = row.name
        else if (row.deviceType === "orvbt")
            disconnectNowPopup.orv2BtName = row.name
    }
    function confirmBluetooth() { bluetoothConfirmation.open() }
    function confirmCordex() { cordexConfirmation.open() }
    function enterPin() { pinPopup.open() }
    function chooseDeviceToDisconnect() { disconnectNowPopup.open() }

    function selectRow(row) { Flow.selectRow(list, deviceController, root, row) }

    onVisibleChanged: Flow.listShown(list, visible)

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: content.height + 2 * Style.spacingHuge
        clip: true

        Column {
            id: content
            x: Style.spacingHuge
            y: Style.spacingHuge
            width: flickable.width - 2 * Style.spacingHuge
            spacing: Style.spacingLarge

            DeviceGrid {
                objectName: "pairedDevicesGrid"
                width: parent.width
                visible: root.list.pairedDevices.length > 0
                devices: root.list.pairedDevices
                onRowSelected: root.selectRow(row)
                onUnpairRequested: root.list.removePairedDevice(address)
            }

            ColumnTitle {
                objectName: "newDevice_newDevices"
                width: parent.width
                visible: root.list.newDevices.length > 0
                text: qsTrId("newDevice_newDevices")
            }

            DeviceGrid {
                objectName: "newDevicesGrid"
                width: parent.width
                visible: root.list.newDevices.length > 0
                devices: root.list.newDevices
                onRowSelected: root.selectRow(row)
            }

            Item {
                width: parent.width
                height: Math.max(busy.height, countRow.height)

                CustomControls.DotsBusyIndicator {
                    id: busy
                    objectName: "newDeviceSearchBusy"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.list.discoveringState
                }

                Row {
                    id: countRow
                    spacing: Style.spacingSmall
                    visible: !root.list.discoveringState

                    Text {
                        objectName: "newDeviceFoundCount"
                        text: root.list.foundDevicesCount === 0
                              ? qsTrId("newDevice_foundDeviceCount_zero")
                              : qsTrId("newDevice_foundDeviceCount", root.list.foundDevicesCount)
                        color: Colors.lightGrey
                        font.family: Style.fontSairaRegular
                        font.pixelSize: Style.fontSizeSmall
                    }

                    LinkText {
                        objectName: "newDevice_refreshScan"
                        text: qsTrId("newDevice_refreshScan")
                        onClicked: {
                            root.list.resetList()
                            root.list.discover(true)
                        }
                    }
                }
            }

            LinkText {
                objectName: "newDevice_disconnectToConnectNew"
                visible: root.list.btConnectionsCount > 0
                text: qsTrId("newDevice_disconnectToConnectNew")
                onClicked: Flow.disconnectLinkClicked(root.list, root)
            }

            Column {
                width: parent.width
                spacing: Style.spacingSmall

                CustomControls.LabelBar {
                    objectName: "howTo_connectViaUSB_name"
                    width: parent.width
                    label: qsTrId("howTo_connectViaUSB_name")
                    iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                    onClicked: root.troubleshootingSelected("cordex")
                }

                // Kept without an action.
                CustomControls.LabelBar {
                    objectName: "howTo_connectTallo_name"
                    width: parent.width
                    label: qsTrId("howTo_connectTallo_name")
                    iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                }
            }
        }
    }

    Connections {
        target: root.list
        function onConnectingStateChanged() {
            if (root.list.connectingState)
                waitPopup.open()
            else
                waitPopup.close()
        }
        function onEventOccurred(event) {
            if (event === "wrong_pin")
                app.showNotificationBar("error", QT_TRID_NOOP("device_connecting_wrongPin_title"),
                                        QT_TRID_NOOP("misc_ok"), "none")
        }
    }

    EnterPinPopup {
        id: pinPopup
        objectName: "selectPagePinPopup"
        rememberOffered: true
        onPinEntered: Flow.pinEntered(root.list, deviceController, function() { pinPopup.close() },
                                      pin, pinPopup.rememberPin)
    }

    WaitPopup {
        id: waitPopup
        onTimeoutOccured: app.showNotificationBar("info", QT_TRID_NOOP("device_connecting_failed"),
                                                  QT_TRID_NOOP("misc_close"), "none")
    }

    DisconnectNowPopup {
        id: disconnectNowPopup
        onDeviceChosen: Flow.disconnectChosen(root.list, deviceType)
    }

    ConfirmMessagePopup {
        id: bluetoothConfirmation
        objectName: "selectPageBluetoothConfirmation"
        titleText: "alert_ble_selected_title"
        messageText: "alert_ble_selected_desc"
        cancelText: "misc_ignore"
        acceptText: "misc_connect"
        onButtonClicked: {
            close()
            if (action === "accept")
                Flow.bluetoothConfirmed(root.list, deviceController, root)
        }
    }

    ConfirmMessagePopup {
        id: cordexConfirmation
        objectName: "selectPageCordexConfirmation"
        titleText: "alert_cordex_detected_title"
        messageText: "alert_cordex_detected_desc"
        cancelText: "misc_ignore"
        acceptText: "misc_connect"
        onButtonClicked: {
            close()
            if (action === "accept")
                Flow.cordexConfirmed(root.list)
        }
    }
}
