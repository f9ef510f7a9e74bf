import QtQuick 2.15
import QtQuick.Window 2.15
import SettingsList 1.0 as SL
import "main_screen_components"
import "main_screen_components/navigation.js" as Navigation

// The screen a signed-in user (or one who goes on without an account) works in: the left column
// with the user box, the device drop-down menu and the application menu; the top bar box with the
// tool bar and the second-row bars; and the page area, where each page is shown while the page
// group's current page is its name. A page is created when it is first shown and kept from then
// on, except the few that follow the devices or the account while hidden, which are created at
// once.
//
// Every page change goes through the application menu (setPage or a click on an entry), whose
// pageModified switches the page group and runs pageSelected, the one place where a page change
// updates the bars and the tool bar.
Item {
    id: mainScreen
    objectName: "mainScreen"

    signal userLogout()
    signal exitApplication()

    readonly property alias pageGroup: pageGroup
    readonly property alias leftColumn: leftColumn
    readonly property alias topBarBox: topBarBox
    readonly property alias pageArea: pageArea
    readonly property alias deviceDropdownMenu: leftColumn.deviceDropdownMenu
    readonly property alias applicationMenu: leftColumn.applicationMenu
    readonly property alias topToolbar: topBarBox.toolbar
    readonly property alias previewBar: topBarBox.previewBar
    readonly property alias profileBar: topBarBox.profileBar
    readonly property alias statisticsBar: topBarBox.statisticsBar
    readonly property alias diagnosticsBar: topBarBox.diagnosticsBar
    readonly property alias addDeviceBar: topBarBox.addDeviceBar
    readonly property alias firmwareTypeBar: topBarBox.firmwareTypeBar
    readonly property alias displayName: leftColumn.displayName
    readonly property alias notificationBar: notificationBar
    readonly property alias popups: popups

    // The pages that the device events and settings answers reach. The four held by a slot are
    // made when first shown: a null one has not been shown yet, and its events are taken up by
    // the page itself from the current device state when it is made.
    readonly property alias dashboardPage: dashboardPage
    readonly property alias mailPage: mailPage
    readonly property alias triggerPage: triggerPage
    readonly property alias statisticsPage: statisticsPage
    readonly property Item diagnosticsPage: diagnosticsSlot.item
    readonly property Item reportPage: reportSlot.item
    readonly property alias preferencesPage: preferencesPage
    readonly property Item deviceDetailsPage: deviceDetailsSlot.item

    // The connected unit's name, which the report page's questions use; "" before the first.
    property string unitName: ""

    readonly property bool macOS: {
        var system = app.getSystemType()
        return system === "macos" || system === "osx"
    }

    function showPage(page) {
        leftColumn.applicationMenu.setPage(page)
    }

    function showNotification(messageType, messageText, buttonLabel, task) {
        notificationBar.show(messageType, messageText, buttonLabel, task)
    }

    function hideInfoMessage() {
        notificationBar.hide("info")
    }

    function updateDisplayName() {
        var account = app.userAccount
        var name = account.nick()
        if (name === "")
            name = account.name()
        if (name === "")
            name = account.email()
        leftColumn.displayName = name !== "" ? name : qsTrId("account_notLoggedIn_abbreviated")
    }

    // Window state, shared by the tool bar's window buttons and the macOS dots.
    function minimizeWindow() {
        if (Window.window)
            Window.window.showMinimized()
    }

    function toggleMaximized() {
        if (!Window.window)
            return
        if (Window.window.visibility === Window.FullScreen)
            Window.window.showNormal()
        else
            Window.window.showMaximized()
    }

    function unitPresent() {
        return cordex.isMosfetConnected() || cordex.isMosfetVirtual()
    }

    // The profile bar over a page: only for an expert unit whose settings have profiles, and
    // only over the settings pages.
    function updateProfileBar(page) {
        if (!unitPresent())
            return
        if (mosfet.firmwareEdition() !== "expert"
                || mosfet.getSetting(SL.Settings.PROFILABILITY) === 1)
            topBarBox.profileBarShown = false
        else if (Navigation.profileBarPages.indexOf(page) >= 0)
            topBarBox.profileBarShown = true
        else if (Navigation.profileBarHiddenPages.indexOf(page) >= 0)
            topBarBox.profileBarShown = false
    }

    function pageSelected(page) {
        hideInfoMessage()
        updateProfileBar(page)

        if (Navigation.previewBarPages.indexOf(page) >= 0) {
            if (cordex.isMosfetVirtual())
                topBarBox.previewBarShown = true
        } else if (Navigation.previewBarHiddenPages.indexOf(page) >= 0) {
            topBarBox.previewBarShown = false
        }

        d.statisticsBarOnPage = page === "statistics"
        topBarBox.diagnosticsBarShown = page === "diagnostics" && mosfet.isDetected()

        if (page === "choosedevice") {
            var chooser = chooseDeviceSlot.page()
            topBarBox.addDeviceBarShown = chooser.getPage() !== "deviceEdition"
                    && chooser.enableAddDevice
        } else {
            topBarBox.addDeviceBarShown = false
            topBarBox.addDeviceBar.currentSelection = "connect"
        }

        if (page === "device_details") {
            topBarBox.firmwareTypeBarShown = firmwareTypeBarWanted()
        } else {
            topBarBox.firmwareTypeBarShown = false
            topBarBox.firmwareTypeBar.currentSelection = "standard"
            setDetailsFirmwareType("standard")
        }

        var toolbar = Navigation.toolbars[page]
        if (toolbar === undefined) {
            topBarBox.toolbar.contextMenuType = "none"
            return
        }
        topBarBox.toolbar.contextMenuType = toolbar.context
        topBarBox.toolbar.backButtonVisible = toolbar.back
        if (page === "account")
            topBarBox.toolbar.contextMenuEnabled = false
        if (page === "privacy")
            topBarBox.toolbar.titleText = app.userAccount.isLogged()
                    ? Navigation.privacyTitleSignedIn : Navigation.privacyTitleSignedOut
        else
            topBarBox.toolbar.titleText = toolbar.title
    }

    function onContextButton() {
        var page = leftColumn.applicationMenu.getPage()
        if (page === "dashboard")
            showPage("mail")
        else if (page === "account")
            accountSlot.page().editRequest()
        else if (pageGroup.currentItem && typeof pageGroup.currentItem.openMenu === "function")
            pageGroup.currentItem.openMenu()
    }

    function onBackButton() {
        var page = pageGroup.currentPage
        var subPage
        if (page === "cordex_details") {
            var cordexDetails = cordexDetailsSlot.page()
            if (cordexDetails.getPage() === "availableFirmwareListPage")
                cordexDetails.setPage("detailsPage")
            else
                showPage("dashboard")
        } else if (page === "mail") {
            showPage("dashboard")
        } else if (page === "choosedevice") {
            var chooser = chooseDeviceSlot.page()
            subPage = chooser.getPage()
            if (subPage === "addDevice" || subPage === "previewDevice") {
                showPage("dashboard")
                topBarBox.addDeviceBar.currentSelection = "connect"
            } else if (subPage === "previewEdition") {
                topBarBox.toolbar.titleText = "newDevice_name"
                chooser.setPage("previewDevice")
            } else {
                chooser.setPage(chooser.enableAddDevice ? "addDevice" : "previewDevice")
            }
        } else if (page === "report") {
            showPage("diagnostics")
        } else if (Navigation.preferencesChildPages.indexOf(page) >= 0) {
            hideInfoMessage()
            showPage("preferences")
        } else if (page === "privacy") {
            var privacy = privacySlot.page()
            if (!app.userAccount.isLogged() || privacy.getPage() === "main")
                showPage("preferences")
            else
                privacy.setPage("main")
        } else if (page === "device_details") {
            deviceDetailsSlot.page().setPage("detailsPage")
        } else if (page === "ecosystem") {
            var ecosystem = ecosystemSlot.page()
            subPage = ecosystem.getPage()
            if (subPage === "itemDetailsPage" || subPage === "registerPage") {
                topBarBox.toolbar.titleText = "ecosystem_list_title"
                ecosystem.setPage("mainPage")
            } else {
                showPage("preferences")
            }
        }
    }

    // The menu follows the device chosen in the drop-down menu.
    function onSelectedDevice(device) {
        setDetailsDevice(device)
        var menu = leftColumn.applicationMenu
        var previous = menu.getPage()
        // A Bluetooth device dropped from the connect page (its link to connect another one)
        // leaves the user on the list, whose search starts again.
        var connecting = previous === "choosedevice"
        if (device === "none") {
            setDetailsFirmwareType("standard")
            menu.model = Navigation.noDeviceMenu()
            showPage(connecting ? previous : "dashboard")
        } else if (device === "mosfet") {
            var name = mosfet.fullName()
            if (name === "unknown_device" || name === "kestro" || name === "wavlet") {
                menu.model = Navigation.basicDeviceMenu()
                showPage("dashboard")
                return
            }
            var usable = mosfet.isVirtual() || (mosfet.hasExpertEepromStructure()
                                                && !mosfet.isLocked() && !mosfet.isInBootloader())
            menu.model = Navigation.unitMenu(usable)
            if (usable)
                showPage(previous)
            else
                showPage(previous === "diagnostics" ? "diagnostics" : "dashboard")
        } else if (device === "wavlet" || device === "tallo" || device === "orvbt") {
            var bluetoothMenu = Navigation.basicDeviceMenu()
            menu.model = bluetoothMenu
            showPage(connecting || Navigation.menuHolds(bluetoothMenu, previous) ? previous
                                                                                 : "dashboard")
        }
    }

    function onAddDeviceRequested() {
        var chooser = chooseDeviceSlot.page()
        chooser.setPage(chooser.enableAddDevice ? "addDevice" : "previewDevice")
        showPage("choosedevice")
    }

    // The firmware-type bar: only over the unit's firmware list, while its Tallo-ready list
    // has entries.
    function firmwareTypeBarWanted() {
        var list = mosfet.talloReadyFirmwareList
        var details = deviceDetailsSlot.item
        return details !== null && details.getPage() === "availableFirmwareListPage"
                && details.thisDevice === "mosfet"
                && list !== undefined && list !== null && list.length > 0
    }

    function onDeviceDetailsSubPage(subPage) {
        var toolbar = topBarBox.toolbar
        if (subPage === "detailsPage") {
            toolbar.backButtonVisible = false
            toolbar.titleText = "device_action_details"
            topBarBox.firmwareTypeBarShown = false
        } else if (subPage === "availableFirmwareListPage") {
            toolbar.backButtonVisible = true
            toolbar.titleText = "dashboard_firmwareVersion_title"
            topBarBox.firmwareTypeBarShown = firmwareTypeBarWanted()
        } else if (subPage === "certificationsPage") {
            toolbar.backButtonVisible = true
            toolbar.titleText = "dashboard_certifications_title"
            topBarBox.firmwareTypeBarShown = false
        }
    }

    // The device and the firmware list the details page shows: kept for a page made later and
    // handed to the page made already.
    function setDetailsDevice(device) {
        d.thisDevice = device
        if (deviceDetailsSlot.item)
            deviceDetailsSlot.item.thisDevice = device
    }

    function setDetailsFirmwareType(type) {
        d.firmwareType = type
        if (deviceDetailsSlot.item)
            deviceDetailsSlot.item.firmwareType = type
    }

    function setProfileOfPages(profile) {
        d.profile = profile
        mosfet.updateProfile(profile)
    }

    // What the screen hands to its pages, also to those created later.
    QtObject {
        id: d
        property bool statisticsBarOnPage: false
        // The settings profile the settings pages show.
        property int profile: 0
        // The device and the firmware list that the details page shows.
        property string thisDevice: "none"
        property string firmwareType: "standard"
    }

    PageGroup {
        id: pageGroup
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        anchors.fill: parent
        anchors.leftMargin: leftColumn.width
        anchors.topMargin: topBarBox.height

        // The home page, shown first; it follows the devices' statuses from the start.
        DashboardPage {
            id: dashboardPage
            group: pageGroup
            parentYPosition: pageArea.y
            onMosfetReplicaNameChanged: leftColumn.deviceDropdownMenu.addDeviceToList(
                                            "mosfet", "n1w", name, mosfet.firmwareEdition())
            onThisDeviceButtonClicked: {
                if (thisDevice === "cordex") {
                    if (cordex.isConnected())
                        mainScreen.showPage("cordex_details")
                    else
                        mainScreen.showNotification("info", "preview_unavailableIn", "misc_close",
                                                    "none")
                    return
                }
                leftColumn.deviceDropdownMenu.selectDeviceFromList(thisDevice)
                mainScreen.showPage("device_details")
            }
            onGoToAvailableFirmwareList: {
                mainScreen.showPage("device_details")
                deviceDetailsSlot.page().setPage("availableFirmwareListPage")
            }
            onGoToCordexAvailableFirmwareList: {
                mainScreen.showPage("cordex_details")
                cordexDetailsSlot.page().setPage("availableFirmwareListPage")
            }
            onAddDeviceButtonClicked: mainScreen.onAddDeviceRequested()
        }
        PageLoader {
            id: generalSlot
            pageName: "general"
            group: pageGroup
            sourceComponent: Component {
                GeneralPage {
                    group: pageGroup
                    profile: d.profile
                    parentYPosition: pageArea.y
                    onDefaultProfileChanged: {
                        topBarBox.profileBar.activeProfile = profile
                        topBarBox.profileBar.setProfile(profile)
                    }
                }
            }
        }
        // Made at once: on a unit's connection it may write the unit's trigger settings.
        TriggerPage {
            id: triggerPage
            group: pageGroup
            profile: d.profile
            parentYPosition: pageArea.y
        }
        PageLoader {
            id: selectorSlot
            pageName: "selector"
            group: pageGroup
            sourceComponent: Component {
                SelectorPage {
                    group: pageGroup
                    profile: d.profile
                    parentYPosition: pageArea.y
                }
            }
        }
        PageLoader {
            id: magazineSlot
            pageName: "magazine"
            group: pageGroup
            sourceComponent: Component {
                MagazinePage {
                    group: pageGroup
                    profile: d.profile
                    parentYPosition: pageArea.y
                }
            }
        }
        // Made at once: it keeps the unit's temperature window from every reading.
        StatisticsPage {
            id: statisticsPage
            group: pageGroup
            parentYPosition: pageArea.y
            onCurrentPageChanged: topBarBox.statisticsBar.currentSelection = currentPage
        }
        PageLoader {
            id: diagnosticsSlot
            pageName: "diagnostics"
            group: pageGroup
            sourceComponent: Component {
                DiagnosticsPage {
                    group: pageGroup
                    parentYPosition: pageArea.y
                    onSendReport: mainScreen.showPage("report")
                }
            }
        }
        // Made at once: it collects the messages of the run and forces the critical ones on
        // the user wherever the user is.
        MailPage {
            id: mailPage
            group: pageGroup
            parentYPosition: pageArea.y
            onOpenInbox: mainScreen.showPage("mail")
        }
        PageLoader {
            id: chooseDeviceSlot
            pageName: "choosedevice"
            group: pageGroup
            sourceComponent: Component {
                ChooseDevicePage {
                    group: pageGroup
                    // The Bluetooth scan and the pairing store exist: devices can be added.
                    enableAddDevice: true
                    onCloseChoosePreview: {
                        mainScreen.showPage("dashboard")
                        topBarBox.addDeviceBar.currentSelection = "connect"
                        topBarBox.addDeviceBarShown = false
                    }
                    onSubPageSelected: {
                        topBarBox.addDeviceBarShown = (subPage === "addDevice"
                                                       || subPage === "previewDevice")
                                && enableAddDevice
                        if (subPage === "cordexTroubleshooting")
                            topBarBox.toolbar.titleText = "usb_troubleshooting_name"
                    }
                    onTopToolbarLabelChanged: topBarBox.toolbar.titleText = topToolbarLabel
                }
            }
        }
        // Made at once: its entries follow the account's sign-in events from the start.
        PreferencesPage {
            id: preferencesPage
            group: pageGroup
            onLogoutButton: mainScreen.userLogout()
            onAccountButton: mainScreen.showPage("account")
            onHelpButton: mainScreen.showPage("help")
            onAboutButton: mainScreen.showPage("about")
            onFeedbackButton: mainScreen.showPage("feedback")
            onLicenseButton: mainScreen.showPage("license")
            onLanguageButton: mainScreen.showPage("language")
            onEcosystemButton: mainScreen.showPage("ecosystem")
            onPrivacyButton: {
                privacySlot.page().setPage(app.userAccount.isLogged() ? "main"
                                                                      : "privacy_policy")
                mainScreen.showPage("privacy")
            }
        }
        PageLoader {
            id: reportSlot
            pageName: "report"
            group: pageGroup
            sourceComponent: Component {
                ReportPage {
                    group: pageGroup
                    onClosePage: mainScreen.showPage("diagnostics")
                    // The page's own name until a unit was connected.
                    Binding on deviceName {
                        value: mainScreen.unitName
                        when: mainScreen.unitName !== ""
                    }
                }
            }
        }
        PageLoader {
            id: accountSlot
            pageName: "account"
            group: pageGroup
            sourceComponent: Component {
                AccountPage {
                    group: pageGroup
                    onUserIdentificationNameChanged: mainScreen.updateDisplayName()
                    onSaveButtonEnableChanged: topBarBox.toolbar.contextMenuEnabled = state
                }
            }
        }
        PageLoader {
            id: helpSlot
            pageName: "help"
            group: pageGroup
            sourceComponent: Component {
                HelpPage {
                    group: pageGroup
                    onGoToDiagnostics: mainScreen.showPage("diagnostics")
                }
            }
        }
        PageLoader {
            id: aboutSlot
            pageName: "about"
            group: pageGroup
            sourceComponent: Component {
                AboutPage { group: pageGroup }
            }
        }
        PageLoader {
            id: feedbackSlot
            pageName: "feedback"
            group: pageGroup
            sourceComponent: Component {
                FeedbackPage {
                    group: pageGroup
                    onClosePage: mainScreen.showPage("preferences")
                }
            }
        }
        PageLoader {
            id: licenseSlot
            pageName: "license"
            group: pageGroup
            sourceComponent: Component {
                LicensePage { group: pageGroup }
            }
        }
        PageLoader {
            id: privacySlot
            pageName: "privacy"
            group: pageGroup
            sourceComponent: Component {
                PrivacyPage {
                    group: pageGroup
                    onTopToolbarLabelChanged: topBarBox.toolbar.titleText = topToolbarLabel
                }
            }
        }
        PageLoader {
            id: languageSlot
            pageName: "language"
            group: pageGroup
            sourceComponent: Component {
                LanguagePage { group: pageGroup }
            }
        }
        PageLoader {
            id: asgCalculatorSlot
            pageName: "asg_calculator"
            group: pageGroup
            sourceComponent: Component {
                AsgCalculator { group: pageGroup }
            }
        }
        PageLoader {
            id: cordexDetailsSlot
            pageName: "cordex_details"
            group: pageGroup
            sourceComponent: Component {
                CordexDetailsPage {
                    group: pageGroup
                    onForceReturnToDashboard: mainScreen.showPage("dashboard")
                }
            }
        }
        PageLoader {
            id: ecosystemSlot
            pageName: "ecosystem"
            group: pageGroup
            sourceComponent: Component {
                EcosystemPage {
                    group: pageGroup
                    onTopToolbarLabelChanged: topBarBox.toolbar.titleText = topToolbarLabel
                }
            }
        }
        PageLoader {
            id: deviceDetailsSlot
            pageName: "device_details"
            group: pageGroup
            sourceComponent: Component {
                DeviceDetailsPage {
                    group: pageGroup
                    thisDevice: d.thisDevice
                    firmwareType: d.firmwareType
                    onSubPageSelected: mainScreen.onDeviceDetailsSubPage(subPage)
                    onTriggerCalibrationRequested: triggerPage.openCalibration()
                    onReturnToDashboardRequested: {
                        if (reason !== "disconnect_request")
                            return
                        mainScreen.showPage("dashboard")
                        mainScreen.showNotification("info",
                                                    "misc_notificationBar_deviceDisconnected",
                                                    "misc_close", "none")
                    }
                }
            }
        }

        // Along the page area's bottom edge, above the pages.
        NotificationBar {
            id: notificationBar
            z: 1
        }
    }

    TopBarBox {
        id: topBarBox
        objectName: "topBarBox"
        anchors.top: parent.top
        anchors.left: leftColumn.right
        anchors.right: parent.right
        statisticsBarShown: d.statisticsBarOnPage && statisticsPage.electricalVisibility

        toolbar.windowButtonsVisible: !mainScreen.macOS
        toolbar.windowFullScreen: Window.visibility === Window.FullScreen
        toolbar.onMenuClicked: mainScreen.onContextButton()
        toolbar.onBackClicked: mainScreen.onBackButton()
        toolbar.onCloseClicked: mainScreen.exitApplication()
        toolbar.onMaximizeClicked: mainScreen.toggleMaximized()
        toolbar.onMinimizeClicked: mainScreen.minimizeWindow()

        profileBar.onProfileChanged: mainScreen.setProfileOfPages(profile)
        statisticsBar.onSelectionChanged: statisticsPage.setPage(selection)
        diagnosticsBar.onSelectionChanged: diagnosticsSlot.page().selectedPage = selection
        addDeviceBar.onSelectionChanged: {
            if (selection === "connect")
                chooseDeviceSlot.page().setPage("addDevice")
            else if (selection === "preview")
                chooseDeviceSlot.page().setPage("previewDevice")
        }
        firmwareTypeBar.onSelectionChanged: mainScreen.setDetailsFirmwareType(selection)
    }

    LeftColumn {
        id: leftColumn
        objectName: "leftColumn"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        macWindowButtons: mainScreen.macOS

        onUserBoxClicked: {
            mainScreen.showPage("preferences")
            if (app.userAccount.isLogged())
                app.userAccount.requestEcosystemData()
        }
        onCloseClicked: mainScreen.exitApplication()
        onMinimizeClicked: mainScreen.minimizeWindow()
        onMaximizeClicked: mainScreen.toggleMaximized()

        deviceDropdownMenu.onCurrentSelectedDeviceChanged: {
            mainScreen.onSelectedDevice(currentSelectedDevice)
        }
        deviceDropdownMenu.onAddDeviceButtonClicked: mainScreen.onAddDeviceRequested()
        applicationMenu.onPageModified: {
            pageGroup.currentPage = value
            mainScreen.pageSelected(value)
        }
    }

    ScreenPopups {
        id: popups
    }

    DeviceStatusReactions {
        id: deviceStatusReactions
        screen: mainScreen
        popups: popups
    }

    SettingsAnswers {
        screen: mainScreen
        popups: popups
    }

    ShellRequests {
        screen: mainScreen
        popups: popups
    }

    Connections {
        target: app.inbox
        function onUpdateUnreadCounter(count) { topBarBox.toolbar.unreadCount = count }
    }

    Component.onCompleted: {
        deviceStatusReactions.mosfetDisconnected()
        updateDisplayName()
        leftColumn.applicationMenu.model = Navigation.noDeviceMenu()
        showPage("dashboard")
    }
}
