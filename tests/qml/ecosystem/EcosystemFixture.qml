import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs
import "../mainscreen"

// The main window signed in against the cloud stand-in, with the emulated adapter connected,
// units plugged onto its line and the equipment page at hand. Every click waits until the item
// is laid out where it is aimed at (waitSettled), every step waits for the event it causes.
MainScreenFixture {
    id: fixture
    when: windowShown

    property Item window: null

    Labs.Settings {
        id: accountSettings
        category: "Account"
    }

    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    SignalSpy {
        id: statusSpy
        target: deviceController
        signalName: "deviceStatusChanged"
    }

    SignalSpy {
        id: registerSpy
        target: app.userAccount
        signalName: "ecosystemItemsListChanged"
    }

    // Items only: popups are reached through their contentItem.
    function findChild(item, name) {
        if (item === null)
            return null
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const found = findChild(child, name)
            if (found)
                return found
        }
        return null
    }

    // The row of the list at index, for the account's row object now at that index: rows of an
    // earlier list stay shown until the event loop deletes them.
    function findRow(item, index) {
        const current = app.userAccount.ecosystemItemsList[index]
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === "ecosystemRow_" + index && child.item === current
                    && child.visible && child.width > 0 && child.height > 0)
                return child
            const found = findRow(child, index)
            if (found)
                return found
        }
        return null
    }

    function ecosystem() { return findChild(window.mainScreen, "ecosystem") }
    function mainView() { return findChild(ecosystem(), "mainPage") }
    function registerView() { return findChild(ecosystem(), "registerPage") }
    function details() { return findChild(ecosystem(), "itemDetailsPage") }
    function detailsPanel() { return findChild(ecosystem(), "detailsPanel") }
    function registerButton() { return findChild(mainView(), "ecosystem_list_register_title") }
    function screenBar() { return findChild(window.mainScreen, "NotificationBar") }
    function title() { return window.mainScreen.topToolbar.titleText }
    function popups() { return window.mainScreen.popups }

    // Whether the screen's bar shows this error (the bar is hidden before each test).
    function errorShown(text) {
        const bar = screenBar()
        return bar.notificationVisibility && bar.messageType === "error" && bar.messageText === text
    }

    // The row at index of the list as shown, once its column has placed it.
    function row(index) {
        let item = null
        tryVerify(function () {
            item = findRow(mainView(), index)
            return item !== null
        }, 20000, "row " + index)
        waitSettled(item)
        return item
    }

    // A click on an item once it is shown and laid out where it stands now.
    function click(item, x, y) {
        verify(item !== null, "nothing to click")
        tryVerify(function () { return item.visible && item.width > 0 && item.height > 0 },
                  20000, "shown: " + item.objectName)
        waitSettled(item)
        if (x === undefined)
            mouseClick(item)
        else
            mouseClick(item, x, y)
    }

    // Whether the device controller reported action for device since the spy's entry from.
    function statusSeen(device, action, from) {
        for (let i = from; i < statusSpy.count; ++i) {
            const args = statusSpy.signalArguments[i]
            if (args[0] === device && args[1] === action)
                return true
        }
        return false
    }

    // The statuses reported since the spy's entry from, for failure messages.
    function statusesSince(from) {
        const seen = []
        for (let i = from; i < statusSpy.count; ++i)
            seen.push(statusSpy.signalArguments[i][0] + " " + statusSpy.signalArguments[i][1])
        return seen.join(", ")
    }

    // Waits until the device controller reports action for device after the spy's entry from;
    // a failure names what was reported instead.
    function awaitStatus(device, action, from) {
        const start = Date.now()
        tryVerify(function () {
            return statusSeen(device, action, from) || Date.now() - start > 20000
        }, 30000)
        verify(statusSeen(device, action, from), device + " " + action + " not reported; adapter "
               + (cordex.isConnected() ? "connected" : "not connected") + "; reported: "
               + statusesSince(from))
    }

    // One window for the whole file, signed in once, with the adapter connected.
    function initTestCase() {
        cloud.clear()
        cloud.setAccount({ acceptAnyEmail: true, email: "tester@example.com" })
        credentials.clear()
        accountSettings.setValue("Online", "false")
        accountSettings.setValue("EULA", app.license.getVersion("eula"))
        // The newer-generation offer would cover the page when a unit's catalogue arrives.
        generalSettings.setValue("ZEVv2MessagePopup", 1)
        const component = Qt.createComponent("qrc:/MainWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(host, { width: host.width, height: host.height })
        verify(window !== null)
        // Behind the login page the main screen is made after the first frame.
        tryVerify(function () { return window.mainScreenReady }, 10000, "main screen made")
        app.userAccount.loginRequest("tester@example.com", "pw12345", "L")
        tryVerify(function () { return window.mainScreen.visible }, 20000, "signed in")
        // The sign-in starts the port scan; the adapter's recognition covers the window with
        // the busy popup for a while.
        tryVerify(function () { return cordex.isConnected() }, 30000, "adapter found")
        tryCompare(popups().busyPopup, "visible", false, 20000)
    }

    function cleanupTestCase() {
        if (app.userAccount.isLogged())
            app.userAccount.logoutRequest(true)
        window.destroy()
    }

    // An empty register and the list view shown.
    function init() {
        cloud.clear()
        cloud.clearEquipment()
        refresh()
        cloud.clearLog()
        openPage()
        mainView().closeDetails()
        screenBar().hide("all")
    }

    function cleanup() {
        closePopups()
        if (emulator.hasUnit())
            unplug()
        if (cordex.isMosfetVirtual())
            endPreview()
        tryVerify(function () { return !registerButton().active }, 20000)
    }

    function closePopups() {
        const view = registerView()
        view.failurePopup.close()
        view.datePicker.close()
        details().datePicker.close()
        details().removeConfirmation.close()
        tryVerify(function () {
            return !view.failurePopup.visible && !view.datePicker.visible
                    && !details().datePicker.visible && !details().removeConfirmation.visible
        }, 20000, "popups closed")
    }

    // Asks for the register and waits until the page has the answer.
    function refresh() {
        const before = registerSpy.count
        app.userAccount.requestEcosystemData()
        tryVerify(function () { return registerSpy.count > before }, 20000, "register refreshed")
    }

    function openPage() {
        // The page is made when first shown.
        if (ecosystem() !== null && ecosystem().visible)
            ecosystem().returnToMainPage()
        window.mainScreen.showPage("ecosystem")
        tryVerify(function () { return ecosystem().visible && mainView().visible }, 20000,
                  "page " + ecosystem().visible + " view " + ecosystem().getPage())
    }

    // Clicks the row at index at height y and waits until the details panel shows.
    function selectRow(index, y) {
        click(row(index), 100, y)
        tryVerify(function () { return detailsPanel().visible }, 20000, "details shown")
    }

    // A real unit on the line; once the station reports it connected the page is opened again
    // (the main screen turns to the unit's pages when it connects).
    function plug(type) {
        const from = statusSpy.count
        verify(emulator.plugUnit(type, "expert"), type)
        awaitStatus("mosfet", "connected", from)
        popups().nonZevPopup.close()
        openPage()
    }

    // Off the line from the dashboard: elsewhere a lost unit waits for the user's answer.
    function unplug() {
        window.mainScreen.showPage("dashboard")
        const from = statusSpy.count
        emulator.unplugUnit()
        awaitStatus("mosfet", "disconnected", from)
        openPage()
    }

    function preview(device, variant) {
        const from = statusSpy.count
        deviceController.showPreview(device, variant, "expert")
        awaitStatus("mosfet", "connect_preview", from)
        verify(cordex.isMosfetVirtual())
        openPage()
    }

    function endPreview() {
        const from = statusSpy.count
        deviceController.showPreview("none", "", "")
        awaitStatus("mosfet", "disconnect_preview", from)
    }

    // Opens the picker of a date input, steps one month back, picks the day there and
    // confirms; returns the picked date.
    function pickDate(input, day) {
        const picker = input.picker
        click(findChild(input, "openDatePicker"))
        tryVerify(function () { return picker.opened }, 20000, "picker open")
        click(findChild(picker.contentItem, "previousMonth"))
        const cell = findChild(picker.contentItem, "day_" + day)
        click(cell)
        compare(picker.selectedDate.getDate(), day, "day picked")
        compare(picker.selectedDate.getMonth(), picker.displayMonth, "in the month shown")
        click(findChild(picker.contentItem, "accept"))
        tryVerify(function () { return !picker.visible }, 20000, "picker closed")
        verify(picker.isOK)
        return picker.selectedDate
    }

    // A date as the page shows it, in the current locale.
    function longDate(date) {
        return date.toLocaleDateString(Qt.locale(), "dd MMMM yyyy")
    }

    function isoDate(date) {
        return Qt.formatDate(date, "yyyy-MM-dd")
    }
}
