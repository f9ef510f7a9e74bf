import QtQuick 2.15
import StatementsManager 1.0
import "controls" as CustomControls
import "dashboard_page_components" as Dashboard
import "dashboard_page_components/dashboard_rules.js" as Rules
import "scripts/links.js" as Links

// The "dashboard" page of the main screen: the program with its update offer, then the chain
// of connected devices (the link device in the first box, the unit or the Tallo behind it in
// the second), the device statements, and the producer data from the cloud applied to the
// connected unit. The page only reacts to signals; what a status or an answer changes is
// decided by dashboard_rules.js.
ScreenPage {
    id: page
    objectName: "dashboard"

    property int parentYPosition: 84

    // The replica name registered for the unit's serial number.
    signal mosfetReplicaNameChanged(string name)
    // thisDevice is "cordex" or a device type of the device drop-down menu.
    signal thisDeviceButtonClicked(string thisDevice)
    signal goToAvailableFirmwareList()
    signal goToCordexAvailableFirmwareList()
    signal addDeviceButtonClicked()
    // Part of the page's interface for the main screen; the update button and the statement
    // ask the maintenance tool themselves.
    signal updateVelda()

    readonly property alias statementsManager: statementsManager
    readonly property alias firstDevice: firstDevice
    readonly property alias secondDevice1: secondDevice1
    readonly property alias updateButton: updateButton
    property bool programUpdateAvailable: false

    function getDeviceName(fullName) {
        return Rules.getDeviceName(fullName)
    }

    function getDeviceIconSource(fullName) {
        return Rules.getDeviceIconSource(fullName)
    }

    // The current unit as the rules read it.
    function unit() {
        return {
            fullName: mosfet.fullName(),
            type: mosfet.type(),
            edition: mosfet.firmwareEdition(),
            serial: mosfet.serialNumber(),
            connected: mosfet.isConnected(),
            inBootloader: mosfet.isInBootloader(),
            expert: mosfet.hasExpertEepromStructure(),
            hasProgram: mosfet.hasProgram(),
            locked: mosfet.isLocked(),
            customTriggerSupported: mosfet.isCustomTriggerSupported(),
            setting: function(name) { return mosfet.getSetting(name) },
            profileSetting: function(name, profile) {
                return mosfet.getProfilableSetting(name, profile)
            }
        }
    }

    readonly property var devices: ({
        cordexConnected: function() { return cordex.isConnected() },
        previewShown: function() { return mosfet.isVirtual() },
        cordexHasProgram: function() { return cordex.hasProgram() },
        cordexActivated: function() { return cordex.activationState() },
        wavletHasProgram: function() { return wavlet.hasProgram() },
        orvbtEdition: function() { return orvbt.firmwareEdition() },
        unit: page.unit
    })

    readonly property var oem: ({
        logo: function(producent) { return app.oemData.getProducentLogoPath(producent) },
        replica: function(producent, replica) {
            return app.oemData.getReplicaName(producent, replica)
        },
        cached: function(serial, type) { return app.oemData.getSerialNumberData(serial, type) }
    })

    function boxState(box) {
        return { shown: box.shown, name: box.name, firmwareEdition: box.firmwareEdition,
                 iconSource: String(box.iconSource), thisDevice: box.thisDevice,
                 isActive: box.isActive, ruvellTrigger: box.ruvellTrigger }
    }

    function showBox(box, state) {
        box.name = state.name
        box.firmwareEdition = state.firmwareEdition
        box.iconSource = state.iconSource
        box.thisDevice = state.thisDevice
        box.isActive = state.isActive
        box.ruvellTrigger = state.ruvellTrigger
        box.shown = state.shown
    }

    function showLines() {
        var lines = Rules.lines(boxState(firstDevice), boxState(secondDevice1))
        firstDevice.leftConnetionActivity = lines.firstLeftActive
        firstDevice.rightConnetionLine = lines.firstRight
        firstDevice.rightConnetionActivity = lines.firstRightActive
        secondDevice1.leftConnetionActivity = lines.secondLeftActive
        secondDevice1.bottomConnetionLine = lines.secondBottom
        secondAddDevice.shown = lines.addShown
        secondAddDevice.topConnetionLine = lines.addTop
        secondAddDevice.leftConnetionLine = lines.addShown && !secondDevice1.shown
    }

    function applyStatements(changes) {
        changes.forEach(function(change) {
            if (change.op === "add")
                statementsManager.addStatement(change.icon, change.deviceType, change.action, "",
                                               change.label, change.reaction)
            else if (change.action === "")
                statementsManager.removeStatement(change.deviceType)
            else
                statementsManager.removeStatement(change.deviceType, change.action)
        })
    }

    function onStatus(device, action) {
        var result = Rules.statusChange(device, action,
                                        { first: boxState(firstDevice),
                                          second: boxState(secondDevice1) },
                                        devices, oem)
        if (result.remember)
            app.oemData.addSerialNumberData(result.remember.serial, result.remember.producent,
                                            result.remember.replica)
        showBox(firstDevice, result.first)
        showBox(secondDevice1, result.second)
        showLines()
        applyStatements(result.statements)
        if (result.replicaName !== "")
            mosfetReplicaNameChanged(result.replicaName)
    }

    // The unit box's picture and name for a producer and replica.
    function updateDeviceOemView(producentId, replicaId) {
        var view = Rules.oemView(unit(), producentId, replicaId, oem)
        secondDevice1.iconSource = view.iconSource
        secondDevice1.name = view.name
        if (view.replicaName !== "")
            mosfetReplicaNameChanged(view.replicaName)
    }

    function onProducerData(producentId, replicaId, regionalLock) {
        var u = unit()
        var changes = Rules.producerChanges(u, producentId, replicaId, regionalLock)
        if (changes === null)
            return
        changes.settings.forEach(function(setting) {
            mosfet.setSetting(setting.name, setting.value, setting.profile)
        })
        if (changes.settings.length > 0)
            mosfet.updateSettings(changes.reason)
        if (changes.showIds) {
            app.oemData.addSerialNumberData(u.serial, producentId, replicaId)
            updateDeviceOemView(producentId, replicaId)
        }
    }

    function onStatementClicked(deviceType, action, reaction) {
        switch (Rules.statementReaction(deviceType, reaction)) {
        case "cordex_firmware_list":
            goToCordexAvailableFirmwareList()
            break
        case "firmware_list":
            goToAvailableFirmwareList()
            break
        case "messenger":
            Links.openLink(webLinks.messenger)
            break
        case "update_program":
            app.maintenanceTool.updateRequest()
            break
        }
    }

    function onFirmwareAvailability(deviceType, available, deviceName) {
        applyStatements([Rules.firmwareStatement(deviceType, available, deviceName)])
    }

    StatementsManager {
        id: statementsManager
    }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true

        function onDeviceStatusChanged(device, action) {
            page.onStatus(device, action)
        }

        function onSettingsDataChanged(reason, error) {
            if (reason === "trigger_calibration" && secondDevice1.shown
                    && secondDevice1.thisDevice === "mosfet" && mosfet.fullName() === "pelvar_v2")
                secondDevice1.ruvellTrigger = Rules.ruvellTrigger(page.unit())
        }
    }

    Connections {
        target: cordex
        function onAvailableFirmwareChanged() {
            page.onFirmwareAvailability("cordex", cordex.isFirmwareUpdateAvailable(),
                                        qsTrId("devices_cordex_name"))
        }
    }

    Connections {
        target: wavlet
        function onAvailableFirmwareChanged() {
            page.onFirmwareAvailability("wavlet", wavlet.isFirmwareUpdateAvailable(),
                                        qsTrId("devices_wavlet_name"))
        }
    }

    Connections {
        target: mosfet
        function onAvailableFirmwareChanged() {
            page.onFirmwareAvailability("mosfet", mosfet.isFirmwareUpdateAvailable(),
                                        Rules.getDeviceName(mosfet.fullName()))
        }
    }

    Connections {
        target: app.oemData
        function onUpdateDevice(producentId, replicaId, regionalLock) {
            page.onProducerData(producentId, replicaId, regionalLock)
        }
    }

    Connections {
        target: app.maintenanceTool
        function onUpdateAvailable() { page.programUpdateAvailable = true }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        contentWidth: chain.width
        contentHeight: chain.height + statementsBar.height + Style.spacingHuge
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: chain
            spacing: Style.spacingHuge

            // The program itself.
            Column {
                id: programColumn
                objectName: "programColumn"
                width: 220
                spacing: Style.spacingSmall

                CustomControls.SvgImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: Rules.programImage
                }
                Text {
                    objectName: "programName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: Qt.application.name
                    color: Colors.white
                    font.family: Style.fontSairaMedium
                    font.pixelSize: Style.fontSizeBody
                }
                Text {
                    objectName: "dashboard_veldaVersion_title_desktop"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTrId("dashboard_veldaVersion_title_desktop")
                    color: Colors.lightGrey
                    font.family: Style.fontSairaRegular
                    font.pixelSize: Style.fontSizeCaption
                }
                Text {
                    objectName: "programVersion"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: app.getApplicationVersionString()
                    color: Colors.white
                    font.family: Style.fontSairaRegular
                    font.pixelSize: Style.fontSizeSmall
                }
                CustomControls.Button {
                    id: updateButton
                    objectName: "misc_update"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("misc_update")
                    visible: page.programUpdateAvailable
                    onClicked: app.maintenanceTool.updateRequest()
                }
            }

            // The link device, or a lone Bluetooth device.
            Item {
                width: firstDevice.implicitWidth
                height: firstDevice.implicitHeight

                Dashboard.DeviceBox {
                    id: firstDevice
                    objectName: "firstDevice"
                    anchors.fill: parent
                    onClicked: page.thisDeviceButtonClicked(thisDevice)
                }
                Dashboard.AddDeviceBox {
                    id: addDevice
                    objectName: "addDeviceBox"
                    anchors.fill: parent
                    shown: !firstDevice.shown
                    leftConnetionLine: true
                    onClicked: page.addDeviceButtonClicked()
                }
            }

            // What stands behind the link device.
            Column {
                spacing: Style.spacingHuge

                Dashboard.DeviceBox {
                    id: secondDevice1
                    objectName: "secondDevice1"
                    onClicked: page.thisDeviceButtonClicked(thisDevice)
                }
                Dashboard.AddDeviceBox {
                    id: secondAddDevice
                    objectName: "secondAddDeviceBox"
                    onClicked: page.addDeviceButtonClicked()
                }
            }
        }

        StatementsBar {
            id: statementsBar
            objectName: "dashboardStatementsBar"
            anchors.top: chain.bottom
            anchors.topMargin: Style.spacingHuge
            width: Math.min(chain.width, 720)
            model: statementsManager.statements
            onClicked: page.onStatementClicked(deviceType, action, reaction)
        }
    }
}
