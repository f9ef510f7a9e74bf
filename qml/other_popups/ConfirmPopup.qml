import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// A yes/no question about the current unit. Accept closes the popup and then reports the
// choice; cancel only closes it. The popup also closes when the unit goes away.
PopupFrame {
    id: root
    objectName: "ConfirmPopup"

    property string messageText
    property string cancelText: "misc_cancel"
    property string acceptText: "misc_yes"

    signal acceptClicked()

    width: Math.max(440, buttons.width + 64)
    height: 34 + textHeight(message) + 24 + buttons.height + 42

    Text {
        id: message
        objectName: "confirmPopupMessage"
        x: 28
        y: 34
        width: root.width - 56
        text: qsTrId(root.messageText)
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTitle
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "confirmPopupButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId(root.acceptText)
        cancelText: qsTrId(root.cancelText)
        onClicked: {
            root.close()
            if (action === "accept")
                root.acceptClicked()
        }
    }

    UnitGoneCloser { popup: root }
}
