import QtQuick 2.15
import SettingsList 1.0 as SL
import "../"
import "../settings_components" as SC
import "../controls" as CustomControls
import "../abstracts" as Abstracts
import "../scripts/settings_rules.js" as Rules
import "../scripts/firemode_rules.js" as FireRules

// How a burst ends (full or interruptible) and how many shots it has, per profile: the basic
// and advanced editions choose the count from a list, the expert edition sets 2 to 99.
SC.SettingsPopup {
    id: root
    objectName: "BurstMode"
    task: "burst_mode"
    title: qsTrId("etuSettings_burstMode_name")
    description: qsTrId("tooltip_etuFunction_burstMode")
    maximumWidth: 640

    property bool fromList: true

    Abstracts.ProfileValues { id: mode; profile: root.profile; onDataChanged: root.showValues() }
    Abstracts.ProfileValues { id: count; profile: root.profile; onDataChanged: root.showValues() }

    function countText(n) {
        return qsTrId("unitHolder_bbs").arg(n)
    }

    function loadSettings() {
        var counts = FireRules.burstCounts(edition())
        fromList = counts.length > 0
        countEditor.model = counts.map(function(n) { return { text: countText(n), value: n } })
        modeEditor.model = [{ text: qsTrId("etuSettings_burstMode_mode_full"), value: 0 },
                            { text: qsTrId("etuSettings_burstMode_mode_interruptible"), value: 1 }]
        mode.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.BURST_MODE))
        count.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.BURST_VALUE))
        showValues()
    }

    function showValues() {
        modeEditor.setValue(mode.getValue())
        countEditor.setValue(count.getValue())
        countSpin.value = count.getValue()
        countSlider.value = count.getValue()
    }

    function isModified() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.BURST_MODE, i) !== mode.getValue(i)
                    || mosfet.getProfilableSetting(SL.Settings.BURST_VALUE, i) !== count.getValue(i))
                return true
        }
        return false
    }

    function writeChanges() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.BURST_MODE, i) !== mode.getValue(i))
                mosfet.setSetting(SL.Settings.BURST_MODE, mode.getValue(i), i)
            if (mosfet.getProfilableSetting(SL.Settings.BURST_VALUE, i) !== count.getValue(i))
                mosfet.setSetting(SL.Settings.BURST_VALUE, count.getValue(i), i)
        }
    }

    function getSettingsSetup() {
        var n = countText(count.getValue())
        if (mode.getValue() === 0)
            return qsTrId("etuSettings_burstMode_summary_full").arg(n)
        if (mode.getValue() === 1)
            return qsTrId("etuSettings_burstMode_summary_interruptible").arg(n)
        return ""
    }

    function isProfiled() {
        return Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY))
            && (mosfet.isSettingProfiled(SL.Settings.BURST_MODE) || mosfet.isSettingProfiled(SL.Settings.BURST_VALUE))
    }

    function setCount(n) {
        count.setValue(Math.max(2, Math.min(99, Math.round(n))))
        edited()
    }

    SC.SettingRow {
        title: qsTrId("etuSettings_burstMode_mode_title")
        SC.ComboList {
            id: modeEditor
            objectName: "etuSettings_burstMode_mode_title"
            onValueModified: { mode.setValue(value); root.edited() }
        }
    }
    SC.SettingRow {
        title: qsTrId("etuSettings_burstMode_value_title")
        visible: root.fromList
        SC.ComboList {
            id: countEditor
            objectName: "etuSettings_burstMode_value_title"
            onValueModified: root.setCount(value)
        }
    }
    SC.SettingRow {
        id: spinRow
        title: qsTrId("etuSettings_burstMode_value_title")
        visible: !root.fromList
        Row {
            spacing: Style.spacingMedium
            CustomControls.Slider {
                id: countSlider
                objectName: "burstCountSlider"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(120, Math.min(260, spinRow.editorRoom - countSpin.width - Style.spacingMedium))
                from: 2
                to: 99
                stepSize: 1
                onValueModified: root.setCount(value)
            }
            CustomControls.SpinBox {
                id: countSpin
                objectName: "burstCountSpin"
                from: 2
                to: 99
                editable: false
                onValueModified: root.setCount(value)
            }
        }
    }
}
