import QtQuick 2.15
import QtTest 1.15
import ".."

// The connect page over the simulated peripherals: the search lists them, the PIN popup
// connects a new device, a wrong PIN is told and the user types again, a remembered device
// connects with its stored PIN and can be unpaired, and the wait popup closes when an attempt
// fails.
Item {
    id: root
    width: 1280
    height: 800

    BleScreenFixture {
        name: "Connect"
        host: root

        SignalSpy { id: listEvents; signalName: "eventOccurred" }
        SignalSpy { id: connecting; signalName: "connectingStateChanged" }

        function init() {
            createBleScreen()
            listEvents.target = list
            listEvents.clear()
            connecting.target = list
            connecting.clear()
        }

        function cleanup() {
            resetBluetooth()
        }

        function events() {
            var seen = []
            for (var i = 0; i < listEvents.count; ++i)
                seen.push(listEvents.signalArguments[i][0])
            return seen
        }

        function test_searchListsTheSimulatedDevices() {
            var page = openList()
            var names = {}
            names[blesim.wavletAddress] = blesim.wavletName
            names[blesim.talloAddress] = blesim.talloName
            // The list names the unit as the station does.
            names[blesim.orvbtAddress] = "ORVIK II " + blesim.orvbtSerial
            for (var address in names) {
                var item = row(address)
                compare(rowText(item, "itemListName"), names[address])
                verify(String(findChild(item, "itemListIcon").source).indexOf("bluetooth") > 0)
                // A found device is no remembered one: no state text.
                verify(!findChild(item, "itemListState").visible)
            }
            verify(findChild(page, "newDevice_newDevices").visible)
            tryCompare(list, "discoveringState", false, 15000)
            compare(findChild(page, "newDeviceFoundCount").text,
                    qsTrId("newDevice_foundDeviceCount", 3))
            compare(list.pairedDevices.length, 0)
        }

        // The PIN typed in lower case connects each family; the Wavlet and the Orvik unit are
        // remembered, the Tallo (no serial number) is not, and no PIN is written in clear.
        function test_pinConnects_data() {
            return [
                { tag: "wavlet", family: "wavlet", remembered: true },
                { tag: "tallo", family: "tallo", remembered: false },
                { tag: "orvbt", family: "orvbt", remembered: true }
            ]
        }

        function test_pinConnects(data) {
            var page = pickNew(data.family)
            // The popup closes at once; the wait popup shows while the attempt runs.
            tryCompare(page.pinPopup, "visible", false)
            verify(connecting.count >= 1)
            compare(page.waitPopup.deviceType, data.family)
            waitConnected(data.family)
            tryCompare(page.waitPopup, "visible", false)
            compare(events().filter(function(e) { return e === "connected" }).length, 1)
            compare(events().indexOf("wrong_pin"), -1)
            compare(screen.pageGroup.currentPage, "dashboard")
            compare(blesim.rememberedAddresses(), data.remembered ? [addressOf(data.family)] : [])
            // A connected device is not offered as a remembered one.
            compare(list.pairedDevices.length, 0)
            verify(!blesim.dataFolderHolds(pinOf(data.family)), "a PIN in clear in app.db")
            verify(!blesim.dataFolderHolds(pinOf(data.family).toLowerCase()))
        }

        // A wrong PIN: the error notification, nothing connected or remembered, the search
        // list back; picking the device again and typing the right PIN connects it.
        function test_wrongPinThenRetype_data() {
            return [
                { tag: "wavlet", family: "wavlet" },
                { tag: "tallo", family: "tallo" },
                { tag: "orvbt", family: "orvbt" }
            ]
        }

        function test_wrongPinThenRetype(data) {
            var page = pickNew(data.family, "zz99zz")
            tryVerify(function() { return events().indexOf("wrong_pin") >= 0 },
                      connectTimeoutMs, "wrong_pin told")
            compare(bar().messageType, "error")
            compare(bar().messageText, "device_connecting_wrongPin_title")
            compare(bar().buttonLabel, "misc_ok")
            tryCompare(page.waitPopup, "visible", false)
            verify(!familyConnected(data.family))
            compare(blesim.rememberedAddresses(), [])
            compare(screen.pageGroup.currentPage, "choosedevice")

            // The list was emptied with the attempt: the user searches again.
            refreshSearch()
            mouseClick(row(addressOf(data.family)))
            waitOpened(page.pinPopup)
            compare(page.pinPopup.pinText, "")
            typePin(pinOf(data.family).toLowerCase())
            waitConnected(data.family)
            compare(events().filter(function(e) { return e === "connected" }).length, 1)
            compare(blesim.rememberedAddresses(),
                    data.family === "tallo" ? [] : [addressOf(data.family)])
        }

        // Remembered from its first connection, the device is listed first with its state and
        // connects on a click, without the PIN popup; its menu unpairs it, and it is a new
        // device again.
        function test_rememberedDevice_data() {
            return [
                { tag: "wavlet", family: "wavlet" },
                { tag: "orvbt", family: "orvbt" }
            ]
        }

        function test_rememberedDevice(data) {
            var address = addressOf(data.family)
            connectNew(data.family)
            var page = openList()
            // The page's own link drops it and searches again.
            var link = findChild(page, "newDevice_disconnectToConnectNew")
            verify(link.visible)
            var disconnections = statusCount(data.family + " disconnected")
            waitSettled(link)
            mouseClick(link)
            tryVerify(function() { return !familyConnected(data.family) }, connectTimeoutMs)
            tryVerify(function() {
                return statusCount(data.family + " disconnected") > disconnections
            }, connectTimeoutMs, "disconnection told")
            // The user stays on the list, which searches again.
            compare(screen.pageGroup.currentPage, "choosedevice")
            verify(page.visible)
            var remembered = foundRememberedRow(address)
            verify(findChild(findChild(page, "pairedDevicesGrid"), "device_" + address) !== null)
            compare(list.newDevices.filter(function(r) { return r.address === address }).length, 0)

            listEvents.clear()
            mouseClick(remembered)
            verify(!page.pinPopup.visible)
            waitConnected(data.family)
            verify(!page.pinPopup.visible)
            // Accepted: the stored PIN was the right one.
            compare(events(), ["connected"])

            // Unpaired while not connected (a connected device is not listed as remembered).
            page = openList()
            link = findChild(page, "newDevice_disconnectToConnectNew")
            waitSettled(link)
            mouseClick(link)
            tryVerify(function() { return !familyConnected(data.family) }, connectTimeoutMs)
            remembered = row(address)
            mouseMove(remembered, 10, 10)
            var menuButton = findChild(remembered, "itemListMenuButton")
            tryCompare(menuButton, "visible", true)
            mouseClick(menuButton)
            var menu = findChild(remembered, "itemListMenu")
            tryCompare(menu, "opened", true)
            menu.actionAt(0).trigger()
            compare(list.pairedDevices.length, 0)
            compare(blesim.rememberedAddresses(), [])
            // Found again, it is a new device that asks for its PIN.
            refreshSearch()
            mouseClick(row(address))
            waitOpened(page.pinPopup)
            page.pinPopup.close()
        }

        // An attempt that fails ends the wait popup and the connecting state within bounds,
        // with nothing connected or remembered and no "connected" told.
        function test_waitPopupClosesOnFailure_data() {
            return [
                { tag: "wavlet, connection fails", family: "wavlet", mode: "connect_failure",
                  target: "wavlet" },
                { tag: "tallo, connection fails", family: "tallo", mode: "connect_failure",
                  target: "tallo" },
                { tag: "orvbt, connection fails", family: "orvbt", mode: "connect_failure",
                  target: "orvbt" },
                { tag: "wavlet, PIN unanswered", family: "wavlet", mode: "silence",
                  target: "0xb0" }
            ]
        }

        function test_waitPopupClosesOnFailure(data) {
            var target = data.target === data.family ? addressOf(data.family) : data.target
            verify(blesim.inject(data.mode, target, 1, -1), data.mode)
            var page = pickNew(data.family)
            tryCompare(page.pinPopup, "visible", false)
            tryCompare(page.waitPopup, "visible", true, 3000)
            var start = Date.now()
            tryCompare(page.waitPopup, "visible", false, 30000)
            verify(Date.now() - start < 30000)
            compare(list.connectingState, false)
            verify(!familyConnected(data.family))
            compare(events().indexOf("connected"), -1)
            compare(list.pairedDevices.length, 0)
            // The next attempt without the fault connects.
            blesim.clearFaults()
            connectNew(data.family)
        }
    }
}
