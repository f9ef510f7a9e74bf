import QtQuick 2.15
import "../"
import "../other_popups"

// The upload view of the firmware upload popup: title, warning, the bar (or a running stripe
// while the device finishes on its own) and the estimate under it.
Item {
    id: root

    property real progressValue: 0.0
    property bool progressIndeterminate: false
    property string estimatedTime: ""

    PopupTitle {
        id: title
        objectName: "alert_updatingFirmware_title"
        y: 34
        text: qsTrId("alert_updatingFirmware_title")
    }

    PopupMessage {
        id: warning
        objectName: "alert_updatingFirmware_warning_desc"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("alert_updatingFirmware_warning_desc")
    }

    Rectangle {
        id: track
        objectName: "firmwareUploadProgressBar"
        anchors.top: warning.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 2 * Style.popupWideSideMargin
        height: 8
        radius: 4
        color: Colors.darkGrey
        clip: true

        Rectangle {
            objectName: "firmwareUploadProgressFill"
            height: parent.height
            radius: parent.radius
            width: parent.width * Math.max(0, Math.min(1, root.progressValue))
            color: Colors.blue
            visible: !root.progressIndeterminate
        }

        Rectangle {
            id: stripe
            objectName: "firmwareUploadProgressStripe"
            height: parent.height
            radius: parent.radius
            width: parent.width / 4
            color: Colors.blue
            visible: root.progressIndeterminate

            NumberAnimation on x {
                running: stripe.visible
                loops: Animation.Infinite
                from: -stripe.width
                to: track.width
                duration: 1200
            }
        }
    }

    Text {
        objectName: "firmwareUploadEstimate"
        anchors.top: track.bottom
        anchors.topMargin: Style.spacingSnug
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.estimatedTime
        color: Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }
}
