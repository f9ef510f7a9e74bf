import QtQuick 2.15
import SettingsList 1.0 as SL
import "../settings_components" as SC
import "../abstracts" as Abstracts
import "general_components" as General
import "../scripts/settings_rules.js" as Rules
import "../scripts/motor_rules.js" as Motor

// Rate-of-fire control per profile: off, manual PWM, manual delay, both, or adaptive, with the
// value rows of the chosen type. The types that time the cycle need cycle detection of the
// shown profile and no regional lock; the delay is stored in units of 5 ms.
SC.SettingsPopup {
    id: root
    objectName: "RofControl"
    task: "rof_control"
    title: qsTrId("etuSettings_rofControl_name")
    description: qsTrId("tooltip_etuFunction_rof")
    maximumWidth: 640

    property var typeChoices: []
    // The type the editor shows: it picks the value rows.
    property int shownType: Motor.rofOff
    property bool delayFromList: true
    property bool holdsAdaptive: false
    property bool writesDelay: true
    property var pwmRange: Motor.rofPwmRange("")

    Abstracts.ProfileValues {
        id: type
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: pwm
        profile: root.profile
        onDataChanged: root.showValues()
    }
    // Stored form: units of 5 ms.
    Abstracts.ProfileValues {
        id: delay
        profile: root.profile
        onDataChanged: root.showValues()
    }
    Abstracts.ProfileValues {
        id: adaptive
        profile: root.profile
        onDataChanged: root.showValues()
    }

    function stored(name, i) {
        return mosfet.getProfilableSetting(name, i)
    }

    function loadSettings() {
        var ed = edition()
        delayFromList = Motor.rofDelayModel(ed).length > 0
        holdsAdaptive = Motor.rofHoldsAdaptive(ed, mosfet.isZEVv2())
        writesDelay = Motor.rofWritesDelay(mosfet.getSetting(SL.Settings.REGIONAL_LOCK))
        pwmRange = Motor.rofPwmRange(ed)
        delayList.model = Motor.rofDelayModel(ed)
        type.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.ROF_TYPE))
        pwm.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.ROF_PWM))
        delay.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.ROF_DELAY))
        adaptive.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.ROF_ADAPTIVE))
        showValues()
    }

    // The type list follows the cycle detection of the shown profile.
    function showValues() {
        if (typeof mosfet === "undefined" || mosfet === null)
            return
        var choices = Motor.rofTypeChoices(edition(), mosfet.isZEVv2(),
                                           mosfet.getSetting(SL.Settings.BRUSHLESS_MODE),
                                           stored(SL.Settings.CYCLE_DETECTION, profile),
                                           mosfet.getSetting(SL.Settings.REGIONAL_LOCK))
        if (JSON.stringify(choices) !== JSON.stringify(typeChoices)) {
            typeChoices = choices
            typeEditor.model = Rules.textModel(choices)
        }
        typeEditor.setValue(type.getValue())
        shownType = typeEditor.getValue()
        pwmRow.value = pwm.getValue()
        delayList.setValue(delay.getValue())
        delayRow.value = Motor.rofDelayToMs(delay.getValue())
        adaptiveRow.value = adaptive.getValue()
    }

    // Every write a close makes now, profile by profile.
    function changes() {
        var list = []
        var edited = [[SL.Settings.ROF_TYPE, type], [SL.Settings.ROF_PWM, pwm]]
        if (writesDelay)
            edited.push([SL.Settings.ROF_DELAY, delay])
        if (writesDelay && holdsAdaptive)
            edited.push([SL.Settings.ROF_ADAPTIVE, adaptive])
        for (var i = 0; i < profileCount(); ++i) {
            edited.forEach(function(entry) {
                var value = entry[1].getValue(i)
                if (stored(entry[0], i) !== value)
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
        return Motor.rofSummary(type.getValue(), pwm.getValue(), delay.getValue(), adaptive.getValue())
    }

    function isProfiled() {
        if (!Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY)))
            return false
        if (mosfet.isSettingProfiled(SL.Settings.ROF_TYPE))
            return true
        var shown = stored(SL.Settings.ROF_TYPE, profile)
        var pwmProfiled = mosfet.isSettingProfiled(SL.Settings.ROF_PWM)
        var delayProfiled = mosfet.isSettingProfiled(SL.Settings.ROF_DELAY)
        switch (shown) {
        case Motor.rofPwm:
            return pwmProfiled
        case Motor.rofDelay:
            return delayProfiled
        case Motor.rofDelayPwm:
            return pwmProfiled || delayProfiled
        case Motor.rofAdaptive:
            return mosfet.isSettingProfiled(SL.Settings.ROF_ADAPTIVE)
        }
        return false
    }

    SC.SettingRow {
        id: typeRow
        title: qsTrId("etuSettings_rofControl_type_title")

        SC.ComboList {
            id: typeEditor
            objectName: "etuSettings_rofControl_type_title"
            maximumWidth: typeRow.editorRoom
            onValueModified: {
                type.setValue(value)
                root.edited()
            }
        }
    }

    General.SpinSliderRow {
        id: pwmRow
        titleId: "etuSettings_rofControl_pwmValue_title"
        visible: Motor.rofShowsPwm(root.shownType)
        from: root.pwmRange.from
        to: root.pwmRange.to
        stepSize: root.pwmRange.stepSize
        unit: qsTrId("unitHolder_percent")
        onValueModified: {
            pwm.setValue(value)
            root.edited()
        }
    }

    // The basic and advanced editions choose the delay from a list (named "...List", since
    // the expert edition's spin box carries the title's name).
    SC.SettingRow {
        id: delayListRow
        title: qsTrId("etuSettings_rofControl_delayValue_title")
        visible: root.delayFromList && Motor.rofShowsDelay(root.shownType)

        SC.ComboList {
            id: delayList
            objectName: "etuSettings_rofControl_delayValue_titleList"
            maximumWidth: delayListRow.editorRoom
            onValueModified: {
                delay.setValue(value)
                root.edited()
            }
        }
    }

    General.SpinSliderRow {
        id: delayRow
        titleId: "etuSettings_rofControl_delayValue_title"
        visible: !root.delayFromList && Motor.rofShowsDelay(root.shownType)
        from: Motor.rofDelayRangeMs.from
        to: Motor.rofDelayRangeMs.to
        stepSize: Motor.rofDelayRangeMs.stepSize
        unit: qsTrId("unitHolder_ms")
        onValueModified: {
            delay.setValue(Motor.rofDelayToStored(value))
            root.edited()
        }
    }

    General.SpinSliderRow {
        id: adaptiveRow
        titleId: "etuSettings_rofControl_adaptiveValue_title"
        visible: root.shownType === Motor.rofAdaptive
        from: Motor.rofAdaptiveRange.from
        to: Motor.rofAdaptiveRange.to
        stepSize: Motor.rofAdaptiveRange.stepSize
        unit: qsTrId("unitHolder_rps")
        onValueModified: {
            adaptive.setValue(value)
            root.edited()
        }
    }
}
