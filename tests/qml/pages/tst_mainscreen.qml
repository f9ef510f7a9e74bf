import QtQuick 2.15
import QtTest 1.15

// The main screen holds every page in one page area, in its order, and the page group shows
// exactly one of them at a time. The pages that follow the devices or the account while hidden
// exist from the start; every other page is created when it is first shown and kept from then on.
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
    readonly property var pagesAtStart: ["dashboard", "trigger", "statistics", "mail",
        "preferences"]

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

    // The pages created so far, in the page area's order (a page created when first shown sits
    // in its place holder).
    function pages() {
        var result = []
        for (var i = 0; i < pageArea.children.length; ++i) {
            var child = pageArea.children[i]
            if (child.group !== undefined && child.objectName === child.pageName)
                result.push(child)
            else if (child.item !== undefined && child.item !== null)
                result.push(child.item)
        }
        return result
    }

    function pageNames() {
        return pages().map(function(page) { return page.pageName })
    }

    function showEveryPage() {
        for (var i = 0; i < pageOrder.length; ++i)
            screen.pageGroup.currentPage = pageOrder[i]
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

    function test_pagesMadeWhenFirstShown() {
        compare(pageNames(), pagesAtStart)
        screen.pageGroup.currentPage = "selector"
        var selector = screen.pageGroup.currentItem
        compare(selector.pageName, "selector")
        compare(pageNames(), ["dashboard", "trigger", "selector", "statistics", "mail",
                              "preferences"])
        // Kept once made: the same page comes back.
        screen.pageGroup.currentPage = "dashboard"
        verify(!selector.visible)
        screen.pageGroup.currentPage = "selector"
        verify(screen.pageGroup.currentItem === selector)
        verify(selector.visible)
    }

    function test_everyPageOnceInOrder() {
        showEveryPage()
        showEveryPage()
        compare(pageNames(), pageOrder)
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
        showEveryPage()
        var list = pages()
        for (var i = 0; i < list.length; ++i) {
            if (placedPages.indexOf(list[i].pageName) >= 0)
                compare(list[i].parentYPosition, pageArea.y, list[i].pageName)
        }
        verify(pageArea.y > 0)
    }
}
