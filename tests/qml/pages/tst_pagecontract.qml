import QtQuick 2.15
import QtTest 1.15

// Every page of the main screen follows one contract: a read-only pageName that is also its
// objectName, a group it follows (visible exactly while the group's current page is its name,
// and then the group's current item), openMenu() where the page has a context menu, and the
// members that the main screen connects to.
TestCase {
    id: testCase
    name: "PageContract"
    when: windowShown

    // Pages are placed in the harness's window-sized item: items inside the invisible TestCase
    // would never count as visible.
    readonly property Item host: applicationWindow

    Component {
        id: groupComponent
        QtObject {
            property string currentPage: "dashboard"
            property Item currentItem: null
        }
    }

    function pageRows() {
        var y = { parentYPosition: 84 }
        var profiled = { profile: 0, parentYPosition: 84 }
        return [
            { tag: "dashboard", file: "DashboardPage.qml", menu: false, properties: y,
              functions: [],
              signals: ["mosfetReplicaNameChanged", "thisDeviceButtonClicked",
                        "goToAvailableFirmwareList", "goToCordexAvailableFirmwareList",
                        "addDeviceButtonClicked"] },
            { tag: "general", file: "GeneralPage.qml", menu: true, properties: profiled,
              functions: [], signals: ["defaultProfileChanged"] },
            { tag: "trigger", file: "TriggerPage.qml", menu: true, properties: profiled,
              functions: ["isReconfigureOrvikV2TriggerRequired", "reconfigureOrvikV2Trigger"],
              signals: [] },
            { tag: "selector", file: "SelectorPage.qml", menu: true, properties: profiled,
              functions: [], signals: [] },
            { tag: "magazine", file: "MagazinePage.qml", menu: true, properties: profiled,
              functions: [], signals: [] },
            { tag: "statistics", file: "StatisticsPage.qml", menu: true,
              properties: { electricalVisibility: true, currentPage: "airsoft",
                            parentYPosition: 84 },
              functions: ["setPage"], signals: ["temperatureReset"] },
            { tag: "diagnostics", file: "DiagnosticsPage.qml", menu: true,
              properties: { selectedPage: "current", parentYPosition: 84 },
              functions: [], signals: ["sendReport"] },
            { tag: "mail", file: "MailPage.qml", menu: false, properties: y,
              functions: [], signals: ["openInbox"] },
            { tag: "choosedevice", file: "ChooseDevicePage.qml", menu: false,
              properties: { enableAddDevice: false },
              functions: ["getPage", "setPage"],
              signals: ["closeChoosePreview", "subPageSelected", "topToolbarLabelChanged"] },
            { tag: "preferences", file: "PreferencesPage.qml", menu: false, properties: {},
              functions: [],
              signals: ["logoutButton", "accountButton", "helpButton", "aboutButton",
                        "feedbackButton", "licenseButton", "privacyButton", "languageButton",
                        "ecosystemButton"] },
            { tag: "report", file: "ReportPage.qml", menu: false, properties: { deviceName: "VUZ" },
              functions: [], signals: ["closePage"] },
            { tag: "account", file: "AccountPage.qml", menu: false, properties: {},
              functions: ["editRequest"],
              signals: ["userIdentificationNameChanged", "saveButtonEnableChanged"] },
            { tag: "help", file: "HelpPage.qml", menu: false, properties: {}, functions: [],
              signals: ["goToDiagnostics"] },
            { tag: "about", file: "AboutPage.qml", menu: false, properties: {}, functions: [],
              signals: [] },
            { tag: "feedback", file: "FeedbackPage.qml", menu: false, properties: {},
              functions: [], signals: ["closePage"] },
            { tag: "license", file: "LicensePage.qml", menu: false, properties: {},
              functions: [], signals: [] },
            { tag: "privacy", file: "PrivacyPage.qml", menu: false, properties: {},
              functions: ["getPage", "setPage"], signals: ["topToolbarLabelChanged"] },
            { tag: "language", file: "LanguagePage.qml", menu: false, properties: {},
              functions: [], signals: [] },
            { tag: "asg_calculator", file: "AsgCalculator.qml", menu: false, properties: {},
              functions: [], signals: [] },
            { tag: "cordex_details", file: "CordexDetailsPage.qml", menu: false, properties: {},
              functions: ["getPage", "setPage"], signals: ["forceReturnToDashboard"] },
            { tag: "ecosystem", file: "EcosystemPage.qml", menu: false, properties: {},
              functions: ["getPage", "setPage"], signals: ["topToolbarLabelChanged"] },
            { tag: "device_details", file: "DeviceDetailsPage.qml", menu: false,
              properties: { thisDevice: "none", firmwareType: "standard" },
              functions: ["getPage", "setPage"],
              signals: ["subPageSelected", "returnToDashboardRequested"] }
        ]
    }

    function createPage(file, group) {
        var component = Qt.createComponent("qrc:/" + file)
        compare(component.status, Component.Ready, component.errorString())
        var page = component.createObject(host, { group: group })
        verify(page !== null, "cannot create " + file)
        return page
    }

    function test_contract_data() {
        return pageRows()
    }

    function test_contract(data) {
        var group = createTemporaryObject(groupComponent, testCase)
        var page = createPage(data.file, group)

        compare(page.pageName, data.tag)
        compare(page.objectName, data.tag)
        var refused = false
        try {
            page.pageName = "renamed"
        } catch (e) {
            refused = true
        }
        verify(refused, "pageName can be written")
        compare(page.pageName, data.tag)

        // The group starts on the dashboard.
        compare(page.visible, data.tag === "dashboard")
        compare(group.currentItem === page, data.tag === "dashboard")

        group.currentPage = data.tag
        verify(page.visible)
        verify(group.currentItem === page)
        compare(page.width, host.width)
        compare(page.height, host.height)

        group.currentPage = data.tag === "mail" ? "preferences" : "mail"
        verify(!page.visible)
        group.currentPage = data.tag
        verify(page.visible)
        group.currentPage = data.tag + "_other"
        verify(!page.visible)

        compare(typeof page.openMenu === "function", data.menu, "openMenu")
        if (data.menu)
            page.openMenu()

        for (var property in data.properties)
            compare(page[property], data.properties[property], property)
        for (var i = 0; i < data.functions.length; ++i)
            compare(typeof page[data.functions[i]], "function", data.functions[i])
        for (var j = 0; j < data.signals.length; ++j) {
            compare(typeof page[data.signals[j]], "function", data.signals[j])
            compare(typeof page[data.signals[j]].connect, "function", data.signals[j])
        }
        page.destroy()
    }

    function test_withoutGroup() {
        var page = createPage("DashboardPage.qml", null)
        verify(!page.visible)
        page.destroy()
    }

    function test_movingBetweenPages() {
        var group = createTemporaryObject(groupComponent, testCase)
        var first = createPage("GeneralPage.qml", group)
        var second = createPage("TriggerPage.qml", group)
        group.currentPage = "general"
        verify(group.currentItem === first)
        group.currentPage = "trigger"
        verify(group.currentItem === second)
        verify(!first.visible)
        verify(second.visible)
        // A page outside the group's pages leaves the last current item in place.
        group.currentPage = "nowhere"
        verify(group.currentItem === second)
        first.destroy()
        second.destroy()
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_subPages_data() {
        return [
            { tag: "choosedevice", file: "ChooseDevicePage.qml", initial: "",
              pages: ["addDevice", "previewDevice", "previewEdition", "cordexTroubleshooting"],
              reports: "always" },
            { tag: "device_details", file: "DeviceDetailsPage.qml", initial: "detailsPage",
              pages: ["availableFirmwareListPage", "certificationsPage", "detailsPage"],
              reports: "change" },
            { tag: "cordex_details", file: "CordexDetailsPage.qml", initial: "detailsPage",
              pages: ["availableFirmwareListPage", "detailsPage"], reports: "none" },
            { tag: "privacy", file: "PrivacyPage.qml", initial: "",
              pages: ["main", "privacy_policy"], reports: "none" },
            { tag: "ecosystem", file: "EcosystemPage.qml", initial: "",
              pages: ["mainPage", "registerPage"], reports: "none" }
        ]
    }

    function test_subPages(data) {
        var page = createPage(data.file, createTemporaryObject(groupComponent, testCase))
        var spy = null
        if (data.reports !== "none")
            spy = createTemporaryObject(spyComponent, testCase,
                                        { target: page, signalName: "subPageSelected" })
        compare(page.getPage(), data.initial)

        for (var i = 0; i < data.pages.length; ++i) {
            var reported = spy ? spy.count : 0
            page.setPage(data.pages[i])
            compare(page.getPage(), data.pages[i])
            if (spy) {
                compare(spy.count, reported + 1, data.pages[i])
                compare(spy.signalArguments[spy.count - 1][0], data.pages[i])
            }
        }

        // The same sub-page again.
        var last = data.pages[data.pages.length - 1]
        var before = spy ? spy.count : 0
        page.setPage(last)
        compare(page.getPage(), last)
        if (spy)
            compare(spy.count, data.reports === "always" ? before + 1 : before)

        // An unknown name is refused.
        before = spy ? spy.count : 0
        page.setPage("unknownPage")
        compare(page.getPage(), last)
        if (spy)
            compare(spy.count, before)
        page.destroy()
    }

    function test_statisticsSection() {
        var group = createTemporaryObject(groupComponent, testCase)
        var page = createPage("StatisticsPage.qml", group)
        group.currentPage = "statistics"
        var spy = createTemporaryObject(spyComponent, testCase,
                                        { target: page, signalName: "currentPageChanged" })
        // The group in view follows the (animated) scroll to the group asked for.
        tryVerify(function() { return page.flickable.contentHeight > page.flickable.height }, 2000)
        page.setPage("electrical")
        tryCompare(page, "currentPage", "electrical")
        compare(spy.count, 1)
        page.setPage("elsewhere")
        compare(page.currentPage, "electrical")
        page.setPage("airsoft")
        tryCompare(page, "currentPage", "airsoft")
        compare(spy.count, 2)
        page.destroy()
    }
}
