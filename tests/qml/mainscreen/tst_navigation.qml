import QtQuick 2.15
import QtTest 1.15

// Page switching through the application menu: the tool bar of each page, the back routes, the
// context buttons, the preview bar and the left column's wheel scrolling.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Stands in for a page with a context menu, so that the call can be seen.
    Component {
        id: menuPageComponent
        Item {
            property int openMenuCalls: 0
            function openMenu() { ++openMenuCalls }
        }
    }

    MainScreenFixture {
        id: testCase
        name: "Navigation"
        host: root

        readonly property var contextButtons: {
            "dots": "topToolbarDotsButton",
            "mail": "topToolbarInboxButton",
            "ok": "topToolbarSaveButton"
        }

        function init() {
            createScreen()
        }

        function cleanup() {
            endPreview()
        }

        function test_startsOnDashboard() {
            compare(screen.pageGroup.currentPage, "dashboard")
            compare(screen.applicationMenu.getPage(), "dashboard")
            compare(menuValues(), ["dashboard", "diagnostics", "asg_calculator"])
            compare(screen.applicationMenu.highlightedIndex, 0)
            compare(toolbar().titleText, "dashboard_name")
            compare(toolbar().contextMenuType, "mail")
            compare(screen.leftColumn.displayName, "account_notLoggedIn_abbreviated")
        }

        function test_toolbarByPage_data() {
            return [
                { tag: "dashboard", context: "mail", back: false, title: "dashboard_name" },
                { tag: "general", context: "dots", back: false, title: "general_name" },
                { tag: "trigger", context: "dots", back: false, title: "trigger_name" },
                { tag: "selector", context: "dots", back: false, title: "selector_name" },
                { tag: "magazine", context: "dots", back: false, title: "magazine_name" },
                { tag: "statistics", context: "dots", back: false, title: "telemetry_name" },
                { tag: "diagnostics", context: "dots", back: false, title: "diagnostics_name" },
                { tag: "mail", context: "none", back: true, title: "veldaMail_name" },
                { tag: "choosedevice", context: "none", back: true, title: "newDevice_name" },
                { tag: "preferences", context: "none", back: false, title: "preferences_name" },
                { tag: "report", context: "none", back: true, title: "manualReport_sendReport" },
                { tag: "account", context: "ok", back: true, title: "account_myAccount" },
                { tag: "help", context: "none", back: true, title: "help_name" },
                { tag: "about", context: "none", back: true, title: "about_name" },
                { tag: "feedback", context: "none", back: true, title: "submitFeedback_name" },
                { tag: "license", context: "none", back: true, title: "license_name" },
                { tag: "privacy", context: "none", back: true, title: "privacyPolicy_name" },
                { tag: "language", context: "none", back: true, title: "languages_name" },
                { tag: "asg_calculator", context: "none", back: false,
                  title: "asgCalculator_name" },
                { tag: "device_details", context: "none", back: false,
                  title: "device_action_details" },
                { tag: "cordex_details", context: "none", back: true,
                  title: "devices_cordex_name" },
                { tag: "ecosystem", context: "none", back: true, title: "ecosystem_list_title" }
            ]
        }

        // Each page sets its own tool bar, whichever page was shown before.
        function test_toolbarByPage(data) {
            var before = data.tag === "mail" ? "preferences" : "mail"
            showPage(before)
            showPage(data.tag)
            compare(toolbar().contextMenuType, data.context)
            compare(toolbar().backButtonVisible, data.back)
            compare(toolbar().titleText, data.title)
            compare(part("topToolbarTitle").text, data.title)
            compare(part("topToolbarBackButton").visible, data.back)
            for (var kind in contextButtons)
                compare(part(contextButtons[kind]).visible, kind === data.context, kind)
        }

        // A page without a tool bar of its own leaves the title and back button as they were.
        function test_unknownPageKeepsTitle() {
            showPage("mail")
            screen.pageArea.visible = true
            screen.applicationMenu.setPage("no_such_page")
            compare(toolbar().contextMenuType, "none")
            compare(toolbar().titleText, "veldaMail_name")
            compare(toolbar().backButtonVisible, true)
        }

        function test_backRoutes_data() {
            return [
                { tag: "cordex firmware list", page: "cordex_details",
                  sub: "availableFirmwareListPage", to: "cordex_details", toSub: "detailsPage" },
                { tag: "cordex details", page: "cordex_details", sub: "detailsPage",
                  to: "dashboard" },
                { tag: "mail", page: "mail", to: "dashboard" },
                { tag: "choose add device", page: "choosedevice", sub: "addDevice",
                  to: "dashboard" },
                { tag: "choose preview device", page: "choosedevice", sub: "previewDevice",
                  to: "dashboard" },
                { tag: "choose preview edition", page: "choosedevice", sub: "previewEdition",
                  to: "choosedevice", toSub: "previewDevice", title: "newDevice_name" },
                { tag: "choose troubleshooting, adding", page: "choosedevice",
                  sub: "cordexTroubleshooting", enableAddDevice: true, to: "choosedevice",
                  toSub: "addDevice" },
                { tag: "choose troubleshooting, preview only", page: "choosedevice",
                  sub: "cordexTroubleshooting", enableAddDevice: false, to: "choosedevice",
                  toSub: "previewDevice" },
                { tag: "report", page: "report", to: "diagnostics" },
                { tag: "account", page: "account", to: "preferences" },
                { tag: "feedback", page: "feedback", to: "preferences" },
                { tag: "about", page: "about", to: "preferences" },
                { tag: "license", page: "license", to: "preferences" },
                { tag: "help", page: "help", to: "preferences" },
                { tag: "language", page: "language", to: "preferences" },
                { tag: "privacy signed out", page: "privacy", sub: "privacy_policy",
                  to: "preferences" },
                { tag: "device firmware list", page: "device_details",
                  sub: "availableFirmwareListPage", to: "device_details", toSub: "detailsPage" },
                { tag: "ecosystem register", page: "ecosystem", sub: "registerPage",
                  to: "ecosystem", toSub: "mainPage", title: "ecosystem_list_title" },
                { tag: "ecosystem list", page: "ecosystem", sub: "mainPage", to: "preferences" }
            ]
        }

        function test_backRoutes(data) {
            var target = page(data.page)
            if (data.enableAddDevice !== undefined)
                target.enableAddDevice = data.enableAddDevice
            showPage(data.page)
            if (data.sub)
                target.setPage(data.sub)
            toolbar().titleText = "some_other_title"
            screen.addDeviceBar.currentSelection = "preview"

            var back = part("topToolbarBackButton")
            verify(back.visible)
            // The bars below the toolbar are placed at the next frame; until then a shown bar
            // lies over the toolbar.
            waitForRendering(screen)
            mouseClick(back)

            compare(screen.pageGroup.currentPage, data.to)
            compare(screen.applicationMenu.getPage(), data.to)
            if (data.toSub)
                compare(target.getPage(), data.toSub)
            if (data.title)
                compare(toolbar().titleText, data.title)
            if (data.page === "choosedevice" && data.to === "dashboard")
                compare(screen.addDeviceBar.currentSelection, "connect")
        }

        // The inbox button opens the mail page; its badge shows the unread count.
        function test_inboxButton() {
            var badge = part("topToolbarInboxBadge")
            verify(!badge.visible)
            app.inbox.updateUnreadCounter(3)
            verify(badge.visible)
            compare(part("topToolbarInboxBadgeCount").text, "3")
            app.inbox.updateUnreadCounter(0)
            verify(!badge.visible)

            mouseClick(part("topToolbarInboxButton"))
            compare(screen.pageGroup.currentPage, "mail")
            verify(page("mail").visible)
        }

        // The account page's save button starts disabled, follows the page and is answered by
        // the account page even while disabled, never by the page menu route.
        function test_accountSaveButton() {
            var account = page("account")
            showPage("account")
            var stand = createTemporaryObject(menuPageComponent, root)
            screen.pageGroup.currentItem = stand
            var spy = createTemporaryObject(spyComponent, root,
                                            { target: toolbar(), signalName: "menuClicked" })
            var save = part("topToolbarSaveButton")
            compare(toolbar().contextMenuEnabled, false)
            compare(String(save.source), "qrc:/img/element/ic_save_off.svg")
            mouseClick(save)
            compare(spy.count, 1)

            account.saveButtonEnableChanged(true)
            compare(String(save.source), "qrc:/img/element/ic_save.svg")
            mouseClick(save)
            compare(spy.count, 2)
            compare(stand.openMenuCalls, 0)
            compare(screen.pageGroup.currentPage, "account")

            // Coming back to the page starts disabled again.
            showPage("preferences")
            showPage("account")
            compare(toolbar().contextMenuEnabled, false)
        }

        function test_dotsOpenCurrentPageMenu_data() {
            return ["general", "trigger", "selector", "magazine", "statistics", "diagnostics"]
                .map(function(name) { return { tag: name, page: name } })
        }

        function test_dotsOpenCurrentPageMenu(data) {
            showPage(data.page)
            compare(screen.pageGroup.currentItem, page(data.page))
            var stand = createTemporaryObject(menuPageComponent, root)
            screen.pageGroup.currentItem = stand
            mouseClick(part("topToolbarDotsButton"))
            compare(stand.openMenuCalls, 1)
            compare(screen.pageGroup.currentPage, data.page)
        }

        // The user box opens the preferences page, which no menu entry shows.
        function test_userBoxOpensPreferences_data() {
            return [{ tag: "logo", part: "userBoxLogo" }, { tag: "name", part: "userBoxName" },
                    { tag: "arrow", part: "userBoxArrow" }]
        }

        function test_userBoxOpensPreferences(data) {
            mouseClick(part(data.part))
            compare(screen.pageGroup.currentPage, "preferences")
            compare(screen.applicationMenu.getPage(), "preferences")
            compare(screen.applicationMenu.highlightedIndex, -1)
            verify(page("preferences").visible)
            verify(!page("dashboard").visible)
        }

        // The window buttons: close asks the main screen to end the program.
        function test_closeButtonExits() {
            var spy = createTemporaryObject(spyComponent, root,
                                            { target: screen, signalName: "exitApplication" })
            verify(part("topToolbarWindowButtons").visible)
            verify(!part("userBoxWindowDots").visible)
            mouseClick(part("topToolbarCloseButton"))
            compare(spy.count, 1)
        }

        function test_preferencesSignals_data() {
            return [
                { tag: "account", signal: "accountButton", to: "account" },
                { tag: "help", signal: "helpButton", to: "help" },
                { tag: "about", signal: "aboutButton", to: "about" },
                { tag: "feedback", signal: "feedbackButton", to: "feedback" },
                { tag: "license", signal: "licenseButton", to: "license" },
                { tag: "language", signal: "languageButton", to: "language" },
                { tag: "ecosystem", signal: "ecosystemButton", to: "ecosystem" },
                { tag: "privacy", signal: "privacyButton", to: "privacy", sub: "privacy_policy" }
            ]
        }

        function test_preferencesSignals(data) {
            showPage("preferences")
            page("preferences")[data.signal]()
            compare(screen.pageGroup.currentPage, data.to)
            if (data.sub)
                compare(page(data.to).getPage(), data.sub)
        }

        function test_pageSignals_data() {
            return [
                { tag: "diagnostics sendReport", from: "diagnostics", signal: "sendReport",
                  to: "report" },
                { tag: "report closePage", from: "report", signal: "closePage",
                  to: "diagnostics" },
                { tag: "help goToDiagnostics", from: "help", signal: "goToDiagnostics",
                  to: "diagnostics" },
                { tag: "feedback closePage", from: "feedback", signal: "closePage",
                  to: "preferences" },
                { tag: "cordex forceReturnToDashboard", from: "cordex_details",
                  signal: "forceReturnToDashboard", to: "dashboard" },
                { tag: "mail openInbox", from: "mail", signal: "openInbox", to: "mail" },
                { tag: "dashboard goToAvailableFirmwareList", from: "dashboard",
                  signal: "goToAvailableFirmwareList", to: "device_details",
                  sub: "availableFirmwareListPage" },
                { tag: "dashboard goToCordexAvailableFirmwareList", from: "dashboard",
                  signal: "goToCordexAvailableFirmwareList", to: "cordex_details",
                  sub: "availableFirmwareListPage" },
                { tag: "dashboard addDeviceButtonClicked", from: "dashboard",
                  signal: "addDeviceButtonClicked", to: "choosedevice", sub: "addDevice" },
                { tag: "device details disconnect", from: "device_details",
                  signal: "returnToDashboardRequested", arg: "disconnect_request",
                  to: "dashboard" }
            ]
        }

        function test_pageSignals(data) {
            showPage(data.from)
            if (data.arg !== undefined)
                page(data.from)[data.signal](data.arg)
            else
                page(data.from)[data.signal]()
            compare(screen.pageGroup.currentPage, data.to)
            if (data.sub)
                compare(page(data.to).getPage(), data.sub)
        }

        function test_logoutButton() {
            var spy = createTemporaryObject(spyComponent, root,
                                            { target: screen, signalName: "userLogout" })
            showPage("preferences")
            page("preferences").logoutButton()
            compare(spy.count, 1)
        }

        // Labels chosen by the pages become the title.
        function test_pageTitles() {
            showPage("choosedevice")
            page("choosedevice").topToolbarLabelChanged("A unit")
            compare(part("topToolbarTitle").text, "A unit")
            page("choosedevice").setPage("cordexTroubleshooting")
            compare(toolbar().titleText, "usb_troubleshooting_name")

            showPage("device_details")
            var details = page("device_details")
            details.setPage("availableFirmwareListPage")
            compare(toolbar().titleText, "dashboard_firmwareVersion_title")
            verify(toolbar().backButtonVisible)
            details.setPage("certificationsPage")
            compare(toolbar().titleText, "dashboard_certifications_title")
            verify(toolbar().backButtonVisible)
            details.setPage("detailsPage")
            compare(toolbar().titleText, "device_action_details")
            verify(!toolbar().backButtonVisible)
        }

        // With a preview unit the preview bar stands over the unit's pages and is hidden on the
        // account's pages; its close icon ends the preview.
        function test_previewBar() {
            var bar = screen.previewBar
            verify(!bar.visible)
            startPreview("expert")
            showPage("dashboard")
            verify(bar.visible)
            compare(screen.topBarBox.height, 84 + 32)
            tryCompare(bar, "y", 84)
            compare(screen.pageArea.y, 84 + 32)
            showPage("preferences")
            verify(!bar.visible)
            compare(screen.topBarBox.height, 84)
            showPage("about")
            verify(!bar.visible)
            showPage("dashboard")
            verify(bar.visible)

            mouseClick(part("previewBarClose"))
            tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
            showPage("general")
            showPage("preferences")
            verify(!bar.visible)
            showPage("dashboard")
            verify(!bar.visible)
        }

        // The wheel scrolls the left column only when its content is taller than its box, and
        // never past either end.
        function test_leftColumnWheel() {
            var column = screen.leftColumn
            var box = column.menuBox
            var menu = screen.deviceDropdownMenu
            mouseWheel(box, 100, 200, 0, -240)
            compare(column.scrollOffset, 0)
            compare(menu.y, 0)

            screen.height = 600
            var entries = []
            for (var i = 0; i < 9; ++i)
                entries.push({ label: "entry_" + i, value: "page_" + i, active: true })
            screen.applicationMenu.model = entries
            tryVerify(function() { return column.contentHeight > box.height })
            var lowest = box.height - column.contentHeight

            mouseWheel(box, 100, 200, 0, -120)
            compare(column.scrollOffset, -48)
            compare(menu.y, -48)
            for (i = 0; i < 10; ++i)
                mouseWheel(box, 100, 200, 0, -120)
            compare(column.scrollOffset, lowest)
            mouseWheel(box, 100, 200, 0, 60)
            compare(column.scrollOffset, lowest + 24)
            for (i = 0; i < 10; ++i)
                mouseWheel(box, 100, 200, 0, 120)
            compare(column.scrollOffset, 0)

            // A new model and a box that grows to fit both scroll back to the top.
            mouseWheel(box, 100, 200, 0, -120)
            verify(column.scrollOffset < 0)
            screen.applicationMenu.model = entries.slice(0)
            compare(column.scrollOffset, 0)
            mouseWheel(box, 100, 200, 0, -120)
            verify(column.scrollOffset < 0)
            screen.height = 800
            tryCompare(column, "scrollOffset", 0)
        }
    }
}
