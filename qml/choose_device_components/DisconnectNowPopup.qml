import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"

// Lets the user pick one of the connected Bluetooth devices to drop, so that another can be
// connected. The list names the devices before the popup opens.
PopupFrame {
    id: root
    objectName: "DisconnectNowPopup"

    property string wavletName: ""
    property string talloName: ""
    property string orv2BtName: ""

    // The user picked a device; the list drops it.
    signal deviceChosen(string deviceType)

    readonly property var list: app.discoveredDevicesListManager

    function nameOf(deviceType) {
        return deviceType === "wavlet" ? wavletName : deviceType === "tallo" ? talloName
                                                                              : orv2BtName
    }

    function connected(deviceType) {
        return deviceType === "wavlet" ? list.wavletConnection
                                       : deviceType === "tallo" ? list.talloConnection
                                                                : list.orv2BtConnection
    }

    width: 440
    height: 34 + title.height + Style.spacingSnug + message.height + Style.spacingRoomy + rows.height
            + Style.spacingXLarge + cancel.height + 42

    PopupTitle {
        id: title
        objectName: "disconnectNowPopupTitle"
        y: 34
        text: qsTr("Disconnect Now")
    }

    PopupMessage {
        id: message
        objectName: "disconnectNowPopupMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTr("Select one device to disconnect ")
    }

    Column {
        id: rows
        anchors.top: message.bottom
        anchors.topMargin: Style.spacingRoomy
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Style.popupSideMargin
        spacing: Style.spacingSmall

        Repeater {
            model: ["wavlet", "tallo", "orvbt"]
            CustomControls.LabelBar {
                objectName: "disconnectNow_" + modelData
                width: rows.width
                visible: root.connected(modelData)
                label: root.nameOf(modelData)
                iconLabelSource: "qrc:/img/buttons/ic_bluetooth.svg"
                onClicked: {
                    var deviceType = modelData
                    root.close()
                    root.deviceChosen(deviceType)
                }
            }
        }
    }

    CustomControls.Button {
        id: cancel
        objectName: "misc_cancel"
        anchors.top: rows.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: implicitWidth
        height: implicitHeight
        mainAction: false
        text: qsTrId("misc_cancel")
        onClicked: root.close()
    }
}
