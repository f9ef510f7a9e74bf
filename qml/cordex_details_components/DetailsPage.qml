import QtQuick 2.15
import StatementsManager 1.0
import "../"
import "../device_details_components"
import "../device_details_components/details_rules.js" as Rules
import "../dashboard_page_components/dashboard_rules.js" as Dashboard

// The adapter's details: its edition (shown only for the advanced edition), serial number and
// version, the arrow to its firmware list once a catalogue brought entries, and its statements.
Item {
    id: page
    objectName: "detailsPage"

    property bool editionShown: false
    property string serial: ""
    property string version: ""
    property bool arrow: false

    readonly property alias statementsManager: statementsManager

    signal availableFirmwareListRequested()

    function onConnected() {
        editionShown = cordex.firmwareEdition() === "advanced"
        serial = cordex.serialNumber()
        version = Rules.versionText(cordex.version("-"))
        arrow = false
        var change = Dashboard.programStatement("cordex", cordex.hasProgram(),
                                                qsTrId("devices_cordex_name"))
        applyStatement(change)
        column.forceLayout()
    }

    function onAvailableFirmware() {
        arrow = cordex.firmwareList ? cordex.firmwareList.length > 0 : false
        applyStatement(Dashboard.firmwareStatement("cordex", cordex.isFirmwareUpdateAvailable(),
                                                   qsTrId("devices_cordex_name")))
    }

    function applyStatement(change) {
        if (change.op === "add")
            statementsManager.addStatement(change.icon, change.deviceType, change.action, "",
                                           change.label, change.reaction)
        else
            statementsManager.removeStatement(change.deviceType, change.action)
    }

    function onVersionClicked() {
        if (cordex.firmwareList && cordex.firmwareList.length > 0)
            availableFirmwareListRequested()
    }

    // Rows shown or hidden while the page was away are placed anew.
    onVisibleChanged: column.forceLayout()
    // A page first made while the adapter is there (pages are made when first shown) starts
    // from it and from its catalogue.
    Component.onCompleted: {
        if (cordex.isConnected()) {
            onConnected()
            onAvailableFirmware()
        }
    }

    StatementsManager { id: statementsManager }

    Connections {
        target: deviceController
        function onDeviceStatusChanged(device, action) {
            if (device !== "cordex")
                return
            if (action === "connected")
                page.onConnected()
            else if (action === "disconnected")
                statementsManager.removeStatement("cordex")
        }
    }

    Connections {
        target: cordex
        function onAvailableFirmwareChanged() { page.onAvailableFirmware() }
    }

    Column {
        id: column
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        spacing: Style.spacingSmall

        StatementsBar {
            objectName: "cordexStatementsBar"
            width: Math.min(parent.width, 720)
            model: statementsManager.statements
            onClicked: {
                if (reaction === "go_to_available_firmware_list")
                    page.availableFirmwareListRequested()
            }
        }

        Item {
            width: 1
            height: statementsManager.statements.length > 0 ? Style.spacingMedium : 0
        }

        DetailRow {
            objectName: "cordexEdition"
            width: Math.min(parent.width, 720)
            visible: page.editionShown
            title: qsTrId("dashboard_edition_title")
            value: qsTrId("devices_firmwareEdition_advanced")
        }

        DetailRow {
            objectName: "cordexSerialNumber"
            width: Math.min(parent.width, 720)
            title: qsTrId("dashboard_serialNumber_title")
            value: page.serial
        }

        DetailRow {
            objectName: "cordexFirmwareVersion"
            width: Math.min(parent.width, 720)
            title: qsTrId("dashboard_firmwareVersion_title")
            value: page.version
            arrow: page.arrow
            onClicked: page.onVersionClicked()
        }
    }
}
