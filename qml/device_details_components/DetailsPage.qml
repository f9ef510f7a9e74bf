import QtQuick 2.15
import StatementsManager 1.0
import "../"
import "../controls" as CustomControls
import "details_rules.js" as Rules
import "../dashboard_page_components/dashboard_rules.js" as Dashboard
import "../scripts/links.js" as Links

// The details of the unit, the Wavlet, the Tallo or the Orvik Bluetooth unit: the field table
// that details_rules.js fills for the device shown, its buttons, and the statements of each
// device (one manager per device; the bar shows the shown device's). The page reads the
// controllers anew on every device status, catalogue and settings answer.
Item {
    id: page
    objectName: "detailsPage"

    property string thisDevice: "none"
    property var fields: Rules.emptyFields()

    readonly property var statementManagers: ({
        mosfet: mosfetStatements, wavlet: wavletStatements, tallo: talloStatements,
        orvbt: orvbtStatements
    })
    readonly property var shownStatements: statementManagers[thisDevice] !== undefined
                                           ? statementManagers[thisDevice].statements : []

    signal availableFirmwareListRequested()
    signal certificationsRequested()
    signal disconnectClicked()
    signal unpairClicked()
    signal installFromFileClicked()
    // The trigger-type field asks for the trigger calibration of a connected unit.
    signal triggerCalibrationRequested()

    // The current unit as the rules read it.
    function unit() {
        return {
            fullName: mosfet.fullName(), type: mosfet.type(), edition: mosfet.firmwareEdition(),
            firmwareType: mosfet.firmwareType(), serial: mosfet.serialNumber(),
            version: mosfet.version(qsTrId("versionHolder_beta")),
            connected: mosfet.isConnected(), virtual: mosfet.isVirtual(),
            inBootloader: mosfet.isInBootloader(), expert: mosfet.hasExpertEepromStructure(),
            hasProgram: mosfet.hasProgram(), locked: mosfet.isLocked(),
            customTriggerSupported: mosfet.isCustomTriggerSupported(),
            listLength: mosfet.firmwareList ? mosfet.firmwareList.length : 0,
            setting: function(name) { return mosfet.getSetting(name) }
        }
    }

    readonly property var oem: ({
        logo: function(producent) { return app.oemData.getProducentLogoPath(producent) },
        replica: function(producent, replica) {
            return app.oemData.getReplicaName(producent, replica)
        },
        cached: function(serial, type) { return app.oemData.getSerialNumberData(serial, type) }
    })

    function bluetoothDevice(device) {
        if (device === "wavlet")
            return { serial: wavlet.serialNumber(), version: wavlet.version(qsTrId("versionHolder_beta")),
                     listLength: wavlet.firmwareList ? wavlet.firmwareList.length : 0,
                     connected: wavlet.isConnected() }
        if (device === "orvbt")
            return { serial: orvbt.serialNumber(), version: orvbt.version(qsTrId("versionHolder_beta")),
                     listLength: 0, connected: orvbt.isConnected() }
        return { serial: "", version: "n/a", listLength: 0, connected: false }
    }

    function updateThisDevice(device) {
        if (device === "mosfet") {
            var u = unit()
            var ids = Rules.producerIds(u, oem)
            if (ids.remember)
                app.oemData.addSerialNumberData(ids.remember.serial, ids.remember.producent,
                                                ids.remember.replica)
            fields = Rules.unitFields(u, ids.producent)
        } else if (device === "wavlet" || device === "tallo" || device === "orvbt") {
            fields = Rules.bluetoothFields(device, bluetoothDevice(device))
        } else {
            fields = Rules.emptyFields()
        }
        column.forceLayout()
    }

    function refreshTriggerType() {
        if (thisDevice === "mosfet")
            fields = Object.assign({}, fields, { triggerType: Rules.triggerType(unit()) })
    }

    function applyStatements(manager, changes) {
        changes.forEach(function(change) {
            if (change.op === "add")
                manager.addStatement(change.icon, change.deviceType, change.action, "",
                                     change.label, change.reaction)
            else if (change.action === "")
                manager.removeStatement(change.deviceType)
            else
                manager.removeStatement(change.deviceType, change.action)
        })
    }

    function onStatus(device, action) {
        if (device === "mosfet") {
            if (action === "connected" || action === "connect_preview")
                applyStatements(mosfetStatements, Dashboard.unitBox(unit(), oem).statements)
            else if (action === "disconnected")
                mosfetStatements.removeStatement("mosfet")
        } else if (device === "wavlet") {
            if (action === "connected")
                applyStatements(wavletStatements, Rules.wavletStatements(wavlet.hasProgram()))
            else if (action === "disconnected")
                wavletStatements.removeStatement("wavlet")
        }
        // The Tallo and the Orvik Bluetooth unit file no statement: they have no list to go to.
        if (device === thisDevice && (action === "connected" || action === "connect_preview"))
            updateThisDevice(thisDevice)
    }

    function onAvailableFirmware(device, available, name) {
        var manager = statementManagers[device]
        applyStatements(manager, [Dashboard.firmwareStatement(device, available, name)])
        if (device === thisDevice)
            updateThisDevice(thisDevice)
    }

    function onStatementClicked(deviceType, action, reaction) {
        switch (Rules.statementReaction(deviceType, reaction)) {
        case "firmware_list":
            availableFirmwareListRequested()
            break
        case "messenger":
            Links.openLink(webLinks.messenger)
            break
        case "update_program":
            app.maintenanceTool.updateRequest()
            break
        }
    }

    function onVersionClicked() {
        if (fields.arrow)
            availableFirmwareListRequested()
    }

    // The trigger-type field: the calibration of a connected unit, a notice on a preview.
    function onTriggerTypeClicked() {
        if (mosfet.isVirtual())
            app.showNotificationBar("info", qsTrId("preview_calibrationNotAvailableIn"),
                                    qsTrId("misc_close"), "none")
        else if (mosfet.isConnected())
            triggerCalibrationRequested()
    }

    onThisDeviceChanged: updateThisDevice(thisDevice)
    // Rows shown or hidden while the page was away are placed anew.
    onVisibleChanged: column.forceLayout()
    // A page first made while devices are there (pages are made when first shown) files their
    // statements as on their last statuses and catalogues.
    Component.onCompleted: {
        if (cordex.isMosfetVirtual() || cordex.isMosfetConnected()) {
            onStatus("mosfet", cordex.isMosfetVirtual() ? "connect_preview" : "connected")
            onAvailableFirmware("mosfet", mosfet.isFirmwareUpdateAvailable(),
                                Dashboard.getDeviceName(mosfet.fullName()))
        }
        if (wavlet.isConnected()) {
            onStatus("wavlet", "connected")
            onAvailableFirmware("wavlet", wavlet.isFirmwareUpdateAvailable(),
                                qsTrId("devices_wavlet_name"))
        }
        updateThisDevice(thisDevice)
    }

    StatementsManager { id: mosfetStatements }
    StatementsManager { id: wavletStatements }
    StatementsManager { id: talloStatements }
    StatementsManager { id: orvbtStatements }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true
        function onDeviceStatusChanged(device, action) { page.onStatus(device, action) }
        function onSettingsDataChanged(reason, error) {
            if (reason === "trigger_calibration" && mosfet.fullName() === "pelvar_v2")
                page.refreshTriggerType()
        }
    }

    Connections {
        target: mosfet
        function onAvailableFirmwareChanged() {
            page.onAvailableFirmware("mosfet", mosfet.isFirmwareUpdateAvailable(),
                                     Dashboard.getDeviceName(mosfet.fullName()))
        }
    }

    Connections {
        target: wavlet
        function onAvailableFirmwareChanged() {
            page.onAvailableFirmware("wavlet", wavlet.isFirmwareUpdateAvailable(),
                                     qsTrId("devices_wavlet_name"))
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: Math.min(parent.width, 720)
            spacing: Style.spacingSmall

            StatementsBar {
                objectName: "detailsStatementsBar"
                width: parent.width
                model: page.shownStatements
                onClicked: page.onStatementClicked(deviceType, action, reaction)
            }

            Item {
                width: 1
                height: page.shownStatements.length > 0 ? Style.spacingMedium : 0
            }

            DetailRow {
                objectName: "dashboard_module_title"
                width: parent.width
                visible: page.fields.module.shown
                title: qsTrId("dashboard_module_title")
                value: page.fields.module.text
            }

            DetailRow {
                objectName: "dashboard_edition_title"
                width: parent.width
                visible: page.fields.edition.shown
                title: qsTrId("dashboard_edition_title")
                value: page.fields.edition.text
                buttonName: "misc_upgrade"
                buttonText: qsTrId("misc_upgrade")
                buttonShown: page.fields.upgrade
                onButtonClicked: Links.openLink(webLinks.editionUpgrade)
            }

            DetailRow {
                objectName: "dashboard_serialNumber_title"
                width: parent.width
                title: qsTrId("dashboard_serialNumber_title")
                value: page.fields.serial
            }

            DetailRow {
                objectName: "dashboard_firmwareVersion_title"
                width: parent.width
                title: qsTrId("dashboard_firmwareVersion_title")
                value: page.fields.version
                arrow: page.fields.arrow
                buttonName: "device_action_installFromFile"
                buttonText: qsTrId("device_action_installFromFile")
                buttonShown: page.fields.installFromFile
                onClicked: page.onVersionClicked()
                onButtonClicked: page.installFromFileClicked()
            }

            DetailRow {
                objectName: "dashboard_triggerType_title"
                width: parent.width
                visible: page.fields.triggerType.shown
                title: qsTrId("dashboard_triggerType_title")
                value: page.fields.triggerType.text
                onClicked: page.onTriggerTypeClicked()
            }

            DetailRow {
                objectName: "dashboard_certifications_title"
                width: parent.width
                visible: page.fields.certifications
                title: qsTrId("dashboard_certifications_title")
                value: qsTrId("dashboard_certifications_available")
                arrow: true
                onClicked: page.certificationsRequested()
            }

            Row {
                objectName: "detailsActions"
                visible: page.fields.disconnect
                topPadding: Style.spacingLarge
                spacing: Style.spacingMedium

                CustomControls.Button {
                    objectName: "device_action_disconnect"
                    width: implicitWidth
                    height: implicitHeight
                    text: qsTrId("device_action_disconnect")
                    onClicked: page.disconnectClicked()
                }
                CustomControls.Button {
                    objectName: "device_action_unpair"
                    width: implicitWidth
                    height: implicitHeight
                    mainAction: false
                    text: qsTrId("device_action_unpair")
                    onClicked: page.unpairClicked()
                }
            }
        }
    }
}
