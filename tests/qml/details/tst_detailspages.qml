import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "qrc:/device_details_components/details_rules.js" as Rules

// The device details pages in the real main screen over the emulated adapter and units,
// previews and Bluetooth devices whose records the Bluetooth stand-in fills: the field table
// per device, the edition and upgrade rules, the locked unit, the Cordex's own page, the
// catalogues and the install decision, the certifications, the statements of each device, and
// the order of unpair and disconnect.
Item {
    id: root
    width: 1280
    height: 800

    SignalSpy { id: unitUpdates; target: mosfet; signalName: "updateFirmware" }
    SignalSpy { id: wavletUpdates; target: wavlet; signalName: "updateFirmware" }
    SignalSpy { id: cordexUpdates; target: cordex; signalName: "updateFirmware" }
    SignalSpy { id: orvbtFiles; target: orvbt; signalName: "updateFirmwareFromFile" }
    SignalSpy { id: unitFiles; target: mosfet; signalName: "updateFirmwareFromFile" }

    // The host's Bluetooth version as the Wavlet's list page asks for it.
    QtObject {
        id: fakeBluetooth
        property int version: -1
        property int checks: 0
        function getVersion() { return version }
        function checkVersion() { checks += 1 }
    }

    DetailsFixture {
        name: "DeviceDetailsPages"
        host: root

        // The Bluetooth devices a test has connected.
        property var connected: []

        function initTestCase() {
            createDetailsScreen()
        }

        function cleanupTestCase() {
            destroyScreen()
        }

        function init() {
            bar().hide("all")
            unitUpdates.clear()
            wavletUpdates.clear()
            cordexUpdates.clear()
            orvbtFiles.clear()
            unitFiles.clear()
            bluetoothDevices.clearLog()
            details.systemType = "windows"
            details.bluetoothDetails = fakeBluetooth
        }

        function cleanup() {
            var list = details.availableFirmwareListPage
            list.confirmation.close()
            details.fileSelector.close()
            screen.popups.nonZevPopup.close()
            connected.forEach(function(device) { bluetoothDevices.report(device, "disconnected") })
            connected = []
            bluetoothDevices.forgetAll()
            app.discoveredDevicesListManager.resetList()
            endPreview()
            // Away from the dashboard a lost unit waits for the user in the reconnect notice.
            showPage("dashboard")
            if (emulator.hasUnit()) {
                emulator.unplugUnit()
                tryVerify(function() { return !mosfet.isDetected() }, 20000)
            }
            showPage("dashboard")
        }

        function plug(type, edition, version) {
            verify(emulator.plugUnit(type, edition, version || ""))
            tryVerify(function() { return mosfet.isConnected() }, 20000)
            tryCompare(screen.dashboardPage.secondDevice1, "thisDevice", "mosfet", 10000)
            screen.popups.nonZevPopup.close()
        }

        function connectBluetooth(device, record) {
            verify(bluetoothDevices.setRecord(device, record))
            bluetoothDevices.report(device, "connected")
            connected = connected.concat([device])
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", device, 2000)
        }

        function fieldShown(name) {
            return row(name).visible
        }

        function test_previewUnit_data() {
            return [
                { tag: "basic orvik v3", device: "orvik", variant: "v3", edition: "basic",
                  editionText: "devices_firmwareEdition_basic", trigger: false },
                { tag: "expert pelvar v2", device: "pelvar", variant: "v2", edition: "expert",
                  editionText: "devices_firmwareEdition_expert", trigger: true }
            ]
        }

        // A preview: its serial as the unit reports it, its edition, never the upgrade button,
        // no local update, and the trigger type's notice in place of the calibration.
        function test_previewUnit(data) {
            deviceController.showPreview(data.device, data.variant, data.edition)
            tryVerify(function() { return mosfet.isVirtual() }, 5000)
            showDetails("mosfet")
            compare(rowValue("dashboard_serialNumber_title"), "PREVIEW")
            verify(fieldShown("dashboard_edition_title"))
            compare(rowValue("dashboard_edition_title"), qsTrId(data.editionText))
            verify(!row("dashboard_edition_title").button.visible)
            verify(!row("dashboard_firmwareVersion_title").button.visible)
            verify(!fieldShown("dashboard_module_title"))
            verify(!fieldShown("dashboard_certifications_title"))
            verify(!findChild(details.detailsPage, "detailsActions").visible)
            compare(fieldShown("dashboard_triggerType_title"), data.trigger)
            if (data.trigger) {
                compare(rowValue("dashboard_triggerType_title"),
                        qsTrId("dashboard_triggerType_regularTrigger"))
                clickRow("dashboard_triggerType_title")
                expectBar("info", "preview_calibrationNotAvailableIn")
            }
        }

        function test_realUnit_data() {
            return [
                { tag: "basic", type: "orvik_v3", edition: "basic", version: "",
                  editionText: "devices_firmwareEdition_basic", upgrade: true, locked: false },
                { tag: "advanced", type: "pelvar_v3", edition: "advanced", version: "",
                  editionText: "devices_firmwareEdition_advanced", upgrade: true, locked: false },
                { tag: "expert", type: "orvik_v3", edition: "expert", version: "",
                  editionText: "devices_firmwareEdition_expert", upgrade: false, locked: false },
                { tag: "locked basic", type: "orvik_v3", edition: "basic", version: "9.9-01",
                  editionText: "devices_firmwareEdition_basic", upgrade: false, locked: true }
            ]
        }

        // A real unit: serial, edition and upgrade rules, the version (not available on a
        // locked unit), the local update button, and the upgrade page in the browser.
        function test_realUnit(data) {
            plug(data.type, data.edition, data.version)
            showDetails("mosfet")
            compare(rowValue("dashboard_serialNumber_title"), mosfet.serialNumber())
            verify(mosfet.serialNumber() !== "")
            compare(rowValue("dashboard_edition_title"), qsTrId(data.editionText))
            compare(row("dashboard_edition_title").button.visible, data.upgrade)
            compare(rowValue("dashboard_firmwareVersion_title"),
                    data.locked ? qsTrId("misc_notAvailable")
                                : mosfet.version(qsTrId("versionHolder_beta")))
            verify(row("dashboard_firmwareVersion_title").button.visible)
            verify(!row("dashboard_firmwareVersion_title").arrow)
            if (data.upgrade) {
                browser.clear()
                clickItem(row("dashboard_edition_title").button)
                compare(browser.openedUrls, [webLinks.editionUpgrade])
            }
            if (data.locked)
                verify(details.detailsPage.shownStatements.some(function(s) {
                    return s.action === "device_blocked"
                }))
        }

        // The trigger type of a real Pelvar v2 opens the trigger calibration, once.
        function test_triggerTypeOpensCalibration() {
            plug("pelvar_v2", "expert")
            showDetails("mosfet")
            verify(fieldShown("dashboard_triggerType_title"))
            compare(rowValue("dashboard_triggerType_title"),
                    mosfet.getSetting(SL.Settings.TRIGGER_TYPE) === 1
                    ? qsTrId("dashboard_triggerType_ruvellTrigger")
                    : qsTrId("dashboard_triggerType_regularTrigger"))
            var calibration = screen.triggerPage.calibrationPopup
            clickRow("dashboard_triggerType_title")
            tryCompare(calibration, "opened", true, 3000)
            calibration.close()
            tryCompare(calibration, "visible", false, 3000)
        }

        // A unit without a program outside its bootloader answers an empty version text; the
        // field reads "not available" as for "n/a".
        function test_versionNotKnown_data() {
            return [{ tag: "empty", version: "" }, { tag: "n/a", version: "n/a" }]
        }

        function test_versionNotKnown(data) {
            var u = { fullName: "orvik_v3", type: "orvik", edition: "expert", firmwareType: "standard",
                      serial: "123456", version: data.version, connected: true, virtual: false,
                      inBootloader: false, expert: false, locked: false,
                      customTriggerSupported: false, listLength: 0,
                      setting: function() { return 0 } }
            compare(Rules.unitFields(u, 0).version, qsTrId("misc_notAvailable"))
            compare(Rules.bluetoothFields("orvbt", { serial: "X", version: data.version,
                                                     listLength: 0, connected: true }).version,
                    qsTrId("misc_notAvailable"))
        }

        function test_bluetoothDevices_data() {
            return [
                { tag: "wavlet", device: "wavlet", record: { serialNumber: "WV0012345",
                  version: "2.1", address: "00:11:22:33:44:01", inBootloader: false },
                  serial: "WV0012345", version: "2.1", revision: "", fileButton: false },
                { tag: "tallo", device: "tallo", record: { serialNumber: "T1" },
                  serial: "TALLO", version: "", revision: "", fileButton: false },
                { tag: "orvbt", device: "orvbt", record: { serialNumber: "OTE000003",
                  version: "2.4-03", address: "00:11:22:33:44:03", inBootloader: false, edition: 2 },
                  serial: "OTE000003", version: "2.4", revision: "03", fileButton: true }
            ]
        }

        // The Bluetooth devices: serial and version by device, certifications, disconnect and
        // unpair; the local file only for the Orvik Bluetooth unit.
        function test_bluetoothDevices(data) {
            connectBluetooth(data.device, data.record)
            showDetails(data.device)
            compare(rowValue("dashboard_serialNumber_title"), data.serial)
            compare(rowValue("dashboard_firmwareVersion_title"),
                    data.version === "" ? qsTrId("misc_notAvailable")
                    : data.revision === "" ? data.version
                    : qsTrId("versionHolder_beta").replace("%1", data.version)
                          .replace("%2", data.revision))
            verify(!fieldShown("dashboard_edition_title"))
            verify(!fieldShown("dashboard_module_title"))
            verify(!fieldShown("dashboard_triggerType_title"))
            verify(fieldShown("dashboard_certifications_title"))
            verify(findChild(details.detailsPage, "detailsActions").visible)
            compare(row("dashboard_firmwareVersion_title").button.visible, data.fileButton)
            verify(!row("dashboard_firmwareVersion_title").arrow)
            // The version row leads nowhere without a list.
            clickRow("dashboard_firmwareVersion_title")
            compare(details.getPage(), "detailsPage")
            clickRow("dashboard_certifications_title")
            compare(details.getPage(), "certificationsPage")
        }

        function test_certifications_data() {
            return [
                { tag: "wavlet", device: "wavlet", shown: ["markRadioModule", "markIcc", "markCce",
                  "markBluetooth", "markFccIc", "markCe"],
                  hidden: ["markMilStd", "markIp68", "certificationsSecondColumn"] },
                { tag: "tallo", device: "tallo", shown: ["markRadioModule", "markIcc", "markCce",
                  "markMilStd", "markIp68", "certificationsSecondColumn", "markBluetooth2"],
                  hidden: ["markBluetooth", "markFccIc", "markCe"] }
            ]
        }

        function test_certifications(data) {
            var page = details.certificationsPage
            showPage("device_details")
            details.thisDevice = data.device
            details.setPage("certificationsPage")
            verify(page.visible)
            data.shown.forEach(function(name) { verify(findChild(page, name).visible, name) })
            data.hidden.forEach(function(name) { verify(!findChild(page, name).visible, name) })
            // Any other device keeps the marks as they were.
            details.thisDevice = "orvbt"
            data.shown.forEach(function(name) { verify(findChild(page, name).visible, name) })
            details.thisDevice = "none"
        }

        // The Orvik Bluetooth unit files no statement, and leaves the Wavlet's alone.
        function test_orvbtStatements() {
            verify(bluetoothDevices.setRecord("wavlet", { version: "" }))
            connectBluetooth("orvbt", { serialNumber: "OTE000009", version: "2.4",
                                        address: "00:11:22:33:44:09" })
            compare(details.detailsPage.statementManagers.wavlet.statements.length, 0)
            compare(details.detailsPage.statementManagers.orvbt.statements.length, 0)
            showDetails("orvbt")
            compare(details.detailsPage.shownStatements.length, 0)
        }

        function test_wavletStatements() {
            connectBluetooth("wavlet", { serialNumber: "WV1", version: "", address: "00:11:22:33:44:01" })
            showDetails("wavlet")
            var keys = details.detailsPage.shownStatements.map(function(s) { return s.action })
            compare(keys, ["no_program_detected"])
            bluetoothDevices.report("wavlet", "disconnected")
            compare(details.detailsPage.statementManagers.wavlet.statements.length, 0)
        }

        function test_unpairOrder_data() {
            return [
                { tag: "orvbt unpair", device: "orvbt", address: "00:11:22:33:44:03", unpair: true },
                { tag: "wavlet unpair", device: "wavlet", address: "00:11:22:33:44:01", unpair: true },
                { tag: "orvbt disconnect", device: "orvbt", address: "00:11:22:33:44:03", unpair: false }
            ]
        }

        // Unpair forgets the remembered device before the device list drops it; disconnect only
        // drops it. Both return to the dashboard with the notice.
        function test_unpairOrder(data) {
            verify(bluetoothDevices.remember(data.device, "Device", data.address, "123456"))
            connectBluetooth(data.device, { serialNumber: "S1", version: "2.0", address: data.address })
            showDetails(data.device)
            var rememberedAtDisconnect = null
            var note = function() {
                var log = bluetoothDevices.log
                if (log[log.length - 1] === "disconnect " + data.device)
                    rememberedAtDisconnect = bluetoothDevices.isRemembered(data.address)
            }
            bluetoothDevices.logChanged.connect(note)
            clickButton(details.detailsPage, data.unpair ? "device_action_unpair"
                                                         : "device_action_disconnect")
            bluetoothDevices.logChanged.disconnect(note)
            compare(bluetoothDevices.log.filter(function(e) { return e.indexOf("disconnect") === 0 }),
                    ["disconnect " + data.device])
            compare(rememberedAtDisconnect, !data.unpair)
            compare(bluetoothDevices.isRemembered(data.address), !data.unpair)
            compare(screen.pageGroup.currentPage, "dashboard")
            expectBar("info", "misc_notificationBar_deviceDisconnected")
        }

        function openUnitList(versions, type) {
            deviceController.onUpdateAvailableFirmware("mosfet", catalogue(versions))
            showDetails("mosfet")
            verify(row("dashboard_firmwareVersion_title").arrow)
            clickRow("dashboard_firmwareVersion_title")
            compare(details.getPage(), "availableFirmwareListPage")
            if (type === "talloReady") {
                verify(screen.firmwareTypeBar.visible)
                screen.firmwareTypeBar.selectionChanged("talloReady")
            }
            compare(details.firmwareType, type || "standard")
        }

        function clickInstall(index) {
            var list = details.availableFirmwareListPage
            var item = findChild(list, "firmwareListItem" + index)
            verify(item !== null)
            compare(item.height, 54)
            clickItem(findChild(item, "firmwareListItemRow"))
            verify(item.height > 54)
            tryCompare(findChild(item, "firmwareListItemArrow"), "rotation", 180, 1000)
            clickItem(findChild(item, "misc_update"))
        }

        function test_installDecision_data() {
            var standard = [{ firmware_version: "3.6" }, { firmware_version: "3.4" }]
            var tallo = [{ firmware_version: "3.6" }, { firmware_version: "3.5-01", version: 2 }]
            return [
                { tag: "expert preview: plain question", preview: true, versions: standard,
                  talloPaired: false, index: 0, expect: "alert_installingFirmware_title", version: "3.6" },
                { tag: "a remembered Tallo: warning", preview: true, versions: standard,
                  talloPaired: true, index: 0,
                  expect: "firmwareType_standard_installationWarning_title", version: "3.6" },
                { tag: "dedicated line, version without Tallo: warning", type: "orvik_v3",
                  versions: standard, talloPaired: false, index: 1,
                  expect: "firmwareType_standard_installationWarning_title", version: "3.4" },
                { tag: "dedicated line, version with Tallo: question", type: "orvik_v3",
                  versions: standard, talloPaired: false, index: 0,
                  expect: "alert_installingFirmware_title", version: "3.6" },
                { tag: "tallo-ready list: question", type: "orvik_v3", versions: tallo,
                  list: "talloReady", talloPaired: true, index: 0,
                  expect: "alert_installingFirmware_title", version: "3.5-01" },
                { tag: "kestro at once", type: "kestro", versions: standard, talloPaired: true,
                  index: 1, expect: "", version: "3.4" }
            ]
        }

        function test_installDecision(data) {
            if (data.talloPaired) {
                verify(bluetoothDevices.remember("tallo", "Tallo", "00:11:22:33:44:02", "111111"))
                app.discoveredDevicesListManager.resetList()
            }
            if (data.preview) {
                startPreview("expert")
            } else {
                plug(data.type, "expert")
            }
            openUnitList(data.versions, data.list)
            clickInstall(data.index)
            var confirmation = details.availableFirmwareListPage.confirmation
            if (data.expect === "") {
                compare(unitUpdates.count, 1)
                verify(!confirmation.visible)
            } else {
                tryCompare(confirmation, "opened", true, 2000)
                compare(confirmation.titleText, data.expect)
                compare(unitUpdates.count, 0)
                // cancel installs nothing, accept the chosen entry
                confirmation.buttonClicked("cancel")
                compare(unitUpdates.count, 0)
                compare(details.getPage(), "availableFirmwareListPage")
                clickItem(findChild(findChild(details.availableFirmwareListPage,
                                              "firmwareListItem" + data.index), "misc_update"))
                tryCompare(confirmation, "opened", true, 2000)
                confirmation.buttonClicked("accept")
                compare(unitUpdates.count, 1)
            }
            compare(unitUpdates.signalArguments[0][0], "mosfet")
            compare(unitUpdates.signalArguments[0][1], data.version)
            compare(details.getPage(), "detailsPage")
        }

        // An index outside the list installs nothing and asks nothing.
        function test_indexOutsideList() {
            startPreview("expert")
            openUnitList(["3.6"])
            details.availableFirmwareListPage.onItemSelected(3)
            details.availableFirmwareListPage.onItemSelected(-1)
            verify(!details.availableFirmwareListPage.confirmation.visible)
            compare(unitUpdates.count, 0)
            compare(details.getPage(), "availableFirmwareListPage")
        }

        // The firmware-type bar stands over the unit's list only while its Tallo-ready list has
        // entries.
        function test_firmwareTypeBar() {
            startPreview("expert")
            openUnitList(["3.6"])
            verify(!screen.topBarBox.firmwareTypeBarShown)
            details.setPage("detailsPage")
            openUnitList([{ firmware_version: "3.6" }, { firmware_version: "3.5-01", version: 2 }])
            verify(screen.topBarBox.firmwareTypeBarShown)
            var notice = findChild(details.availableFirmwareListPage, "statement_firmwareType_talloReady")
            verify(!notice.visible)
            screen.firmwareTypeBar.selectionChanged("talloReady")
            verify(notice.visible)
            details.setPage("detailsPage")
            verify(!screen.topBarBox.firmwareTypeBarShown)
        }

        function test_wavletInstall_data() {
            return [
                { tag: "windows", system: "windows", bt: -1, starts: true, checks: 0 },
                { tag: "macos 6", system: "macos", bt: 6, starts: false, checks: 0 },
                { tag: "osx 7", system: "osx", bt: 7, starts: true, checks: 0 },
                { tag: "macos unknown", system: "macos", bt: -1, starts: false, checks: 1 }
            ]
        }

        function test_wavletInstall(data) {
            details.systemType = data.system
            fakeBluetooth.version = data.bt
            fakeBluetooth.checks = 0
            connectBluetooth("wavlet", { serialNumber: "WV2", version: "2.0", address: "00:11:22:33:44:01" })
            deviceController.onUpdateAvailableFirmware("wavlet", catalogue(["2.2", "2.1"]))
            showDetails("wavlet")
            verify(row("dashboard_firmwareVersion_title").arrow)
            compare(fakeBluetooth.checks, data.checks)
            clickRow("dashboard_firmwareVersion_title")
            compare(details.getPage(), "availableFirmwareListPage")
            clickInstall(0)
            compare(wavletUpdates.count, data.starts ? 1 : 0)
            if (data.starts)
                compare([wavletUpdates.signalArguments[0][0], wavletUpdates.signalArguments[0][1]],
                        ["wavlet", "2.2"])
            else
                expectBar("info", "Update is not supported on this Mac.")
            compare(details.getPage(), "detailsPage")
        }

        // The install button of the details hands a chosen file to the device shown; the
        // dialog's cancel hands nothing.
        function test_fileSelector_data() {
            return [{ tag: "orvbt", device: "orvbt" }, { tag: "unit", device: "mosfet" }]
        }

        function test_fileSelector(data) {
            if (data.device === "orvbt")
                connectBluetooth("orvbt", { serialNumber: "OTE1", version: "2.4", address: "00:11:22:33:44:03" })
            else
                plug("orvik_v3", "expert")
            showDetails(data.device)
            var selector = details.fileSelector
            clickItem(row("dashboard_firmwareVersion_title").button)
            compare(selector.dialog.title, "Please choose a file")
            tryCompare(selector.dialog, "visible", true, 3000)
            selector.dialog.rejected()
            selector.close()
            compare(orvbtFiles.count + unitFiles.count, 0)
            var url = "file:///tmp/image.gbl"
            selector.fileAccepted(url)
            var spy = data.device === "orvbt" ? orvbtFiles : unitFiles
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], url)
            compare(orvbtFiles.count + unitFiles.count, 1)
        }

        // The adapter's page: edition only for the advanced edition, serial and version, the
        // list once a catalogue brings entries, installed at once; the adapter's loss while the
        // page is shown goes back to the dashboard.
        function test_cordexDetails() {
            var page = screen.pageGroup
            showPage("cordex_details")
            var cordexPage = findChild(screen, "cordex_details")
            var detailsItem = cordexPage.detailsPage
            verify(findChild(detailsItem, "cordexEdition").visible)
            compare(findChild(detailsItem, "cordexSerialNumber").value, cordex.serialNumber())
            compare(findChild(detailsItem, "cordexFirmwareVersion").value,
                    Rules.versionText(cordex.version("-")))
            verify(!findChild(detailsItem, "cordexFirmwareVersion").arrow)
            deviceController.onUpdateAvailableFirmware("cordex", catalogue(["9.9", "1.0"]))
            verify(findChild(detailsItem, "cordexFirmwareVersion").arrow)
            clickItem(findChild(detailsItem, "cordexFirmwareVersion").bar)
            compare(cordexPage.getPage(), "availableFirmwareListPage")
            var item = findChild(cordexPage.availableFirmwareListPage, "firmwareListItem1")
            clickItem(findChild(item, "firmwareListItemRow"))
            clickItem(findChild(item, "misc_update"))
            compare(cordexUpdates.count, 1)
            compare([cordexUpdates.signalArguments[0][0], cordexUpdates.signalArguments[0][1]],
                    ["cordex", "1.0"])
            compare(cordexPage.getPage(), "detailsPage")
            // Away from the screen the page falls back to its details.
            cordexPage.setPage("availableFirmwareListPage")
            showPage("dashboard")
            compare(cordexPage.getPage(), "detailsPage")
            showPage("cordex_details")
            emulator.unplugAdapter()
            tryCompare(screen.pageGroup, "currentPage", "dashboard", 10000)
            verify(emulator.plugAdapter())
            tryVerify(function() { return cordex.isConnected() }, 30000)
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        }
    }
}
