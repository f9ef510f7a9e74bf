import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "general_components" as General
import "../scripts/settings_rules.js" as Rules

// The active brake: adaptive, or a manual braking power. Manual cycle detection in any profile
// leaves only the manual brake.
SC.SettingsPopup {
    id: root
    objectName: "ActiveBrake"
    task: "active_brake"
    title: qsTrId("etuSettings_activeBrake_name")
    description: qsTrId("tooltip_etuFunction_activeBrake") + "<br><br><font color=\"white\">"
                 + qsTrId("tooltip_etuFunction_activeBrake_adaptive_title") + "</font><br>"
                 + qsTrId("tooltip_etuFunction_activeBrake_adaptive_desc")
                 + "<br><br><font color=\"white\">"
                 + qsTrId("tooltip_etuFunction_activeBrake_manual_title") + "</font><br>"
                 + qsTrId("tooltip_etuFunction_activeBrake_manual_desc")
    maximumWidth: 640

    property var choices: []
    property int power: 0

    function loadSettings() {
        var manualOnly = Rules.brakeManualOnly(
                Rules.threeValues(mosfet.getProfileSetting(SL.Settings.CYCLE_DETECTION)), profileCount())
        choices = Rules.activeBrakeChoices(manualOnly)
        modeEditor.model = Rules.textModel(choices)
        modeEditor.setValue(mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_MODE))
        powerRow.stepSize = Rules.activeBrakePwmStep(edition())
        power = Math.min(100, Math.max(0, mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_POWER)))
    }

    function mode() {
        return modeEditor.getValue()
    }

    function isModified() {
        return mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_MODE) !== mode()
                || mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_POWER) !== power
    }

    function writeChanges() {
        if (mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_MODE) !== mode())
            mosfet.setSetting(SL.Settings.ACTIVE_BRAKE_MODE, mode())
        if (mosfet.getSetting(SL.Settings.ACTIVE_BRAKE_POWER) !== power)
            mosfet.setSetting(SL.Settings.ACTIVE_BRAKE_POWER, power)
    }

    function getSettingsSetup() {
        if (mode() === Rules.brakeManualPwm)
            return qsTrId("etuSettings_activeBrake_summary_manualPwm")
                    .arg(qsTrId("unitHolder_percent").arg(power))
        return Rules.choiceText(choices, mode())
    }

    SC.SettingRow {
        id: modeRow
        title: qsTrId("etuSettings_activeBrake_brake_title")

        SC.ComboList {
            id: modeEditor
            objectName: "etuSettings_activeBrake_brake_title"
            maximumWidth: modeRow.editorRoom
            onValueModified: root.edited()
        }
    }

    General.SpinSliderRow {
        id: powerRow
        titleId: "etuSettings_activeBrake_pwm_title"
        visible: modeEditor.currentIndex >= 0 && root.mode() === Rules.brakeManualPwm
        from: 0
        to: 100
        unit: qsTrId("unitHolder_percent")
        value: root.power
        onValueModified: {
            root.power = value
            root.edited()
        }
    }
}
