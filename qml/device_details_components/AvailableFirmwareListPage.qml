import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"
import "details_rules.js" as Rules

// The firmware offered to the unit (its standard or its Tallo-ready list) or to the Wavlet.
// An entry's install button installs at once where details_rules.js says so, or after the
// confirmation or the Tallo warning; the Wavlet's update is refused on a Mac whose Bluetooth
// is too old. Every install, and every refusal, goes back to the details.
Item {
    id: page
    objectName: "availableFirmwareListPage"

    property string thisDevice: "none"
    property string firmwareType: "standard"
    // The host's system type and Bluetooth version probe (tests set them).
    property string systemType: app.getSystemType()
    property var bluetoothDetails: app.bluetoothDetails

    readonly property var firmwareList: {
        if (thisDevice === "mosfet")
            return firmwareType === "talloReady" ? mosfet.talloReadyFirmwareList
                                                 : mosfet.firmwareList
        if (thisDevice === "wavlet")
            return wavlet.firmwareList
        return []
    }
    readonly property alias confirmation: confirmation
    // The list index waiting for the confirmation, -1 when none.
    readonly property int pendingIndex: d.pendingIndex

    // The page is done: the main screen goes back to the details.
    signal returnToDetails()

    function versionAt(index) {
        if (!Rules.inList(firmwareList, index))
            return "n/a"
        if (thisDevice === "wavlet")
            return wavlet.getSelectedFirmwareVersion(index)
        return mosfet.getSelectedFirmwareVersion(firmwareType, index)
    }

    function installUnit(index) {
        mosfet.updateFirmware("mosfet", mosfet.getSelectedFirmwareVersion(firmwareType, index))
        returnToDetails()
    }

    // An entry's install button.
    function onItemSelected(index) {
        var version = versionAt(index)
        if (thisDevice === "wavlet") {
            var decision = Rules.wavletInstallDecision(systemType, bluetoothDetails.getVersion(),
                                                       version)
            if (decision === "install")
                wavlet.updateFirmware("wavlet", version)
            else if (decision === "unsupported_mac")
                app.showNotificationBar("info", qsTr("Update is not supported on this Mac."),
                                        qsTrId("misc_close"), "none")
            if (decision !== "none")
                returnToDetails()
            return
        }
        if (thisDevice !== "mosfet")
            return
        var list = app.discoveredDevicesListManager
        var unit = { fullName: mosfet.fullName(),
                     dedicatedTalloReady: mosfet.hasDedicatedTALLOReadyFirmware() }
        switch (Rules.unitInstallDecision(unit, firmwareType, version,
                                          list.pairedDevicesCount("tallo"),
                                          function(v) { return mosfet.hasFirmwareTALLOReadySupport(v) })) {
        case "install":
            installUnit(index)
            break
        case "confirm":
            d.pendingIndex = index
            confirmation.titleText = "alert_installingFirmware_title"
            confirmation.messageText = qsTrId("alert_installingFirmware_desc").split("%1")
                    .join(mosfet.getSelectedFirmwareVersion(firmwareType, index,
                                                            qsTrId("versionHolder_beta")))
            confirmation.open()
            break
        case "tallo_warning":
            d.pendingIndex = index
            confirmation.titleText = "firmwareType_standard_installationWarning_title"
            confirmation.messageText = "firmwareType_standard_installationWarning_desc"
            confirmation.open()
            break
        }
    }

    onThisDeviceChanged: {
        if (thisDevice === "wavlet" && Rules.isMac(systemType) && bluetoothDetails
                && bluetoothDetails.getVersion() === -1)
            bluetoothDetails.checkVersion()
    }

    QtObject {
        id: d
        property int pendingIndex: -1
    }

    ConfirmMessagePopup {
        id: confirmation
        objectName: "firmwareInstallConfirmation"
        cancelText: "misc_cancel"
        acceptText: "misc_install"
        onButtonClicked: {
            var index = d.pendingIndex
            d.pendingIndex = -1
            confirmation.close()
            if (action === "accept" && Rules.inList(page.firmwareList, index))
                page.installUnit(index)
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        spacing: Style.spacingMedium

        CustomControls.StatementBar {
            objectName: "statement_firmwareType_talloReady"
            width: Math.min(parent.width, 720)
            visible: page.thisDevice === "mosfet" && page.firmwareType === "talloReady"
            message: qsTrId("statement_firmwareType_talloReady")
        }

        ListView {
            id: listView
            objectName: "availableFirmwareList"
            width: Math.min(parent.width, 720)
            height: parent.height - y
            spacing: Style.spacingSmall
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.firmwareList
            delegate: FirmwareListItem {
                objectName: "firmwareListItem" + index
                width: listView.width
                entry: modelData
                listIndex: index
                onItemSelected: page.onItemSelected(index)
            }
        }
    }
}
