import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"

// Asks the user to wait while the unit's wired connection is interrupted, with a running row of
// dots, and lets them drop the unit. The close button is disabled while the unit is being
// recognised again. The dots run between a picture of the adapter and one of the disconnected
// unit.
PopupFrame {
    id: root
    objectName: "DevicePredisconnectPopup"

    // The user chose to drop the interrupted unit.
    signal closeButtonClicked()

    readonly property int dotCount: dots.dotCount
    readonly property int litDot: dots.counter

    width: 440
    height: 34 + title.height + 10 + message.height + 30 + dots.height + 30 + button.height + 42
    closePolicy: Popup.NoAutoClose

    onAboutToShow: {
        button.active = true
        dots.running = true
        dots.restart()
    }
    onAboutToHide: dots.running = false

    Connections {
        target: deviceController
        function onDeviceStatusChanged(device, action) {
            if (device !== "mosfet")
                return
            if (action === "recognizing")
                button.active = false
            else if (action === "disconnected" || action === "recognizing_failed")
                button.active = true
        }
    }

    PopupTitle {
        id: title
        objectName: "devicePredisconnectPopupTitle"
        y: 34
        text: qsTrId("device_state_reconnecting")
    }

    PopupMessage {
        id: message
        objectName: "devicePredisconnectPopupMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("alert_disconnectedDevice_warning_desc")
    }

    CustomControls.ReconnectDots {
        id: dots
        namePrefix: "devicePredisconnect"
        anchors.top: message.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
    }

    CustomControls.Button {
        id: button
        objectName: "misc_close"
        anchors.top: dots.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: implicitWidth
        height: implicitHeight
        text: qsTrId("misc_close")
        onClicked: {
            root.closeButtonClicked()
            root.close()
        }
    }
}
