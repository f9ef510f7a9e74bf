import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "motor_components" as Motors
import "../scripts/settings_rules.js" as Rules
import "../scripts/motor_rules.js" as Motor

// The sniper delay, without profiles: off, manual, or manual with vibration, and the delay,
// chosen from the edition's list (basic, advanced) or set with a slider from 0.01 to 5 s
// (expert). The delay is stored in hundredths of a second.
SC.SettingsPopup {
    id: root
    objectName: "SniperDelay"
    task: "sniper_delay"
    title: qsTrId("etuSettings_sniperDelay_name")
    description: qsTrId("tooltip_etuFunction_sniperDelay")
    maximumWidth: 640

    property bool delayFromList: true
    // The local values: the mode, and the expert edition's delay in hundredths.
    property int mode: 0
    property int hundredths: 0

    function loadSettings() {
        var model = Motor.sniperDelayModel(edition(), mosfet.isZEVv2())
        delayFromList = model.length > 0
        delayList.model = model
        mode = mosfet.getSetting(SL.Settings.SNIPER_DELAY)
        modeList.setValue(mode)
        hundredths = mosfet.getSetting(SL.Settings.SNIPER_DELAY_VIBRATION)
        delayList.setValue(hundredths)
    }

    // The delay a close stores: the list's choice, whatever the mode, or the slider's.
    function delay() {
        return delayFromList ? delayList.getValue() : hundredths
    }

    function changes() {
        var list = []
        if (mosfet.getSetting(SL.Settings.SNIPER_DELAY) !== mode)
            list.push({ name: SL.Settings.SNIPER_DELAY, value: mode })
        if (mosfet.getSetting(SL.Settings.SNIPER_DELAY_VIBRATION) !== delay())
            list.push({ name: SL.Settings.SNIPER_DELAY_VIBRATION, value: delay() })
        return list
    }

    function isModified() {
        return changes().length > 0
    }

    function writeChanges() {
        changes().forEach(function(change) { mosfet.setSetting(change.name, change.value) })
    }

    function getSettingsSetup() {
        return Motor.sniperSummary(mode, delay())
    }

    SC.SettingRow {
        id: modeRow
        title: qsTrId("etuSettings_sniperDelay_name")

        SC.ComboList {
            id: modeList
            objectName: "etuSettings_sniperDelay_name"
            maximumWidth: modeRow.editorRoom
            model: Rules.textModel(Motor.sniperModes)
            onValueModified: {
                root.mode = value
                root.edited()
            }
        }
    }

    SC.SettingRow {
        id: listRow
        title: qsTrId("etuSettings_sniperDelay_time_title")
        visible: root.delayFromList && root.mode !== Motor.sniperOff

        SC.ComboList {
            id: delayList
            objectName: "etuSettings_sniperDelay_time_title"
            maximumWidth: listRow.editorRoom
            onValueModified: root.edited()
        }
    }

    Motors.SliderValueRow {
        titleId: "etuSettings_sniperDelay_time_title"
        visible: !root.delayFromList && root.mode !== Motor.sniperOff
        from: Motor.sniperSecondsRange.from
        to: Motor.sniperSecondsRange.to
        stepSize: Motor.sniperSecondsRange.stepSize
        value: root.hundredths / 100
        text: Motor.sniperSecondsText(root.hundredths, 2)
        onValueModified: {
            root.hundredths = Motor.sniperSecondsToStored(value)
            root.edited()
        }
    }
}
