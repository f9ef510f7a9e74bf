import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import SettingsList 1.0 as SL
import TriggerCalibration 1.0
import "trigger_calibration_components" as Wizard
import "scripts/temperature_conversion.js" as Temperature
import "scripts/trigger_rules.js" as Rules

// The trigger calibration wizard: the user pulls the trigger, then lets it go; the wizard takes
// the pulled reading, twenty released readings (the first never counts), stores both end
// positions and the thresholds of every profile derived from them, and shows the measured
// travel. Pelvar v2 and Orvik v2 Drevo units first store the temperature the sensor was
// calibrated at. Sensor updates are handled only while a step waits for one; once the result
// is queued, only the save's answer counts, and a failed save ends the run on the error page.
QQC.Popup {
    id: root
    objectName: "TriggerCalibrationPopup"

    // The trigger chosen on the select page: 0 regular, 1 Ruvell (kept between openings).
    property int type: 0
    // The measured travel in sensor counts.
    property int sensitivity: 0
    // "select", "press", "release", "wait", "error" or "complete", and the error or complete
    // page's state.
    property string page: "press"
    property string state: ""
    property bool sensorHandling: false
    readonly property bool waitingForSave: d.waitingForSave
    readonly property alias collector: collector

    property string fullName: ""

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
    }

    TriggerCalibration {
        id: collector
        onCalibrate: root.calibrated(pressValue, releaseValue)
    }

    function closable(yes) {
        closePolicy = yes ? (QQC.Popup.CloseOnEscape | QQC.Popup.CloseOnPressOutside)
                          : QQC.Popup.NoAutoClose
    }

    function stopHandling() {
        sensorHandling = false
        d.waitingForSave = false
        collector.reset()
    }

    function start() {
        app.hideNotificationBar("all")
        closable(true)
        stopHandling()
        fullName = mosfet.fullName()
        if (fullName === "orvik_v2_drevo") {
            collector.task = "set_trigger_temp_coeff"
            sensorHandling = true
        }
        if (fullName === "pelvar_v2" && mosfet.isCustomTriggerSupported()) {
            page = "select"
        } else {
            type = 0
            page = "press"
        }
    }

    function pressNext() {
        collector.task = fullName === "pelvar_v2" ? "set_trigger_temp_coeff" : "get_trigger_position_press"
        sensorHandling = true
    }

    function releaseNext() {
        collector.task = "get_trigger_position_release"
        closable(false)
        page = "wait"
    }

    function retry() {
        collector.reset()
        closable(true)
        page = "press"
    }

    function fail(errorState) {
        stopHandling()
        state = errorState
        page = "error"
    }

    function hasTemperatureLimit() {
        return fullName === "pelvar_v2" || fullName === "orvik_v2_drevo"
    }

    function sensorsChanged(data) {
        if (!sensorHandling || d.waitingForSave)
            return
        if (Number(data.adc_trig_overexposed) === 1) {
            fail("error_overexposed")
            return
        }
        if (hasTemperatureLimit()) {
            var celsius = Temperature.toCelsius(Number(data.adc_temp), fullName)
            if (celsius < -10 || celsius > 60) {
                fail("error_temp")
                return
            }
        }
        switch (collector.task) {
        case "set_trigger_temp_coeff":
            mosfet.setSetting(fullName === "orvik_v2_drevo" ? SL.Settings.TEMP_TRIGGER_CALIBRATION_V2_DREVO
                                                            : SL.Settings.TEMP_TRIGGER_CALIBRATION,
                              Number(data.adc_temp))
            collector.task = "none"
            if (fullName === "orvik_v2_drevo")
                sensorHandling = false
            mosfet.updateSettings("set_trigger_temp_coeff")
            break
        case "get_trigger_position_press":
            collector.setPressValue(Number(data.adc_trig))
            page = "release"
            collector.task = "none"
            break
        case "get_trigger_position_release":
            collector.updateReleaseValue(Rules.calibrationKind(fullName, type), Number(data.adc_trig))
            break
        }
    }

    function calibrated(pressValue, releaseValue) {
        var travel = Rules.calibrationTravel(fullName, type, releaseValue, pressValue)
        if (travel === null)
            return
        if (travel <= 2) {
            fail("error_no_or_wrong_movement")
            return
        }
        sensitivity = travel
        var changes = Rules.calibrationChanges(fullName, type, mosfet.isCustomTriggerSupported(),
                                               mosfet.firmwareEdition(), releaseValue, pressValue)
        changes.forEach(function(c) { mosfet.setSetting(c[0], c[1], c[2]) })
        // From here on only the save's answer (or a disconnection) ends the run.
        sensorHandling = false
        d.waitingForSave = true
        mosfet.updateSettings("trigger_calibration")
    }

    function settingsAnswer(reason, error) {
        if (reason === "set_trigger_temp_coeff") {
            if (error !== "" && opened)
                fail("error_save")
            else if (sensorHandling && fullName !== "orvik_v2_drevo")
                collector.task = "get_trigger_position_press"
            return
        }
        if (reason !== "trigger_calibration" || !d.waitingForSave)
            return
        stopHandling()
        if (error !== "") {
            fail("error_save")
            return
        }
        var complete = Rules.completeState(fullName, sensitivity)
        if (complete === "") {
            app.showNotificationBar("info", QT_TRID_NOOP("calibrations_trigger_result_completed"), QT_TRID_NOOP("misc_close"), "none")
            return
        }
        state = complete
        page = "complete"
    }

    onAboutToShow: start()
    onClosed: stopHandling()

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
                app.showNotificationBar("error", QT_TRID_NOOP("calibrations_failed_deviceDisconnected"), QT_TRID_NOOP("misc_ok"), "none")
                root.close()
            }
        }
    }

    contentItem: Item {
        id: content
        implicitHeight: shown.implicitHeight

        readonly property Item shown: [selectPage, pressPage, releasePage, waitPage, errorPage,
                                       completePage].filter(function(p) { return p.visible })[0] || pressPage

        Wizard.SelectPage {
            id: selectPage
            visible: root.page === "select"
            type: root.type
            ruvellLink: typeof webLinks !== "undefined" ? webLinks.ruvellTrigger : ""
            onTypeModified: root.type = type
            onAccepted: root.page = "press"
            onCancelled: root.close()
        }
        Wizard.PressPage {
            id: pressPage
            visible: root.page === "press"
            onAccepted: root.pressNext()
            onCancelled: root.close()
        }
        Wizard.ReleasePage {
            id: releasePage
            visible: root.page === "release"
            onAccepted: root.releaseNext()
            onCancelled: root.close()
        }
        Wizard.WaitPage {
            id: waitPage
            visible: root.page === "wait"
        }
        Wizard.ErrorPage {
            id: errorPage
            visible: root.page === "error"
            errorState: root.state
            onAccepted: root.retry()
            onCancelled: root.close()
        }
        Wizard.CompletePage {
            id: completePage
            visible: root.page === "complete"
            completeState: root.page === "complete" ? root.state : "ok"
            sensitivity: root.sensitivity
            onAccepted: ok ? root.close() : root.retry()
            onCancelled: root.close()
        }
    }
}
