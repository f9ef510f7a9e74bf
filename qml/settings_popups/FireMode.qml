import QtQuick 2.15
import SettingsList 1.0 as SL
import "../"
import "../settings_components" as SC
import "../abstracts" as Abstracts
import "../scripts/settings_rules.js" as Rules
import "../scripts/firemode_rules.js" as FireRules
import "../scripts/selector_rules.js" as Selector
import "../scripts/unit_model.js" as Unit

// The fire mode of each selector position (or, in two-stage trigger mode, of each trigger
// stage), per profile; the basic edition picks one of four presets instead. On an AK selector
// in one-stage mode the auto row is shown first, as its middle position fires the auto setting.
SC.SettingsPopup {
    id: root
    objectName: "FireMode"
    task: "fire_selector_mode"
    title: qsTrId("etuSettings_fireSelectorMode_name")
    description: qsTrId("tooltip_etuFunction_fireMode")
    maximumWidth: 640

    property bool twoStage: false
    property bool aug: false
    property bool akView: false
    property bool binaryOnAuto: false
    property var rows: ({ safe: true, semi: true, auto: true, presets: false })
    property int shownPreset: 0

    Abstracts.ProfileValues { id: safe; profile: root.profile; onDataChanged: root.showValues() }
    Abstracts.ProfileValues { id: semi; profile: root.profile; onDataChanged: root.showValues() }
    Abstracts.ProfileValues { id: auto; profile: root.profile; onDataChanged: root.showValues() }

    onProfileChanged: if (opened) loadSettings()
    Component.onCompleted: {
        semiRow.parent = firstSlot
        autoRow.parent = secondSlot
    }

    function unitRules() {
        return { edition: edition(), twoStage: twoStage, binaryOnAuto: binaryOnAuto, storedSemi: semi.getValue() }
    }

    function choiceModel(modes) {
        return modes.map(function(m) { return { text: Unit.fireModeLabel(m), value: m } })
    }

    function loadSettings() {
        var fullName = mosfet.fullName()
        var mode = mosfet.getSetting(SL.Settings.SELECTOR_MODE)
        twoStage = mosfet.getProfilableSetting(SL.Settings.TRIGGER_MODE, profile) === 1
        aug = Selector.isV3(fullName) && mode === 2
        akView = Selector.isV3(fullName) && mode === 0 && !twoStage
        binaryOnAuto = mosfet.getSetting(SL.Settings.CUSTOMER_TYPE) === 1 || mosfet.isZEVv2()
        rows = FireRules.shownRows(edition(), aug, twoStage)
        safe.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.FIRE_MODE_SAFE))
        semi.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.FIRE_MODE_SEMI))
        auto.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.FIRE_MODE_AUTO))
        presetEditor.model = FireRules.presets(binaryOnAuto).map(function(p, i) {
            return { text: FireRules.presetLabel(p, akView), value: i }
        })
        shownPreset = FireRules.presetOf(binaryOnAuto, safe.getValue(), semi.getValue(), auto.getValue())
        showValues()
    }

    function showValues() {
        var u = unitRules()
        safeEditor.model = choiceModel(FireRules.rowChoices(u, "safe"))
        semiEditor.model = choiceModel(FireRules.rowChoices(u, "semi"))
        autoEditor.model = choiceModel(FireRules.rowChoices(u, "auto"))
        safeEditor.setValue(safe.getValue())
        semiEditor.setValue(semi.getValue())
        autoEditor.setValue(auto.getValue())
        presetEditor.setValue(shownPreset)
        semiRow.parent = akView ? secondSlot : firstSlot
        autoRow.parent = akView ? firstSlot : secondSlot
    }

    function choosePreset(index) {
        if (twoStage && (index === 1 || index === 2))
            return
        var p = FireRules.presets(binaryOnAuto)[index]
        shownPreset = index
        safe.setValue(p[0])
        semi.setValue(p[1])
        auto.setValue(p[2])
        edited()
    }

    function chooseSemi(value) {
        semi.setValue(value)
        if (edition() === "basic" && value === 4)
            auto.setValue(2)
        showValues()
        edited()
    }

    function differs(i) {
        return mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_SAFE, i) !== safe.getValue(i)
            || mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_SEMI, i) !== semi.getValue(i)
            || mosfet.getProfilableSetting(SL.Settings.FIRE_MODE_AUTO, i) !== auto.getValue(i)
    }

    function isModified() {
        for (var i = 0; i < profileCount(); ++i) {
            if (differs(i))
                return true
        }
        return false
    }

    function writeChanges() {
        var names = [[SL.Settings.FIRE_MODE_SAFE, safe], [SL.Settings.FIRE_MODE_SEMI, semi],
                     [SL.Settings.FIRE_MODE_AUTO, auto]]
        for (var i = 0; i < profileCount(); ++i) {
            names.forEach(function(n) {
                if (mosfet.getProfilableSetting(n[0], i) !== n[1].getValue(i))
                    mosfet.setSetting(n[0], n[1].getValue(i), i)
            })
        }
    }

    function getSettingsSetup() {
        if (rows.presets)
            return FireRules.presetLabel(FireRules.presets(binaryOnAuto)[shownPreset], akView)
        var first = akView ? Unit.fireModeLabel(auto.getValue()) : Unit.fireModeLabel(semi.getValue())
        var second = akView ? Unit.fireModeLabel(semi.getValue()) : Unit.fireModeLabel(auto.getValue())
        if (!rows.auto)
            return Unit.fireModeLabel(semi.getValue())
        if (rows.safe)
            return qsTrId("etuSettings_fireSelectorMode_summary_3param").arg(Unit.fireModeLabel(safe.getValue()))
                .arg(first).arg(second)
        return qsTrId("etuSettings_fireSelectorMode_summary_2param").arg(first).arg(second)
    }

    // Read from the unit, not from the last load: the page asks before this popup has
    // reloaded for the same answer.
    function isProfiled() {
        if (!Rules.profilesInUse(edition(), mosfet.getSetting(SL.Settings.PROFILABILITY)))
            return false
        var semiSpread = mosfet.isSettingProfiled(SL.Settings.FIRE_MODE_SEMI)
        var autoSpread = mosfet.isSettingProfiled(SL.Settings.FIRE_MODE_AUTO)
        if (Selector.isV3(mosfet.fullName()) && mosfet.getSetting(SL.Settings.SELECTOR_MODE) === 2) {
            var twoStages = mosfet.getProfilableSetting(SL.Settings.TRIGGER_MODE, profile) === 1
            return semiSpread || (twoStages && autoSpread)
        }
        return mosfet.isSettingProfiled(SL.Settings.FIRE_MODE_SAFE) || semiSpread || autoSpread
    }

    Column {
        width: parent ? parent.width : 0
        spacing: Style.spacingMedium

        SC.SettingRow {
            title: qsTrId("etuSettings_fireSelectorMode_safePosition_title")
            visible: root.rows.safe
            SC.ComboList {
                id: safeEditor
                objectName: "etuSettings_fireSelectorMode_safePosition_title"
                onValueModified: { safe.setValue(value); root.edited() }
            }
        }
        Item { id: firstSlot; width: parent.width; height: childrenRect.height }
        Item { id: secondSlot; width: parent.width; height: childrenRect.height }
        SC.SettingRow {
            title: qsTrId("etuSettings_fireSelectorMode_name")
            visible: root.rows.presets
            SC.ComboList {
                id: presetEditor
                objectName: "fireModePresets"
                onValueModified: root.choosePreset(value)
            }
        }
        Text {
            objectName: "fireModeTwoStageWarning"
            width: parent.width
            visible: root.twoStage
            wrapMode: Text.WordWrap
            text: root.edition() === "basic" ? qsTrId("etuSettings_fireSelectorMode_limitedBy_2stageTrigger_basic")
                                             : qsTrId("etuSettings_fireSelectorMode_limitedBy_2stageTrigger")
            color: Colors.yellow
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
    }

    SC.SettingRow {
        id: semiRow
        title: qsTrId(FireRules.semiTitle(root.twoStage, root.aug))
        visible: root.rows.semi
        SC.ComboList {
            id: semiEditor
            objectName: "etuSettings_fireSelectorMode_semiRow"
            onValueModified: root.chooseSemi(value)
        }
    }
    SC.SettingRow {
        id: autoRow
        title: qsTrId(FireRules.autoTitle(root.twoStage))
        visible: root.rows.auto
        SC.ComboList {
            id: autoEditor
            objectName: "etuSettings_fireSelectorMode_autoRow"
            onValueModified: { auto.setValue(value); root.edited() }
        }
    }
}
