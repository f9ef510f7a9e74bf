import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC
import SettingsList 1.0 as SL
import "controls" as CustomControls
import "settings_components" as SC
import "settings_popups" as Popups
import "other_popups" as OtherPopups
import "trigger_components" as TriggerParts
import "scripts/unit_model.js" as Unit
import "scripts/trigger_rules.js" as Rules
import "scripts/motor_rules.js" as Motor
import "abstracts" as Abstracts

// The "trigger" page of the main screen: the unit's trigger live against its firing thresholds,
// the trigger and motor settings of the viewed profile as tiles, the calibrate button and the
// menu (restores, optimal thresholds). For the Orvik v2, whose sensor reports five zones, it also
// moves thresholds out of zones that the sensor reports as covered.
ScreenPage {
    id: page
    objectName: "trigger"

    property int profile: 0
    property int parentYPosition: 84

    // The Orvik v2's highest zone reached at rest (-1: none), worked out on connection, on
    // loading optimal settings and in the repairs.
    property int forbiddenLevel: -1
    property bool calibrated: false
    // Off while the trigger preferences popup is open.
    property bool sensorHandling: true
    // The build's edition flag: an Orvik v2 unit gets the edition's fixed preset on connection
    // instead of the covered-zone repair.
    property bool vimbraEdition: typeof VIMBRA_VERSION !== "undefined" && VIMBRA_VERSION

    readonly property alias triggerTile: triggerTile
    readonly property alias sensorView: sensorView
    readonly property alias calibrateButton: calibrateButton
    readonly property alias menu: menu
    readonly property alias optimalAction: optimalAction
    readonly property alias optimalConfirm: optimalConfirm
    readonly property alias restoreMenu: restoreMenu
    readonly property alias errorTimer: errorTimer
    readonly property alias preferencesPopup: preferencesPopup
    readonly property alias calibrationPopup: calibrationPopup

    function openMenu() {
        menu.x = width - menu.width
        menu.y = 0
        menu.open()
    }

    // The unit as the trigger rules read it.
    function unit() {
        var fullName = mosfet.fullName()
        return {
            fullName: fullName,
            group: Unit.unitTriggerGroup(mosfet),
            edition: mosfet.firmwareEdition(),
            release: mosfet.getSetting(SL.Settings.TRIGGER_POSITION_RELEASE),
            press: mosfet.getSetting(SL.Settings.TRIGGER_POSITION_PRESS),
            profileValue: function(name, p) { return mosfet.getProfilableSetting(name, p) }
        }
    }

    function profileValue(name) {
        return mosfet.getProfilableSetting(name, profile)
    }

    // Position of a reading: 0 released to 1 fully pulled; the zone level on the Orvik v2.
    function getCurrentTriggerIndicatorValue(adc) {
        var u = unit()
        if (u.group === "zones")
            return Rules.zoneLevel(adc)
        return Rules.position(u, adc)
    }

    // Travel of a reading from the released position in counts.
    function getTriggerADCSensitivityValue(adc) {
        return Rules.travel(unit(), adc)
    }

    function isTriggerCalibrated() {
        return Rules.isCalibrated(unit(), profile)
    }

    function currentForbiddenLevel() {
        if (mosfet.isVirtual())
            return -1
        return Rules.forbiddenLevel(mosfet.getSensorData("digit_trig"))
    }

    function setForbiddenLevel(level) {
        forbiddenLevel = level
        preferencesPopup.forbiddenSensitivity = level
    }

    function queue(changes) {
        changes.forEach(function(c) { mosfet.setSetting(c[0], c[1], c[2]) })
    }

    function isReconfigureOrvikV2TriggerRequired() {
        return Rules.anyRepairNeeded(unit(), currentForbiddenLevel())
    }

    function reconfigureOrvikV2Trigger(action) {
        var forbidden = currentForbiddenLevel()
        queue(Rules.repairChanges(unit(), forbidden))
        setForbiddenLevel(forbidden)
        mosfet.updateSettings(action)
    }

    function reconfigureVIMBRAEdition() {
        for (var p = 0; p < Unit.profileCount(mosfet.firmwareEdition()); ++p) {
            mosfet.setSetting(SL.Settings.TRIGGER_VALUE, 0, p)
            mosfet.setSetting(SL.Settings.PRECOCKING, 1, p)
            mosfet.setSetting(SL.Settings.PRECOCKING_VALUE, 1, p)
            mosfet.setSetting(SL.Settings.PRECOCKING_SWITCH, 1, p)
        }
        mosfet.updateSettings("connection:vimbra_version")
    }

    // The optimal thresholds of the viewed profile only.
    function loadOptimalSettings() {
        var u = unit()
        var forbidden = -1
        if (u.group === "zones") {
            forbidden = currentForbiddenLevel()
            setForbiddenLevel(forbidden)
        }
        queue(Rules.optimalChanges(u, profile, forbidden))
        mosfet.updateSettings("user_action:load_optimal_settings")
    }

    function stageLabel(fireModeSetting, threshold) {
        var label = Unit.fireModeLabelUpper(profileValue(fireModeSetting))
        return threshold === undefined ? label : label + " (" + threshold + ")"
    }

    function loadTriggerTile(u) {
        var expertProfiles = u.edition === "expert" && mosfet.getSetting(SL.Settings.PROFILABILITY) === 0
        var twoStages = profileValue(SL.Settings.TRIGGER_MODE) === 1
        triggerTile.profiled = preferencesPopup.isProfiled()
        triggerTile.profilable = expertProfiles
        triggerTile.settingLabel = twoStages ? qsTrId("etuSettings_triggerPreferences_summary_2stage")
                                             : qsTrId("etuSettings_triggerPreferences_summary_1stage")
        triggerTile.twoStageMode = twoStages
        if (u.group === "zones") {
            calibrated = true
            triggerTile.visible = true
            optimalAction.enabled = true
            triggerTile.fireSensitivity = profileValue(SL.Settings.TRIGGER_VALUE)
            triggerTile.fireSensitivity1 = profileValue(SL.Settings.TRIGGER_VALUE_1)
            triggerTile.fireSensitivity2 = profileValue(SL.Settings.TRIGGER_VALUE_2)
            triggerTile.fire1Label = stageLabel(SL.Settings.FIRE_MODE_SEMI)
            triggerTile.fire2Label = stageLabel(SL.Settings.FIRE_MODE_AUTO)
            triggerTile.fireLabel = qsTrId("etuSensors_fire").toUpperCase()
            return
        }
        calibrated = Rules.isCalibrated(u, profile)
        triggerTile.visible = calibrated
        optimalAction.enabled = calibrated
        if (!calibrated)
            sensorView.diodeOpacity = 0
        var S = profileValue(SL.Settings.TRIGGER_SENSITIVITY)
        var S1 = profileValue(SL.Settings.TRIGGER_SENSITIVITY_1)
        var S2 = profileValue(SL.Settings.TRIGGER_SENSITIVITY_2)
        triggerTile.fireSensitivity = Rules.position(u, S)
        triggerTile.fireSensitivity1 = Rules.position(u, S1)
        triggerTile.fireSensitivity2 = Rules.position(u, S2)
        triggerTile.fireLabel = qsTrId("etuSensors_trigger_valueHolder")
            .arg(qsTrId("etuSensors_fire").toUpperCase()).arg(Rules.travel(u, S))
        triggerTile.fire1Label = stageLabel(SL.Settings.FIRE_MODE_SEMI, Rules.travel(u, S1))
        triggerTile.fire2Label = stageLabel(SL.Settings.FIRE_MODE_AUTO, Rules.travel(u, S2))
    }

    function loadMotorTiles(u) {
        var expertProfiles = u.edition === "expert" && mosfet.getSetting(SL.Settings.PROFILABILITY) === 0
        var cycle = profileValue(SL.Settings.CYCLE_DETECTION)
        precockingTile.settingLabel = Motor.precockingSummary(
                    profileValue(SL.Settings.PRECOCKING), profileValue(SL.Settings.PRECOCKING_VALUE),
                    profileValue(SL.Settings.PRECOCKING_MANUAL_SEMI),
                    profileValue(SL.Settings.PRECOCKING_MANUAL_BURST),
                    profileValue(SL.Settings.PRECOCKING_MANUAL_AUTO),
                    mosfet.getSetting(SL.Settings.REGIONAL_LOCK))
        precockingTile.enabled = cycle === 1
        precockingTile.profilable = expertProfiles
        precockingTile.profiled = precockingPopup.isProfiled()
        rofTile.settingLabel = Motor.rofSummary(profileValue(SL.Settings.ROF_TYPE),
                                                profileValue(SL.Settings.ROF_PWM),
                                                profileValue(SL.Settings.ROF_DELAY),
                                                profileValue(SL.Settings.ROF_ADAPTIVE))
        rofTile.profilable = expertProfiles
        rofTile.profiled = rofPopup.isProfiled()
        var extra = !(u.edition === "basic" && !mosfet.isZEVv2())
        sniperTile.visible = extra
        equalizerTile.visible = extra
        sniperTile.enabled = cycle !== 0
        equalizerTile.enabled = profileValue(SL.Settings.TRIGGER_MODE) === 0
        sniperTile.settingLabel = Motor.sniperSummary(mosfet.getSetting(SL.Settings.SNIPER_DELAY),
                                                      mosfet.getSetting(SL.Settings.SNIPER_DELAY_VIBRATION))
        equalizerTile.settingLabel = Motor.equalizerSummary(mosfet.getSetting(SL.Settings.EQUALIZER),
                                                            mosfet.getSetting(SL.Settings.EQUALIZER_MANUAL))
    }

    function loadSettings() {
        var u = unit()
        loadTriggerTile(u)
        loadMotorTiles(u)
        if (!preferencesPopup.opened)
            preferencesPopup.profile = profile
        tiles.forceLayout()
    }

    // Model set-up when a unit connects (or a preview is shown).
    function unitConnected() {
        var fullName = mosfet.fullName()
        sensorView.unitConnected(fullName)
        errorTimer.stop()
        triggerTile.overexposed = false
        if (fullName === "orvik_v2") {
            calibrateButton.visible = false
            triggerTile.mode = "dots"
            setForbiddenLevel(currentForbiddenLevel())
            if (!mosfet.isInBootloader() && !mosfet.isLocked() && !mosfet.isVirtual()
                    && mosfet.hasExpertEepromStructure()) {
                if (vimbraEdition)
                    reconfigureVIMBRAEdition()
                else
                    reconfigureOrvikV2Trigger("connection:reconfigure_trigger")
            }
        } else {
            setForbiddenLevel(-1)
            var continuous = ["pelvar_v2", "pelvar_v3", "orvik_v3", "orvik_v2_drevo"].indexOf(fullName) >= 0
            if (continuous) {
                calibrateButton.visible = true
                triggerTile.mode = "slider"
            }
        }
        loadSettings()
    }

    function unitDisconnected() {
        livePacer.clear()
        triggerTile.currentSensitivity = 0
        triggerTile.fire1 = false
        triggerTile.fire2 = false
        triggerTile.overexposed = false
        errorTimer.stop()
        sensorView.unitDisconnected()
    }

    // Every reading is looked at as it comes (a saturated one at once); what the tile and the
    // sensor picture show follows at the live pacer's rate.
    function sensorsChanged(data) {
        if (!sensorHandling || !(cordex.isMosfetConnected() || cordex.isMosfetVirtual()))
            return
        if (mosfet.fullName() !== "orvik_v2") {
            if (!calibrated || data.adc_trig === undefined)
                return
            if (Number(data.adc_trig_overexposed) === 1) {
                livePacer.clear()
                if (!errorTimer.running)
                    triggerTile.overexposed = true
                errorTimer.restart()
                return
            }
            if (errorTimer.running)
                return
        }
        livePacer.offer(data)
    }

    function showReading(data) {
        if (!sensorHandling || !(cordex.isMosfetConnected() || cordex.isMosfetVirtual()))
            return
        var fullName = mosfet.fullName()
        if (fullName === "orvik_v2") {
            var bits = Number(data.digit_trig)
            sensorView.showZones(bits)
            triggerTile.fire1 = Number(data.digit_trig_1) !== 0
            triggerTile.fire2 = Number(data.digit_trig_2) !== 0
            triggerTile.currentSensitivity = Rules.zoneLevel(bits)
            return
        }
        if (!calibrated || errorTimer.running)
            return
        var u = unit()
        var position = Rules.position(u, Number(data.adc_trig))
        triggerTile.overexposed = false
        triggerTile.currentSensitivity = position
        triggerTile.fire1 = Unit.stageActive(fullName, data.digit_trig_1)
        triggerTile.fire2 = Unit.stageActive(fullName, data.digit_trig_2)
        sensorView.diodeOpacity = u.group === "growing" ? position : 1 - position
    }

    function showInfo(text) {
        app.showNotificationBar("info", text, "misc_close", "none")
    }

    function calibrateClicked() {
        if (!calibrationPopup.opened && mosfet.isConnected())
            calibrationPopup.open()
        else if (mosfet.isVirtual())
            showInfo(QT_TRID_NOOP("preview_calibrationNotAvailableIn"))
    }

    // The details page's trigger-type field asks for the calibration too.
    function openCalibration() {
        if (!calibrationPopup.opened && mosfet.isConnected())
            calibrationPopup.open()
    }

    function loadOptimalRequested() {
        if (cordex.isMosfetConnected())
            optimalConfirm.open()
        else if (mosfet.isVirtual())
            showInfo(QT_TRID_NOOP("preview_unavailableIn"))
    }

    function openPreferences() {
        sensorHandling = false
        livePacer.clear()
        preferencesPopup.open()
    }

    onProfileChanged: loadSettings()

    Timer {
        id: errorTimer
        interval: 3000
        repeat: false
    }

    TriggerParts.LivePacer {
        id: livePacer
        onDue: page.showReading(data)
    }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true

        function onSettingsDataChanged(reason, error) {
            page.loadSettings()
        }

        function onDeviceStatusChanged(device, action) {
            if (device === "mosfet" && action === "connected")
                page.unitConnected()
            else if (action === "disconnected")
                page.unitDisconnected()
        }
    }

    Abstracts.SensorListener {
        shown: page.visible
        onReading: page.sensorsChanged(data)
        // A reading held back for a hidden page would only cost a frame nobody sees.
        onShownChanged: {
            if (!shown)
                livePacer.clear()
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Content that fits does not scroll, so a click is never taken as a flick's stop.
        interactive: contentHeight > height

        Column {
            id: column
            width: parent.width
            spacing: Style.spacingMedium

            Row {
                spacing: Style.spacingLarge

                TriggerParts.TriggerSensorView {
                    id: sensorView
                    objectName: "triggerSensorView"
                }

                Column {
                    spacing: Style.spacingMedium
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        objectName: "calibrations_trigger_supplication"
                        width: 320
                        visible: !page.calibrated
                        wrapMode: Text.WordWrap
                        text: qsTrId("calibrations_trigger_supplication")
                        color: Colors.yellow
                        font.family: Style.fontSairaRegular
                        font.pixelSize: Style.fontSizeBody
                    }

                    CustomControls.Button {
                        id: calibrateButton
                        objectName: "triggerCalibrateButton"
                        visible: false
                        width: Math.max(implicitWidth, 160)
                        text: page.calibrated ? qsTrId("misc_recalibrate") : qsTrId("misc_calibrate")
                        onClicked: page.calibrateClicked()
                    }
                }
            }

            SC.Trigger {
                id: triggerTile
                objectName: "etuSettings_triggerPreferences_name"
                nameLabel: qsTrId("etuSettings_triggerPreferences_name")
                iconSource: "qrc:/img/icons/ic_trigger.svg"
                iconSourceOff: "qrc:/img/icons/ic_trigger_off.svg"
                forbiddenSensitivity: page.forbiddenLevel
                visible: false
                onClicked: page.openPreferences()
            }

            Grid {
                id: tiles
                objectName: "triggerMotorTiles"
                columns: column.width >= 2 * precockingTile.width + spacing ? 2 : 1
                spacing: Style.spacingMedium

                SC.Standard {
                    id: precockingTile
                    objectName: "etuSettings_preCocking_name"
                    nameLabel: qsTrId("etuSettings_preCocking_name")
                    iconSource: "qrc:/img/icons/ic_precocking.svg"
                    iconSourceOff: "qrc:/img/icons/ic_precocking_off.svg"
                    onClicked: enabled ? precockingPopup.open()
                                       : page.showInfo(QT_TRID_NOOP("etuSettings_blockedBy_cycleDetection"))
                }
                SC.Standard {
                    id: rofTile
                    objectName: "etuSettings_rofControl_name"
                    nameLabel: qsTrId("etuSettings_rofControl_name")
                    iconSource: "qrc:/img/icons/ic_rof_control.svg"
                    iconSourceOff: "qrc:/img/icons/ic_rof_control_off.svg"
                    onClicked: rofPopup.open()
                }
                SC.Standard {
                    id: equalizerTile
                    objectName: "etuSettings_equalizer_name"
                    nameLabel: qsTrId("etuSettings_equalizer_name")
                    iconSource: "qrc:/img/icons/ic_equalizer.svg"
                    iconSourceOff: "qrc:/img/icons/ic_equalizer_off.svg"
                    onClicked: enabled ? equalizerPopup.open()
                                       : page.showInfo(QT_TRID_NOOP("etuSettings_blockedBy_twoStageTrigger"))
                }
                SC.Standard {
                    id: sniperTile
                    objectName: "etuSettings_sniperDelay_name"
                    nameLabel: qsTrId("etuSettings_sniperDelay_name")
                    iconSource: "qrc:/img/icons/ic_sniper_delay.svg"
                    iconSourceOff: "qrc:/img/icons/ic_sniper_delay_off.svg"
                    onClicked: enabled ? sniperPopup.open()
                                       : page.showInfo(QT_TRID_NOOP("etuSettings_blockedBy_cycleDetection"))
                }
            }
        }
    }

    Item {
        id: popupHolder
        anchors.fill: parent

        Popups.Trigger {
            id: preferencesPopup
            page: page
            onClosed: {
                page.sensorHandling = true
                mosfet.updateProfile(page.profile)
            }
        }
        Popups.Precocking { id: precockingPopup; profile: page.profile }
        Popups.RofControl { id: rofPopup; profile: page.profile }
        Popups.Equalizer { id: equalizerPopup; profile: page.profile }
        Popups.SniperDelay { id: sniperPopup; profile: page.profile }
    }

    TriggerCalibrationPopup {
        id: calibrationPopup
    }

    SC.RestoreMenu {
        id: restoreMenu
    }

    CustomControls.Menu {
        id: menu
        objectName: "triggerMenu"

        QQC.Action {
            objectName: "contextMenu_restoreDefaultSettings"
            text: qsTrId("contextMenu_restoreDefaultSettings")
            onTriggered: restoreMenu.restoreDefaults()
        }
        QQC.Action {
            objectName: "contextMenu_restoreFactorySettings"
            text: qsTrId("contextMenu_restoreFactorySettings")
            onTriggered: restoreMenu.restoreFactory()
        }
        QQC.Action {
            id: optimalAction
            objectName: "contextMenu_loadOptimalSettings"
            text: qsTrId("contextMenu_loadOptimalSettings")
            onTriggered: page.loadOptimalRequested()
        }
    }

    OtherPopups.ConfirmPopup {
        id: optimalConfirm
        objectName: "loadOptimalConfirm"
        messageText: QT_TRID_NOOP("alert_loadOptimalSettings_title")
        onAcceptClicked: page.loadOptimalSettings()
    }
}
