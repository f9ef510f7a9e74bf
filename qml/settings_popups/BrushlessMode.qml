import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../controls" as CustomControls
import "../scripts/settings_rules.js" as Rules

// Brushless motor mode, on or off. With it on, rate-of-fire types that need the brushed motor's
// control turn off in every profile.
SC.SettingsPopup {
    id: root
    objectName: "BrushlessMode"
    task: "brushless_mode"
    title: qsTrId("etuSettings_brushlessMode_name")
    description: qsTrId("tooltip_etuFunction_brushlessMode")
    maximumWidth: 640
    keepsInfoBar: true

    // The local value: 0 off, 1 on.
    property int brushless: 0

    function loadSettings() {
        brushless = mosfet.getSetting(SL.Settings.BRUSHLESS_MODE) !== 0 ? 1 : 0
        modeSwitch.setState(brushless)
    }

    function isModified() {
        return mosfet.getSetting(SL.Settings.BRUSHLESS_MODE) !== brushless
    }

    function writeChanges() {
        if (isModified())
            mosfet.setSetting(SL.Settings.BRUSHLESS_MODE, brushless)
        if (brushless === 0)
            return
        for (var i = 0; i < profileCount(); ++i) {
            var rofType = mosfet.getProfilableSetting(SL.Settings.ROF_TYPE, i)
            var kept = Rules.rofTypeWithBrushless(rofType)
            if (kept !== rofType)
                mosfet.setSetting(SL.Settings.ROF_TYPE, kept, i)
        }
    }

    function getSettingsSetup() {
        return qsTrId(brushless !== 0 ? "settings_value_on" : "settings_value_off")
    }

    function switchChanged() {
        reload()
        brushless = brushless !== 0 ? 0 : 1
        modeSwitch.setState(brushless)
        saveSettings()
    }

    SC.SettingRow {
        title: qsTrId("etuSettings_brushlessMode_name")

        CustomControls.Switch {
            id: modeSwitch
            objectName: "etuSettings_brushlessMode_name"
            onValueModified: {
                root.brushless = value
                root.edited()
            }
        }
    }
}
