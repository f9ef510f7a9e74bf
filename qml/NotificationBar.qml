import QtQuick 2.15
import QtGraphicalEffects 1.15
import "."
import "controls" as CustomControls

// The one-line message strip at the bottom of the page area. show() replaces whatever is shown
// (no queue) and slides the bar up when it is down; the message type only decides which hide
// requests apply and whether the 5000 ms timer runs. The timer is never stopped by a later
// message: when it expires it takes down whatever the bar shows at that moment.
Item {
    id: root
    objectName: "NotificationBar"

    property bool notificationVisibility: false
    readonly property string messageType: d.messageType
    readonly property string messageText: d.messageText
    readonly property string buttonLabel: d.buttonLabel
    readonly property string task: d.task

    // The button was clicked, or Return was pressed while it had the focus.
    signal buttonClicked(string task)

    function show(messageType, messageText, buttonLabel, task) {
        d.messageType = messageType
        if (messageType === "info")
            infoTimer.restart()
        d.messageText = messageText
        d.task = task
        d.buttonLabel = buttonLabel
        notificationVisibility = true
        button.forceActiveFocus()
    }

    // "all" hides any message; "info", "important" or "error" only a message of that type.
    function hide(messageType) {
        if (messageType === "all"
                || (d.types.indexOf(messageType) !== -1 && messageType === d.messageType))
            notificationVisibility = false
    }

    height: 80
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: notificationVisibility ? 0 : -(height + 16)

    Behavior on anchors.bottomMargin {
        NumberAnimation { duration: 400 }
    }

    QtObject {
        id: d
        readonly property var types: ["info", "important", "error"]
        property string messageType: "info"
        property string messageText
        property string buttonLabel
        property string task: ""
    }

    Timer {
        id: infoTimer
        objectName: "notificationInfoTimer"
        interval: 5000
        repeat: false
        onTriggered: {
            if (root.notificationVisibility)
                root.notificationVisibility = false
        }
    }

    DropShadow {
        anchors.fill: background
        source: background
        horizontalOffset: 0
        verticalOffset: -8
        radius: 8
        samples: 17
        color: Colors.softShadow
        transparentBorder: true
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: Colors.darkGraphite
    }

    Text {
        id: message
        objectName: "notificationMessage"
        anchors.left: parent.left
        anchors.leftMargin: Style.spacingHuge
        anchors.right: button.left
        anchors.rightMargin: Style.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId(d.messageText)
        color: Colors.white
        elide: Text.ElideRight
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    CustomControls.Button {
        id: button
        objectName: "notificationButton"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingHuge
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth
        height: implicitHeight
        text: qsTrId(d.buttonLabel)
        onClicked: root.buttonClicked(d.task)
    }
}
