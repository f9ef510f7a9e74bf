import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../controls" as CustomControls
import "../scripts/settings_rules.js" as Rules

// The gearbox's gear ratio (Orvik units). Switching the dual sector gear on or off adjusts
// pre-cocking, which that gear changes.
SC.SettingsPopup {
    id: root
    objectName: "GearRatio"
    task: "gear_ratio"
    title: qsTrId("etuSettings_gearRatio_name")
    description: qsTrId("tooltip_etuFunction_gearRatio")
    maximumWidth: 480
    keepsInfoBar: true

    function loadSettings() {
        ratioList.model = Rules.radioModel(Rules.gearRatioChoices(mosfet.variant()))
        ratioList.setValue(mosfet.getSetting(SL.Settings.GEAR_RATIO))
    }

    function isModified() {
        return mosfet.getSetting(SL.Settings.GEAR_RATIO) !== ratioList.getValue()
    }

    function writeChanges() {
        var before = mosfet.getSetting(SL.Settings.GEAR_RATIO)
        var after = ratioList.getValue()
        if (before !== after)
            mosfet.setSetting(SL.Settings.GEAR_RATIO, after)
        if (mosfet.type() !== "orvik")
            return
        Rules.gearRatioChanges(before, after, edition(), function(i) {
            return mosfet.getProfilableSetting(SL.Settings.PRECOCKING, i)
        }, function(i) {
            return mosfet.getProfilableSetting(SL.Settings.PRECOCKING_VALUE, i)
        }).forEach(function(change) {
            mosfet.setSetting(change.name, change.value, change.profile)
        })
    }

    function getSettingsSetup() {
        return ratioList.getText()
    }

    CustomControls.VerticalRadioList {
        id: ratioList
        objectName: "etuSettings_gearRatio_name"
        width: parent.width
        onValueModified: root.edited()
    }
}
