import QtQuick 2.15
import SettingsList 1.0 as SL
import "../"
import "../settings_components" as SC
import "../controls" as CustomControls
import "../scripts/selector_rules.js" as Rules
import "../abstracts" as Abstracts

// The selector type (v3 models) and the fine calibration of the two switching thresholds, with
// the selector live on the slider. Every change is saved at once. The Orvik v2 Drevo's reading
// falls from position 1 to 3: its values are shown and edited as 1023 - x, so the slider grows
// from position 1 to 3 on every model. A type that needs thresholds on an uncalibrated selector
// asks the page for the calibration instead of saving.
SC.SettingsPopup {
    id: root
    objectName: "SelectorConfiguration"
    task: "selector_configuration"
    title: qsTrId("etuSettings_selectorConfiguration_name")
    description: qsTrId("tooltip_etuFunction_selectorConfiguration")
    maximumWidth: 640

    // The Selector page (its getSelectorState).
    property Item page: null
    property string fullName: ""
    property int type: 1
    property int knob1: 0
    property int knob2: 0
    property bool overexposedShown: false
    property bool thresholdsShown: true
    // The overexposure display ran out since the last saturated reading.
    property bool overexposureExpired: false
    property int counter: 0
    property bool skipSave: false

    signal calibrationRequest()

    function stored(name) {
        return mosfet.getSetting(name)
    }

    function loadSettings() {
        fullName = mosfet.fullName()
        var min = stored(SL.Settings.SELECTOR_COEFF_MIN)
        var max = stored(SL.Settings.SELECTOR_COEFF_MAX)
        var t12 = stored(SL.Settings.SELECTOR_COEFF_POSITION_12)
        var t23 = stored(SL.Settings.SELECTOR_COEFF_POSITION_23)
        var drevo = fullName === "orvik_v2_drevo"
        if (drevo) {
            type = 1
            knob1 = 1023 - t12
            knob2 = 1023 - t23
            fineSlider.mode = 1
            fineSlider.init(1023 - max, 1023 - min, knob1, knob2)
            thresholdsShown = true
        } else {
            type = stored(SL.Settings.SELECTOR_MODE)
            typeEditor.setValue(type)
            knob1 = t12
            knob2 = t23
            fineSlider.mode = type
            fineSlider.init(min, max, t12, t23)
            thresholdsShown = type !== 2
        }
        firstSpin.from = drevo ? 1023 - max : min
        firstSpin.to = knob2
        firstSpin.value = knob1
        secondSpin.from = knob1
        secondSpin.to = drevo ? 1023 - min : max
        secondSpin.value = knob2
    }

    function writeChanges() {
        if (skipSave)
            return
        Rules.configurationChanges({
            fullName: fullName, type: type, knob1: knob1, knob2: knob2,
            regionalLock: stored(SL.Settings.REGIONAL_LOCK), profiles: profileCount(),
            value: function(name, p) { return mosfet.getProfilableSetting(name, p) },
            setting: stored
        }).forEach(function(c) { mosfet.setSetting(c[0], c[1], c[2]) })
    }

    function getSettingsSetup() {
        return Rules.selectorSummary(fullName, type)
    }

    function typeChosen(newType) {
        var t = [SL.Settings.SELECTOR_COEFF_MIN, SL.Settings.SELECTOR_COEFF_MAX,
                 SL.Settings.SELECTOR_COEFF_POSITION_12, SL.Settings.SELECTOR_COEFF_POSITION_23].map(stored)
        if ((newType === 0 || newType === 1) && mosfet.isConnected() && Rules.isV3(fullName)
                && !Rules.isCalibrated(t[0], t[1], t[2], t[3])) {
            skipSave = true
            close()
            calibrationRequest()
            return
        }
        type = newType
        fineSlider.mode = newType
        thresholdsShown = newType !== 2
        saveSettings()
    }

    function knobMoved(knob, value) {
        if (knob === 1)
            knob1 = value
        else
            knob2 = value
        saveSettings()
    }

    function sensorsChanged(data) {
        if (!opened || !cordex.isMosfetConnected() || data.adc_sel === undefined)
            return
        var min = stored(SL.Settings.SELECTOR_COEFF_MIN)
        var max = stored(SL.Settings.SELECTOR_COEFF_MAX)
        var reading = Number(data.adc_sel)
        var state = page ? page.getSelectorState(data.digit_sel) : -1
        if (fullName === "orvik_v2_drevo") {
            fineSlider.currentValue = Rules.barPosition(fullName, reading, min, max)
            fineSlider.currentState = state
            counter = 1023 - reading
            return
        }
        if (!Rules.isV3(fullName))
            return
        var mode = stored(SL.Settings.SELECTOR_MODE)
        if (Number(data.adc_sel_overexposed) === 1 && mode !== 2) {
            if (!overexposureTimer.running)
                overexposedShown = true
            overexposureExpired = false
            overexposureTimer.restart()
            return
        }
        if (overexposureTimer.running)
            return
        if (overexposureExpired) {
            overexposedShown = false
            overexposureExpired = false
        }
        if (mode === 2)
            return
        fineSlider.currentValue = Rules.fraction(reading, min, max)
        fineSlider.currentState = state
        counter = reading
    }

    onAboutToShow: skipSave = false
    onClosed: {
        overexposedShown = false
        overexposureTimer.stop()
    }

    Timer {
        id: overexposureTimer
        interval: 3000
        repeat: false
        onTriggered: root.overexposureExpired = true
    }

    // Readings move the live view only while it is open.
    Abstracts.SensorListener {
        shown: root.opened
        onReading: root.sensorsChanged(data)
    }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true
        function onDeviceStatusChanged(device, action) {
            if (action === "disconnected" || action === "forced_disconnect") {
                root.counter = 0
                fineSlider.currentValue = 0
                fineSlider.currentState = -1
                root.overexposedShown = false
                overexposureTimer.stop()
            }
        }
    }

    Text {
        objectName: "etuSensors_overexposed"
        width: parent ? parent.width : 0
        horizontalAlignment: Text.AlignHCenter
        visible: root.overexposedShown
        text: qsTrId("etuSensors_overexposed")
        color: Colors.red
        font.family: Style.fontSairaMedium
        font.pixelSize: Style.fontSizeBody
    }

    Column {
        width: parent ? parent.width : 0
        spacing: Style.spacingCompact
        visible: !root.overexposedShown

        SC.SettingRow {
            title: qsTrId("etuSettings_selectorConfiguration_type_title")
            visible: Rules.isV3(root.fullName)
            SC.ComboList {
                id: typeEditor
                objectName: "etuSettings_selectorConfiguration_type_title"
                model: [{ text: qsTrId("etuSettings_selectorType_ak"), value: 0 },
                        { text: qsTrId("etuSettings_selectorType_g36"), value: 1 },
                        { text: qsTrId("etuSettings_selectorType_aug"), value: 2 }]
                onValueModified: root.typeChosen(value)
            }
        }
        SC.SettingRow {
            title: qsTrId("etuSettings_selectorConfiguration_fineCalibration1_title")
            visible: root.thresholdsShown
            CustomControls.SpinBox {
                id: firstSpin
                objectName: "etuSettings_selectorConfiguration_fineCalibration1_title"
                onValueModified: {
                    fineSlider.setValue1(value)
                    root.knobMoved(1, value)
                }
            }
        }
        SC.SettingRow {
            title: qsTrId("etuSettings_selectorConfiguration_fineCalibration2_title")
            visible: root.thresholdsShown
            CustomControls.SpinBox {
                id: secondSpin
                objectName: "etuSettings_selectorConfiguration_fineCalibration2_title"
                onValueModified: {
                    fineSlider.setValue2(value)
                    root.knobMoved(2, value)
                }
            }
        }
        Row {
            spacing: Style.spacingMedium
            visible: root.thresholdsShown
            CustomControls.SelectorFineCalibration {
                id: fineSlider
                objectName: "SelectorFineCalibration"
                width: 420
                onValue1Modified: root.knobMoved(1, value)
                onValue2Modified: root.knobMoved(2, value)
            }
            Text {
                objectName: "selectorConfigurationCounter"
                anchors.verticalCenter: parent.verticalCenter
                text: String(root.counter)
                color: Colors.white
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody
            }
        }
    }
}
