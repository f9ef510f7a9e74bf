import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import SettingsList 1.0 as SL
import SelectorCalibration 1.0
import "selector_calibration_components" as Wizard
import "scripts/selector_rules.js" as Rules

// The selector calibration wizard: the user moves the fire selector through its positions and
// the wizard reads the sensors in each, computes the switching thresholds and stores them. The
// v3 models and the Orvik v2 Drevo first choose the selector type (AUG needs no thresholds).
// Sensor updates count only while a step waits for one; once the thresholds are queued and
// saved, only the save's answer (or a disconnection) ends the run, and a failed save is shown
// as failed.
QQC.Popup {
    id: root
    objectName: "SelectorCalibrationPopup"

    // "select", "safe", "semi", "auto" or "semi2".
    property string page: "safe"
    property string fullName: ""
    property int selectorType: 0
    property bool sensorHandling: false
    readonly property bool waitingForSave: d.waitingForSave
    readonly property alias collector: collector

    signal calibrationCompleted()

    modal: true
    focus: true
    padding: Style.spacingXLarge
    anchors.centerIn: QQC.Overlay.overlay
    width: 560
    height: Math.min(content.implicitHeight + 2 * padding,
                     QQC.Overlay.overlay ? QQC.Overlay.overlay.height - 40 : 600)
    closePolicy: QQC.Popup.CloseOnEscape | QQC.Popup.CloseOnPressOutside

    QQC.Overlay.modal: Rectangle { color: Colors.modalShade }
    background: Rectangle {
        color: Colors.darkGraphite
        radius: 10
    }

    QtObject {
        id: d
        property bool waitingForSave: false
        // The Orvik v2's temperature reading of the run.
        property int temperature: 0
    }

    SelectorCalibration {
        id: collector
        onCalibrate: root.twoSensorsCalibrated(coeffSafe, coeffAuto)
        onCalibrate2: root.positionsCalibrated(min, max, coeff12, coeff23)
    }

    function closable(yes) {
        closePolicy = yes ? (QQC.Popup.CloseOnEscape | QQC.Popup.CloseOnPressOutside)
                          : QQC.Popup.NoAutoClose
    }

    function start() {
        app.hideNotificationBar("all")
        closable(true)
        sensorHandling = false
        d.waitingForSave = false
        fullName = mosfet.fullName()
        collector.reset()
        page = Rules.isTwoSensor(fullName) ? "safe" : "select"
    }

    function failWith(text) {
        sensorHandling = false
        d.waitingForSave = false
        app.showNotificationBar("error", text, "misc_close", "none")
        close()
    }

    function typeChosen(type) {
        if (type === 2 && Rules.isV3(fullName)) {
            if (mosfet.getSetting(SL.Settings.SELECTOR_MODE) === 2) {
                app.showNotificationBar("info", QT_TRID_NOOP("calibrations_selector_result_completed"), "misc_close", "none")
                close()
                calibrationCompleted()
                return
            }
            selectorType = 2
            mosfet.setSetting(SL.Settings.SELECTOR_MODE, 2)
            save()
            return
        }
        selectorType = type
        collector.setSelectorType(type)
        page = "safe"
    }

    function next(step) {
        collector.task = "set_selector_" + step + "_values"
        if (step === "safe")
            sensorHandling = true
        if (step === "auto")
            closable(false)
    }

    function save() {
        sensorHandling = true
        d.waitingForSave = true
        mosfet.updateSettings("selector_calibration")
    }

    function measure(data, position, nextPage) {
        collector.setSelectorValue(position, Number(data.adc_sel))
        if (nextPage === "") {
            collector.calculateCoefficients(fullName)
            return
        }
        collector.task = "none"
        page = nextPage
    }

    function sensorsChanged(data) {
        if (!sensorHandling || d.waitingForSave)
            return
        var task = collector.task
        if (fullName === "pelvar_v2") {
            if (task === "set_selector_safe_values") {
                collector.setSafeMinValue(Number(data.adc_sel_safe))
                collector.setAutoMinValue(Number(data.adc_sel_auto))
                collector.task = "none"
                page = "semi"
            } else if (task === "set_selector_semi_values") {
                collector.setSafeMaxValue(Number(data.adc_sel_safe))
                collector.task = "none"
                page = "auto"
            } else if (task === "set_selector_auto_values") {
                collector.setAutoMaxValue(Number(data.adc_sel_auto))
                collector.calculateCoefficients(fullName)
            }
            return
        }
        if (fullName === "orvik_v2") {
            if (task === "set_selector_safe_values") {
                d.temperature = Number(data.adc_temp)
                collector.setTempValue(d.temperature)
                collector.setSafeValue(Number(data.adc_sel_safe))
                collector.task = "none"
                page = "auto"
            } else if (task === "set_selector_auto_values") {
                collector.setAutoValue(Number(data.adc_sel_auto))
                collector.calculateCoefficients(fullName)
            }
            return
        }
        if (Rules.isV3(fullName) && Number(data.adc_sel_overexposed) !== 0) {
            failWith(QT_TRID_NOOP("calibrations_selector_result_failed_overlighted"))
            return
        }
        if (task === "set_selector_safe_values")
            measure(data, "1", "semi")
        else if (task === "set_selector_semi_values")
            measure(data, "2a", "auto")
        else if (task === "set_selector_auto_values")
            measure(data, "3", "semi2")
        else if (task === "set_selector_semi2_values")
            measure(data, "2b", "")
    }

    function twoSensorsCalibrated(coeffSafe, coeffAuto) {
        if (fullName === "orvik_v2") {
            if (!Rules.orvikV2Plausible(d.temperature, coeffSafe, coeffAuto)) {
                failWith(QT_TRID_NOOP("calibrations_selector_result_failed_implausible"))
                return
            }
            mosfet.setSetting(SL.Settings.SELECTOR_COEFF_SAFE_USER, coeffSafe)
            mosfet.setSetting(SL.Settings.SELECTOR_COEFF_AUTO_USER, coeffAuto)
        } else {
            mosfet.setSetting(SL.Settings.SELECTOR_COEFF_POSITION_12, coeffSafe)
            mosfet.setSetting(SL.Settings.SELECTOR_COEFF_POSITION_23, coeffAuto)
        }
        save()
    }

    function positionsCalibrated(min, max, coeff12, coeff23) {
        var verdict = Rules.positionsVerdict(fullName, min, max, coeff12, coeff23)
        if (verdict === "wrongMovement" || verdict === "noMovement") {
            failWith(verdict === "wrongMovement" ? QT_TRID_NOOP("calibrations_selector_result_failed_wrongMovement")
                                                 : QT_TRID_NOOP("calibrations_selector_result_failed_noMovement"))
            return
        }
        if (verdict === "sticker")
            app.showNotificationBar("error", QT_TRID_NOOP("calibrations_selector_result_failed_sticker"), "misc_close", "none")
        if (Rules.isV3(fullName))
            mosfet.setSetting(SL.Settings.SELECTOR_MODE, collector.getSelectorType())
        mosfet.setSetting(SL.Settings.SELECTOR_COEFF_MIN, min)
        mosfet.setSetting(SL.Settings.SELECTOR_COEFF_MAX, max)
        mosfet.setSetting(SL.Settings.SELECTOR_COEFF_POSITION_12, coeff12)
        mosfet.setSetting(SL.Settings.SELECTOR_COEFF_POSITION_23, coeff23)
        save()
    }

    function settingsAnswer(reason, error) {
        if (reason !== "selector_calibration" || !d.waitingForSave)
            return
        sensorHandling = false
        d.waitingForSave = false
        if (error !== "") {
            app.showNotificationBar("error", QT_TRID_NOOP("calibrations_selector_result_failed_notSaved"), "misc_close", "none")
            close()
            return
        }
        app.showNotificationBar("info", QT_TRID_NOOP("calibrations_selector_result_completed"), "misc_close", "none")
        close()
        calibrationCompleted()
    }

    onAboutToShow: start()
    onClosed: {
        sensorHandling = false
        d.waitingForSave = false
    }

    // Every report while the wizard is shown is a sample; one from before it opened is not.
    Connections {
        target: deviceController
        enabled: root.visible
        ignoreUnknownSignals: true

        function onSensorsDataChanged(data) { root.sensorsChanged(data) }
    }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true

        function onSettingsDataChanged(reason, error) { root.settingsAnswer(reason, error) }
        function onDeviceStatusChanged(device, action) {
            if (root.opened && device === "mosfet"
                    && (action === "disconnected" || action === "forced_disconnect")) {
                root.sensorHandling = false
                d.waitingForSave = false
                app.showNotificationBar("error", QT_TRID_NOOP("calibrations_failed_deviceDisconnected"), "misc_ok", "none")
                root.close()
            }
        }
    }

    contentItem: Item {
        id: content
        implicitHeight: shown ? shown.implicitHeight : 0

        readonly property Item shown: [selectPage, safePage, semiPage, autoPage, semi2Page]
            .filter(function(p) { return p.visible })[0] || null

        Wizard.SelectPage {
            id: selectPage
            visible: root.page === "select"
            fullName: root.fullName
            onTypeChosen: root.typeChosen(type)
            onCancelled: root.close()
        }
        Wizard.PositionPage {
            id: safePage
            objectName: "selectorCalibrationSafePage"
            step: "safe"
            visible: root.page === "safe"
            instructionId: Rules.instructionId(root.fullName, root.selectorType, "safe")
            onAccepted: root.next("safe")
            onCancelled: root.close()
        }
        Wizard.PositionPage {
            id: semiPage
            objectName: "selectorCalibrationSemiPage"
            step: "semi"
            visible: root.page === "semi"
            instructionId: Rules.instructionId(root.fullName, root.selectorType, "semi")
            onAccepted: root.next("semi")
            onCancelled: root.close()
        }
        Wizard.PositionPage {
            id: autoPage
            objectName: "selectorCalibrationAutoPage"
            step: "auto"
            visible: root.page === "auto"
            instructionId: Rules.instructionId(root.fullName, root.selectorType, "auto")
            onAccepted: root.next("auto")
            onCancelled: root.close()
        }
        Wizard.PositionPage {
            id: semi2Page
            objectName: "selectorCalibrationSemi2Page"
            step: "semi2"
            visible: root.page === "semi2"
            instructionId: Rules.instructionId(root.fullName, root.selectorType, "semi2")
            onAccepted: root.next("semi2")
            onCancelled: root.close()
        }
    }
}
