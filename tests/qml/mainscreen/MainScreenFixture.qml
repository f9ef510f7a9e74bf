import QtQuick 2.15
import QtTest 1.15
import QtQuick.Controls 2.15

// A test case over a fresh main screen in a visible, window-sized root item, with helpers to
// reach its parts by objectName.
TestCase {
    id: fixture
    when: windowShown

    // The visible item the screen is created in.
    property Item host: null
    property Item screen: null

    function createScreen(height) {
        var component = Qt.createComponent("qrc:/MainScreenPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        screen = createTemporaryObject(component, host, { width: host.width,
                                                          height: height || host.height })
        verify(screen !== null)
        return screen
    }

    // Whether no positioner or layout above the item still has to place it: a click aimed at an
    // item whose column has not been laid out again lands on whatever is there now. False for
    // an item that has been destroyed meanwhile (its properties read undefined).
    function settled(item) {
        for (var p = item; p; p = p.parent) {
            if (p.parent === undefined)
                return false
            if (isPolishScheduled(p))
                return false
        }
        return true
    }

    function waitSettled(item) {
        tryVerify(function() { return settled(item) }, 3000, "laid out: " + item)
    }

    // Clicks one of the program's buttons once its place is settled, and fails when the click
    // did not press it (saying which open popup took it instead).
    function clickButton(button) {
        waitSettled(button)
        var pressed = false
        var watch = function() { if (button.pressed) pressed = true }
        button.pressedChanged.connect(watch)
        mouseClick(button)
        button.pressedChanged.disconnect(watch)
        verify(pressed, "button " + button.objectName + " pressed; open popups show: "
               + openPopupTexts(button).join(" | "))
    }

    // The texts that the popups open over the item's window show.
    function openPopupTexts(item) {
        var texts = []
        var collect = function(node) {
            if (!node.visible)
                return
            if (typeof node.text === "string" && node.text !== "")
                texts.push(node.text)
            for (var i = 0; i < node.children.length; ++i)
                collect(node.children[i])
        }
        var overlay = item.Overlay.overlay
        for (var i = 0; overlay && i < overlay.children.length; ++i)
            collect(overlay.children[i])
        return texts
    }

    function part(name) {
        var item = findChild(screen, name)
        verify(item !== null, name)
        return item
    }

    // A page of the screen. Pages are made when first shown: one not yet made is shown once
    // first, as a user opening it makes it.
    function page(name) {
        if (findChild(screen, name) === null)
            makePages([name])
        return part(name)
    }

    function showPage(name) {
        screen.applicationMenu.setPage(name)
        compare(screen.pageGroup.currentPage, name)
    }

    // Pages are made when first shown: shows each of names once, then the page shown before.
    function makePages(names) {
        var before = screen.pageGroup.currentPage
        names.forEach(showPage)
        showPage(before)
    }

    function toolbar() {
        return screen.topToolbar
    }

    function menuValues() {
        return screen.applicationMenu.model.map(function(entry) { return entry.value })
    }

    function activeValues() {
        return screen.applicationMenu.model.filter(function(entry) { return entry.active })
            .map(function(entry) { return entry.value })
    }

    function startPreview(edition) {
        deviceController.showPreview("orvik", "v3", edition)
        tryVerify(function() { return cordex.isMosfetVirtual() }, 5000)
    }

    function endPreview() {
        if (!cordex.isMosfetVirtual())
            return
        deviceController.showPreview("none", "", "")
        tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
    }
}
