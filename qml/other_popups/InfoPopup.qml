import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../scripts/links.js" as Links

// A titled notice with one button, which it reports; closing is left to its owner. Web links
// in the message open in the system browser.
PopupFrame {
    id: root
    objectName: "InfoPopup"

    property string titleText: ""
    property string messageText: ""
    property string buttonText: "misc_ok"

    signal buttonClicked()

    width: Math.max(440, button.width + 64)
    height: 32 + title.height + (message.text === "" ? 0 : 10 + message.height) + 24
            + button.height + 42

    PopupTitle {
        id: title
        objectName: "infoPopupTitle"
        y: 32
        sideMargin: Style.popupSideMargin
        text: qsTrId(root.titleText)
    }

    PopupMessage {
        id: message
        objectName: "infoPopupMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        sideMargin: Style.popupSideMargin
        text: qsTrId(root.messageText)
        onLinkActivated: Links.openLink(link)
    }

    CustomControls.Button {
        id: button
        objectName: "infoPopupButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        forceSize: Qt.size(140, 32)
        focus: true
        text: qsTrId(root.buttonText)
        onClicked: root.buttonClicked()
    }
}
