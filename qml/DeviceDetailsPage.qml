import QtQuick 2.15
import "device_details_components" as Details

// The "device_details" page of the main screen: the details, the available firmware and the
// certifications of the unit, the Wavlet, the Tallo or the Orvik Bluetooth unit, one sub-page
// at a time, and the one file dialog of a local update.
ScreenPage {
    id: root
    objectName: "device_details"

    // The device shown: a device type of the drop-down menu, or "none".
    property string thisDevice: "none"
    // The firmware list offered: "standard" or "talloReady".
    property string firmwareType: "standard"
    // The host's system type and Bluetooth version probe, for the Wavlet's update.
    property string systemType: app.getSystemType()
    property var bluetoothDetails: app.bluetoothDetails

    readonly property alias detailsPage: detailsPage
    readonly property alias availableFirmwareListPage: availableFirmwareListPage
    readonly property alias certificationsPage: certificationsPage
    readonly property alias fileSelector: fileSelector

    signal subPageSelected(string subPage)
    // reason is "disconnect_request".
    signal returnToDashboardRequested(string reason)
    // The trigger-type field asks for the trigger calibration of the connected unit.
    signal triggerCalibrationRequested()

    readonly property var subPages: [
        "detailsPage", "availableFirmwareListPage", "certificationsPage"
    ]
    property string subPage: "detailsPage"

    function getPage() {
        return subPage
    }

    // Switches to one of the sub-pages and reports a change; an unknown name changes nothing.
    function setPage(page) {
        if (subPages.indexOf(page) < 0 || page === subPage)
            return
        subPage = page
        subPageSelected(page)
    }

    // The disconnect button: the device list drops the device, and the main screen goes back
    // to the dashboard.
    function disconnectThisDevice() {
        app.discoveredDevicesListManager.disconnectDevice(thisDevice)
        returnToDashboardRequested("disconnect_request")
    }

    // The unpair button: a remembered Wavlet or Orvik Bluetooth unit is forgotten first.
    function unpairThisDevice() {
        var list = app.discoveredDevicesListManager
        if (thisDevice === "wavlet")
            list.removePairedDevice(wavlet.address())
        else if (thisDevice === "orvbt")
            list.removePairedDevice(orvbt.address())
        disconnectThisDevice()
    }

    function openFileSelector() {
        fileSelector.device = thisDevice === "orvbt" ? "orvbt" : "mosfet"
        fileSelector.open()
    }

    onVisibleChanged: {
        if (visible)
            setPage("detailsPage")
    }

    Details.DetailsPage {
        id: detailsPage
        anchors.fill: parent
        visible: root.subPage === "detailsPage"
        thisDevice: root.thisDevice
        onAvailableFirmwareListRequested: root.setPage("availableFirmwareListPage")
        onCertificationsRequested: root.setPage("certificationsPage")
        onDisconnectClicked: root.disconnectThisDevice()
        onUnpairClicked: root.unpairThisDevice()
        onInstallFromFileClicked: root.openFileSelector()
        onTriggerCalibrationRequested: root.triggerCalibrationRequested()
    }

    Details.AvailableFirmwareListPage {
        id: availableFirmwareListPage
        anchors.fill: parent
        visible: root.subPage === "availableFirmwareListPage"
        thisDevice: root.thisDevice
        firmwareType: root.firmwareType
        systemType: root.systemType
        bluetoothDetails: root.bluetoothDetails
        onReturnToDetails: root.setPage("detailsPage")
    }

    Details.CertificationsPage {
        id: certificationsPage
        anchors.fill: parent
        visible: root.subPage === "certificationsPage"
        thisDevice: root.thisDevice
    }

    Details.FileSelector {
        id: fileSelector
    }
}
