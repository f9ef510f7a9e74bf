import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../controls" as CustomControls
import "motor_components" as Motors
import "../scripts/settings_rules.js" as Rules
import "../scripts/motor_rules.js" as Motor

// The equalizer, without profiles: a radio list of its modes on the basic and advanced editions
// and on expert Orvik v2 units, a choice list with the manual mode and its value on the other
// expert units. A stored mode that the editor lacks is kept until the user picks another one.
SC.SettingsPopup {
    id: root
    objectName: "Equalizer"
    task: "equalizer"
    title: qsTrId("etuSettings_equalizer_name")
    description: qsTrId("tooltip_etuFunction_equalizer")
    maximumWidth: 640
    keepsInfoBar: true

    property var choices: []
    property bool hasManual: false
    // The local values: the stored ones until the user changes them.
    property int mode: 0
    property int manualValue: Motor.equalizerManualRange.from

    function loadSettings() {
        hasManual = Motor.equalizerHasManual(edition(), mosfet.fullName())
        choices = Motor.equalizerChoices(edition(), mosfet.fullName(), mosfet.isZEVv2())
        radioList.model = hasManual ? [] : Rules.radioModel(choices)
        modeList.model = hasManual ? Rules.textModel(choices) : []
        mode = mosfet.getSetting(SL.Settings.EQUALIZER)
        manualValue = mosfet.getSetting(SL.Settings.EQUALIZER_MANUAL)
        radioList.setValue(mode)
        // A mode the radio list lacks leaves none of its items marked.
        if (!hasManual && Rules.choiceText(choices, mode) === "")
            radioList.setId(-1)
        modeList.setValue(mode)
    }

    function changes() {
        var list = []
        if (mosfet.getSetting(SL.Settings.EQUALIZER) !== mode)
            list.push({ name: SL.Settings.EQUALIZER, value: mode })
        if (hasManual && mosfet.getSetting(SL.Settings.EQUALIZER_MANUAL) !== manualValue)
            list.push({ name: SL.Settings.EQUALIZER_MANUAL, value: manualValue })
        return list
    }

    function isModified() {
        return changes().length > 0
    }

    function writeChanges() {
        changes().forEach(function(change) { mosfet.setSetting(change.name, change.value) })
    }

    function getSettingsSetup() {
        return Motor.equalizerSummary(mode, manualValue)
    }

    function userPicked(value) {
        mode = value
        edited()
    }

    CustomControls.VerticalRadioList {
        id: radioList
        objectName: "etuSettings_equalizer_name"
        width: parent.width
        visible: !root.hasManual
        onValueModified: root.userPicked(value)
    }

    SC.SettingRow {
        id: modeRow
        title: qsTrId("etuSettings_equalizer_mode_title")
        visible: root.hasManual

        SC.ComboList {
            id: modeList
            objectName: "etuSettings_equalizer_mode_title"
            maximumWidth: modeRow.editorRoom
            onValueModified: root.userPicked(value)
        }
    }

    Motors.SliderValueRow {
        titleId: "etuSettings_equalizer_manual_value_title"
        visible: root.hasManual && root.mode === Motor.equalizerManual
        from: Motor.equalizerManualRange.from
        to: Motor.equalizerManualRange.to
        stepSize: Motor.equalizerManualRange.stepSize
        value: root.manualValue
        text: qsTrId("unitHolder_percent").arg(root.manualValue)
        onValueModified: {
            root.manualValue = Math.round(value)
            root.edited()
        }
    }
}
