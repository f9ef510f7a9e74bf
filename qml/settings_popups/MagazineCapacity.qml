import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../abstracts" as Abstracts
import "general_components" as General
import "../scripts/settings_rules.js" as Rules
import "../scripts/magazine_rules.js" as Magazine

// The shots of a magazine per profile: chosen from the edition's list (basic, advanced) or
// freely from 1 to 250 (expert). Its save also lowers a low-ammunition warning that the new
// capacity leaves no room for.
SC.SettingsPopup {
    id: root
    objectName: "MagazineCapacity"
    task: "magazine_capacity"
    title: qsTrId("etuSettings_magazineCapacity_name")
    description: qsTrId("tooltip_etuFunction_magazineCapacity")
    maximumWidth: 640

    // The edition chooses from a list; otherwise with the spin box and slider.
    property bool fromList: true

    Abstracts.ProfileValues {
        id: capacity
        profile: root.profile
        onDataChanged: root.showValue()
    }

    function countModel(counts) {
        return counts.map(function(count) {
            return { text: qsTrId("unitHolder_bbs").arg(count), value: count }
        })
    }

    function loadSettings() {
        var counts = Magazine.capacityCounts(edition(), mosfet.isZEVv2())
        fromList = counts.length > 0
        countEditor.model = countModel(counts)
        capacity.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.MAGAZINE_LIMIT))
        showValue()
    }

    // A capacity the list lacks shows as its first entry and stays stored until another is
    // picked.
    function showValue() {
        countEditor.setValue(capacity.getValue())
        freeRow.value = capacity.getValue()
    }

    // Every write a close makes now, the lowered warnings included, profile by profile.
    function changes() {
        var list = []
        for (var i = 0; i < profileCount(); ++i) {
            var value = capacity.getValue(i)
            if (mosfet.getProfilableSetting(SL.Settings.MAGAZINE_LIMIT, i) !== value)
                list.push({ name: SL.Settings.MAGAZINE_LIMIT, value: value, profile: i })
            var warning = Magazine.warningForCapacity(
                        value, mosfet.getProfilableSetting(SL.Settings.MAGAZINE_WARNING, i), i)
            if (warning !== null)
                list.push(warning)
        }
        return list
    }

    function isModified() {
        return changes().length > 0
    }

    function writeChanges() {
        changes().forEach(function(change) {
            mosfet.setSetting(change.name, change.value, change.profile)
        })
    }

    function getSettingsSetup() {
        return qsTrId("unitHolder_bbs").arg(capacity.getValue())
    }

    function isProfiled() {
        return Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY))
                && mosfet.isSettingProfiled(SL.Settings.MAGAZINE_LIMIT)
    }

    SC.SettingRow {
        id: listRow
        title: qsTrId("etuSettings_magazineCapacity_title")
        visible: root.fromList

        SC.ComboList {
            id: countEditor
            objectName: "etuSettings_magazineCapacity_titleList"
            maximumWidth: listRow.editorRoom
            onValueModified: {
                capacity.setValue(value)
                root.edited()
            }
        }
    }

    General.SpinSliderRow {
        id: freeRow
        titleId: "etuSettings_magazineCapacity_title"
        visible: !root.fromList
        from: Magazine.capacityMin
        to: Magazine.capacityMax
        stepSize: 1
        unit: qsTrId("unitHolder_bbs")
        onValueModified: {
            capacity.setValue(value)
            root.edited()
        }
    }
}
