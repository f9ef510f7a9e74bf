import QtQuick 2.15
import QtTest 1.15

// The Bluetooth list of the connect page over the real main screen and device list: found and
// remembered devices come from the Bluetooth stand-in, the families' states through the real
// Bluetooth queue manager; the log shows what the page asked of the links and the unit.
Item {
    id: root
    width: 1280
    height: 800

    readonly property string wavletA: "00:11:22:33:44:01"
    readonly property string talloB: "00:11:22:33:44:02"
    readonly property string orvbtC: "00:11:22:33:44:03"

    ConnectFixture {
        name: "SelectPage"
        host: root

        function init() {
            resetBluetooth()
            createConnectScreen()
        }

        function cleanup() {
            endPreview()
            resetBluetooth()
        }

        // The search runs while the list is shown, each showing from a fresh list.
        function test_searchWhileShown() {
            bluetoothDevices.remember("wavlet", "Wavlet A", wavletA, "A1A1A1")
            var page = openList()
            verify(list.discoveringState)
            verify(findChild(page, "newDeviceSearchBusy").visible)
            compare(rowText(row(wavletA), "itemListName"), "Wavlet A")
            compare(rowText(row(wavletA), "itemListState"), qsTrId("bleDevice_state_notAvailable"))
            verify(!findChild(page, "newDevice_newDevices").visible)

            bluetoothDevices.find("tallo", "Tallo B", talloB)
            bluetoothDevices.find("wavlet", "Wavlet A seen", wavletA)
            bluetoothDevices.finishScan()
            verify(findChild(page, "newDevice_newDevices").visible)
            compare(rowText(row(talloB), "itemListName"), "Tallo B")
            compare(rowText(row(talloB), "itemListState"), "")
            compare(rowText(row(wavletA), "itemListName"), "Wavlet A seen")
            compare(rowText(row(wavletA), "itemListState"), qsTrId("bleDevice_state_notConnected"))
            verify(!findChild(page, "newDeviceSearchBusy").visible)
            compare(findChild(page, "newDeviceFoundCount").text,
                    qsTrId("newDevice_foundDeviceCount", 2))
            verify(String(findChild(row(talloB), "itemListIcon").source).indexOf("bluetooth") > 0)

            // Another sub-page: the search stops; back: a fresh list and a new search.
            screen.addDeviceBar.selectionChanged("preview")
            compare(choosePage.getPage(), "previewDevice")
            verify(!list.discoveringState)
            screen.addDeviceBar.selectionChanged("connect")
            verify(list.discoveringState)
            compare(list.newDevices.length, 0)
            compare(rowText(row(wavletA), "itemListState"), qsTrId("bleDevice_state_notAvailable"))

            // The refresh link starts again from a fresh list.
            bluetoothDevices.find("tallo", "Tallo B", talloB)
            bluetoothDevices.finishScan()
            compare(findChild(page, "newDeviceFoundCount").text,
                    qsTrId("newDevice_foundDeviceCount", 1))
            mouseClick(findChild(page, "newDevice_refreshScan"))
            verify(list.discoveringState)
            compare(list.newDevices.length, 0)
            bluetoothDevices.finishScan()
            compare(findChild(page, "newDeviceFoundCount").text,
                    qsTrId("newDevice_foundDeviceCount_zero"))

            showPage("dashboard")
            verify(!list.discoveringState)
        }

        // A remembered device connects with its remembered PIN; a preview (a detected unit)
        // ends first; a device not seen in this scan does not connect.
        function test_rememberedRow_data() {
            return [
                { tag: "seen", seen: true, preview: false,
                  log: ["connect wavlet " + wavletA + " A1A1A1"] },
                { tag: "seen while a preview is shown", seen: true, preview: true,
                  log: ["showPreview none", "disconnectMosfet", "connect wavlet " + wavletA
                        + " A1A1A1"] },
                { tag: "not seen", seen: false, preview: false, log: [] }
            ]
        }

        function test_rememberedRow(data) {
            bluetoothDevices.remember("wavlet", "Wavlet A", wavletA, "A1A1A1")
            if (data.preview)
                startPreview("expert")
            openList()
            if (data.seen)
                bluetoothDevices.find("wavlet", "Wavlet A", wavletA)
            bluetoothDevices.clearLog()
            clickRow(wavletA)
            compare(log(), data.log)
            compare(list.connectingState, data.seen)
            if (data.preview)
                tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
        }

        // With the activated Cordex adapter, a remembered device asks first; "connect" sets the
        // adapter aside and connects with the remembered PIN, "ignore" does nothing.
        function test_rememberedRowWithAdapter_data() {
            return [
                { tag: "connect", action: "accept",
                  log: ["cordex false", "connect orvbt " + orvbtC + " C3C3C3"] },
                { tag: "ignore", action: "cancel", log: [] }
            ]
        }

        function test_rememberedRowWithAdapter(data) {
            bluetoothDevices.remember("orvbt", "ORVIK II 000003", orvbtC, "C3C3C3")
            list.onDeviceStateChanged("cordex", "connected", "Cordex 123456")
            var page = openList()
            bluetoothDevices.find("orvbt", "ORV2B OTE000003", orvbtC)
            bluetoothDevices.clearLog()
            clickRow(orvbtC)
            waitOpened(page.bluetoothConfirmation)
            compare(log(), [])
            page.bluetoothConfirmation.buttonClicked(data.action)
            tryCompare(page.bluetoothConfirmation, "visible", false)
            compare(log(), data.log)
        }

        // A new Bluetooth device asks for its PIN (after the question, while the adapter is
        // there); the adapter's row activates it (after the question, while a Bluetooth device
        // is connected).
        function test_newRow_data() {
            return [
                { tag: "Bluetooth device", type: "wavlet", adapter: "", connected: [],
                  question: "", pin: true, log: ["connect wavlet " + wavletA + " Q1W2E3"] },
                { tag: "Bluetooth device beside the adapter", type: "wavlet", adapter: "ready",
                  connected: [], question: "bluetoothConfirmation", pin: true,
                  log: ["cordex false", "connect wavlet " + wavletA + " Q1W2E3"] },
                { tag: "the adapter", type: "cordex", adapter: "ready", connected: [],
                  question: "", pin: false, log: ["cordex true"] },
                { tag: "the adapter beside Bluetooth devices", type: "cordex", adapter: "ready",
                  connected: ["tallo", "orvbt"], question: "cordexConfirmation", pin: false,
                  log: ["disconnect tallo", "disconnect orvbt", "cordex true"] }
            ]
        }

        function test_newRow(data) {
            data.connected.forEach(function(family) { bluetoothDevices.report(family, "connected") })
            if (data.adapter === "ready")
                list.onDeviceStateChanged("cordex", "ready_to_connect", "Cordex 123456")
            var page = openList()
            bluetoothDevices.find("wavlet", "Wavlet A", wavletA)
            bluetoothDevices.clearLog()
            clickRow(data.type === "cordex" ? "cordex" : wavletA)
            if (data.question !== "") {
                waitOpened(page[data.question])
                compare(log(), [])
                page[data.question].buttonClicked("accept")
            }
            if (data.pin) {
                waitOpened(page.pinPopup)
                verify(findChild(page.pinPopup, "savedPins_action_save").visible)
                compare(log(), data.question !== "" ? ["cordex false"] : [])
                typePin("q1w2e3")
                tryCompare(page.pinPopup, "visible", false)
                verify(!list.discoveringState)
            }
            compare(log(), data.log)
        }

        // The PIN entry's "remember" box decides whether the pairing that follows is kept.
        function test_rememberPinChoice_data() {
            return [
                { tag: "remembered", checked: true },
                { tag: "not remembered", checked: false }
            ]
        }

        function test_rememberPinChoice(data) {
            var page = openList()
            bluetoothDevices.find("orvbt", "ORV2B OTE000003", orvbtC)
            clickRow(orvbtC)
            waitOpened(page.pinPopup)
            var box = findChild(page.pinPopup, "savedPins_action_save")
            verify(box.checked)
            if (!data.checked)
                mouseClick(box)
            compare(box.checked, data.checked)
            mouseClick(findChild(page.pinPopup, "enterPinField"))
            typePin("z9x8c7")
            compare(log(), ["connect orvbt " + orvbtC + " Z9X8C7"])
            bluetoothDevices.report("orvbt", "connected")
            compare(bluetoothDevices.isRemembered(orvbtC), data.checked)
            compare(bluetoothDevices.rememberedPin(orvbtC), data.checked ? "Z9X8C7" : "")
            // The box starts checked again at the next PIN entry.
            bluetoothDevices.report("orvbt", "disconnected")
            openList()
            bluetoothDevices.find("tallo", "Tallo B", talloB)
            clickRow(talloB)
            waitOpened(page.pinPopup)
            verify(box.checked)
            page.pinPopup.close()
        }

        function test_pinCancelOnlyCloses() {
            var page = openList()
            bluetoothDevices.find("wavlet", "Wavlet A", wavletA)
            bluetoothDevices.clearLog()
            clickRow(wavletA)
            waitOpened(page.pinPopup)
            mouseClick(findChild(page.pinPopup, "misc_cancel"))
            tryCompare(page.pinPopup, "visible", false)
            compare(log(), [])
            verify(list.discoveringState)
        }

        function test_wrongPin() {
            openList()
            bluetoothDevices.report("orvbt", "error", "wrong_pin")
            compare(bar().messageType, "error")
            compare(bar().messageText, "device_connecting_wrongPin_title")
            compare(bar().buttonLabel, "misc_ok")
        }

        // One connected family is dropped at once and the search starts again; with two, the
        // user picks one.
        function test_disconnectLink_data() {
            return [
                { tag: "one family", connected: ["tallo"], choice: "", log: ["disconnect tallo"] },
                { tag: "two families", connected: ["wavlet", "orvbt"], choice: "orvbt",
                  log: ["disconnect orvbt"] }
            ]
        }

        function test_disconnectLink(data) {
            var page = openList()
            var link = findChild(page, "newDevice_disconnectToConnectNew")
            verify(!link.visible)
            bluetoothDevices.find("wavlet", "Wavlet A", wavletA)
            bluetoothDevices.find("orvbt", "ORV2B OTE000003", orvbtC)
            bluetoothDevices.find("tallo", "Tallo B", talloB)
            // The chosen devices give the popup their names.
            data.connected.forEach(function(family) {
                var address = family === "wavlet" ? wavletA : family === "tallo" ? talloB : orvbtC
                clickRow(address)
                waitOpened(page.pinPopup)
                page.pinPopup.close()
                tryCompare(page.pinPopup, "visible", false)
            })
            data.connected.forEach(function(family) { bluetoothDevices.report(family, "connected") })
            // A connected device shows the dashboard; the user comes back to the list.
            compare(screen.pageGroup.currentPage, "dashboard")
            openList()
            list.discover(false)
            bluetoothDevices.clearLog()
            tryCompare(link, "visible", true)
            mouseClick(link)
            var popup = page.disconnectNowPopup
            if (data.choice !== "") {
                waitOpened(popup)
                compare(findChild(popup, "disconnectNowPopupTitle").text, "Disconnect Now")
                compare(findChild(popup, "disconnectNowPopupMessage").text,
                        "Select one device to disconnect ")
                verify(findChild(popup.contentItem, "disconnectNow_wavlet").visible)
                verify(!findChild(popup.contentItem, "disconnectNow_tallo").visible)
                verify(findChild(popup.contentItem, "disconnectNow_orvbt").visible)
                compare(findChild(findChild(popup.contentItem, "disconnectNow_orvbt"), "labelBarLabel").text,
                        "ORVIK II 000003")
                compare(findChild(findChild(popup.contentItem, "disconnectNow_wavlet"), "labelBarLabel").text,
                        "Wavlet A")
                compare(log(), [])
                mouseClick(findChild(popup.contentItem, "disconnectNow_" + data.choice))
                tryCompare(popup, "visible", false)
            } else {
                verify(!popup.visible)
            }
            compare(log(), data.log)
            verify(list.discoveringState)
            compare(list.newDevices.length, 0)
        }

        // The wait popup follows the connecting state and names the device.
        function test_waitPopupFollowsConnecting_data() {
            return [
                { tag: "wavlet", type: "wavlet", address: wavletA, name: "Wavlet A",
                  shown: qsTrId("devices_wavlet_name"), end: "connected" },
                { tag: "orvbt", type: "orvbt", address: orvbtC, name: "ORV2B OTE000003",
                  shown: "ORVIK II", end: "error" },
                { tag: "tallo", type: "tallo", address: talloB, name: "Tallo B",
                  shown: qsTrId("devices_tallo_name"), end: "disconnected" }
            ]
        }

        function test_waitPopupFollowsConnecting(data) {
            var page = openList()
            bluetoothDevices.find(data.type, data.name, data.address)
            clickRow(data.address)
            waitOpened(page.pinPopup)
            typePin("123456")
            var wait = page.waitPopup
            waitOpened(wait)
            compare(wait.deviceName, data.shown)
            compare(findChild(wait, "waitPopupText").text,
                    qsTrId("device_connecting_device").split("%1").join(data.shown))
            verify(wait.timeoutRunning)
            bluetoothDevices.report(data.type, data.end)
            tryCompare(wait, "visible", false)
            verify(!wait.timeoutRunning)
        }

        // The help rows: the USB one opens the adapter's help, the Tallo one does nothing.
        function test_helpRows() {
            var page = openList()
            bluetoothDevices.clearLog()
            mouseClick(findChild(page, "howTo_connectTallo_name"))
            compare(choosePage.getPage(), "addDevice")
            compare(log(), [])
            compare(browser.openedUrls, [])
            mouseClick(findChild(page, "howTo_connectViaUSB_name"))
            compare(choosePage.getPage(), "cordexTroubleshooting")
            verify(!list.discoveringState)
        }

        // A remembered Bluetooth device is forgotten through its row's menu; the adapter's
        // row and new rows have no menu.
        function test_unpair() {
            bluetoothDevices.remember("tallo", "Tallo B", talloB, "B2B2B2")
            list.onDeviceStateChanged("cordex", "ready_to_connect", "Cordex 123456")
            var page = openList()
            bluetoothDevices.find("wavlet", "Wavlet A", wavletA)
            var remembered = row(talloB)
            mouseMove(remembered, 10, 10)
            var menuButton = findChild(remembered, "itemListMenuButton")
            tryCompare(menuButton, "visible", true)
            mouseMove(row(wavletA), 10, 10)
            verify(!findChild(row(wavletA), "itemListMenuButton").visible)
            mouseMove(row("cordex"), 10, 10)
            verify(!findChild(row("cordex"), "itemListMenuButton").visible)
            verify(String(findChild(row("cordex"), "itemListIcon").source).indexOf("usb") > 0)

            mouseMove(remembered, 10, 10)
            tryCompare(menuButton, "visible", true)
            mouseClick(menuButton)
            var menu = findChild(remembered, "itemListMenu")
            tryCompare(menu, "opened", true)
            menu.actionAt(0).trigger()
            verify(!bluetoothDevices.isRemembered(talloB))
            compare(list.pairedDevices.length, 0)
        }
    }
}
