import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import DashboardTestSupport 1.0
import "../mainscreen"
import "qrc:/dashboard_page_components/dashboard_rules.js" as Rules

// The dashboard in the real main screen without the wired link (nobody signed in, so the port
// scan stays off): the Bluetooth devices' boxes as their statuses arrive on the device
// controller, the preview's boxes from a real preview unit, the program column with the
// maintenance tool beside the binary, and statuses the page does not know.
Item {
    id: root
    width: 1280
    height: 800

    SignalSpy { id: startUpdateSpy; target: app.maintenanceTool; signalName: "startUpdate" }
    SignalSpy { id: saveSpy; target: mosfet; signalName: "saveSettings" }

    MainScreenFixture {
        name: "DashboardChain"
        host: root

        property Item dashboard: null

        function init() {
            createScreen()
            dashboard = page("dashboard")
            showPage("dashboard")
            startUpdateSpy.clear()
            saveSpy.clear()
        }

        function cleanup() {
            endPreview()
        }

        function status(device, action) {
            deviceController.deviceStatusChanged(device, action)
        }

        function statementKeys() {
            return dashboard.statementsManager.statements.map(function(s) {
                return s.deviceType + ":" + s.action
            })
        }

        // What the chain shows: the device of each box ("-" for a hidden one) and which
        // add-device circles stand.
        function chain() {
            return {
                first: dashboard.firstDevice.shown ? dashboard.firstDevice.thisDevice : "-",
                second: dashboard.secondDevice1.shown ? dashboard.secondDevice1.thisDevice : "-",
                add: part("addDeviceBox").shown,
                secondAdd: part("secondAddDeviceBox").shown
            }
        }

        function test_bluetoothBoxes_data() {
            return [
                { tag: "tallo alone", steps: [["tallo", "connected"]],
                  chain: { first: "tallo", second: "-", add: false, secondAdd: true } },
                { tag: "tallo, then the wavlet", steps: [["tallo", "connected"], ["wavlet", "connected"]],
                  chain: { first: "wavlet", second: "tallo", add: false, secondAdd: false } },
                { tag: "wavlet, then the tallo", steps: [["wavlet", "connected"], ["tallo", "connected"]],
                  chain: { first: "wavlet", second: "tallo", add: false, secondAdd: false } },
                { tag: "the wavlet leaves the tallo",
                  steps: [["tallo", "connected"], ["wavlet", "connected"], ["wavlet", "disconnected"]],
                  chain: { first: "tallo", second: "-", add: false, secondAdd: true } },
                { tag: "the tallo leaves the wavlet",
                  steps: [["wavlet", "connected"], ["tallo", "connected"], ["tallo", "disconnected"]],
                  chain: { first: "wavlet", second: "-", add: false, secondAdd: true } },
                { tag: "lone wavlet leaves", steps: [["wavlet", "connected"], ["wavlet", "disconnected"]],
                  chain: { first: "-", second: "-", add: true, secondAdd: false } },
                { tag: "orvik bluetooth", steps: [["orvbt", "connected"]],
                  chain: { first: "orvbt", second: "-", add: false, secondAdd: true } },
                { tag: "orvik bluetooth leaves", steps: [["orvbt", "connected"], ["orvbt", "disconnected"]],
                  chain: { first: "-", second: "-", add: true, secondAdd: false } },
                { tag: "another device's leaving", steps: [["orvbt", "connected"], ["tallo", "disconnected"],
                                                          ["wavlet", "disconnected"]],
                  chain: { first: "-", second: "-", add: true, secondAdd: false } },
                { tag: "the adapter pulled beside a bluetooth device",
                  steps: [["wavlet", "connected"], ["cordex", "disconnected"]],
                  chain: { first: "wavlet", second: "-", add: false, secondAdd: true } },
                { tag: "unknown devices and actions",
                  steps: [["tallo", "connected"], ["foo", "connected"], ["tallo", "bogus"],
                          ["mosfet", "bogus"], ["", ""], ["Tallo", "disconnected"],
                          ["cordex", "ready_to_connect"]],
                  chain: { first: "tallo", second: "-", add: false, secondAdd: true } }
            ]
        }

        function test_bluetoothBoxes(data) {
            data.steps.forEach(function(step) { status(step[0], step[1]) })
            compare(chain(), data.chain)
            var first = dashboard.firstDevice
            var second = dashboard.secondDevice1
            if (first.shown && first.thisDevice === "tallo")
                compare(first.name, qsTrId("devices_tallo_name"))
            if (second.shown) {
                compare(second.name, qsTrId("devices_tallo_name"))
                compare(String(second.iconSource), "qrc:/img/devices/tallo.svg")
                verify(second.isActive)
                // The link and the device behind it are joined, brightly.
                verify(first.rightConnetionLine)
                verify(first.rightConnetionActivity)
            }
            if (first.shown) {
                verify(first.isActive)
                compare(first.firmwareEdition,
                        first.thisDevice === "orvbt" ? orvbt.firmwareEdition() : "none")
                verify(first.leftConnetionActivity)
                compare(first.rightConnetionLine, second.shown || chain().secondAdd)
            }
            if (first.thisDevice === "orvbt" && first.shown) {
                compare(first.name, "ORVIK II")
                compare(String(first.iconSource), "qrc:/img/devices/orvik_v2.svg")
            }
            // Only the wavlet has a program to miss among these.
            var wavletShown = chain().first === "wavlet"
            compare(statementKeys(), wavletShown && !wavlet.hasProgram()
                    ? ["wavlet:no_program_detected"] : [])
        }

        function test_wavletStatementsGoWithIt() {
            status("wavlet", "connected")
            deviceController.onUpdateAvailableFirmware("wavlet", [])
            status("wavlet", "disconnected")
            compare(statementKeys(), [])
        }

        function test_addDeviceCircles() {
            mouseClick(findChild(part("addDeviceBox"), "addDeviceArea"))
            compare(screen.pageGroup.currentPage, "choosedevice")
            showPage("dashboard")
            status("tallo", "connected")
            mouseClick(findChild(part("secondAddDeviceBox"), "addDeviceArea"))
            compare(screen.pageGroup.currentPage, "choosedevice")
        }

        // A preview: the adapter's box stands dimmed with the switched-off adapter, the unit
        // behind it is the preview unit; the preview's end takes both away.
        function test_preview() {
            startPreview("advanced")
            var first = dashboard.firstDevice
            var second = dashboard.secondDevice1
            compare(chain(), { first: "cordex", second: "mosfet", add: false, secondAdd: false })
            verify(!first.isActive)
            compare(String(first.iconSource), "qrc:/img/devices/cordex_off.svg")
            compare(first.name, qsTrId("devices_cordex_name"))
            compare(second.name, qsTrId("devices_orvikv3_name"))
            compare(String(second.iconSource), "qrc:/img/devices/orvik_v3.svg")
            compare(second.firmwareEdition, "advanced")
            verify(second.isActive)
            verify(second.arrowShown)
            compare(statementKeys(), [])

            // Producer data does not reach a preview.
            DashboardTestSupport.announceDeviceValues(app.oemData, 7, 3, 1)
            compare(saveSpy.count, 0)
            compare(second.name, qsTrId("devices_orvikv3_name"))

            // The adapter's box of a preview only tells that the adapter is missing.
            mouseClick(first)
            compare(screen.notificationBar.messageText, "preview_unavailableIn")
            mouseClick(second)
            compare(screen.pageGroup.currentPage, "device_details")
            showPage("dashboard")

            endPreview()
            compare(chain(), { first: "-", second: "-", add: true, secondAdd: false })
        }

        function test_programColumn() {
            compare(findChild(dashboard, "programVersion").text, app.getApplicationVersionString())
            compare(findChild(dashboard, "dashboard_veldaVersion_title_desktop").text,
                    qsTrId("dashboard_veldaVersion_title_desktop"))
            var button = dashboard.updateButton
            verify(!button.visible)
            app.maintenanceTool.checkForUpdates()
            tryCompare(button, "visible", true, 10000)
            screen.popups.updateOffer.close()
            mouseClick(button)
            compare(startUpdateSpy.count, 1)
        }

        // What a statement's click does, by device and reaction.
        function test_statementReactions_data() {
            return [
                { tag: "adapter firmware", device: "cordex", reaction: "go_to_available_firmware_list",
                  page: "cordex_details", subPage: "availableFirmwareListPage", url: [], updates: 0 },
                { tag: "unit firmware", device: "mosfet", reaction: "go_to_available_firmware_list",
                  page: "device_details", subPage: "availableFirmwareListPage", url: [], updates: 0 },
                { tag: "wavlet firmware", device: "wavlet", reaction: "go_to_available_firmware_list",
                  page: "device_details", subPage: "availableFirmwareListPage", url: [], updates: 0 },
                { tag: "messenger", device: "mosfet", reaction: "open_nortak_messenger",
                  page: "dashboard", url: ["https://messenger.test/nortak"], updates: 0 },
                { tag: "program update", device: "wavlet", reaction: "update_velda",
                  page: "dashboard", url: [], updates: 1 },
                { tag: "adapter with another reaction", device: "cordex", reaction: "update_velda",
                  page: "dashboard", url: [], updates: 0 },
                { tag: "tallo", device: "tallo", reaction: "go_to_available_firmware_list",
                  page: "dashboard", url: [], updates: 0 },
                { tag: "unknown reaction", device: "mosfet", reaction: "format_disk",
                  page: "dashboard", url: [], updates: 0 }
            ]
        }

        function test_statementReactions(data) {
            browser.clear()
            dashboard.onStatementClicked(data.device, "some_action", data.reaction)
            compare(screen.pageGroup.currentPage, data.page)
            if (data.page === "cordex_details")
                compare(page("cordex_details").getPage(), data.subPage)
            else if (data.page === "device_details")
                compare(screen.deviceDetailsPage.getPage(), data.subPage)
            compare(browser.openedUrls, data.url)
            compare(startUpdateSpy.count, data.updates)
        }

        // The placeholders and unknown units by name and picture.
        function test_names_data() {
            return [
                { tag: "orvik v2", fullName: "orvik_v2", name: "devices_orvikv2_name",
                  icon: "qrc:/img/devices/orvik_v2.svg" },
                { tag: "orvik v2 drevo", fullName: "orvik_v2_drevo", name: "devices_orvikv2drevo_name",
                  icon: "qrc:/img/devices/orvik_v2_drevo.svg" },
                { tag: "pelvar v3", fullName: "pelvar_v3", name: "devices_pelvarv3_name",
                  icon: "qrc:/img/devices/pelvar_v3.svg" },
                { tag: "kestro", fullName: "kestro", name: "devices_kestro_name",
                  icon: "qrc:/img/devices/kestro.svg" },
                { tag: "wavlet", fullName: "wavlet", name: "devices_wavlet_name",
                  icon: "qrc:/img/devices/wavlet.svg" },
                { tag: "unknown", fullName: "unknown_device", name: "devices_unsupported_name",
                  icon: "qrc:/img/devices/unit.svg" },
                { tag: "pelvar v2 drevo", fullName: "pelvar_v2_drevo", name: "devices_unsupported_name",
                  icon: "qrc:/img/devices/unit.svg" }
            ]
        }

        function test_names(data) {
            compare(dashboard.getDeviceName(data.fullName), qsTrId(data.name))
            compare(dashboard.getDeviceIconSource(data.fullName), data.icon)
        }

        // Producer data applies to a connected unit only, and never to a Kestro, a Wavlet or
        // a unit in its bootloader.
        function test_producerDataReach_data() {
            return [
                { tag: "connected expert", connected: true, type: "orvik", bootloader: false,
                  applies: true },
                { tag: "not connected", connected: false, type: "orvik", bootloader: false,
                  applies: false },
                { tag: "bootloader", connected: true, type: "pelvar", bootloader: true,
                  applies: false },
                { tag: "kestro", connected: true, type: "kestro", bootloader: false,
                  applies: false },
                { tag: "wavlet", connected: true, type: "wavlet", bootloader: false,
                  applies: false }
            ]
        }

        function test_producerDataReach(data) {
            var u = {
                fullName: "orvik_v3", type: data.type, edition: "expert", serial: "1",
                connected: data.connected, inBootloader: data.bootloader, expert: true,
                setting: function(name) { return 0 },
                profileSetting: function(name, profile) { return 0 }
            }
            var changes = Rules.producerChanges(u, 7, 3, 1)
            compare(changes !== null, data.applies)
            if (data.applies) {
                compare(changes.reason, "set_oem_and_rl")
                verify(changes.showIds)
            }
        }
    }
}
