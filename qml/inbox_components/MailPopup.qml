import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"

// A critical message the user must acknowledge: modal, left only by its close button, which
// reports the message's id. At most 640 wide and 520 high; the height follows the message
// loaded.
PopupFrame {
    id: root
    objectName: "MailPopup"

    property int messageId: 0
    property string mailTitle: ""
    property string mailMessage: ""
    property string mailDate: ""

    signal closeButtonClicked(int messageId)

    parent: Overlay.overlay
    closePolicy: Popup.NoAutoClose
    width: Math.min(applicationWindow.width, 640)
    // Follows the message loaded.
    height: Math.min(520, contentColumn.implicitHeight + 30)

    function load(id, title, message, dateText) {
        messageId = id
        mailTitle = title
        mailMessage = message
        mailDate = dateText
    }

    Column {
        id: contentColumn
        x: Style.popupSideMargin
        y: Style.spacingRoomy
        width: root.width - 2 * Style.popupSideMargin
        spacing: Style.spacingSnug

        Row {
            id: titleRow
            spacing: Style.spacingSmall
            width: parent.width
            CriticalMark {
                id: mark
                objectName: "mailPopupCriticalMark"
                width: 20
                height: 20
                anchors.verticalCenter: title.verticalCenter
            }
            Text {
                id: title
                objectName: "mailPopupTitle"
                width: parent.width - mark.width - parent.spacing
                text: root.mailTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Colors.white
                font.family: Style.fontSairaMedium
                font.pixelSize: Style.fontSizeTitle
            }
        }
        Text {
            id: date
            objectName: "mailPopupDate"
            width: parent.width
            text: root.mailDate
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Colors.blue
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
        Flickable {
            id: bodyArea
            width: parent.width
            // What is left of the popup's greatest height once the rest has its place.
            height: Math.min(body.height, 520 - 30 - titleRow.height - date.height - spacer.height
                             - closeButton.height - 4 * contentColumn.spacing)
            contentHeight: body.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            MailText {
                id: body
                objectName: "mailPopupBody"
                width: bodyArea.width
                text: root.mailMessage
            }
        }
        Item { id: spacer; width: 1; height: Style.spacingSnug }
        CustomControls.Button {
            id: closeButton
            objectName: "misc_close"
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            height: implicitHeight
            forceSize: Qt.size(140, 32)
            text: qsTrId("misc_close")
            onClicked: root.closeButtonClicked(root.messageId)
        }
    }
}
