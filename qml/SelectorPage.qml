import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import SettingsList 1.0 as SL
import "controls" as CustomControls
import "settings_components" as SC
import "settings_popups" as Popups
import "other_popups" as OtherPopups
import "trigger_components" as TriggerParts
import "scripts/selector_rules.js" as Rules
import "abstracts" as Abstracts

// The "selector" page of the main screen: the fire selector live against its switching
// thresholds (a three-position view on the two-sensor units, a bar on the others), the
// calibrate button, the selector, fire-mode and burst tiles of the viewed profile and the
// regional-lock switch, which a preview changes at once and a real unit only on the cloud's
// approval.
ScreenPage {
    id: page
    objectName: "selector"

    property int profile: 0
    property int parentYPosition: 84

    property bool calibrated: false
    property bool requestShown: false
    property bool twoSensorView: false

    readonly property alias selectorTile: selectorTile
    readonly property alias positionIndicator: positionIndicator
    readonly property alias sensorView: sensorView
    readonly property alias calibrateButton: calibrateButton
    readonly property alias fireModeTile: fireModeTile
    readonly property alias burstTile: burstTile
    readonly property alias lockTile: lockTile
    readonly property alias lockControl: lockControl
    readonly property alias menu: restoreMenu
    readonly property alias restoreMenu: restoreMenu
    readonly property alias errorTimer: errorTimer
    readonly property alias overexposureTimer: overexposureTimer
    readonly property alias calibrationPopup: calibrationPopup
    readonly property alias configurationPopup: configurationPopup
    readonly property alias fireModePopup: fireModePopup
    readonly property alias burstPopup: burstPopup

    function openMenu() {
        restoreMenu.open()
    }

    function setting(name) {
        return mosfet.getSetting(name)
    }

    function profileValue(name) {
        return mosfet.getProfilableSetting(name, profile)
    }

    function getSelectorState(code) {
        return Rules.selectorState(mosfet.fullName(), setting(SL.Settings.SELECTOR_MODE) === 0, code)
    }

    function thresholds() {
        return {
            min: setting(SL.Settings.SELECTOR_COEFF_MIN),
            max: setting(SL.Settings.SELECTOR_COEFF_MAX),
            t12: setting(SL.Settings.SELECTOR_COEFF_POSITION_12),
            t23: setting(SL.Settings.SELECTOR_COEFF_POSITION_23)
        }
    }

    function isSelectorCalibrated() {
        var t = thresholds()
        return Rules.isCalibrated(t.min, t.max, t.t12, t.t23)
    }

    function showInfo(text) {
        app.showNotificationBar("info", text, "misc_close", "none")
    }

    function loadFireTiles() {
        var lock = setting(SL.Settings.REGIONAL_LOCK)
        var cycle = profileValue(SL.Settings.CYCLE_DETECTION)
        var safe = profileValue(SL.Settings.FIRE_MODE_SAFE)
        var semi = profileValue(SL.Settings.FIRE_MODE_SEMI)
        var auto = profileValue(SL.Settings.FIRE_MODE_AUTO)
        var expertProfiles = mosfet.firmwareEdition() === "expert" && setting(SL.Settings.PROFILABILITY) === 0
        fireModeTile.settingLabel = Rules.fireModeSummary({
            fullName: mosfet.fullName(), regionalLock: lock, cycleDetection: cycle,
            selectorMode: setting(SL.Settings.SELECTOR_MODE),
            triggerMode: profileValue(SL.Settings.TRIGGER_MODE), safe: safe, semi: semi, auto: auto
        })
        fireModeTile.enabled = !(lock === 1 || cycle === 0 || cycle === 2)
        fireModeTile.profiled = fireModePopup.isProfiled()
        fireModeTile.profilable = expertProfiles
        burstTile.settingLabel = Rules.burstSummary(cycle, safe, semi, auto,
                                                    profileValue(SL.Settings.BURST_MODE),
                                                    profileValue(SL.Settings.BURST_VALUE))
        burstTile.visible = lock === 0
        burstTile.enabled = !(lock === 1 || cycle === 0 || cycle === 2) && Rules.carriesBurst(safe, semi, auto)
        burstTile.profiled = burstPopup.isProfiled()
        burstTile.profilable = expertProfiles && lock === 0
    }

    function loadSelectorView() {
        var fullName = mosfet.fullName()
        var t = thresholds()
        var mode = setting(SL.Settings.SELECTOR_MODE)
        calibrated = Rules.isCalibrated(t.min, t.max, t.t12, t.t23)
        if (Rules.isTwoSensor(fullName)) {
            if (mosfet.isVirtual()) {
                requestShown = false
                calibrated = false
            }
            return
        }
        selectorTile.settingLabel = Rules.selectorSummary(fullName, mode)
        if (Rules.isV3(fullName)) {
            if (!calibrated && mode === 2) {
                selectorTile.mode = 2
                requestShown = false
                calibrated = true
                selectorTile.visible = true
                return
            }
            if (!calibrated) {
                requestShown = true
                sensorView.diodeOpacity = 0
                selectorTile.visible = false
                return
            }
            selectorTile.mode = mode
            if (mode === 0 || mode === 1) {
                selectorTile.position12Value = Rules.fraction(t.t12, t.min, t.max)
                selectorTile.position23Value = Rules.fraction(t.t23, t.min, t.max)
            }
        } else if (fullName === "orvik_v2_drevo") {
            selectorTile.mode = 3
            if (!calibrated) {
                requestShown = true
                sensorView.diodeOpacity = 0
                selectorTile.visible = false
                return
            }
            selectorTile.position12Value = Rules.barPosition(fullName, t.t12, t.min, t.max)
            selectorTile.position23Value = Rules.barPosition(fullName, t.t23, t.min, t.max)
        } else {
            return
        }
        requestShown = false
        selectorTile.visible = true
    }

    function loadSettings() {
        lockControl.refresh()
        loadFireTiles()
        loadSelectorView()
        if (!fireModePopup.opened)
            fireModePopup.profile = profile
        if (!burstPopup.opened)
            burstPopup.profile = profile
    }

    function unitConnected() {
        var fullName = mosfet.fullName()
        sensorView.unitConnected(fullName)
        errorTimer.stop()
        overexposureTimer.stop()
        selectorTile.overexposed = false
        twoSensorView = Rules.isTwoSensor(fullName)
        positionIndicator.setState(-1)
        selectorTile.visible = !twoSensorView && (Rules.isV3(fullName) || fullName === "orvik_v2_drevo")
        loadSettings()
    }

    function unitDisconnected() {
        sensorView.diodeOpacity = 0
        diodes.lit = 0
        selectorTile.currentState = -1
        selectorTile.currentValue = 0
        selectorTile.overexposed = false
        positionIndicator.setState(-1)
        requestShown = false
        overexposureTimer.stop()
    }

    function sensorsChanged(data) {
        if (!mosfet.isConnected() || data.digit_sel === undefined)
            return
        var fullName = mosfet.fullName()
        var code = Number(data.digit_sel)
        if (Rules.isTwoSensor(fullName)) {
            if (code === 3) {
                if (!errorTimer.running) {
                    positionIndicator.visible = false
                    diodes.lit = -1
                    requestShown = true
                    calibrated = false
                }
                errorTimer.restart()
                return
            }
            if (errorTimer.running)
                return
            requestShown = false
            calibrated = true
            positionIndicator.visible = true
            positionIndicator.setState(getSelectorState(code))
            diodes.lit = code === 1 || code === 2 ? code : 0
            return
        }
        var t = thresholds()
        var reading = Number(data.adc_sel)
        if (Rules.isV3(fullName)) {
            if (Number(data.adc_sel_overexposed) === 1 && setting(SL.Settings.SELECTOR_MODE) !== 2) {
                if (!overexposureTimer.running)
                    selectorTile.overexposed = true
                overexposureTimer.restart()
                return
            }
            if (overexposureTimer.running)
                return
            selectorTile.overexposed = false
            selectorTile.currentState = getSelectorState(code)
            selectorTile.currentValue = Rules.fraction(reading, t.min, t.max)
            sensorView.diodeOpacity = selectorTile.currentValue
        } else if (fullName === "orvik_v2_drevo" && calibrated) {
            selectorTile.currentState = getSelectorState(code)
            selectorTile.currentValue = Rules.barPosition(fullName, reading, t.min, t.max)
            sensorView.diodeOpacity = Rules.fraction(reading, t.min, t.max)
        }
    }

    function openCalibration() {
        if (mosfet.isConnected()) {
            if (!calibrationPopup.opened)
                calibrationPopup.open()
        } else if (mosfet.isVirtual()) {
            showInfo(QT_TRID_NOOP("preview_calibrationNotAvailableIn"))
        }
    }

    function calibrationCompleted() {
        var fullName = mosfet.fullName()
        if (Rules.isV3(fullName) && setting(SL.Settings.SELECTOR_MODE) === 2)
            loadSettings()
        requestShown = false
        calibrated = true
        if (Rules.isTwoSensor(fullName)) {
            errorTimer.stop()
            positionIndicator.visible = true
            positionIndicator.setState(-1)
        } else {
            selectorTile.visible = true
        }
    }

    function fireModeClicked() {
        if (fireModeTile.enabled)
            fireModePopup.open()
        else if (setting(SL.Settings.REGIONAL_LOCK) === 1)
            showInfo(QT_TRID_NOOP("etuSettings_blockedBy_regionalLock"))
        else
            showInfo(QT_TRID_NOOP("etuSettings_blockedBy_cycleDetection"))
    }

    function burstClicked() {
        var cycle = profileValue(SL.Settings.CYCLE_DETECTION)
        if (burstTile.enabled)
            burstPopup.open()
        else if (setting(SL.Settings.REGIONAL_LOCK) === 1)
            showInfo(QT_TRID_NOOP("etuSettings_blockedBy_regionalLock"))
        else if (cycle === 0 || cycle === 2)
            showInfo(QT_TRID_NOOP("etuSettings_blockedBy_cycleDetection"))
        else
            showInfo(QT_TRID_NOOP("etuSettings_burstMode_blockedBy_fireSelectorMode"))
    }

    onProfileChanged: loadSettings()
    // A page first made while a unit is there (pages are made when first shown) starts from it.
    Component.onCompleted: {
        if (cordex.isMosfetConnected() || cordex.isMosfetVirtual())
            unitConnected()
    }

    Timer {
        id: errorTimer
        interval: 3000
        repeat: false
        onTriggered: {
            page.requestShown = false
            positionIndicator.visible = true
        }
    }
    Timer {
        id: overexposureTimer
        interval: 3000
        repeat: false
    }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true

        function onSettingsDataChanged(reason, error) { page.loadSettings() }
        function onDeviceStatusChanged(device, action) {
            if (action === "connected")
                page.unitConnected()
            else if (action === "disconnected")
                page.unitDisconnected()
        }
    }

    Abstracts.SensorListener {
        shown: page.visible
        onReading: page.sensorsChanged(data)
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Column {
            id: column
            width: parent.width
            spacing: Style.spacingMedium

            Row {
                spacing: Style.spacingLarge

                Item {
                    width: sensorView.width
                    height: sensorView.height

                    TriggerParts.TriggerSensorView {
                        id: sensorView
                        objectName: "selectorSensorView"
                        visible: !page.twoSensorView
                    }
                    // The two-sensor units' position diodes: 1 the first, 2 the second, 0 none,
                    // -1 both hidden.
                    Row {
                        id: diodes
                        property int lit: 0
                        anchors.centerIn: parent
                        spacing: Style.spacingMedium
                        visible: page.twoSensorView && lit >= 0
                        Repeater {
                            model: 2
                            CustomControls.SvgImage {
                                objectName: "selectorPositionDiode" + (index + 1)
                                width: 16
                                height: 16
                                source: "qrc:/img/trigger/sensor_diode.svg"
                                opacity: diodes.lit === index + 1 ? 1 : 0
                            }
                        }
                    }
                }

                Column {
                    spacing: Style.spacingMedium
                    anchors.verticalCenter: parent.verticalCenter

                    CustomControls.SelectorIndicator {
                        id: positionIndicator
                        objectName: "selectorPositionIndicator"
                        visible: page.twoSensorView
                    }
                    Text {
                        objectName: "calibrations_selector_supplication"
                        width: 320
                        visible: page.requestShown
                        wrapMode: Text.WordWrap
                        text: qsTrId("calibrations_selector_supplication")
                        color: Colors.yellow
                        font.family: Style.fontSairaRegular
                        font.pixelSize: Style.fontSizeBody
                    }
                    CustomControls.Button {
                        id: calibrateButton
                        objectName: "selectorCalibrateButton"
                        width: Math.max(implicitWidth, 160)
                        text: page.calibrated ? qsTrId("misc_recalibrate") : qsTrId("misc_calibrate")
                        onClicked: page.openCalibration()
                    }
                }
            }

            SC.Selector {
                id: selectorTile
                objectName: "etuSettings_selectorConfiguration_name"
                nameLabel: qsTrId("etuSettings_selectorConfiguration_name")
                iconSource: "qrc:/img/icons/ic_selector.svg"
                visible: false
                onClicked: if (enabled) configurationPopup.open()
            }

            Grid {
                id: tiles
                columns: column.width >= 2 * fireModeTile.width + spacing ? 2 : 1
                spacing: Style.spacingMedium

                SC.Standard {
                    id: fireModeTile
                    objectName: "etuSettings_fireSelectorMode_name"
                    nameLabel: qsTrId("etuSettings_fireSelectorMode_name")
                    iconSource: "qrc:/img/icons/ic_fire_mode.svg"
                    iconSourceOff: "qrc:/img/icons/ic_fire_mode_off.svg"
                    onClicked: page.fireModeClicked()
                }
                SC.Standard {
                    id: burstTile
                    objectName: "etuSettings_burstMode_name"
                    nameLabel: qsTrId("etuSettings_burstMode_name")
                    iconSource: "qrc:/img/icons/ic_burst.svg"
                    iconSourceOff: "qrc:/img/icons/ic_burst_off.svg"
                    onClicked: page.burstClicked()
                }
                SC.Switch {
                    id: lockTile
                    objectName: "etuSettings_regionalLock_name"
                    nameLabel: qsTrId("etuSettings_regionalLock_name")
                    iconSource: "qrc:/img/icons/ic_regional_lock.svg"
                    visible: lockControl.tileVisible
                    onStateModified: lockControl.change()
                }
            }
        }
    }

    // The regional lock: a preview changes it at once; a real unit asks the cloud and applies
    // the state asked for only on its approval, while the busy popup waits for the outcome.
    QtObject {
        id: lockControl
        objectName: "regionalLockControl"

        property bool tileVisible: false
        // Lock answers count only while the busy popup waits for this request's outcome.
        property bool answerHandling: false
        // The stored lock when the request was made: the approval switches from it.
        property int askedFrom: -1
        readonly property alias busyPopup: busyPopup

        function refresh() {
            var lock = mosfet.getSetting(SL.Settings.REGIONAL_LOCK)
            tileVisible = CLIENT_VERSION ? cordex.isAdvancedEdition()
                                         : cordex.isAdvancedEdition() || mosfet.isVirtual()
            lockTile.setState(lock === 1 ? "on" : "off")
            lockTile.settingLabel = Rules.lockSummary(lock)
        }

        function queue(from, preview) {
            var profiles = mosfet.firmwareEdition() === "expert" ? 3 : 1
            Rules.lockChanges(from, profiles, function(name, p) { return mosfet.getProfilableSetting(name, p) },
                              preview).forEach(function(c) { mosfet.setSetting(c[0], c[1], c[2]) })
        }

        function change() {
            if (mosfet.isVirtual()) {
                queue(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), true)
                mosfet.updateSettings("user_action:regional_lock")
                return
            }
            if (busyPopup.opened || busyPopup.visible)
                return
            askedFrom = mosfet.getSetting(SL.Settings.REGIONAL_LOCK)
            busyPopup.result = "undefined"
            busyPopup.open()
        }

        function requestOnOpen() {
            answerHandling = true
            mosfet.sendRegionalLockChangeRequest()
        }

        function answered(passed) {
            if (!answerHandling || busyPopup.result !== "undefined")
                return
            if (!passed) {
                busyPopup.result = "failed"
                return
            }
            queue(askedFrom, false)
            mosfet.updateSettings("update_rl")
        }

        function saved(error) {
            if (answerHandling && busyPopup.result === "undefined")
                busyPopup.result = error === "" ? "passed" : "failed"
        }

        function disconnected() {
            if (answerHandling && busyPopup.result === "undefined")
                busyPopup.result = "failed"
        }

        function finished() {
            answerHandling = false
            if (busyPopup.result === "passed") {
                app.showNotificationBar("info", QT_TRID_NOOP("misc_notificationBar_settingsSaved"), "misc_close", "none")
            } else {
                page.loadSettings()
                app.showNotificationBar("error", QT_TRID_NOOP("misc_notificationBar_regionalLockNotChanged"), "misc_close", "none")
            }
        }
    }

    OtherPopups.BusyIndicatorPopup {
        id: busyPopup
        objectName: "regionalLockBusyPopup"
        text: qsTrId("alert_changingRegionalLock")
        onOpened: lockControl.requestOnOpen()
        onClosed: lockControl.finished()
    }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true

        function onRegionalLockChangeNotification(passed) { lockControl.answered(passed) }
        function onSettingsDataChanged(reason, error) {
            if (reason === "update_rl")
                lockControl.saved(error)
        }
        function onDeviceStatusChanged(device, action) {
            if (action === "disconnected")
                lockControl.disconnected()
        }
    }

    Item {
        id: popupHolder
        anchors.fill: parent

        Popups.FireMode { id: fireModePopup; profile: page.profile }
        Popups.BurstMode { id: burstPopup; profile: page.profile }
        Popups.SelectorConfiguration {
            id: configurationPopup
            page: page
            onCalibrationRequest: page.openCalibration()
        }
    }

    SelectorCalibrationPopup {
        id: calibrationPopup
        onCalibrationCompleted: page.calibrationCompleted()
    }

    SC.RestoreMenu {
        id: restoreMenu
    }
}
