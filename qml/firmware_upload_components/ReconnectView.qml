import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"

// The reconnect view of the firmware upload popup: the device restarts; the dots run while the
// view is shown, and the abort button asks for the confirmation.
Item {
    id: root

    property alias dotsRunning: dots.running
    readonly property alias litDot: dots.counter

    signal abortClicked()

    PopupTitle {
        id: title
        objectName: "firmwareReconnectTitle"
        y: 34
        text: qsTrId("device_state_reconnecting")
    }

    PopupMessage {
        id: message
        objectName: "firmwareReconnectMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("alert_disconnectedDevice_warning_desc")
    }

    CustomControls.ReconnectDots {
        id: dots
        namePrefix: "firmwareReconnect"
        acting: root.visible
        anchors.top: message.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
    }

    CustomControls.Button {
        objectName: "misc_abort"
        anchors.top: dots.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: implicitWidth
        height: implicitHeight
        text: qsTrId("misc_abort")
        onClicked: root.abortClicked()
    }
}
