import QtQuick 2.15
import SettingsList 1.0 as SL
import "../"
import "../controls" as CustomControls
import "../other_popups" as OtherPopups
import "../settings_components" as SC

// The profiles of an expert unit: whether the settings have profiles at all, whether the fire
// selector may change the active profile, and which profile is active. Turning profiles on or
// off asks first; dismissing the question keeps the profiles as they were.
SC.SettingsPopup {
    id: root
    objectName: "DefaultProfile"
    task: "profile"
    title: qsTrId("etuSettings_profilesOfSettings_name")
    keepsInfoBar: true
    maximumWidth: 640
    description: qsTrId("tooltip_etuFunction_profilesOfSettings")
                 + paragraph("etuSettings_profilesOfSettings_name",
                             "tooltip_etuFunction_profilesOfSettings_profilesOfSettings")
                 + paragraph("etuSettings_profilesOfSettings_changeProfileViaSelector_title",
                             "tooltip_etuFunction_profilesOfSettings_changeProfileViaSelector")
                 + paragraph("etuSettings_profilesOfSettings_activeProfile_title",
                             "tooltip_etuFunction_profilesOfSettings_activeProfile")

    // The active profile was changed by this popup's save.
    signal profileModified(int profile)

    // The confirmed position of the profiles switch; the switch itself moves ahead of it while
    // a question is open.
    property bool profilesOn: false
    readonly property alias profilesSwitch: profilesSwitch
    readonly property alias selectorSwitch: selectorSwitch
    readonly property alias activeProfileList: activeProfileList
    readonly property alias enablePopup: enablePopup
    readonly property alias disablePopup: disablePopup

    property int savedProfile: -1

    function paragraph(titleId, textId) {
        return "<br><br><font color=\"white\">" + qsTrId(titleId) + "</font><br>" + qsTrId(textId)
    }

    function profileName(profile) {
        return qsTrId("misc_profile") + " " + (profile + 1)
    }

    function profileChoices() {
        return [0, 1, 2].map(function(p) { return { text: profileName(p), value: p } })
    }

    function profilabilityValue() {
        return profilesOn ? 0 : 1
    }

    function loadSettings() {
        enablePopup.close()
        disablePopup.close()
        activeProfileList.model = profileChoices()
        profilesOn = mosfet.getSetting(SL.Settings.PROFILABILITY) === 0
        profilesSwitch.setState(profilesOn ? 1 : 0)
        selectorSwitch.setState(mosfet.getSetting(SL.Settings.PROFILE_SWITCH) === 1 ? 1 : 0)
        activeProfileList.setValue(mosfet.getSetting(SL.Settings.PROFILE))
    }

    function isModified() {
        return mosfet.getSetting(SL.Settings.PROFILE) !== activeProfileList.getValue()
                || mosfet.getSetting(SL.Settings.PROFILE_SWITCH) !== selectorSwitch.getState()
                || mosfet.getSetting(SL.Settings.PROFILABILITY) !== profilabilityValue()
    }

    function writeChanges() {
        savedProfile = -1
        var profile = activeProfileList.getValue()
        if (mosfet.getSetting(SL.Settings.PROFILE) !== profile) {
            mosfet.setSetting(SL.Settings.PROFILE, profile)
            savedProfile = profile
        }
        if (mosfet.getSetting(SL.Settings.PROFILE_SWITCH) !== selectorSwitch.getState())
            mosfet.setSetting(SL.Settings.PROFILE_SWITCH, selectorSwitch.getState())
        if (mosfet.getSetting(SL.Settings.PROFILABILITY) !== profilabilityValue())
            mosfet.setSetting(SL.Settings.PROFILABILITY, profilabilityValue())
    }

    function afterSave() {
        var profile = savedProfile
        savedProfile = -1
        if (profile !== -1)
            profileModified(profile)
    }

    function getSettingsSetup() {
        if (!profilesOn)
            return qsTrId("settings_value_off")
        return qsTrId(selectorSwitch.on ? "etuSettings_profilesOfSettings_summary_on_switchable"
                                        : "etuSettings_profilesOfSettings_summary_on_unswitchable")
    }

    // The answers of the two questions.
    function enableAnswered(accepted) {
        if (accepted)
            profilesOn = true
        profilesSwitch.setState(profilesOn ? 1 : 0)
        edited()
    }

    function disableAnswered(accepted, profile) {
        if (accepted) {
            profilesOn = false
            selectorSwitch.setState(0)
            activeProfileList.setValue(profile)
        }
        profilesSwitch.setState(profilesOn ? 1 : 0)
        edited()
    }

    SC.SettingRow {
        title: qsTrId("etuSettings_profilesOfSettings_name")

        CustomControls.Switch {
            id: profilesSwitch
            objectName: "etuSettings_profilesOfSettings_name"
            onValueModified: {
                if (value === 1) {
                    enablePopup.profileText = root.profileName(activeProfileList.getValue())
                    enablePopup.open()
                } else {
                    disablePopup.currentProfile = activeProfileList.getValue()
                    disablePopup.open()
                }
            }
        }
    }

    SC.SettingRow {
        title: qsTrId("etuSettings_profilesOfSettings_changeProfileViaSelector_title")

        CustomControls.Switch {
            id: selectorSwitch
            objectName: "etuSettings_profilesOfSettings_changeProfileViaSelector_title"
            enabled: root.profilesOn
            toolTipOff: qsTrId("etuSettings_changeProfileViaSelector_blockedBy_profilesOfSettings_disabled")
            onValueModified: root.edited()
        }
    }

    SC.SettingRow {
        id: activeProfileRow
        title: qsTrId("etuSettings_profilesOfSettings_activeProfile_title")
        visible: root.profilesOn

        SC.ComboList {
            id: activeProfileList
            objectName: "etuSettings_profilesOfSettings_activeProfile_title"
            maximumWidth: activeProfileRow.editorRoom
            onValueModified: root.edited()
        }
    }

    OtherPopups.EnableProfilesPopup {
        id: enablePopup
        parent: root.parent
        onAnswered: root.enableAnswered(accepted)
    }

    OtherPopups.DisableProfilesPopup {
        id: disablePopup
        parent: root.parent
        onAnswered: root.disableAnswered(accepted, profile)
    }
}
