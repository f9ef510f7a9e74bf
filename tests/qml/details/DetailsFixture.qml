import QtQuick 2.15
import QtTest 1.15
import "../mainscreen"

// One main screen for a whole test file, over the emulated adapter (awaited once), with the
// helpers of the details tests: the details page and its parts, the upload popup, the
// notification bar, and clicks on parts found by objectName.
MainScreenFixture {
    id: fixture

    property Item details: null
    property var popup: null

    function createDetailsScreen() {
        var component = Qt.createComponent("qrc:/MainScreenPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        screen = component.createObject(host, { width: host.width, height: host.height })
        verify(screen !== null)
        details = page("device_details")
        popup = screen.popups.firmwareUploadPopup
        app.userAccount.skipRegistrationRequest()
        tryVerify(function() { return cordex.isConnected() }, 30000)
        tryCompare(screen.popups.busyPopup, "visible", false, 8000)
    }

    function destroyScreen() {
        if (screen)
            screen.destroy()
        screen = null
    }

    function bar() {
        return screen.notificationBar
    }

    function expectBar(type, id) {
        tryCompare(bar(), "notificationVisibility", true, 5000)
        compare(bar().messageType, type)
        compare(bar().messageText, qsTrId(id))
    }

    function row(name) {
        var item = findChild(details.detailsPage, name)
        verify(item !== null, name)
        return item
    }

    function rowValue(name) {
        return row(name).value
    }

    function clickItem(item) {
        verify(item !== null)
        verify(item.visible, item.objectName + " is hidden")
        mouseClick(item, item.width / 2, item.height / 2)
    }

    function clickRow(name) {
        clickItem(row(name).bar)
    }

    function clickButton(parentItem, name) {
        clickItem(findChild(parentItem, name))
    }

    // Shows the details of a device of the drop-down menu.
    function showDetails(device) {
        screen.deviceDropdownMenu.selectDeviceFromList(device)
        showPage("device_details")
        compare(details.thisDevice, device)
        compare(details.getPage(), "detailsPage")
    }

    function catalogue(versions) {
        return versions.map(function(v) {
            return typeof v === "string" ? { firmware_version: v } : v
        })
    }
}
