import QtQuick 2.15
import QtTest 1.15

// The application menu follows the device chosen in the drop-down menu, and its entries react to
// clicks by their state.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: spyComponent
        SignalSpy {}
    }

    MainScreenFixture {
        name: "MenuByDevice"
        host: root

        readonly property var noDevice: ["dashboard", "diagnostics", "asg_calculator"]
        readonly property var basicDevice: ["dashboard", "diagnostics", "asg_calculator",
                                            "device_details"]
        readonly property var unit: ["dashboard", "general", "trigger", "selector", "magazine",
                                     "statistics", "diagnostics", "asg_calculator",
                                     "device_details"]

        function init() {
            createScreen()
        }

        function cleanup() {
            endPreview()
        }

        function select(deviceType, connectionType) {
            screen.deviceDropdownMenu.addDeviceToList(deviceType, connectionType, deviceType,
                                                      "none")
            screen.deviceDropdownMenu.selectDeviceFromList(deviceType)
            compare(page("device_details").thisDevice, deviceType)
        }

        function labelColor(label) {
            return findChild(menuItem(label), "menuItemLabel").color
        }

        function menuItem(label) {
            var item = findChild(screen.applicationMenu, label)
            verify(item !== null, label)
            return item
        }

        // A previewed unit has its full menu with every unit page active, and the page shown
        // before stays shown.
        function test_previewUnitMenu_data() {
            return [{ tag: "from calculator", before: "asg_calculator" },
                    { tag: "from preferences", before: "preferences" },
                    { tag: "from dashboard", before: "dashboard" }]
        }

        function test_previewUnitMenu(data) {
            startPreview("expert")
            showPage(data.before)
            select("mosfet", "n1w")
            compare(menuValues(), unit)
            compare(activeValues(), unit)
            compare(screen.pageGroup.currentPage, data.before)
            compare(screen.applicationMenu.highlightedIndex, unit.indexOf(data.before))
            verify(Qt.colorEqual(labelColor("trigger_name"), "#06AED5"))
        }

        // Without a unit object the drop-down's "mosfet" is an unknown unit: the short menu and
        // the dashboard.
        function test_unknownUnitMenu() {
            showPage("diagnostics")
            select("mosfet", "n1w")
            compare(menuValues(), basicDevice)
            compare(screen.pageGroup.currentPage, "dashboard")
        }

        function test_bluetoothMenu_data() {
            var rows = []
            ;["wavlet", "tallo", "orvbt"].forEach(function(device) {
                rows.push({ tag: device + " keeps diagnostics", device: device,
                            before: "diagnostics", after: "diagnostics" })
                rows.push({ tag: device + " leaves trigger", device: device, before: "trigger",
                            after: "dashboard" })
                rows.push({ tag: device + " leaves preferences", device: device,
                            before: "preferences", after: "dashboard" })
            })
            return rows
        }

        function test_bluetoothMenu(data) {
            showPage(data.before)
            select(data.device, "bt")
            compare(menuValues(), basicDevice)
            compare(activeValues(), basicDevice)
            compare(screen.pageGroup.currentPage, data.after)
            compare(screen.applicationMenu.highlightedIndex, basicDevice.indexOf(data.after))
        }

        // Going from a previewed unit on "trigger" to a Bluetooth device and back.
        function test_switchBetweenDevices() {
            startPreview("expert")
            select("mosfet", "n1w")
            showPage("trigger")
            select("wavlet", "bt")
            compare(screen.pageGroup.currentPage, "dashboard")
            showPage("diagnostics")
            screen.deviceDropdownMenu.selectDeviceFromList("mosfet")
            compare(menuValues(), unit)
            compare(screen.pageGroup.currentPage, "diagnostics")
        }

        // When the last device goes, the menu falls back to its device-less form and the
        // dashboard, and the details page's firmware list to the standard one.
        function test_noDevice() {
            select("wavlet", "bt")
            showPage("device_details")
            // The firmware-type bar's choice, which the screen hands to the page.
            screen.firmwareTypeBar.selectionChanged("talloReady")
            compare(page("device_details").firmwareType, "talloReady")
            screen.deviceDropdownMenu.removeDeviceFromList("wavlet")
            compare(page("device_details").thisDevice, "none")
            compare(page("device_details").firmwareType, "standard")
            compare(menuValues(), noDevice)
            compare(screen.pageGroup.currentPage, "dashboard")
            compare(screen.applicationMenu.highlightedIndex, 0)
        }

        // A page outside the menu leaves every entry plain; selecting a menu page highlights it.
        function test_pageOutsideMenu() {
            showPage("preferences")
            compare(screen.applicationMenu.highlightedIndex, -1)
            compare(screen.applicationMenu.getPage(), "preferences")
            var item = menuItem("dashboard_name")
            compare(item.highlighted, false)
            verify(Qt.colorEqual(item.color, "#10161f"))
            showPage("asg_calculator")
            verify(menuItem("asgCalculator_name").highlighted)
            verify(Qt.colorEqual(menuItem("asgCalculator_name").color, "#161e29"))
        }

        // A click on an active entry opens its page; on the highlighted one or on an inactive one
        // nothing changes, the inactive one reporting itself only.
        function test_entryClicks() {
            var menu = screen.applicationMenu
            menu.model = [{ label: "dashboard_name", value: "dashboard", active: true },
                          { label: "trigger_name", value: "trigger", active: false },
                          { label: "diagnostics_name", value: "diagnostics", active: true }]
            menu.setPage("dashboard")
            var modified = createTemporaryObject(spyComponent, root,
                                                 { target: menu, signalName: "pageModified" })
            var deactivated = createTemporaryObject(spyComponent, root,
                                                    { target: menu,
                                                      signalName: "deactivatedClicked" })
            waitForRendering(menu)

            mouseClick(menuItem("diagnostics_name"))
            compare(modified.count, 1)
            compare(screen.pageGroup.currentPage, "diagnostics")
            verify(page("diagnostics").visible)
            compare(toolbar().titleText, "diagnostics_name")

            mouseClick(menuItem("diagnostics_name"))
            compare(modified.count, 1)

            mouseClick(menuItem("trigger_name"))
            compare(modified.count, 1)
            compare(deactivated.count, 1)
            compare(deactivated.signalArguments[0][0], "trigger")
            compare(screen.pageGroup.currentPage, "diagnostics")
            verify(Qt.colorEqual(labelColor("trigger_name"), "#637482"))
        }

        // A new model takes its first entry without reporting a page change.
        function test_modelReplacementSilent() {
            var menu = screen.applicationMenu
            showPage("diagnostics")
            var modified = createTemporaryObject(spyComponent, root,
                                                 { target: menu, signalName: "pageModified" })
            menu.model = [{ label: "general_name", value: "general", active: true }]
            compare(modified.count, 0)
            compare(menu.getPage(), "general")
            compare(menu.highlightedIndex, 0)
            compare(screen.pageGroup.currentPage, "diagnostics")
        }
    }
}
