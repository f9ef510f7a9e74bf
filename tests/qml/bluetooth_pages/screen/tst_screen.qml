import QtQuick 2.15
import QtTest 1.15
import ".."

// The main screen with Bluetooth devices connected through the simulated peripherals: the
// dashboard's boxes (the Tallo behind the Wavlet), the device drop-down menu, the application
// menu of a Bluetooth device (no settings pages) and the preview refused while one is
// connected.
Item {
    id: root
    width: 1280
    height: 800

    BleScreenFixture {
        name: "Screen"
        host: root

        readonly property var bluetoothMenu: ["dashboard", "diagnostics", "asg_calculator",
                                              "device_details"]

        function init() {
            createBleScreen()
        }

        function cleanup() {
            resetBluetooth()
        }

        function dashboard() {
            return screen.dashboardPage
        }

        function boxOf(box) {
            return { shown: box.shown, name: box.name, thisDevice: box.thisDevice,
                     isActive: box.isActive, firmwareEdition: box.firmwareEdition,
                     icon: String(box.iconSource).replace(/^.*\//, "") }
        }

        function disconnect(family) {
            list.disconnectDevice(family)
            tryVerify(function() { return !familyConnected(family) }, connectTimeoutMs)
        }

        function expectedBox(family) {
            if (family === "wavlet")
                return { shown: true, name: "devices_wavlet_name", thisDevice: "wavlet",
                         isActive: true, firmwareEdition: "none", icon: "wavlet.svg" }
            if (family === "tallo")
                return { shown: true, name: "devices_tallo_name", thisDevice: "tallo",
                         isActive: true, firmwareEdition: "none", icon: "tallo.svg" }
            return { shown: true, name: "ORVIK II", thisDevice: "orvbt", isActive: true,
                     firmwareEdition: orvbt.firmwareEdition(), icon: "orvik_v2.svg" }
        }

        function test_boxOfEachFamily_data() {
            return [{ tag: "wavlet", family: "wavlet" }, { tag: "tallo", family: "tallo" },
                    { tag: "orvbt", family: "orvbt" }]
        }

        function test_boxOfEachFamily(data) {
            connectNew(data.family)
            tryCompare(dashboard(), "visible", true)
            compare(boxOf(dashboard().firstDevice), expectedBox(data.family))
            verify(!dashboard().secondDevice1.shown)
            if (data.family === "orvbt")
                verify(["basic", "advanced", "expert"].indexOf(orvbt.firmwareEdition()) >= 0,
                       orvbt.firmwareEdition())
            disconnect(data.family)
            tryCompare(dashboard().firstDevice, "shown", false, 5000)
        }

        // The Tallo first, then the Wavlet: the Tallo moves into the second box; the Wavlet's
        // disconnection moves it back.
        function test_talloBehindWavlet() {
            connectNew("tallo")
            compare(boxOf(dashboard().firstDevice), expectedBox("tallo"))
            connectNew("wavlet")
            compare(boxOf(dashboard().firstDevice), expectedBox("wavlet"))
            compare(boxOf(dashboard().secondDevice1), expectedBox("tallo"))
            verify(dashboard().firstDevice.rightConnetionLine)
            disconnect("wavlet")
            tryCompare(dashboard().firstDevice, "thisDevice", "tallo", 5000)
            compare(boxOf(dashboard().firstDevice), expectedBox("tallo"))
            verify(!dashboard().secondDevice1.shown)
            disconnect("tallo")
            tryCompare(dashboard().firstDevice, "shown", false, 5000)
        }

        function dropdown() {
            return screen.deviceDropdownMenu
        }

        function dropdownItem(family) {
            return findChild(part("deviceDropdownMenuPopup").contentItem, "deviceItem_" + family)
        }

        // The drop-down menu lists the connected Bluetooth devices, shows the last one
        // connected, switches the details page's device on a click and forgets a device that
        // disconnects.
        function test_deviceMenu() {
            connectNew("tallo")
            compare(dropdown().currentDeviceType, "tallo")
            connectNew("wavlet")
            compare(dropdown().currentDeviceType, "wavlet")
            compare(page("device_details").thisDevice, "wavlet")
            mouseClick(part("deviceDropdownMenuHeader"))
            tryCompare(dropdown(), "popupOpen", true)
            var tallo = dropdownItem("tallo")
            var wavlet = dropdownItem("wavlet")
            verify(tallo !== null && wavlet !== null)
            compare(findChild(tallo, "deviceItemName").text, "devices_tallo_name")
            compare(findChild(wavlet, "deviceItemName").text, "devices_wavlet_name")
            verify(String(findChild(tallo, "deviceItemConnectionIcon").source).indexOf("bt") >= 0
                   || String(findChild(tallo, "deviceItemConnectionIcon").source)
                          .indexOf("bluetooth") >= 0,
                   String(findChild(tallo, "deviceItemConnectionIcon").source))
            waitSettled(tallo)
            mouseClick(tallo)
            tryCompare(dropdown(), "popupOpen", false)
            compare(dropdown().currentDeviceType, "tallo")
            compare(page("device_details").thisDevice, "tallo")

            disconnect("tallo")
            tryCompare(dropdown(), "currentDeviceType", "wavlet", 5000)
            mouseClick(part("deviceDropdownMenuHeader"))
            tryCompare(dropdown(), "popupOpen", true)
            compare(dropdownItem("tallo"), null)
            verify(dropdownItem("wavlet") !== null)
            mouseClick(part("deviceDropdownMenuHeader"))
            tryCompare(dropdown(), "popupOpen", false)
            disconnect("wavlet")
            tryCompare(dropdown(), "currentDeviceType", "none", 5000)
        }

        // A Bluetooth device has the dashboard, diagnostics, calculator and details, all
        // active, none of the settings pages; a switch between two of them keeps the page
        // shown when the new menu holds it.
        function test_bluetoothMenu_data() {
            return [
                { tag: "wavlet on diagnostics", family: "wavlet", other: "tallo",
                  page: "diagnostics", stays: true },
                { tag: "tallo on the calculator", family: "tallo", other: "wavlet",
                  page: "asg_calculator", stays: true },
                { tag: "orvbt on details", family: "orvbt", other: "tallo",
                  page: "device_details", stays: true },
                { tag: "orvbt on preferences", family: "orvbt", other: "wavlet",
                  page: "preferences", stays: false }
            ]
        }

        function test_bluetoothMenu(data) {
            connectNew(data.other)
            connectNew(data.family)
            compare(menuValues(), bluetoothMenu)
            compare(activeValues(), bluetoothMenu)
            ;["general", "trigger", "selector", "magazine", "statistics"].forEach(function(page) {
                compare(findChild(screen.applicationMenu, page + "_name"), null, page)
            })
            showPage(data.page)
            dropdown().selectDeviceFromList(data.other)
            compare(page("device_details").thisDevice, data.other)
            compare(menuValues(), bluetoothMenu)
            compare(screen.pageGroup.currentPage, data.stays ? data.page : "dashboard")
            // Every entry of the menu opens its page on a click.
            showPage("dashboard")
            ;["diagnostics_name", "asgCalculator_name", "device_action_details",
              "dashboard_name"].forEach(function(label) {
                var entry = findChild(screen.applicationMenu, label)
                verify(entry !== null, label)
                waitSettled(entry)
                mouseClick(entry)
                compare(screen.pageGroup.currentPage,
                        bluetoothMenu[["dashboard_name", "diagnostics_name", "asgCalculator_name",
                                       "device_action_details"].indexOf(label)])
            })
        }

        // With a Bluetooth device connected, choosing a preview edition tells why not and
        // starts nothing; the edition page stays open.
        function test_previewRefused_data() {
            return [{ tag: "wavlet", family: "wavlet" }, { tag: "tallo", family: "tallo" },
                    { tag: "orvbt", family: "orvbt" }]
        }

        function test_previewRefused(data) {
            connectNew(data.family)
            openList()
            var tabs = screen.addDeviceBar
            verify(tabs.visible)
            waitSettled(tabs)
            mouseClick(tabs, tabs.width * 3 / 4, tabs.height / 2)
            tryCompare(choosePage, "subPage", "previewDevice")
            var unit = findChild(choosePage.previewDevicePage, "preview_orvik_v3")
            waitSettled(unit)
            mouseClick(unit)
            tryCompare(choosePage, "subPage", "previewEdition")
            var edition = findChild(choosePage.previewEditionPage, "devices_firmwareEdition_expert")
            verify(edition !== null)
            waitSettled(edition)
            mouseClick(edition)
            compare(bar().messageType, "info")
            compare(bar().messageText, "preview_unavailableWhen_bleConnected")
            compare(bar().buttonLabel, "misc_close")
            compare(choosePage.subPage, "previewEdition")
            // A preview started would be shown within a few turns of the event loop.
            wait(200)
            verify(!cordex.isMosfetVirtual())
            compare(statusCount("mosfet connect_preview"), 0)
            verify(familyConnected(data.family))
        }
    }
}
