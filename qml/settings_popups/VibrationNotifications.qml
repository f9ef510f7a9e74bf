import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../controls" as CustomControls
import "../abstracts" as Abstracts
import "../scripts/settings_rules.js" as Rules

// Which events the unit reports by vibration, per profile: none, warnings, or warnings and
// information.
SC.SettingsPopup {
    id: root
    objectName: "VibrationNotifications"
    task: "vibration_notifications"
    title: qsTrId("etuSettings_vibrationNotification_name")
    description: qsTrId("tooltip_etuFunction_vibrationNotifications")
    maximumWidth: 480

    readonly property var choices: Rules.vibrationChoices()

    Abstracts.ProfileValues {
        id: vibration
        profile: root.profile
        onDataChanged: levelList.setValue(vibration.getValue())
    }

    function loadSettings() {
        vibration.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.VIBRATION))
        levelList.setValue(vibration.getValue())
    }

    function isModified() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.VIBRATION, i) !== vibration.getValue(i))
                return true
        }
        return false
    }

    function writeChanges() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.VIBRATION, i) !== vibration.getValue(i))
                mosfet.setSetting(SL.Settings.VIBRATION, vibration.getValue(i), i)
        }
    }

    function getSettingsSetup() {
        return Rules.choiceText(choices, vibration.getValue())
    }

    function isProfiled() {
        return Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY))
                && mosfet.isSettingProfiled(SL.Settings.VIBRATION)
    }

    CustomControls.VerticalRadioList {
        id: levelList
        objectName: "etuSettings_vibrationNotification_name"
        width: parent.width
        model: Rules.radioModel(root.choices)
        onValueModified: {
            vibration.setValue(value)
            root.edited()
        }
    }
}
