import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"

// The abort confirmation of the firmware upload popup.
Item {
    id: root

    property alias acceptActive: buttons.acceptActive

    signal accepted()
    signal cancelled()

    PopupTitle {
        id: title
        objectName: "alert_abortingUpdateFirmware_title"
        y: 34
        text: qsTrId("alert_abortingUpdateFirmware_title")
    }

    PopupMessage {
        id: message
        objectName: "alert_abortingUpdateFirmware_desc"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("alert_abortingUpdateFirmware_desc")
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "firmwareAbortButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 42
        width: implicitWidth
        height: implicitHeight
        acceptText: qsTrId("misc_yesAbort")
        cancelText: qsTrId("misc_cancel")
        onClicked: {
            if (action === "accept")
                root.accepted()
            else
                root.cancelled()
        }
    }
}
