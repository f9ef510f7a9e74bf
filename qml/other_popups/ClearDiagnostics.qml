import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// Asks whether to clear the unit's stored trouble codes. "misc_yes" closes the popup and then
// reports the confirmation; "misc_cancel" only closes it. The popup also closes when the unit
// goes away.
PopupFrame {
    id: root
    objectName: "ClearDiagnostics"

    signal confirmed()

    width: Math.max(440, buttons.width + 64)
    height: 34 + textHeight(title) + 24 + buttons.height + 42

    PopupTitle {
        id: title
        objectName: "clearDiagnosticsTitle"
        y: 34
        text: qsTrId("alert_clearDTC_title")
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "clearDiagnosticsButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId("misc_yes")
        cancelText: qsTrId("misc_cancel")
        onClicked: {
            root.close()
            if (action === "accept")
                root.confirmed()
        }
    }

    UnitGoneCloser { popup: root }
}
