import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../abstracts" as Abstracts
import "general_components" as General
import "../scripts/settings_rules.js" as Rules

// Cycle detection per profile: off, on, or (expert and newer-generation units) manual with the
// semi and burst cycle times. Turning it off or to manual resets what depends on the sensor.
SC.SettingsPopup {
    id: root
    objectName: "CycleDetection"
    task: "cycle_detection"
    title: qsTrId("etuSettings_cycleDetection_name")
    description: qsTrId("tooltip_etuFunction_cycleDetection")
    maximumWidth: 640

    // The unit knows manual cycle detection and its two timings.
    property bool manualKnown: false
    property var choices: []

    Abstracts.ProfileValues {
        id: mode
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: semi
        profile: root.profile
        values: [80, 80, 80]
        onDataChanged: root.showValues()
    }
    // Shown form: milliseconds.
    Abstracts.ProfileValues {
        id: burst
        profile: root.profile
        values: [160, 160, 160]
        onDataChanged: root.showValues()
    }

    function readProfiles(name, convert) {
        return Rules.threeValues(mosfet.getProfileSetting(name)).map(convert)
    }

    function loadSettings() {
        manualKnown = Rules.hasManualCycleDetection(edition(), mosfet.isZEVv2())
        choices = Rules.cycleDetectionChoices(edition(), mosfet.isZEVv2())
        modeEditor.model = Rules.textModel(choices)
        mode.values = readProfiles(SL.Settings.CYCLE_DETECTION, function(v) { return v })
        if (manualKnown) {
            semi.values = readProfiles(SL.Settings.CYCLE_DETECTION_MANUAL_SEMI,
                                       Rules.manualSemiFromStored)
            burst.values = readProfiles(SL.Settings.CYCLE_DETECTION_MANUAL_BURST,
                                        Rules.manualBurstFromStored)
        }
        showValues()
    }

    function showValues() {
        modeEditor.setValue(mode.getValue())
        semiRow.value = semi.getValue()
        burstRow.value = burst.getValue()
    }

    // Every write a close makes now, dependent settings included, profile by profile.
    function changes() {
        var list = []
        var basicEdition = edition()
        for (var i = 0; i < profileCount(); ++i) {
            var value = mode.getValue(i)
            if (mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION, i) !== value) {
                list.push({ name: SL.Settings.CYCLE_DETECTION, value: value, profile: i })
                list = list.concat(Rules.cycleDetectionChanges(
                        value, i, basicEdition, mosfet.getProfilableSetting(SL.Settings.ROF_TYPE, i)))
            }
            if (!manualKnown)
                continue
            if (mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION_MANUAL_SEMI, i) !== semi.getValue(i))
                list.push({ name: SL.Settings.CYCLE_DETECTION_MANUAL_SEMI, value: semi.getValue(i), profile: i })
            var storedBurst = Rules.manualBurstToStored(burst.getValue(i))
            if (mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION_MANUAL_BURST, i) !== storedBurst)
                list.push({ name: SL.Settings.CYCLE_DETECTION_MANUAL_BURST, value: storedBurst, profile: i })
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
        return Rules.choiceText(choices, mode.getValue())
    }

    function isProfiled() {
        if (!Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY)))
            return false
        if (mosfet.isSettingProfiled(SL.Settings.CYCLE_DETECTION))
            return true
        return mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION, profile) === Rules.cycleManual
                && (mosfet.isSettingProfiled(SL.Settings.CYCLE_DETECTION_MANUAL_SEMI)
                    || mosfet.isSettingProfiled(SL.Settings.CYCLE_DETECTION_MANUAL_BURST))
    }

    // The tile switch of units without manual cycle detection: off turns on, anything else off.
    function switchChanged() {
        reload()
        mode.setValue(mode.getValue() === Rules.cycleOff ? Rules.cycleOn : Rules.cycleOff)
        saveSettings()
    }

    SC.SettingRow {
        id: modeRow
        title: qsTrId("etuSettings_cycleDetection_title")

        SC.ComboList {
            id: modeEditor
            objectName: "etuSettings_cycleDetection_title"
            maximumWidth: modeRow.editorRoom
            onValueModified: {
                mode.setValue(value)
                root.edited()
            }
        }
    }

    General.SpinSliderRow {
        id: semiRow
        titleId: "etuSettings_cycleDetection_manual_semiManual_title"
        visible: root.manualKnown && mode.getValue() === Rules.cycleManual
        from: 1
        to: 250
        stepSize: 1
        unit: qsTrId("unitHolder_ms")
        onValueModified: {
            semi.setValue(value)
            root.edited()
        }
    }

    General.SpinSliderRow {
        id: burstRow
        titleId: "etuSettings_cycleDetection_manual_burstManual_title"
        visible: semiRow.visible
        from: 10
        to: 2500
        stepSize: 10
        unit: qsTrId("unitHolder_ms")
        onValueModified: {
            burst.setValue(value)
            root.edited()
        }
    }
}
