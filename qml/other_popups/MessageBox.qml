import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"
import "../controls" as CustomControls
import "../scripts/links.js" as Links

// The shell's modal message: a title, a rich text and a close button, scrolling inside the box
// when the text is longer than the window holds. Only Escape and the button close it.
Popup {
    id: root
    objectName: "MessageBox"

    property string messageType: "info"
    readonly property string messageTitle: d.messageTitle
    readonly property string messageText: d.messageText
    readonly property string buttonLabel: d.buttonLabel
    readonly property real boxContentHeight: title.height + messageLabel.height + button.height + 85

    function show(messageType, messageTitle, messageText, buttonLabel) {
        root.messageType = messageType
        d.messageTitle = messageTitle
        d.messageText = messageText
        d.buttonLabel = buttonLabel
        open()
        button.forceActiveFocus()
    }

    // "all" closes the box; "info" or "error" only a message of that type.
    function hide(messageType) {
        if (messageType === "all"
                || ((messageType === "info" || messageType === "error")
                    && messageType === root.messageType))
            close()
    }

    readonly property real windowWidth: Overlay.overlay ? Overlay.overlay.width : 400
    readonly property real windowHeight: Overlay.overlay ? Overlay.overlay.height : boxContentHeight + 30

    width: Math.min(windowWidth, 400)
    height: Math.min(windowHeight, boxContentHeight + 30)
    modal: true
    focus: true
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay

    background: Rectangle {
        color: Colors.alertBackground
        radius: 10
    }

    QtObject {
        id: d
        property string messageTitle
        property string messageText
        property string buttonLabel
    }

    Flickable {
        id: scroll
        objectName: "messageBoxScroll"
        x: 50
        width: root.width - 100
        height: root.height
        clip: true
        contentWidth: width
        contentHeight: root.boxContentHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Text {
            id: title
            objectName: "messageBoxTitle"
            y: 22
            width: scroll.width
            text: qsTrId(d.messageTitle)
            wrapMode: Text.WordWrap
            color: Colors.yellow
            font.family: Style.fontSairaRegular
            font.bold: true
            font.pixelSize: Style.fontSizeTitle
        }

        Text {
            id: messageLabel
            objectName: "messageBoxText"
            anchors.top: title.bottom
            anchors.topMargin: Style.spacingRoomy
            width: scroll.width - 25
            text: qsTrId(d.messageText)
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
            onLinkActivated: Links.openLink(link)
        }

        CustomControls.Button {
            id: button
            objectName: "messageBoxButton"
            anchors.top: messageLabel.bottom
            anchors.topMargin: Style.spacingXLarge
            x: (scroll.width - width) / 2 - 16
            width: implicitWidth
            height: implicitHeight
            focus: true
            text: qsTrId(d.buttonLabel)
            onClicked: root.close()
        }
    }
}
