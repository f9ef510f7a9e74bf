import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"

// The notice for a unit with the older settings layout: it offers the firmware update. The note
// on the Kestro programming card shows after kestroInfo(true). It closes itself when the unit
// is reported disconnected.
PopupFrame {
    id: root
    objectName: "NonZevDetectedPopup"

    readonly property bool kestroNoteShown: d.kestroNote

    signal updateButtonClicked()

    function kestroInfo(state) {
        d.kestroNote = state
    }

    width: Math.max(440, buttons.width + 64)
    height: 34 + title.height + 10 + first.height + (second.visible ? 10 + second.height : 0)
            + 24 + buttons.height + 42
    closePolicy: Popup.NoAutoClose

    QtObject {
        id: d
        property bool kestroNote: false
    }

    Connections {
        target: deviceController
        function onDeviceStatusChanged(device, action) {
            if (device === "mosfet" && action === "disconnected")
                root.close()
        }
    }

    PopupTitle {
        id: title
        objectName: "nonZevDetectedPopupTitle"
        y: 34
        text: qsTrId("alert_nonZevDevice_title")
    }

    PopupMessage {
        id: first
        objectName: "nonZevDetectedPopupMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("alert_nonZevDevice_desc1")
    }

    PopupMessage {
        id: second
        objectName: "nonZevDetectedPopupKestroNote"
        anchors.top: first.bottom
        anchors.topMargin: Style.spacingSnug
        visible: d.kestroNote
        text: qsTrId("alert_nonZevDevice_desc2")
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "nonZevDetectedPopupButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        acceptText: qsTrId("misc_update")
        cancelText: qsTrId("misc_ignore")
        onClicked: {
            if (action === "accept")
                root.updateButtonClicked()
            root.close()
        }
    }
}
