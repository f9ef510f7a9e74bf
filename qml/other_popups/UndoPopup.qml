import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// Offers to undo the last saved change. Accept reports the undo and then closes; cancel only
// closes. The popup also closes when the unit goes away.
PopupFrame {
    id: root
    objectName: "UndoPopup"

    // The (translated) name of the changed setting, or "statistics" for cleared statistics.
    property string settingName: ""
    property string task: ""
    readonly property string messageText: settingName === "statistics"
                                          ? qsTrId("statistics_clear_undo")
                                          : qsTrId("undo_alert_holder").split("%1").join(settingName)

    signal undoClicked()

    width: Math.max(440, buttons.width + 64)
    height: 34 + textHeight(message) + 24 + buttons.height + 42

    Text {
        id: message
        objectName: "undoPopupMessage"
        x: 28
        y: 34
        width: root.width - 56
        text: root.messageText
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTitle
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "undoPopupButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId("undo_alert")
        cancelText: qsTrId("misc_cancel")
        onClicked: {
            if (action === "accept")
                root.undoClicked()
            root.close()
        }
    }

    UnitGoneCloser { popup: root }
}
