import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// Asks which profile the settings keep when profiles are turned off; the active profile is
// offered first. Every close answers once: "misc_select" accepts with the chosen profile,
// "misc_ignore" and any other close (Escape, a press outside, the unit going away) decline.
PopupFrame {
    id: root
    objectName: "DisableProfilesPopup"

    // The active profile (0 to 2), preselected and marked.
    property int currentProfile: 0
    property int chosenProfile: 0
    property bool accepted: false

    signal answered(bool accepted, int profile)

    // The choice of profile i (0 to 2).
    function choiceAt(i) {
        return repeater.itemAt(i)
    }

    function choose(profile) {
        chosenProfile = profile
    }

    width: Math.max(480, buttons.width + 64)
    height: 32 + title.height + 10 + message.height + 20 + choices.height + 24 + buttons.height + 42

    onAboutToShow: {
        accepted = false
        chosenProfile = currentProfile
        for (var i = 0; i < repeater.count; ++i)
            repeater.itemAt(i).checked = i === chosenProfile
    }
    onClosed: answered(accepted, chosenProfile)

    PopupTitle {
        id: title
        objectName: "disableProfilesPopupTitle"
        y: 32
        text: qsTrId("etuSettings_profilesOfSettings_popup_disablingProfilability_title")
    }

    PopupMessage {
        id: message
        objectName: "disableProfilesPopupMessage"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingSnug
        text: qsTrId("etuSettings_profilesOfSettings_popup_disablingProfilability_desc")
    }

    Column {
        id: choices
        anchors.top: message.bottom
        anchors.topMargin: Style.spacingRoomy
        x: 40
        width: root.width - 80
        spacing: Style.spacingSmall

        Repeater {
            id: repeater
            model: 3

            CustomControls.RadioButtonLabel {
                objectName: "disableProfilesChoice" + index
                width: choices.width
                text: qsTrId("misc_profile") + " " + (index + 1)
                      + (index === root.currentProfile
                         ? " " + qsTrId("etuSettings_profilesOfSettings_popup_disablingProfilability_currentProfile")
                         : "")
                checked: false
                onClicked: root.choose(index)
            }
        }
    }

    CustomControls.DoubleButton {
        id: buttons
        objectName: "disableProfilesPopupButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 42 - height
        width: implicitWidth
        height: implicitHeight
        focus: true
        acceptText: qsTrId("misc_select")
        cancelText: qsTrId("misc_ignore")
        onClicked: {
            root.accepted = action === "accept"
            root.close()
        }
    }

    UnitGoneCloser { popup: root }
}
