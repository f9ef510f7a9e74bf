import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// The offer of a new program version: "update" or "cancel" is reported, closing is left to the
// owner.
PopupFrame {
    id: root
    objectName: "UpdateAvailable"

    property string titleText: ""
    property string messageText: ""
    property string cancelText: "misc_cancel"
    property string updateText: "misc_update"

    signal buttonClicked(string action)

    width: Math.max(440, buttons.width + 64)
    height: 34 + title.height + (message.text === "" ? 0 : 10 + message.height) + 24
            + buttons.height + 42

    PopupTitle {
        id: title
        objectName: "updateAvailableTitle"
        y: 34
        sideMargin: Style.popupWideSideMargin
        text: qsTrId(root.titleText)
    }

    PopupMessage {
        id: message
        objectName: "updateAvailableMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        sideMargin: Style.popupWideSideMargin
        text: qsTrId(root.messageText)
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "updateAvailableButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId(root.updateText)
        cancelText: qsTrId(root.cancelText)
        onClicked: root.buttonClicked(action === "accept" ? "update" : "cancel")
    }
}
