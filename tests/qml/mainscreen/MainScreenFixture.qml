import QtQuick 2.15
import QtTest 1.15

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

    // Waits until no positioner or layout above the item still has to place it: a click aimed
    // at an item whose column has not been laid out again lands on whatever is there now.
    function waitSettled(item) {
        tryVerify(function() {
            for (var p = item; p; p = p.parent) {
                if (isPolishScheduled(p))
                    return false
            }
            return true
        }, 3000, "laid out: " + item)
    }

    function part(name) {
        var item = findChild(screen, name)
        verify(item !== null, name)
        return item
    }

    function page(name) {
        return part(name)
    }

    function showPage(name) {
        screen.applicationMenu.setPage(name)
        compare(screen.pageGroup.currentPage, name)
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
