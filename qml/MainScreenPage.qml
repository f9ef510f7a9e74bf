import QtQuick 2.15

// The screen a signed-in user works in: the page group and every page, each created once here
// and shown while the group's current page is its name. The left column with the menus and the
// top bars are not built yet; the page area already leaves their room free.
Item {
    id: mainScreen
    objectName: "mainScreen"

    readonly property alias pageGroup: pageGroup

    // The user signs out; the main window shows the login page.
    signal userLogout()
    // The window's close buttons: the main window asks the window to close.
    signal exitApplication()

    PageGroup {
        id: pageGroup
    }

    Item {
        id: pageArea
        objectName: "pageArea"
        anchors.fill: parent
        anchors.leftMargin: 300
        anchors.topMargin: 84

        DashboardPage {
            id: dashboardPage
            group: pageGroup
            parentYPosition: pageArea.y
        }
        GeneralPage {
            id: generalPage
            group: pageGroup
            parentYPosition: pageArea.y
        }
        TriggerPage {
            id: triggerPage
            group: pageGroup
            parentYPosition: pageArea.y
        }
        SelectorPage {
            id: selectorPage
            group: pageGroup
            parentYPosition: pageArea.y
        }
        MagazinePage {
            id: magazinePage
            group: pageGroup
            parentYPosition: pageArea.y
        }
        StatisticsPage {
            id: statisticsPage
            group: pageGroup
            parentYPosition: pageArea.y
        }
        DiagnosticsPage {
            id: diagnosticsPage
            group: pageGroup
            parentYPosition: pageArea.y
        }
        MailPage {
            id: mailPage
            group: pageGroup
            parentYPosition: pageArea.y
        }
        ChooseDevicePage {
            id: chooseDevicePage
            group: pageGroup
        }
        PreferencesPage {
            id: preferencesPage
            group: pageGroup
        }
        ReportPage {
            id: reportPage
            group: pageGroup
        }
        AccountPage {
            id: accountPage
            group: pageGroup
        }
        HelpPage {
            id: helpPage
            group: pageGroup
        }
        AboutPage {
            id: aboutPage
            group: pageGroup
        }
        FeedbackPage {
            id: feedbackPage
            group: pageGroup
        }
        LicensePage {
            id: licensePage
            group: pageGroup
        }
        PrivacyPage {
            id: privacyPage
            group: pageGroup
        }
        LanguagePage {
            id: languagePage
            group: pageGroup
        }
        AsgCalculator {
            id: asgCalculator
            group: pageGroup
        }
        CordexDetailsPage {
            id: cordexDetailsPage
            group: pageGroup
        }
        EcosystemPage {
            id: ecosystemPage
            group: pageGroup
        }
        DeviceDetailsPage {
            id: deviceDetailsPage
            group: pageGroup
        }
    }
}
