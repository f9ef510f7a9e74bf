import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../abstracts" as Abstracts
import "general_components" as General
import "../scripts/settings_rules.js" as Rules
import "../scripts/magazine_rules.js" as Magazine

// The shots left at which the unit warns, per profile: off or a count from the edition's list
// (basic, advanced), or on with a free threshold up to the profile's capacity (expert).
SC.SettingsPopup {
    id: root
    objectName: "MagazineLowAmmoWarning"
    task: "low_ammo_warning"
    title: qsTrId("etuSettings_lowAmmoWarning_name")
    description: qsTrId("tooltip_etuFunction_magazineLowAmmoWarning")
    maximumWidth: 640

    // The edition chooses a count from a list; otherwise on/off and a free threshold.
    property bool fromList: true
    // The stored capacity of the shown profile: the threshold's top.
    property int capacity: Magazine.capacityMax

    // 1 while the warning is on.
    Abstracts.ProfileValues {
        id: enabledValues
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: threshold
        profile: root.profile
        onDataChanged: root.showValues()
    }

    function listModel(counts) {
        var model = [{ text: qsTrId("settings_value_off"), value: Magazine.warningOff }]
        return model.concat(counts.map(function(count) {
            return { text: qsTrId("unitHolder_bbs").arg(count), value: count }
        }))
    }

    function loadSettings() {
        var counts = Magazine.warningCounts(edition(), mosfet.isZEVv2())
        fromList = counts.length > 0
        warningEditor.model = fromList ? listModel(counts)
                                       : Rules.textModel(Magazine.warningSwitchChoices())
        var stored = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.MAGAZINE_WARNING))
        var capacities = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.MAGAZINE_LIMIT))
        enabledValues.values = stored.map(Magazine.warningEnabled)
        threshold.values = stored.map(function(value, i) {
            return Magazine.warningThreshold(value, capacities[i])
        })
        showValues()
    }

    function showValues() {
        capacity = mosfet.getProfilableSetting(SL.Settings.MAGAZINE_LIMIT, profile)
        if (fromList)
            warningEditor.setValue(value(profile))
        else
            warningEditor.setValue(enabledValues.getValue())
        thresholdRow.value = threshold.getValue()
    }

    // The value a close stores for profile i.
    function value(i) {
        return Magazine.warningValue(enabledValues.getValue(i), threshold.getValue(i))
    }

    function isModified() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.MAGAZINE_WARNING, i) !== value(i))
                return true
        }
        return false
    }

    function writeChanges() {
        for (var i = 0; i < profileCount(); ++i) {
            if (mosfet.getProfilableSetting(SL.Settings.MAGAZINE_WARNING, i) !== value(i))
                mosfet.setSetting(SL.Settings.MAGAZINE_WARNING, value(i), i)
        }
    }

    function getSettingsSetup() {
        return enabledValues.getValue() ? qsTrId("unitHolder_bbs").arg(threshold.getValue())
                                        : qsTrId("settings_value_off")
    }

    function isProfiled() {
        return Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY))
                && mosfet.isSettingProfiled(SL.Settings.MAGAZINE_WARNING)
    }

    // The basic edition's tile switch: off turns on with the first count, on turns off.
    function switchChanged() {
        reload()
        if (enabledValues.getValue()) {
            enabledValues.setValue(0)
        } else {
            threshold.setValue(Magazine.defaultWarning)
            enabledValues.setValue(1)
        }
        saveSettings()
    }

    SC.SettingRow {
        id: warningRow
        title: qsTrId("etuSettings_lowAmmoWarning_title")

        SC.ComboList {
            id: warningEditor
            objectName: "etuSettings_lowAmmoWarning_title"
            maximumWidth: warningRow.editorRoom
            onValueModified: {
                if (root.fromList) {
                    if (value !== Magazine.warningOff)
                        threshold.setValue(value)
                    enabledValues.setValue(value !== Magazine.warningOff ? 1 : 0)
                } else {
                    enabledValues.setValue(value)
                }
                root.edited()
            }
        }
    }

    General.SpinSliderRow {
        id: thresholdRow
        titleId: "etuSettings_lowAmmoWarning_value_title"
        visible: !root.fromList && enabledValues.getValue() === 1
        from: 1
        to: Math.max(1, root.capacity)
        stepSize: 1
        unit: qsTrId("unitHolder_bbs")
        onValueModified: {
            threshold.setValue(value)
            root.edited()
        }
    }
}
