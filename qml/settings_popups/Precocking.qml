import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../controls" as CustomControls
import "../abstracts" as Abstracts
import "general_components" as General
import "../scripts/settings_rules.js" as Rules
import "../scripts/motor_rules.js" as Motor

// Pre-cocking per profile: off, auto with a boost, or manual with the times of semi, burst and
// auto fire (only the semi time under the regional lock), and whether the fire selector may
// switch it. The modes and boosts follow the model, the gear ratio and the edition.
SC.SettingsPopup {
    id: root
    objectName: "Precocking"
    task: "precocking"
    title: qsTrId("etuSettings_preCocking_name")
    description: qsTrId("tooltip_etuFunction_preCocking")
    maximumWidth: 640

    property var modeChoices: []
    property var boostChoices: []
    // The mode the editor shows: it picks the rows below it.
    property int shownMode: Rules.precockingOff
    property bool holdsBoost: false
    property bool allTimes: true
    property int regionalLock: 0

    Abstracts.ProfileValues {
        id: selectorSwitch
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: mode
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: boost
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: semi
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: burst
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: auto
        profile: root.profile
        onDataChanged: root.showValues()
    }

    // The holders a close compares and writes, with their settings.
    function holders() {
        var list = [[SL.Settings.PRECOCKING_SWITCH, selectorSwitch], [SL.Settings.PRECOCKING, mode]]
        if (holdsBoost)
            list.push([SL.Settings.PRECOCKING_VALUE, boost])
        return list.concat([[SL.Settings.PRECOCKING_MANUAL_SEMI, semi],
                            [SL.Settings.PRECOCKING_MANUAL_BURST, burst],
                            [SL.Settings.PRECOCKING_MANUAL_AUTO, auto]])
    }

    function read(holder, name) {
        holder.values = Rules.threeValues(mosfet.getProfileSetting(name))
    }

    function loadSettings() {
        var kind = mosfet.type()
        var zev = mosfet.isZEVv2()
        var gearRatio = mosfet.getSetting(SL.Settings.GEAR_RATIO)
        regionalLock = mosfet.getSetting(SL.Settings.REGIONAL_LOCK)
        allTimes = Motor.precockingShowsAllTimes(regionalLock)
        holdsBoost = Motor.precockingHoldsBoost(kind, zev)
        modeChoices = Motor.precockingModeChoices(kind, gearRatio, zev)
        boostChoices = Motor.precockingBoostChoices(kind, gearRatio, edition(), zev)
        modeEditor.model = Rules.textModel(modeChoices)
        boostEditor.model = Rules.textModel(boostChoices)
        read(selectorSwitch, SL.Settings.PRECOCKING_SWITCH)
        read(mode, SL.Settings.PRECOCKING)
        if (holdsBoost)
            read(boost, SL.Settings.PRECOCKING_VALUE)
        read(semi, SL.Settings.PRECOCKING_MANUAL_SEMI)
        read(burst, SL.Settings.PRECOCKING_MANUAL_BURST)
        read(auto, SL.Settings.PRECOCKING_MANUAL_AUTO)
        showValues()
    }

    function showValues() {
        switchEditor.setState(selectorSwitch.getValue())
        modeEditor.setValue(mode.getValue())
        shownMode = modeEditor.getValue() !== undefined ? modeEditor.getValue() : Rules.precockingOff
        boostEditor.setValue(boost.getValue())
        semiRow.value = semi.getValue()
        burstRow.value = burst.getValue()
        autoRow.value = auto.getValue()
    }

    function changes() {
        var list = []
        var edited = holders()
        for (var i = 0; i < profileCount(); ++i) {
            edited.forEach(function(entry) {
                var value = entry[1].getValue(i)
                if (mosfet.getProfilableSetting(entry[0], i) !== value)
                    list.push({ name: entry[0], value: value, profile: i })
            })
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
        return Motor.precockingSummary(mode.getValue(), boost.getValue(), semi.getValue(),
                                       burst.getValue(), auto.getValue(), regionalLock)
    }

    function isProfiled() {
        if (!Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY)))
            return false
        if (mosfet.isSettingProfiled(SL.Settings.PRECOCKING)
                || mosfet.isSettingProfiled(SL.Settings.PRECOCKING_SWITCH))
            return true
        var shown = mosfet.getProfilableSetting(SL.Settings.PRECOCKING, profile)
        if (shown === Rules.precockingAuto)
            return mosfet.type() === "orvik" && mosfet.isSettingProfiled(SL.Settings.PRECOCKING_VALUE)
        if (shown === Rules.precockingManual)
            return mosfet.isSettingProfiled(SL.Settings.PRECOCKING_MANUAL_SEMI)
                    || mosfet.isSettingProfiled(SL.Settings.PRECOCKING_MANUAL_BURST)
                    || mosfet.isSettingProfiled(SL.Settings.PRECOCKING_MANUAL_AUTO)
        return false
    }

    SC.SettingRow {
        title: qsTrId("etuSettings_preCocking_viaFireSelector")

        CustomControls.Switch {
            id: switchEditor
            objectName: "etuSettings_preCocking_viaFireSelector"
            onValueModified: {
                selectorSwitch.setValue(value)
                root.edited()
            }
        }
    }

    SC.SettingRow {
        id: modeRow
        title: qsTrId("etuSettings_preCocking_mode_title")

        SC.ComboList {
            id: modeEditor
            objectName: "etuSettings_preCocking_mode_title"
            maximumWidth: modeRow.editorRoom
            onValueModified: {
                mode.setValue(value)
                root.edited()
            }
        }
    }

    SC.SettingRow {
        id: boostRow
        title: qsTrId("etuSettings_preCocking_boost_title")
        visible: root.shownMode === Rules.precockingAuto

        SC.ComboList {
            id: boostEditor
            objectName: "etuSettings_preCocking_boost_title"
            maximumWidth: boostRow.editorRoom
            onValueModified: {
                boost.setValue(value)
                root.edited()
            }
        }
    }

    General.SpinSliderRow {
        id: semiRow
        titleId: "etuSettings_preCocking_semi_title"
        editable: true
        visible: root.shownMode === Rules.precockingManual
        from: Motor.precockingTimeRange.from
        to: Motor.precockingTimeRange.to
        stepSize: Motor.precockingTimeRange.stepSize
        unit: qsTrId("unitHolder_ms")
        onValueModified: {
            semi.setValue(value)
            root.edited()
        }
    }

    General.SpinSliderRow {
        id: burstRow
        titleId: "etuSettings_preCocking_burst_title"
        editable: true
        visible: semiRow.visible && root.allTimes
        from: Motor.precockingTimeRange.from
        to: Motor.precockingTimeRange.to
        stepSize: Motor.precockingTimeRange.stepSize
        unit: qsTrId("unitHolder_ms")
        onValueModified: {
            burst.setValue(value)
            root.edited()
        }
    }

    General.SpinSliderRow {
        id: autoRow
        titleId: "etuSettings_preCocking_auto_title"
        visible: semiRow.visible && root.allTimes
        from: Motor.precockingTimeRange.from
        to: Motor.precockingTimeRange.to
        stepSize: Motor.precockingTimeRange.stepSize
        unit: qsTrId("unitHolder_ms")
        onValueModified: {
            auto.setValue(value)
            root.edited()
        }
    }
}
