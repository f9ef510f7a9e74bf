import QtQuick 2.15
import QtTest 1.15
import "../mainscreen"

// A main screen with its connect page offering the Bluetooth list, with helpers to reach the
// list's parts, its rows and popups, and to type a PIN.
MainScreenFixture {
    id: fixture

    property Item choosePage: null

    readonly property var list: app.discoveredDevicesListManager

    function createConnectScreen() {
        createScreen()
        choosePage = page("choosedevice")
        choosePage.enableAddDevice = true
    }

    // Forgets what an earlier test left: remembered devices, connected families, the log.
    function resetBluetooth() {
        bluetoothDevices.forgetAll()
        ;["wavlet", "tallo", "orvbt"].forEach(function(family) {
            bluetoothDevices.report(family, "disconnected", "")
        })
        list.onDeviceStateChanged("cordex", "disconnected", "")
        list.connectingState = false
        bluetoothDevices.clearLog()
        browser.clear()
    }

    function familyConnected(family) {
        return family === "wavlet" ? list.wavletConnection
                                   : family === "tallo" ? list.talloConnection
                                                        : list.orv2BtConnection
    }

    function openList() {
        screen.onAddDeviceRequested()
        compare(screen.pageGroup.currentPage, "choosedevice")
        compare(choosePage.getPage(), "addDevice")
        tryCompare(selectPage(), "visible", true)
        // The rows of the list before its reset go with the next turn of the event loop.
        wait(0)
        return selectPage()
    }

    function selectPage() {
        return choosePage.selectPage
    }

    // The row of a device by its address ("cordex" for the adapter's row).
    function row(key) {
        // Rows of a list that changed go with the next turn of the event loop.
        wait(0)
        var item = null
        tryVerify(function() {
            item = findChild(selectPage(), "device_" + key)
            return item !== null && item.visible && item.width > 0 && settled(item)
        }, 3000, "row " + key)
        return item
    }

    function rowText(item, name) {
        return findChild(item, name).text
    }

    function clickRow(key) {
        mouseClick(row(key))
    }

    function typePin(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function waitOpened(popup) {
        tryCompare(popup, "opened", true, 3000)
    }

    function log() {
        return bluetoothDevices.log
    }

    function bar() {
        return screen.notificationBar
    }
}
