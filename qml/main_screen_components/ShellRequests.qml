import QtQuick 2.15
import Qt.labs.settings 1.1 as Labs

// The requests that reach the main screen from the application object and the producer data
// (notification bar and message box), the sign-in events with the language notice, and the
// offer of a new program version.
Item {
    id: root

    property Item screen: null
    property Item popups: null

    // After a sign-in or the choice to go on without an account: the dashboard, and the
    // notice on machine-translated languages for a user who reads another language than
    // English and never answered it.
    function onSignedIn() {
        screen.showPage("dashboard")
        if (Number(generalSettings.value("LanguageOnboarding", 0)) === 0
                && app.language.currentSetting() !== "en") {
            popups.languageNotice.messageText = app.language.appendHyperlink(
                        qsTrId("languages_machineTranslateLanguageAlert_subtitle"),
                        webLinks.translationProject)
            popups.languageNotice.open()
        }
    }

    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    Connections {
        target: app
        function onShowNotificationBar(messageType, messageText, buttonLabel, task) {
            screen.notificationBar.show(messageType, messageText, buttonLabel, task)
        }
        function onHideNotificationBar(messageType) { screen.notificationBar.hide(messageType) }
        function onShowMessageBox(messageType, messageTitle, messageText, buttonLabel) {
            popups.messageBox.show(messageType, messageTitle, messageText, buttonLabel)
        }
    }

    Connections {
        target: app.oemData
        function onShowNotificationBar(messageType, messageText, buttonLabel, task) {
            screen.notificationBar.show(messageType, messageText, buttonLabel, task)
        }
        function onShowMessageBox(messageType, messageTitle, messageText, buttonLabel) {
            popups.messageBox.show(messageType, messageTitle, messageText, buttonLabel)
        }
    }

    Connections {
        target: app.userAccount
        function onLoginSuccess() {
            screen.updateDisplayName()
            root.onSignedIn()
        }
        function onLoginSkipped() { root.onSignedIn() }
        function onEditSuccess() { screen.updateDisplayName() }
        function onLogoutSuccess(forced) { screen.updateDisplayName() }
    }

    Connections {
        target: app.maintenanceTool
        function onUpdateAvailable() {
            screen.notificationBar.show("error", "misc_notificationBar_newAppAvailable",
                                        "misc_update", "app_update")
            popups.updateOffer.open()
        }
    }

    Connections {
        target: popups ? popups.languageNotice : null
        function onButtonClicked(action) {
            if (action === "cancel") {
                screen.showPage("preferences")
                screen.preferencesPage.languageButton()
            }
            generalSettings.setValue("LanguageOnboarding", 1)
            popups.languageNotice.close()
        }
    }

    Connections {
        target: popups ? popups.updateOffer : null
        function onButtonClicked(action) {
            if (action === "update")
                app.maintenanceTool.updateRequest()
            else
                popups.updateOffer.close()
        }
    }
}
