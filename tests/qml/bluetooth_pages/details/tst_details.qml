import QtQuick 2.15
import QtTest 1.15
import ".."

// The details page of each Bluetooth family, opened from its dashboard box over the
// simulated peripherals: the fields the family shows, its certifications, and the disconnect
// and unpair buttons.
Item {
    id: root
    width: 1280
    height: 800

    BleScreenFixture {
        name: "Details"
        host: root

        function init() {
            createBleScreen()
        }

        function cleanup() {
            resetBluetooth()
        }

        function details() {
            return screen.deviceDetailsPage
        }

        function field(name) {
            var item = findChild(details(), name)
            verify(item !== null, name)
            return item
        }

        // The device connected, then its details opened from its box on the dashboard.
        function openDetails(family) {
            connectNew(family)
            var box = screen.dashboardPage.firstDevice
            tryCompare(box, "thisDevice", family)
            waitSettled(box)
            mouseClick(box)
            tryCompare(screen.pageGroup, "currentPage", "device_details")
            compare(details().thisDevice, family)
            compare(details().getPage(), "detailsPage")
            compare(screen.topToolbar.titleText, "device_action_details")
        }

        function test_fields_data() {
            return [
                { tag: "wavlet", family: "wavlet", serial: "A1B2C3", version: "3.12",
                  installFromFile: false },
                { tag: "tallo", family: "tallo", serial: "TALLO", version: "misc_notAvailable",
                  installFromFile: false },
                { tag: "orvbt", family: "orvbt", serial: "4B1C2D", version: "2.5",
                  installFromFile: true }
            ]
        }

        function test_fields(data) {
            openDetails(data.family)
            compare(field("dashboard_serialNumber_title").value, data.serial)
            compare(field("dashboard_firmwareVersion_title").value, data.version)
            ;["dashboard_module_title", "dashboard_edition_title",
              "dashboard_triggerType_title"].forEach(function(name) {
                verify(!field(name).visible, name)
            })
            verify(field("dashboard_certifications_title").visible)
            verify(field("detailsActions").visible)
            verify(field("device_action_disconnect").visible)
            verify(field("device_action_unpair").visible)
            compare(field("device_action_installFromFile").visible, data.installFromFile)
            // No catalogue without the cloud: no arrow, and a click stays on the details.
            verify(!field("dashboard_firmwareVersion_title").arrow)
            var version = field("dashboard_firmwareVersion_titleBar")
            waitSettled(version)
            mouseClick(version)
            compare(details().getPage(), "detailsPage")

            var certifications = field("dashboard_certifications_titleBar")
            waitSettled(certifications)
            mouseClick(certifications)
            tryCompare(details(), "subPage", "certificationsPage")
            compare(screen.topToolbar.titleText, "dashboard_certifications_title")
            verify(screen.topToolbar.backButtonVisible)
            screen.onBackButton()
            tryCompare(details(), "subPage", "detailsPage")
        }

        // Disconnect drops the device and returns to the dashboard with the notice, keeping it
        // remembered; unpair also forgets it (the Tallo is never remembered).
        function test_buttons_data() {
            return [
                { tag: "wavlet disconnect", family: "wavlet", button: "device_action_disconnect",
                  remembered: true },
                { tag: "wavlet unpair", family: "wavlet", button: "device_action_unpair",
                  remembered: false },
                { tag: "tallo disconnect", family: "tallo", button: "device_action_disconnect",
                  remembered: false },
                { tag: "tallo unpair", family: "tallo", button: "device_action_unpair",
                  remembered: false },
                { tag: "orvbt disconnect", family: "orvbt", button: "device_action_disconnect",
                  remembered: true },
                { tag: "orvbt unpair", family: "orvbt", button: "device_action_unpair",
                  remembered: false }
            ]
        }

        function test_buttons(data) {
            openDetails(data.family)
            var button = field(data.button)
            waitSettled(button)
            mouseClick(button)
            compare(screen.pageGroup.currentPage, "dashboard")
            compare(bar().messageType, "info")
            compare(bar().messageText, "misc_notificationBar_deviceDisconnected")
            tryVerify(function() { return !familyConnected(data.family) }, connectTimeoutMs)
            tryCompare(screen.dashboardPage.firstDevice, "shown", false, 5000)
            compare(screen.deviceDropdownMenu.currentDeviceType, "none")
            compare(blesim.rememberedAddresses(), data.remembered ? [addressOf(data.family)] : [])
            // What is remembered connects again from the list without its PIN.
            if (data.remembered) {
                var page = openList()
                mouseClick(foundRememberedRow(addressOf(data.family)))
                verify(!page.pinPopup.visible)
                waitConnected(data.family)
            }
        }
    }
}
