import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// Asks before the settings get profiles, naming the profile that will be active. Every close
// answers once: "misc_enable" accepts, "misc_cancel" and any other close (Escape, a press
// outside, the unit going away) decline.
PopupFrame {
    id: root
    objectName: "EnableProfilesPopup"

    // The (translated) name of the profile that becomes the active one.
    property string profileText: ""

    signal answered(bool accepted)

    property bool accepted: false

    width: Math.max(480, buttons.width + 64)
    height: 32 + title.height + 10 + message.height + 24 + buttons.height + 42

    onAboutToShow: accepted = false
    onClosed: answered(accepted)

    PopupTitle {
        id: title
        objectName: "enableProfilesPopupTitle"
        y: 32
        text: qsTrId("etuSettings_profilesOfSettings_popup_enablingProfilability_title")
    }

    PopupMessage {
        id: message
        objectName: "enableProfilesPopupMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("etuSettings_profilesOfSettings_popup_enablingProfilability_desc")
              .split("%1").join("<font color=\"white\">" + root.profileText + "</font>")
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "enableProfilesPopupButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId("misc_enable")
        cancelText: qsTrId("misc_cancel")
        onClicked: {
            root.accepted = action === "accept"
            root.close()
        }
    }

    UnitGoneCloser { popup: root }
}
