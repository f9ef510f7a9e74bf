import QtQuick 2.15
import QtTest 1.15
import InboxTestSupport 1.0

// The inbox page in the real window and object graph: after "continue without an account" the
// stand-in's application-information answer brings the messages. The cases build on one
// another (one run of the program), so they run in the order of their names.
TestCase {
    id: testCase
    name: "MailPage"
    when: windowShown

    property var window: null
    property var mainScreen: null
    property var mailPage: null

    readonly property string longText: {
        var lines = []
        for (var i = 0; i < 60; ++i)
            lines.push("Line " + i + " of a long notice")
        return lines.join("\n")
    }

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

    function toolbar() { return findChild(mainScreen, "topToolbar") }
    function ids() {
        var list = []
        for (var i = 0; i < mailPage.messages.count; ++i)
            list.push(mailPage.messages.get(i).mailDatabaseId)
        return list
    }
    function entry(id) {
        for (var i = 0; i < mailPage.messages.count; ++i) {
            if (mailPage.messages.get(i).mailDatabaseId === id)
                return mailPage.messages.get(i)
        }
        return null
    }
    function selectedIds() {
        var list = []
        for (var i = 0; i < mailPage.messages.count; ++i) {
            if (mailPage.messages.get(i).mailSelected)
                list.push(mailPage.messages.get(i).mailDatabaseId)
        }
        return list
    }
    function card(id) {
        var found = findChild(findChild(mailPage, "mailList"), "inboxComponent_" + id)
        verify(found !== null, "card " + id)
        return found
    }
    function clickCard(id) {
        var list = findChild(mailPage, "mailList")
        list.positionViewAtIndex(ids().indexOf(id), ListView.Contain)
        var item = card(id)
        waitForRendering(list)
        mouseClick(item, 10, 10)
    }

    function initTestCase() {
        cloud.clear()
        cloud.clearStatements()
        // Arrival order 3, 9, 5, 12: 9 and 5 critical and unread, 12 critical and read in an
        // earlier run.
        verify(cloud.addStatement("statements_velda", 3, "Plain <b>news</b>",
                                  "Details on www.example.com/news/3 and\n<a href=\"file:///etc/passwd\">x</a>",
                                  1700000000, 0))
        verify(cloud.addStatement("statements_velda", 9, "Critical nine", longText, 1700000900, 1))
        verify(cloud.addStatement("statements_velda", 5, "Critical five", "Short.", 1700000500, 1))
        verify(cloud.addStatement("statements_velda", 12, "Read before", "Old.", 1700001200, 1))
        verify(InboxTestSupport.markReadInEarlierRun([12]))

        var component = Qt.createComponent("qrc:/ApplicationWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        tryCompare(window, "visible", true)
        waitForRendering(window.contentItem)
        // Behind the login page the main screen is made after the first frame.
        var mainWindow = findChild(window.contentItem, "mainWindow")
        tryVerify(function() { return mainWindow.mainScreenReady }, 10000, "main screen made")
        mainScreen = findChild(window.contentItem, "mainScreen")
        mailPage = findChild(mainScreen, "mail")
        verify(mailPage !== null)
        var skip = findChild(findChild(window.contentItem, "loginPage"), "account_skipRegistration")
        mouseClick(skip)
        verify(mainScreen.visible)
    }

    function cleanupTestCase() {
        if (window !== null)
            window.destroy()
    }

    function test_1_sortedNewestIdFirstAndCriticalOnesForcedInTurn() {
        tryCompare(mailPage.messages, "count", 4, 15000)
        compare(ids(), [12, 9, 5, 3])
        var popup = mailPage.popup
        tryCompare(popup, "visible", true)
        compare(popup.messageId, 9)
        compare(toolbar().unreadCount, 3)
        // The long message fills the popup's greatest height; the width keeps to its bound.
        compare(popup.width, Math.min(window.width, 640))
        tryCompare(popup, "height", 520)
        compare(findChild(popup.contentItem, "mailPopupTitle").text, "Critical nine")

        // Neither Escape nor a press outside leaves it.
        keyClick(Qt.Key_Escape)
        mouseClick(window.contentItem, 5, 5)
        verify(popup.visible)

        mouseClick(findChild(popup.contentItem, "misc_close"))
        verify(popup.visible)
        compare(popup.messageId, 5)
        tryVerify(function () { return popup.height < 520 }, 2000, "height " + popup.height)
        compare(toolbar().unreadCount, 2)
        verify(entry(9).mailRead)

        mouseClick(findChild(popup.contentItem, "misc_close"))
        tryCompare(popup, "visible", false)
        // The message read in an earlier run never came up.
        compare(toolbar().unreadCount, 1)
        verify(entry(5).mailRead && entry(9).mailRead && entry(12).mailRead)
        verify(!entry(3).mailRead)
        compare(InboxTestSupport.storedReadState(9), 1)
        compare(InboxTestSupport.storedReadState(5), 1)
        compare(InboxTestSupport.storedReadState(3), 0)
    }

    function test_2_selectionMarksReadAndTheBadgeFollows() {
        var inboxButton = findChild(toolbar(), "topToolbarInboxButton")
        verify(inboxButton.visible)
        mouseClick(inboxButton)
        tryCompare(mailPage, "visible", true)
        waitForRendering(mailPage)
        var details = findChild(mailPage, "mailDetails")
        verify(!details.visible)

        compare(card(3).children[0].state, "new")
        clickCard(3)
        compare(selectedIds(), [3])
        verify(entry(3).mailRead)
        verify(details.visible)
        compare(card(3).children[0].state, "opened")
        compare(card(3).border.width > 0, true)
        compare(toolbar().unreadCount, 0)
        verify(!findChild(toolbar(), "topToolbarInboxBadge").visible)
        compare(InboxTestSupport.storedReadState(3), 1)
        // The title shows as the text it is; the body's markup too, and only the address links.
        compare(findChild(details, "mailDetailsTitle").text, "Plain <b>news</b>")
        compare(findChild(details, "mailDetailsTitle").textFormat, Text.PlainText)
        verify(!findChild(details, "mailDetailsCriticalMark").visible)
        var body = findChild(details, "mailDetailsBody")
        verify(body.getText(0, body.length).indexOf("<a href=\"file:///etc/passwd\">x</a>") >= 0)

        // Another one: the first is read, not opened any more.
        clickCard(12)
        compare(selectedIds(), [12])
        compare(card(3).children[0].state, "read")
        verify(findChild(details, "mailDetailsCriticalMark").visible)
        compare(findChild(details, "mailDetailsTitle").text, "Read before")
        compare(toolbar().unreadCount, 0)
    }

    function test_3_selectionStaysOnItsMessageWhenOneArrives() {
        clickCard(5)
        compare(selectedIds(), [5])
        verify(cloud.addStatement("statements_velda", 40, "Newest", "New.", 1700004000, 0))
        verify(cloud.addStatement("statements_velda", 4, "Between", "Between.", 1700004000, 0))
        app.getApplicationInfo()
        tryCompare(mailPage.messages, "count", 6, 15000)
        compare(ids(), [40, 12, 9, 5, 4, 3])
        compare(selectedIds(), [5])
        compare(findChild(findChild(mailPage, "mailDetails"), "mailDetailsTitle").text, "Critical five")
        verify(!entry(40).mailRead)
        compare(toolbar().unreadCount, 2)
        verify(!mailPage.popup.visible)
        clickCard(40)
        compare(selectedIds(), [40])
        compare(toolbar().unreadCount, 1)
    }

    function test_4_aLinkInTheDetailPaneReachesTheBrowser() {
        clickCard(3)
        var body = findChild(findChild(mailPage, "mailDetails"), "mailDetailsBody")
        var plain = body.getText(0, body.length)
        var at = plain.indexOf("www.example.com/news/3")
        verify(at >= 0, plain)
        var rect = body.positionToRectangle(at + 4)
        browser.clear()
        mouseClick(body, rect.x + 2, rect.y + rect.height / 2)
        tryCompare(browser, "openedUrls", ["https://www.example.com/news/3"])
        // The text that looked like an anchor is text: clicking it opens nothing.
        var fake = plain.indexOf("file:///etc/passwd")
        rect = body.positionToRectangle(fake + 2)
        mouseClick(body, rect.x + 2, rect.y + rect.height / 2)
        wait(50)
        compare(browser.openedUrls, ["https://www.example.com/news/3"])
    }

    function test_5_leavingThePageClearsTheSelection() {
        clickCard(9)
        compare(selectedIds(), [9])
        mainScreen.showPage("dashboard")
        verify(!mailPage.visible)
        compare(selectedIds(), [])
        verify(!mailPage.hasSelection)
        verify(!findChild(mailPage, "mailDetails").visible)
        mainScreen.showPage("mail")
        verify(!findChild(mailPage, "mailDetails").visible)
        compare(card(9).children[0].state, "read")
    }
}
