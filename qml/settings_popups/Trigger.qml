import QtQuick 2.15
import SettingsList 1.0 as SL
import "../"
import "../settings_components" as SC
import "../controls" as CustomControls
import "../abstracts" as Abstracts
import "../trigger_components" as TriggerParts
import "../scripts/settings_rules.js" as Rules
import "../scripts/unit_model.js" as Unit
import "../scripts/trigger_rules.js" as TriggerRules

// The trigger's settings per profile: one- or two-stage firing, the stages' fire modes and the
// firing thresholds, as travel from the released position in counts (continuous sensors) or as
// zone numbers 1 to 5 (the Orvik v2), with the trigger live under them. Every edit saves at
// once (and so does every close). Edits made while earlier saves are still on their way are
// compared with what those saves carry, so the last edit always reaches the unit.
SC.SettingsPopup {
    id: root
    objectName: "Trigger"
    task: "trigger_preferences"
    title: qsTrId("etuSettings_triggerPreferences_name")
    description: d.description
    maximumWidth: 640

    // The Trigger page, whose position and travel functions the live view uses.
    property Item page: null
    property bool sliderMode: true
    property int forbiddenSensitivity: -1
    readonly property bool overexposedShown: d.overexposed
    readonly property alias warningPopup: warningPopup
    readonly property alias errorTimer: errorTimer

    Abstracts.ProfileValues { id: mode; profile: root.profile; onDataChanged: root.showValues() }
    Abstracts.ProfileValues { id: fire1Mode; profile: root.profile; onDataChanged: root.showValues() }
    Abstracts.ProfileValues { id: fire2Mode; profile: root.profile; onDataChanged: root.showValues() }
    Abstracts.ProfileValues { id: single; profile: root.profile; onDataChanged: root.showValues() }
    Abstracts.ProfileValues { id: first; profile: root.profile; onDataChanged: root.showValues() }
    Abstracts.ProfileValues { id: second; profile: root.profile; onDataChanged: root.showValues() }

    QtObject {
        id: d
        property var unit: ({ group: "none", release: 0, press: 0 })
        property string description: ""
        property bool overexposed: false
        property bool showing: false
        // Saves sent and not yet answered, and what they carry by "name:profile".
        property int pending: 0
        property var queued: ({})
        readonly property bool zones: unit.group === "zones"
        readonly property bool covered: root.forbiddenSensitivity >= 4
    }

    function unitPresent() {
        return typeof cordex !== "undefined" && (cordex.isMosfetConnected() || cordex.isMosfetVirtual())
    }

    function localThresholds(name) {
        var stored = Rules.threeValues(mosfet.getProfileSetting(name))
        return stored.map(function(v) { return TriggerRules.toLocal(d.unit, v) })
    }

    function loadSettings() {
        if (typeof mosfet === "undefined")
            return
        d.unit = TriggerRules.unitOf(mosfet)
        sliderMode = !d.zones
        mode.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.TRIGGER_MODE))
        fire1Mode.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.FIRE_MODE_SEMI))
        fire2Mode.values = Rules.threeValues(mosfet.getProfileSetting(SL.Settings.FIRE_MODE_AUTO))
        single.values = localThresholds(d.zones ? SL.Settings.TRIGGER_VALUE : SL.Settings.TRIGGER_SENSITIVITY)
        first.values = localThresholds(d.zones ? SL.Settings.TRIGGER_VALUE_1 : SL.Settings.TRIGGER_SENSITIVITY_1)
        second.values = localThresholds(d.zones ? SL.Settings.TRIGGER_VALUE_2 : SL.Settings.TRIGGER_SENSITIVITY_2)
        var edition = mosfet.firmwareEdition()
        firstStageEditor.model = Rules.textModel(TriggerRules.firstStageChoices(edition))
        secondStageEditor.model = Rules.textModel(TriggerRules.secondStageChoices(edition))
        var blocked = TriggerRules.twoStageBlocked(mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION, profile),
                                                   mosfet.getSetting(SL.Settings.REGIONAL_LOCK),
                                                   forbiddenSensitivity)
        twoStageSwitch.enabled = blocked === ""
        twoStageSwitch.toolTipOff = blocked === "" ? "" : qsTrId(blocked)
        showValues()
    }

    // The editors from the local values of the shown profile.
    function showValues() {
        if (d.showing)
            return
        d.showing = true
        var two = mode.getValue() === 1
        twoStageSwitch.setState(two ? 1 : 0)
        firstStageEditor.setValue(fire1Mode.getValue())
        secondStageEditor.setValue(fire2Mode.getValue())
        var s = single.getValue()
        var f = first.getValue()
        var g = second.getValue()
        if (d.zones) {
            var low = Math.min(forbiddenSensitivity + 2, 5)
            singleSpin.from = low
            singleSpin.to = 5
            firstSpin.from = low
            firstSpin.to = Math.max(low, g - 1)
            secondSpin.from = Math.min(f + 1, 5)
            secondSpin.to = 5
            dots.fireSensitivity = s - 1
            dots.fireSensitivity1 = f - 1
            dots.fireSensitivity2 = g - 1
        } else {
            var range = Math.max(1, TriggerRules.range(d.unit))
            singleSlider.curveCorrection = d.unit.fullName === "orvik_v3"
            dualSlider.curveCorrection = d.unit.fullName === "orvik_v3"
            singleSlider.init(range, s)
            dualSlider.init(range, f, g)
            singleSpin.from = 1
            singleSpin.to = range
            firstSpin.from = 1
            firstSpin.to = Math.max(1, Math.trunc(g))
            secondSpin.from = Math.max(1, Math.trunc(f))
            secondSpin.to = range
            dualSlider.fire1Label = Unit.fireModeLabelUpper(fire1Mode.getValue())
            dualSlider.fire2Label = Unit.fireModeLabelUpper(fire2Mode.getValue())
        }
        singleSpin.value = Math.trunc(s)
        firstSpin.value = Math.trunc(f)
        secondSpin.value = Math.trunc(g)
        dots.twoStageMode = two
        d.showing = false
    }

    function getSettingsSetup() {
        return mode.getValue() === 1 ? qsTrId("etuSettings_triggerPreferences_summary_2stage")
                                     : qsTrId("etuSettings_triggerPreferences_summary_1stage")
    }

    // What closing now would queue: [name, value, profile].
    function changes() {
        var list = []
        if (!unitPresent())
            return list
        function add(name, value, p) {
            var key = name + ":" + p
            var current = d.queued[key] !== undefined ? d.queued[key]
                                                      : mosfet.getProfilableSetting(name, p)
            if (current !== value)
                list.push([name, value, p])
        }
        var u = d.unit
        for (var p = 0; p < profileCount(); ++p) {
            var m = mode.getValue(p)
            add(SL.Settings.TRIGGER_MODE, m, p)
            if (m === 1) {
                add(SL.Settings.FIRE_MODE_SAFE, 0, p)
                add(SL.Settings.FIRE_MODE_SEMI, TriggerRules.storedFirstStage(fire1Mode.getValue(p)), p)
                add(SL.Settings.FIRE_MODE_AUTO, TriggerRules.storedSecondStage(fire2Mode.getValue(p)), p)
            }
            if (d.zones) {
                add(SL.Settings.TRIGGER_VALUE, TriggerRules.toStored(u, single.getValue(p)), p)
                add(SL.Settings.TRIGGER_VALUE_1, TriggerRules.toStored(u, first.getValue(p)), p)
                add(SL.Settings.TRIGGER_VALUE_2, TriggerRules.toStored(u, second.getValue(p)), p)
            } else if (u.group !== "none") {
                add(SL.Settings.TRIGGER_SENSITIVITY, TriggerRules.toStored(u, single.getValue(p)), p)
                add(SL.Settings.TRIGGER_SENSITIVITY_1, TriggerRules.toStored(u, first.getValue(p)), p)
                add(SL.Settings.TRIGGER_SENSITIVITY_2, TriggerRules.toStored(u, second.getValue(p)), p)
            }
        }
        return list
    }

    function isModified() {
        return changes().length > 0
    }

    function writeChanges() {
        var list = changes()
        if (list.length === 0)
            return
        var queued = d.queued
        list.forEach(function(c) {
            mosfet.setSetting(c[0], c[1], c[2])
            queued[c[0] + ":" + c[2]] = c[1]
        })
        d.queued = queued
        d.pending += 1
    }

    function isProfiled() {
        if (typeof mosfet === "undefined" || mosfet.firmwareEdition() !== "expert"
                || mosfet.getSetting(SL.Settings.PROFILABILITY) !== 0)
            return false
        if (mosfet.isSettingProfiled(SL.Settings.TRIGGER_MODE))
            return true
        var zones = mosfet.fullName() === "orvik_v2"
        var names
        if (mosfet.getProfilableSetting(SL.Settings.TRIGGER_MODE, profile) === 0)
            names = [zones ? SL.Settings.TRIGGER_VALUE : SL.Settings.TRIGGER_SENSITIVITY]
        else
            names = zones ? [SL.Settings.TRIGGER_VALUE_1, SL.Settings.TRIGGER_VALUE_2]
                          : [SL.Settings.TRIGGER_SENSITIVITY_1, SL.Settings.TRIGGER_SENSITIVITY_2]
        names = names.concat(mode.getValue() === 1 || mosfet.getProfilableSetting(SL.Settings.TRIGGER_MODE, profile) === 1
                             ? [SL.Settings.FIRE_MODE_SEMI, SL.Settings.FIRE_MODE_AUTO] : [])
        return names.some(function(name) { return mosfet.isSettingProfiled(name) })
    }

    // One edit of the shown profile, saved at once.
    function editAndSave(holder, value) {
        holder.setValue(value)
        edited()
        saveSettings()
    }

    function buildDescription() {
        var fullName = mosfet.fullName()
        var model = TriggerRules.sensitivityDescriptions[fullName]
        function titled(title, text) {
            return "<br><br><font color=\"white\">" + qsTrId(title) + "</font><br>" + text
        }
        d.description = qsTrId("tooltip_etuFunction_triggerPreferences")
                + titled(QT_TRID_NOOP("tooltip_etuFunction_triggerPreferences_2stage_title"),
                         qsTrId("tooltip_etuFunction_triggerPreferences_2stage_desc"))
                + titled(QT_TRID_NOOP("tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_title"),
                         model !== undefined ? qsTrId(model) : "")
    }

    function clearLive() {
        singleSlider.sensitivityValue = 0
        dualSlider.sensitivityValue = 0
        singleSlider.fireActivation = false
        dualSlider.fire1Activation = false
        dualSlider.fire2Activation = false
        dots.currentSensitivity = 0
        dots.fire1 = false
        dots.fire2 = false
        counter.text = ""
        d.overexposed = false
        livePacer.clear()
        errorTimer.stop()
        sensorView.unitDisconnected()
    }

    // Every reading is looked at as it comes (a saturated one at once); what the live view shows
    // follows at the live pacer's rate.
    function sensorsChanged(data) {
        if (!cordex.isMosfetConnected() || page === null)
            return
        if (mosfet.fullName() !== "orvik_v2") {
            if (data.adc_trig === undefined)
                return
            if (Number(data.adc_trig_overexposed) === 1) {
                livePacer.clear()
                if (!errorTimer.running)
                    d.overexposed = true
                errorTimer.restart()
                return
            }
            if (errorTimer.running)
                return
        }
        livePacer.offer(data)
    }

    function showReading(data) {
        if (!cordex.isMosfetConnected() || page === null)
            return
        var fullName = mosfet.fullName()
        if (fullName === "orvik_v2") {
            var bits = Number(data.digit_trig)
            sensorView.showZones(bits)
            dots.fire1 = Number(data.digit_trig_1) !== 0
            dots.fire2 = Number(data.digit_trig_2) !== 0
            dots.currentSensitivity = TriggerRules.zoneLevel(bits)
            return
        }
        if (errorTimer.running)
            return
        var adc = Number(data.adc_trig)
        var position = page.getCurrentTriggerIndicatorValue(adc)
        d.overexposed = false
        counter.text = String(page.getTriggerADCSensitivityValue(adc))
        singleSlider.sensitivityValue = position
        dualSlider.sensitivityValue = position
        var fire1 = Unit.stageActive(fullName, data.digit_trig_1)
        var fire2 = Unit.stageActive(fullName, data.digit_trig_2)
        singleSlider.fireActivation = fire1
        dualSlider.fire1Activation = fire1
        dualSlider.fire2Activation = fire2
        sensorView.diodeOpacity = d.unit.group === "growing" ? position : 1 - position
    }

    // A description clicked into at the last opening does not keep the focus.
    onAboutToShow: descriptionItem.focus = false

    onForbiddenSensitivityChanged: {
        dots.forbiddenSensitivity = forbiddenSensitivity
        if (opened)
            loadSettings()
    }

    Behavior on height {
        enabled: root.opened
        NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
    }

    Timer {
        id: errorTimer
        interval: 3000
        repeat: false
    }

    TriggerParts.LivePacer {
        id: livePacer
        onDue: root.showReading(data)
    }

    Connections {
        target: typeof deviceController !== "undefined" ? deviceController : null
        ignoreUnknownSignals: true

        function onSettingsDataChanged(reason, error) {
            if (reason === "user_action:trigger_preferences" && d.pending > 0) {
                d.pending -= 1
                if (d.pending === 0)
                    d.queued = {}
            }
        }

        function onDeviceStatusChanged(device, action) {
            if (device !== "mosfet")
                return
            if (action === "connected") {
                root.sliderMode = mosfet.fullName() !== "orvik_v2"
                root.buildDescription()
            } else if (action === "disconnected" || action === "forced_disconnect") {
                d.pending = 0
                d.queued = {}
                root.clearLive()
            }
        }
    }

    // Readings move the live view only while the popup is shown.
    Abstracts.SensorListener {
        shown: root.visible
        onReading: root.sensorsChanged(data)
        onShownChanged: {
            if (!shown)
                livePacer.clear()
        }
    }

    TriggerParts.TriggerSensorView {
        id: sensorView
        objectName: "triggerPreferencesSensorView"
        anchors.horizontalCenter: parent.horizontalCenter
        scale: 0.75
        height: 120
        Component.onCompleted: if (typeof mosfet !== "undefined") unitConnected(mosfet.fullName())
    }

    Text {
        objectName: "triggerPreferencesOverexposed"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        visible: d.overexposed
        text: qsTrId("etuSensors_overexposed")
        color: Colors.red
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    Text {
        objectName: "triggerPreferencesCovered"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: d.zones && d.covered
        text: qsTrId("etuSettings_triggerPreferences_blockedBy_coveredSensorsWhileReconfigurating")
        color: Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }

    Column {
        id: settingsColumn
        objectName: "triggerPreferencesSettings"
        width: parent.width
        spacing: Style.spacingCompact
        visible: !d.overexposed && !(d.zones && d.covered)

        readonly property bool two: mode.getValue() === 1 && mode.values !== null

        SC.SettingRow {
            title: qsTrId("etuSettings_triggerPreferences_2stage_switch")
            CustomControls.Switch {
                id: twoStageSwitch
                objectName: "triggerTwoStageSwitch"
                onValueModified: root.editAndSave(mode, value)
            }
        }

        Text {
            id: counter
            objectName: "triggerLiveCounter"
            visible: root.sliderMode
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }

        SC.SettingRow {
            visible: !settingsColumn.two
            title: qsTrId("etuSettings_triggerPreferences_sensitivity")
            CustomControls.SpinBox {
                id: singleSpin
                objectName: "triggerSingleSpin"
                onValueModified: root.editAndSave(single, value)
            }
        }

        SC.LabelSlider {
            id: singleSlider
            objectName: "triggerSingleSlider"
            width: parent.width
            visible: root.sliderMode && !settingsColumn.two
            label: qsTrId("etuSensors_fire").toUpperCase()
            onValueModified: root.editAndSave(single, value)
            onShowWarning: warningPopup.warn()
        }

        SC.SettingRow {
            id: firstStageRow
            visible: settingsColumn.two
            title: qsTrId("etuSettings_triggerPreferences_1stage")
            SC.ComboList {
                id: firstStageEditor
                objectName: "triggerFirstStageMode"
                maximumWidth: firstStageRow.editorRoom
                onValueModified: root.editAndSave(fire1Mode, value)
            }
        }

        SC.SettingRow {
            id: secondStageRow
            visible: settingsColumn.two
            title: qsTrId("etuSettings_triggerPreferences_2stage")
            SC.ComboList {
                id: secondStageEditor
                objectName: "triggerSecondStageMode"
                maximumWidth: secondStageRow.editorRoom
                onValueModified: root.editAndSave(fire2Mode, value)
            }
        }

        SC.SettingRow {
            visible: settingsColumn.two
            title: qsTrId("etuSettings_triggerPreferences_sensitivity_1stage")
            CustomControls.SpinBox {
                id: firstSpin
                objectName: "triggerFirstSpin"
                onValueModified: root.editAndSave(first, value)
            }
        }

        SC.SettingRow {
            visible: settingsColumn.two
            title: qsTrId("etuSettings_triggerPreferences_sensitivity_2stage")
            CustomControls.SpinBox {
                id: secondSpin
                objectName: "triggerSecondSpin"
                onValueModified: root.editAndSave(second, value)
            }
        }

        SC.LabelDualSlider {
            id: dualSlider
            objectName: "triggerDualSlider"
            width: parent.width
            visible: root.sliderMode && settingsColumn.two
            onValue1Modified: root.editAndSave(first, value)
            onValue2Modified: root.editAndSave(second, value)
            onShowWarning: warningPopup.warn()
        }

        CustomControls.TriggerDots {
            id: dots
            objectName: "triggerPreferencesDots"
            width: parent.width
            visible: !root.sliderMode
            fireLabel: qsTrId("etuSensors_fire").toUpperCase()
            fire1Label: Unit.fireModeLabelUpper(fire1Mode.getValue())
            fire2Label: Unit.fireModeLabelUpper(fire2Mode.getValue())
            onValueModified: root.editAndSave(single, value)
            onValue1Modified: root.editAndSave(first, value)
            onValue2Modified: root.editAndSave(second, value)
        }
    }

    TriggerParts.TriggerSensitivityWarningPopup {
        id: warningPopup
    }
}
