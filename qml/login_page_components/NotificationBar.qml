import QtQuick 2.15
import "../"
import "../controls"

// The login page's own message bar: one message with a button that hides it. Unlike the main
// screen's bar it has no timer and no slide.
Rectangle {
    id: bar
    objectName: "loginNotificationBar"

    property string messageType: ""
    property string messageText: ""
    property string buttonLabel: ""
    property string task: "none"

    function show(messageType, messageText, buttonLabel, task) {
        bar.messageType = messageType
        bar.messageText = messageText
        bar.buttonLabel = buttonLabel
        bar.task = task
        visible = true
        closeButton.forceActiveFocus()
    }

    // "all" hides any message; "info" or "error" only a shown message of that type.
    function hide(messageType) {
        if (messageType === "all" || messageType === bar.messageType)
            visible = false
    }

    visible: false
    height: 56
    color: messageType === "error" ? Colors.red : messageType === "important" ? Colors.yellow
                                                                              : Colors.blue

    Text {
        objectName: "messageText"
        anchors.left: parent.left
        anchors.leftMargin: Style.spacingLarge
        anchors.right: closeButton.left
        anchors.rightMargin: Style.spacingMedium
        anchors.verticalCenter: parent.verticalCenter
        text: bar.messageText
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        font.family: fontRegular.name
        font.pixelSize: Style.fontSizeBody
        color: bar.messageType === "important" ? Colors.darkGraphite : Colors.white
    }

    Button {
        id: closeButton
        objectName: "notificationBarButton"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        mainAction: false
        text: bar.buttonLabel
        onClicked: bar.visible = false
    }
}
