import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups" as OtherPopups

// Asks which shot counters to clear: the session's, "bb1" and "bb2" (the factory total is
// never cleared). The marks are cleared each time the popup opens; "misc_clear", active while
// a counter is marked, reports the choice and closes the popup.
OtherPopups.PopupFrame {
    id: root
    objectName: "ClearCounters"

    readonly property alias sessionBox: sessionBox
    readonly property alias bb1Box: bb1Box
    readonly property alias bb2Box: bb2Box
    readonly property bool anyChosen: sessionBox.checked || bb1Box.checked || bb2Box.checked

    signal clearRequest(bool session, bool bb1, bool bb2)

    width: Math.max(440, buttons.width + 64)
    height: 34 + message.height + Style.spacingRoomy + boxes.height + 24 + buttons.height + 42

    onAboutToShow: {
        sessionBox.checked = false
        bb1Box.checked = false
        bb2Box.checked = false
        app.hideNotificationBar("info")
    }

    Text {
        id: message
        objectName: "clearCountersMessage"
        x: Style.popupSideMargin
        y: 34
        width: root.width - 2 * Style.popupSideMargin
        text: qsTrId("statistics_reset_alert_question").split("%1").join(
                  qsTrId("etuStatistics_bbCounter_name"))
        textFormat: Text.RichText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTitle
    }

    Column {
        id: boxes
        anchors.top: message.bottom
        anchors.topMargin: Style.spacingRoomy
        x: Style.spacingHuge
        width: root.width - 2 * Style.spacingHuge
        spacing: Style.spacingSmall

        CustomControls.CheckBox {
            id: sessionBox
            objectName: "etuStatistics_bbCounter_session"
            width: boxes.width
            checked: false
            text: qsTrId("etuStatistics_bbCounter_session")
        }
        CustomControls.CheckBox {
            id: bb1Box
            objectName: "etuStatistics_bbCounter_bb1"
            width: boxes.width
            checked: false
            text: qsTrId("etuStatistics_bbCounter_bb1")
        }
        CustomControls.CheckBox {
            id: bb2Box
            objectName: "etuStatistics_bbCounter_bb2"
            width: boxes.width
            checked: false
            text: qsTrId("etuStatistics_bbCounter_bb2")
        }
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "clearCountersButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId("misc_clear")
        cancelText: qsTrId("misc_cancel")
        acceptActive: root.anyChosen
        onClicked: {
            if (action === "accept") {
                if (!root.anyChosen)
                    return
                var choice = [sessionBox.checked, bb1Box.checked, bb2Box.checked]
                root.clearRequest(choice[0], choice[1], choice[2])
            }
            root.close()
        }
    }

    OtherPopups.UnitGoneCloser { popup: root }
}
