import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../scripts/links.js" as Links

// A titled question with an optional message. It reports the choice ("accept" or "cancel")
// and leaves closing to its owner. Web links in the message open in the system browser.
PopupFrame {
    id: root
    objectName: "ConfirmMessagePopup"

    property string titleText: ""
    property string messageText: ""
    property string cancelText: "misc_cancel"
    property string acceptText: "misc_accept"
    property bool acceptActive: true
    property bool cancelActive: true

    signal buttonClicked(string action)

    width: Math.max(440, buttons.width + 64)
    height: 32 + title.height + (message.text === "" ? 0 : 10 + message.height) + 24
            + buttons.height + 42

    PopupTitle {
        id: title
        objectName: "confirmMessagePopupTitle"
        y: 32
        sideMargin: Style.popupSideMargin
        text: qsTrId(root.titleText)
    }

    PopupMessage {
        id: message
        objectName: "confirmMessagePopupMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        sideMargin: Style.popupSideMargin
        text: qsTrId(root.messageText)
        onLinkActivated: Links.openLink(link)
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "confirmMessagePopupButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId(root.acceptText)
        cancelText: qsTrId(root.cancelText)
        acceptActive: root.acceptActive
        cancelActive: root.cancelActive
        onClicked: root.buttonClicked(action)
    }
}
