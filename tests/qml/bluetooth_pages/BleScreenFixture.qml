import QtQuick 2.15
import QtTest 1.15
import "../mainscreen"

// A main screen over the simulated Bluetooth peripherals ("blesim"), with the steps a user
// takes on the connect page: open the list, wait for a device's row, pick it, type its PIN.
// resetBluetooth() leaves no device connected, remembered or faulted for the next test.
MainScreenFixture {
    id: fixture

    property Item choosePage: null

    readonly property var list: app.discoveredDevicesListManager
    // A connection attempt, a PIN and the chain to "connected" at the simulator's pace.
    readonly property int connectTimeoutMs: 20000

    // What the device controller told the pages, as "<device> <action>".
    property var deviceStatuses: []

    Connections {
        target: deviceController
        function onDeviceStatusChanged(device, action) {
            fixture.deviceStatuses = fixture.deviceStatuses.concat([device + " " + action])
        }
    }

    function statusCount(entry) {
        return deviceStatuses.filter(function(s) { return s === entry }).length
    }

    function createBleScreen() {
        deviceStatuses = []
        createScreen()
        choosePage = page("choosedevice")
        choosePage.enableAddDevice = true
        return screen
    }

    function resetBluetooth() {
        if (!screen)
            return
        blesim.clearFaults()
        var selectPage = choosePage.selectPage
        selectPage.pinPopup.close()
        ;["wavlet", "tallo", "orvbt"].forEach(function(family) {
            if (familyConnected(family))
                list.disconnectDevice(family)
        })
        tryVerify(function() { return list.btConnectionsCount === 0 }, connectTimeoutMs,
                  "every Bluetooth device disconnected")
        tryCompare(list, "connectingState", false, connectTimeoutMs)
        // An update left unfinished leaves no unit in its update mode behind.
        blesim.resetPeripherals()
        // Connected devices are not listed as remembered ones: the list read again.
        list.resetList()
        list.pairedDevices.map(function(row) { return row.address })
            .forEach(function(address) { list.removePairedDevice(address) })
        compare(list.pairedDevices.length, 0)
        compare(blesim.rememberedAddresses(), [])
        showPage("dashboard")
        screen.notificationBar.hide("info")
        screen.notificationBar.hide("error")
    }

    function familyConnected(family) {
        return family === "wavlet" ? list.wavletConnection
                                   : family === "tallo" ? list.talloConnection
                                                        : list.orv2BtConnection
    }

    function addressOf(family) {
        return family === "wavlet" ? blesim.wavletAddress
                                   : family === "tallo" ? blesim.talloAddress
                                                        : blesim.orvbtAddress
    }

    function pinOf(family) {
        return family === "wavlet" ? blesim.wavletPin
                                   : family === "tallo" ? blesim.talloPin : blesim.orvbtPin
    }

    function selectPage() {
        return choosePage.selectPage
    }

    // The connect page with its Bluetooth list, searching.
    function openList() {
        if (screen.pageGroup.currentPage === "choosedevice")
            showPage("dashboard")
        screen.onAddDeviceRequested()
        compare(screen.pageGroup.currentPage, "choosedevice")
        compare(choosePage.getPage(), "addDevice")
        tryCompare(selectPage(), "visible", true)
        return selectPage()
    }

    // No positioner or layout above the item has a polish pending.
    function settled(item) {
        for (var p = item; p; p = p.parent) {
            if (isPolishScheduled(p))
                return false
        }
        return true
    }

    // The row of a device by its address, once the search has listed it and its grid is laid
    // out. The row is looked up afresh on every try: a list that changes meanwhile replaces
    // its rows, and an item held from an earlier try may be gone.
    function row(address) {
        var item = null
        tryVerify(function() {
            item = findChild(selectPage(), "device_" + address)
            return item !== null && item.visible && item.width > 0 && settled(item)
        }, 10000, "row " + address)
        return item
    }

    // A remembered device's row, once the search has found the device (before, the row reads
    // "not available" and a click does nothing).
    function foundRememberedRow(address) {
        var item = null
        tryVerify(function() {
            item = row(address)
            return findChild(item, "itemListState").text === qsTrId("bleDevice_state_notConnected")
        }, 10000, "remembered row " + address + " found")
        return row(address)
    }

    function rowText(item, name) {
        return findChild(item, name).text
    }

    function typePin(text) {
        var field = findChild(selectPage().pinPopup, "enterPinField")
        tryVerify(function() { return field.activeFocus }, 3000, "PIN field focused")
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function waitOpened(popup) {
        tryCompare(popup, "opened", true, 3000)
    }

    // A new device picked from the list and its PIN typed as the user types it (lower case).
    function pickNew(family, pin) {
        var page = openList()
        mouseClick(row(addressOf(family)))
        waitOpened(page.pinPopup)
        typePin((pin === undefined ? pinOf(family) : pin).toLowerCase())
        return page
    }

    function waitConnected(family) {
        tryVerify(function() { return familyConnected(family) }, connectTimeoutMs,
                  family + " connected")
        tryCompare(list, "connectingState", false, connectTimeoutMs)
    }

    // A new device connected through the list with its PIN; the page is back on the dashboard.
    function connectNew(family) {
        var before = statusCount(family + " connected")
        var page = pickNew(family)
        tryCompare(page.pinPopup, "visible", false)
        waitConnected(family)
        tryCompare(screen.pageGroup, "currentPage", "dashboard")
        compare(statusCount(family + " connected"), before + 1, JSON.stringify(deviceStatuses))
    }

    // The search again, as the list's refresh link starts it.
    function refreshSearch() {
        var link = findChild(selectPage(), "newDevice_refreshScan")
        tryVerify(function() { return link.visible }, 10000, "refresh link shown")
        waitSettled(link)
        mouseClick(link)
    }

    function bar() {
        return screen.notificationBar
    }
}
