import QtQuick 2.15
import QtTest 1.15

// The main screen creates every page once, in its order, in one page area, and the page group
// shows exactly one of them at a time.
TestCase {
    id: testCase
    name: "MainScreen"
    when: windowShown

    readonly property var pageOrder: ["dashboard", "general", "trigger", "selector", "magazine",
        "statistics", "diagnostics", "mail", "choosedevice", "preferences", "report", "account",
        "help", "about", "feedback", "license", "privacy", "language", "asg_calculator",
        "cordex_details", "ecosystem", "device_details"]
    readonly property var placedPages: ["dashboard", "general", "trigger", "selector",
        "magazine", "statistics", "diagnostics", "mail"]

    // The harness's window-sized item: items inside the invisible TestCase would never count
    // as visible.
    readonly property Item host: applicationWindow

    property Item screen: null
    property Item pageArea: null

    function findChild(item, name) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.objectName === name)
                return child
            var found = findChild(child, name)
            if (found)
                return found
        }
        return null
    }

    function pages() {
        var result = []
        for (var i = 0; i < pageArea.children.length; ++i) {
            if (pageArea.children[i].pageName !== undefined)
                result.push(pageArea.children[i])
        }
        return result
    }

    function visiblePages() {
        return pages().filter(function(page) { return page.visible }).map(function(page) {
            return page.pageName
        })
    }

    function init() {
        var component = Qt.createComponent("qrc:/MainScreenPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        screen = createTemporaryObject(component, host, { width: host.width,
                                                          height: host.height })
        verify(screen !== null)
        pageArea = findChild(screen, "pageArea")
        verify(pageArea !== null)
    }

    function test_everyPageOnceInOrder() {
        compare(pages().map(function(page) { return page.pageName }), pageOrder)
        var list = pages()
        for (var i = 0; i < list.length; ++i) {
            verify(list[i].group === screen.pageGroup, list[i].pageName)
            compare(list[i].width, pageArea.width)
            compare(list[i].height, pageArea.height)
        }
    }

    function test_startsOnDashboard() {
        compare(screen.pageGroup.currentPage, "dashboard")
        compare(visiblePages(), ["dashboard"])
        compare(screen.pageGroup.currentItem.pageName, "dashboard")
    }

    function test_oneVisiblePage_data() {
        return pageOrder.map(function(name) { return { tag: name, page: name } })
    }

    function test_oneVisiblePage(data) {
        screen.pageGroup.currentPage = data.page
        compare(visiblePages(), [data.page])
        compare(screen.pageGroup.currentItem.pageName, data.page)
    }

    function test_pageAreaPosition() {
        var list = pages()
        for (var i = 0; i < list.length; ++i) {
            if (placedPages.indexOf(list[i].pageName) >= 0)
                compare(list[i].parentYPosition, pageArea.y, list[i].pageName)
        }
        verify(pageArea.y > 0)
    }
}
