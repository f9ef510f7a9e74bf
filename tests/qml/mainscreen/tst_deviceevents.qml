import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs

// The main screen follows the device statuses of the real device controller: the adapter's busy
// popup and confirmation, the Bluetooth devices in the drop-down menu, and the wired unit's
// connection, interruption, loss and PIN, with the answers of the popups these open. Statuses
// of a unit come from a real preview unit where the reaction reads the unit; the others are
// emitted on the device controller as the wired link emits them.
Item {
    id: root
    width: 1280
    height: 800

    SignalSpy { id: dropSpy; target: deviceController; signalName: "disconnectMosfet" }
    SignalSpy {
        id: handOverSpy
        target: app.discoveredDevicesListManager
        signalName: "updateCordexConnectionState"
    }
    SignalSpy {
        id: dropFamilySpy
        target: app.discoveredDevicesListManager
        signalName: "disconnectRequest"
    }
    SignalSpy { id: pinRequestSpy; target: app; signalName: "pinAuthorizationRequest" }
    SignalSpy { id: pinAbortSpy; target: app; signalName: "pinAuthorizationAborted" }

    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    MainScreenFixture {
        name: "DeviceEvents"
        host: root

        function init() {
            createScreen()
            dropSpy.clear()
            handOverSpy.clear()
            dropFamilySpy.clear()
            pinRequestSpy.clear()
            pinAbortSpy.clear()
        }

        function cleanup() {
            endPreview()
        }

        function status(device, action) {
            deviceController.deviceStatusChanged(device, action)
        }

        function popups() {
            return screen.popups
        }

        function headerName() {
            return findChild(screen.deviceDropdownMenu, "deviceDropdownMenuName").text
        }

        // The busy popup closes only after its minimum time, so the rows wait for it.
        function test_cordexStatus_data() {
            return [
                { tag: "recognizing opens the busy popup", actions: ["recognizing"],
                  busy: true, confirmation: false },
                { tag: "connected closes it", actions: ["recognizing", "connected"],
                  busy: false, confirmation: false },
                { tag: "ready_to_connect asks to connect",
                  actions: ["recognizing", "ready_to_connect"], busy: false, confirmation: true },
                { tag: "disconnected closes both",
                  actions: ["recognizing", "ready_to_connect", "disconnected"], busy: false,
                  confirmation: false },
                { tag: "disconnected before the minimum time",
                  actions: ["recognizing", "disconnected"], busy: false, confirmation: false }
            ]
        }

        function test_cordexStatus(data) {
            var busy = popups().busyPopup
            data.actions.forEach(function(action) { status("cordex", action) })
            tryCompare(busy, "visible", data.busy, 8000)
            compare(popups().cordexConfirmation.visible, data.confirmation)
            if (data.busy)
                compare(busy.result, "undefined")
            busy.close()
            popups().cordexConfirmation.close()
        }

        function test_cordexActivatedShowsTheDashboard() {
            showPage("asg_calculator")
            status("cordex", "activated")
            compare(screen.pageGroup.currentPage, "dashboard")
        }

        // Accept drops the connected Bluetooth devices and hands the line to the adapter;
        // cancel only closes.
        function test_cordexConfirmationAnswers_data() {
            return [
                { tag: "accept", action: "accept", connected: [], dropped: [], handedOver: 1,
                  page: "dashboard" },
                { tag: "accept with Bluetooth devices", action: "accept",
                  connected: ["wavlet", "orvbt"], dropped: ["wavlet", "orvbt"], handedOver: 1,
                  page: "dashboard" },
                { tag: "accept with every family", action: "accept",
                  connected: ["orvbt", "tallo", "wavlet"], dropped: ["wavlet", "tallo", "orvbt"],
                  handedOver: 1, page: "dashboard" },
                { tag: "cancel", action: "cancel", connected: ["tallo"], dropped: [],
                  handedOver: 0, page: "asg_calculator" }
            ]
        }

        function test_cordexConfirmationAnswers(data) {
            var list = app.discoveredDevicesListManager
            data.connected.forEach(function(family) {
                list.onDeviceStateChanged(family, "connected", "")
            })
            showPage("asg_calculator")
            status("cordex", "ready_to_connect")
            var confirmation = popups().cordexConfirmation
            tryCompare(confirmation, "opened", true)
            confirmation.buttonClicked(data.action)
            tryCompare(confirmation, "visible", false)
            var dropped = []
            for (var i = 0; i < dropFamilySpy.count; ++i)
                dropped.push(dropFamilySpy.signalArguments[i][0])
            compare(dropped, data.dropped)
            compare(handOverSpy.count, data.handedOver)
            if (data.handedOver)
                compare(handOverSpy.signalArguments[0][0], true)
            compare(screen.pageGroup.currentPage, data.page)
            var families = ["wavlet", "tallo", "orvbt"]
            families.forEach(function(family) {
                list.onDeviceStateChanged(family, "disconnected", "")
            })
            popups().busyPopup.close()
        }

        function test_bluetoothDevices_data() {
            return [
                { tag: "wavlet", device: "wavlet", name: qsTrId("devices_wavlet_name") },
                { tag: "tallo", device: "tallo", name: qsTrId("devices_tallo_name") },
                { tag: "orvbt", device: "orvbt", name: "ORVIK II" }
            ]
        }

        function test_bluetoothDevices(data) {
            makePages(["device_details"])
            showPage("asg_calculator")
            status(data.device, "connected")
            compare(screen.deviceDropdownMenu.currentDeviceType, data.device)
            compare(headerName(), data.name)
            compare(screen.pageGroup.currentPage, "dashboard")
            compare(page("device_details").thisDevice, data.device)

            status(data.device, "disconnected")
            compare(screen.deviceDropdownMenu.currentDeviceType, "none")
            verify(screen.deviceDropdownMenu.listEmpty)
        }

        function test_previewUnitConnects_data() {
            return [
                { tag: "expert", edition: "expert", profileBar: true },
                { tag: "basic", edition: "basic", profileBar: false }
            ]
        }

        function test_previewUnitConnects(data) {
            makePages(["diagnostics", "report"])
            screen.diagnosticsPage.selectedPage = "all"
            screen.diagnosticsBar.currentSelection = "all"
            var name = qsTrId("devices_orvikv3_name")
            startPreview(data.edition)
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 5000)
            compare(headerName(), name)
            compare(screen.reportPage.deviceName, name)

            var label = findChild(screen.previewBar, "previewBarLabel")
            verify(screen.previewBar.visible)
            var edition = qsTrId("devices_firmwareEdition_" + data.edition).toUpperCase()
            compare(label.text, qsTrId("preview_bar_title").split("%1").join(name + " " + edition))
            compare(screen.diagnosticsPage.selectedPage, "current")
            compare(screen.diagnosticsBar.currentSelection, "current")
            // A preview is never told about its generation.
            verify(!popups().nonZevPopup.visible)

            showPage("general")
            compare(screen.profileBar.visible, data.profileBar)
            compare(screen.profileBar.activeProfile, 0)

            endPreview()
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "none", 5000)
            verify(!screen.previewBar.visible)
            verify(!screen.profileBar.visible)
            compare(screen.pageGroup.currentPage, "dashboard")
        }

        // Rows of the unit's statuses whose reactions need no unit: the state before, the
        // status, the state after.
        function test_mosfetStatus_data() {
            return [
                { tag: "recognizing leaves the mail page and hides the info message",
                  page: "mail", bar: "info", action: "recognizing", after: "dashboard",
                  barShown: false, selection: "current" },
                { tag: "recognizing keeps an error message",
                  page: "asg_calculator", bar: "error", action: "recognizing",
                  after: "asg_calculator", barShown: true, selection: "current" },
                { tag: "recognizing during the interruption question keeps the info message",
                  page: "asg_calculator", bar: "info", predisconnect: true,
                  action: "recognizing", after: "asg_calculator", barShown: true,
                  predisconnectAfter: true, selection: "current" },
                { tag: "recognizing_failed changes nothing",
                  page: "asg_calculator", bar: "info", action: "recognizing_failed",
                  after: "asg_calculator", barShown: true, selection: "all" },
                { tag: "disconnected hides important messages and goes to the dashboard",
                  page: "asg_calculator", bar: "important", pin: true, action: "disconnected",
                  after: "dashboard", barShown: false, pinAfter: false, selection: "current" },
                { tag: "disconnected keeps an error message",
                  page: "asg_calculator", bar: "error", action: "disconnected",
                  after: "dashboard", barShown: true, selection: "current" },
                { tag: "disconnect_preview keeps the PIN entry",
                  page: "asg_calculator", bar: "info", pin: true, action: "disconnect_preview",
                  after: "dashboard", barShown: false, pinAfter: true, selection: "current" },
                { tag: "forced_disconnect closes the interruption question",
                  page: "asg_calculator", bar: "info", predisconnect: true,
                  action: "forced_disconnect", after: "asg_calculator", barShown: false,
                  predisconnectAfter: false, selection: "all" },
                { tag: "pin_authorization_success closes the PIN entry",
                  page: "asg_calculator", bar: "info", pin: true,
                  action: "pin_authorization_success", after: "asg_calculator", barShown: true,
                  pinAfter: false, selection: "all" }
            ]
        }

        function test_mosfetStatus(data) {
            makePages(["diagnostics"])
            showPage(data.page)
            screen.diagnosticsPage.selectedPage = "all"
            screen.diagnosticsBar.currentSelection = "all"
            screen.notificationBar.show(data.bar, "misc_close", "misc_close", "none")
            if (data.predisconnect)
                popups().predisconnectPopup.open()
            if (data.pin)
                popups().pinPopup.open()

            status("mosfet", data.action)

            compare(screen.pageGroup.currentPage, data.after)
            compare(screen.notificationBar.notificationVisibility, data.barShown)
            compare(screen.diagnosticsPage.selectedPage, data.selection)
            compare(screen.diagnosticsBar.currentSelection, data.selection)
            if (data.predisconnectAfter !== undefined)
                tryCompare(popups().predisconnectPopup, "visible", data.predisconnectAfter)
            if (data.pinAfter !== undefined)
                tryCompare(popups().pinPopup, "visible", data.pinAfter)
            popups().predisconnectPopup.close()
            popups().pinPopup.close()
        }

        // An interruption asks the user only on a page that does not show the unit's state
        // anyway; otherwise the unit is dropped at once.
        function test_connectionInterrupted_data() {
            return [
                { tag: "dashboard", page: "dashboard", asked: false },
                { tag: "mail", page: "mail", asked: false },
                { tag: "calculator", page: "asg_calculator", asked: true },
                { tag: "question already open", page: "asg_calculator", open: true,
                  asked: true, dropped: 1 },
                { tag: "main screen hidden", page: "asg_calculator", hidden: true, asked: false }
            ]
        }

        function test_connectionInterrupted(data) {
            var drop = dropSpy
            var question = popups().predisconnectPopup
            showPage(data.page)
            if (data.open) {
                question.open()
                tryCompare(question, "opened", true)
            }
            if (data.hidden)
                screen.visible = false
            status("mosfet", "connection_interrupted")
            tryCompare(question, "visible", data.asked)
            compare(drop.count, data.dropped !== undefined ? data.dropped : (data.asked ? 0 : 1))
            question.close()
        }

        // The interruption question's close drops the unit and runs the clean-up.
        function test_interruptionQuestionDropsTheUnit() {
            var drop = dropSpy
            screen.deviceDropdownMenu.addDeviceToList("mosfet", "n1w", "unit", "expert")
            screen.notificationBar.show("important", "misc_close", "misc_close", "none")
            showPage("asg_calculator")
            status("mosfet", "connection_interrupted")
            var question = popups().predisconnectPopup
            tryCompare(question, "opened", true)
            var close = findChild(question.contentItem, "misc_close")
            verify(close.active)
            status("mosfet", "recognizing")
            verify(!close.active)
            status("mosfet", "recognizing_failed")
            verify(close.active)
            mouseClick(close)
            tryCompare(question, "visible", false)
            compare(drop.count, 1)
            verify(screen.deviceDropdownMenu.listEmpty)
            verify(!screen.notificationBar.notificationVisibility)
        }

        // The PIN entry: opened only for a Wavlet kind, the PIN passed on, a rejection shown,
        // cancel running the clean-up and aborting.
        function test_pinEntry() {
            var request = pinRequestSpy
            var aborted = pinAbortSpy
            var pin = popups().pinPopup
            compare(mosfet.type(), "unknown_device")
            status("mosfet", "pin_authorization_request")
            verify(!pin.visible)

            pin.open()
            tryCompare(pin, "opened", true)
            pin.pinEntered("ABC123")
            compare(request.count, 1)
            compare(request.signalArguments[0][0], "ABC123")
            status("mosfet", "pin_authorization_failed")
            verify(pin.wrongPinShown)

            screen.deviceDropdownMenu.addDeviceToList("mosfet", "n1w", "unit", "none")
            mouseClick(findChild(pin.contentItem, "misc_cancel"))
            tryCompare(pin, "visible", false)
            compare(aborted.count, 1)
            verify(screen.deviceDropdownMenu.listEmpty)
        }

        function test_olderGenerationNoticeShowsTheFirmwareList() {
            var notice = popups().nonZevPopup
            notice.open()
            tryCompare(notice, "opened", true)
            notice.updateButtonClicked()
            compare(screen.pageGroup.currentPage, "device_details")
            compare(screen.deviceDetailsPage.getPage(), "availableFirmwareListPage")
        }
    }
}
