import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../abstracts" as Abstracts
import "../scripts/settings_rules.js" as Rules
import "../scripts/magazine_rules.js" as Magazine

// The magazine mode per profile: off, a simulated magazine, or (Drevo variant) the bolt catch.
SC.SettingsPopup {
    id: root
    objectName: "MagazineSimulation"
    task: "magazine_mode"
    title: qsTrId("etuSettings_magazineMode_name")
    description: qsTrId("tooltip_etuFunction_magazineMode")
    maximumWidth: 640

    property var choices: []

    Abstracts.ProfileValues {
        id: mode
        profile: root.profile
        onDataChanged: modeEditor.setValue(mode.getValue())
    }

    function loadSettings() {
        choices = Magazine.modeChoices(mosfet.variant())
        modeEditor.model = Rules.textModel(choices)
        mode.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.MAGAZINE))
        modeEditor.setValue(mode.getValue())
    }

    function isModified() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.MAGAZINE, i) !== mode.getValue(i))
                return true
        }
        return false
    }

    function writeChanges() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.MAGAZINE, i) !== mode.getValue(i))
                mosfet.setSetting(SL.Settings.MAGAZINE, mode.getValue(i), i)
        }
    }

    function getSettingsSetup() {
        return Rules.choiceText(Magazine.modeChoices("v2_drevo"), mode.getValue())
    }

    function isProfiled() {
        return Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY))
                && mosfet.isSettingProfiled(SL.Settings.MAGAZINE)
    }

    function switchChanged() {
        reload()
        mode.setValue(Magazine.toggledMode(mode.getValue()))
        saveSettings()
    }

    SC.SettingRow {
        id: modeRow
        title: qsTrId("etuSettings_magazineMode_title")

        SC.ComboList {
            id: modeEditor
            objectName: "etuSettings_magazineMode_title"
            maximumWidth: modeRow.editorRoom
            onValueModified: {
                mode.setValue(value)
                root.edited()
            }
        }
    }
}
