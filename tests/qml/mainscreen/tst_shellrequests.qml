import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs

// Requests that reach the main screen from the application object and the producer data, the
// sign-in events with the language notice and the program-update offer, with the notice's
// one-time flag in the settings store.
Item {
    id: root
    width: 1280
    height: 800

    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    MainScreenFixture {
        name: "ShellRequests"
        host: root

        function init() {
            generalSettings.setValue("LanguageOnboarding", 0)
            generalSettings.setValue("Language", "en")
            createScreen()
        }

        function cleanup() {
            generalSettings.setValue("Language", "en")
        }

        function bar() {
            return screen.notificationBar
        }

        function popups() {
            return screen.popups
        }

        function test_notificationRequests_data() {
            return [
                { tag: "application", source: app },
                { tag: "producer data", source: app.oemData }
            ]
        }

        function test_notificationRequests(data) {
            data.source.showNotificationBar("important", "misc_email", "misc_ok", "none")
            compare(bar().notificationVisibility, true)
            compare(bar().messageType, "important")
            compare(bar().messageText, "misc_email")
            compare(bar().buttonLabel, "misc_ok")
            compare(bar().task, "none")
            app.hideNotificationBar("info")
            compare(bar().notificationVisibility, true)
            app.hideNotificationBar("important")
            compare(bar().notificationVisibility, false)

            var box = popups().messageBox
            data.source.showMessageBox("error", "misc_error", "misc_email", "misc_close")
            tryCompare(box, "opened", true)
            compare(box.messageType, "error")
            compare(box.messageTitle, "misc_error")
            compare(box.messageText, "misc_email")
            compare(box.buttonLabel, "misc_close")
            box.close()
        }

        // The language notice opens after a sign-in or the skip only for a user of another
        // language than English who never answered it.
        function test_languageNotice_data() {
            return [
                { tag: "sign-in, German", event: "loginSuccess", language: "de", shown: true },
                { tag: "skip, German", event: "loginSkipped", language: "de", shown: true },
                { tag: "sign-in, English", event: "loginSuccess", language: "en", shown: false },
                { tag: "skip, German, answered", event: "loginSkipped", language: "de",
                  answered: true, shown: false }
            ]
        }

        function test_languageNotice(data) {
            generalSettings.setValue("Language", data.language)
            if (data.answered)
                generalSettings.setValue("LanguageOnboarding", 1)
            showPage("asg_calculator")
            app.userAccount[data.event]()
            compare(screen.pageGroup.currentPage, "dashboard")
            tryCompare(popups().languageNotice, "visible", data.shown)
            if (data.shown)
                compare(popups().languageNotice.messageText, app.language.appendHyperlink(
                            qsTrId("languages_machineTranslateLanguageAlert_subtitle"),
                            webLinks.translationProject))
            popups().languageNotice.close()
        }

        // Either answer records the notice as answered; "cancel" leads to the language page.
        function test_languageNoticeAnswers_data() {
            return [
                { tag: "keep the language", action: "accept", page: "dashboard" },
                { tag: "another language", action: "cancel", page: "language" }
            ]
        }

        function test_languageNoticeAnswers(data) {
            generalSettings.setValue("Language", "de")
            app.userAccount.loginSkipped()
            var notice = popups().languageNotice
            tryCompare(notice, "opened", true)
            notice.buttonClicked(data.action)
            tryCompare(notice, "visible", false)
            compare(screen.pageGroup.currentPage, data.page)
            compare(Number(generalSettings.value("LanguageOnboarding", 0)), 1)

            app.userAccount.loginSkipped()
            verify(!notice.visible)
        }

        function test_configuredLinks() {
            verify(typeof webLinks.translationProject === "string")
            verify(typeof webLinks.triggerProgrammingHelp === "string")
        }

        function test_programUpdateOffer() {
            app.maintenanceTool.updateAvailable()
            compare(bar().messageType, "error")
            compare(bar().messageText, "misc_notificationBar_newAppAvailable")
            compare(bar().buttonLabel, "misc_update")
            compare(bar().task, "app_update")
            var offer = popups().updateOffer
            tryCompare(offer, "opened", true)
            // "update" hands over to the maintenance tool and leaves the offer up; "cancel"
            // closes it.
            offer.buttonClicked("update")
            verify(offer.visible)
            offer.buttonClicked("cancel")
            tryCompare(offer, "visible", false)
            // Closing the offer leaves the bar up.
            compare(bar().notificationVisibility, true)
        }
    }
}
