import QtQuick 2.15
import QtTest 1.15

// The preferences page in the main window, signed in and signed out: its entries, the notice
// and the sign-out link, each entry's signal, and clicks on disabled entries; the help page's
// buttons; the licence text, the about page and the acceptance popup.
Item {
    id: host
    width: 1280
    height: 800

    Component { id: spyComponent; SignalSpy {} }

    PreferencesFixture {
        id: testCase
        name: "PreferencesPage"
        host: host

        function init() { resetStation() }
        function cleanup() { resetStation() }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, testCase,
                                         { target: target, signalName: signalName })
        }

        function bar(name) { return entry("preferences", name) }

        // The preferences page shown in the main screen without an account.
        function checkSignedOut(preferences) {
            verify(preferences.visible)
            compare(bar("accountEntry").label, "Log in")
            compare(bar("privacyEntry").label, "Privacy policy")
            verify(bar("preferences_notLoggedIn_statement").visible)
            verify(!bar("account_logOut").visible)
            verify(!bar("ecosystem_list_title").enabled)
            verify(!bar("submitFeedback_name").enabled)
        }

        function test_signedInAndOut() {
            createWindow()
            // Built while signed out, before any sign-in event (going on without an account
            // is none).
            goOnWithoutAccount()
            const preferences = showPage("preferences")
            checkSignedOut(preferences)
            compare(bar("languages_name").selectionLabel, "English")
            signIn({})
            showPage("preferences")
            compare(bar("accountEntry").label, "My account")
            compare(bar("privacyEntry").label, "Privacy")
            verify(!bar("preferences_notLoggedIn_statement").visible)
            verify(bar("account_logOut").visible)
            verify(Qt.colorEqual(bar("account_logOut").color, "#FFCA05"))
            verify(bar("ecosystem_list_title").enabled && bar("submitFeedback_name").enabled)
            // The sign-out link signs out and shows the login page.
            const logout = spyOn(preferences, "logoutButton")
            mouseClick(bar("account_logOut"))
            compare(logout.count, 1)
            tryVerify(function () { return window.loginPage.visible && !app.userAccount.isLogged() })
            goOnWithoutAccount()
            showPage("preferences")
            checkSignedOut(preferences)
        }

        function test_entrySignals_data() {
            return [
                { tag: "account", bar: "accountEntry", signal: "accountButton", page: "account" },
                { tag: "equipment", bar: "ecosystem_list_title", signal: "ecosystemButton",
                  page: "ecosystem" },
                { tag: "language", bar: "languages_name", signal: "languageButton", page: "language" },
                { tag: "privacy", bar: "privacyEntry", signal: "privacyButton", page: "privacy" },
                { tag: "feedback", bar: "submitFeedback_name", signal: "feedbackButton",
                  page: "feedback" },
                { tag: "help", bar: "help_name", signal: "helpButton", page: "help" },
                { tag: "licence", bar: "license_name", signal: "licenseButton", page: "license" },
                { tag: "about", bar: "about_name", signal: "aboutButton", page: "about" },
            ]
        }

        function test_entrySignals(data) {
            createWindow()
            signIn({})
            const preferences = showPage("preferences")
            const spy = spyOn(preferences, data.signal)
            mouseClick(bar(data.bar))
            compare(spy.count, 1)
            tryVerify(function () { return page(data.page).visible })
        }

        function test_signedOutEntries() {
            createWindow()
            goOnWithoutAccount()
            const preferences = showPage("preferences")
            checkSignedOut(preferences)
            const equipment = spyOn(preferences, "ecosystemButton")
            const feedback = spyOn(preferences, "feedbackButton")
            mouseClick(bar("ecosystem_list_title"))
            mouseClick(bar("submitFeedback_name"))
            compare(equipment.count + feedback.count, 0)
            verify(preferences.visible)
            // The account entry leads to the login page; privacy to the policy view.
            const privacy = spyOn(preferences, "privacyButton")
            mouseClick(bar("privacyEntry"))
            compare(privacy.count, 1)
            tryVerify(function () { return page("privacy").visible })
            compare(page("privacy").getPage(), "privacy_policy")
            showPage("preferences")
            const logout = spyOn(preferences, "logoutButton")
            const account = spyOn(preferences, "accountButton")
            mouseClick(bar("accountEntry"))
            compare(logout.count, 1)
            compare(account.count, 0)
            tryVerify(function () { return window.loginPage.visible })
        }

        function test_helpPage() {
            createWindow()
            goOnWithoutAccount()
            const help = showPage("help")
            compare(entry("help", "help_desc").text, qsTrId("help_desc"))
            verify(qsTrId("help_desc") !== "help_desc")
            const diagnostics = spyOn(help, "goToDiagnostics")
            mouseClick(entry("help", "misc_manuals"))
            mouseClick(entry("help", "misc_facebook"))
            compare(browser.openedUrls, ["https://manuals.test.example/all",
                                         "https://messenger.test.example/support"])
            mouseClick(entry("help", "diagnostics_name"))
            compare(diagnostics.count, 1)
            tryVerify(function () { return page("diagnostics").visible })
        }

        function test_legalTexts() {
            createWindow()
            goOnWithoutAccount()
            showPage("license")
            const eula = entry("license", "legalText")
            verify(eula.visible)
            verify(app.license.getText("eula").length > 0)
            compare(eula.text, app.license.getText("eula"))
            verify(Qt.colorEqual(eula.color, "#FFFFFF"))
            compare(eula.wrapMode, Text.WordWrap)
            showPage("preferences")
            mouseClick(bar("privacyEntry"))
            const policy = findChild(entry("privacy", "privacy_policy"), "legalText")
            tryVerify(function () { return policy.visible })
            verify(app.license.getText("privacy_policy").length > 0)
            compare(policy.text, app.license.getText("privacy_policy"))
        }

        function test_aboutPage() {
            createWindow()
            goOnWithoutAccount()
            showPage("about")
            const year = new Date().getFullYear()
            compare(entry("about", "about_version").text,
                    "Version " + app.getApplicationVersionString() + " · © " + year
                    + " Nortak Enterprise")
            verify(app.getApplicationVersionString() !== "")
            const description = entry("about", "about_description").text
            verify(description !== "" && description !== "about_description")
            compare(entry("about", "makerWebsite").text, "https://maker.test.example")
            mouseClick(entry("about", "makerWebsite"))
            compare(browser.openedUrls, ["https://maker.test.example"])
        }

        function test_licensePopup() {
            createWindow()
            const popup = window.loginPage.licensePopup
            const accepted = spyOn(popup, "accepted")
            const refused = spyOn(popup, "notAccepted")
            window.loginPage.openLicensePopup()
            tryVerify(function () { return popup.opened })
            compare(popup.width, Math.min(window.width, 480))
            const privacy = findChild(popup.contentItem, "privacyPreferences_privacyPolicy")
            const license = findChild(popup.contentItem, "velda_license_agreement")
            // The links lead to the configured addresses of the published documents.
            verify(privacy.text.indexOf("href=\"https://legal.test.example/privacy\"") >= 0)
            verify(license.text.indexOf("href=\"https://legal.test.example/licence\"") >= 0)
            compare(findChild(popup.contentItem, "misc_required").text, "* required")
            const buttons = findChild(popup.contentItem, "licensePopupButtons")
            const accept = findChild(buttons, "accept")
            const exit = findChild(buttons, "cancel")
            mouseClick(exit)
            compare(refused.count, 1)
            verify(popup.opened)
            mouseClick(license)
            verify(!accept.active)
            mouseClick(accept)
            compare(accepted.count, 0)
            mouseClick(privacy)
            verify(accept.active)
            mouseClick(accept)
            compare(accepted.count, 1)
            tryVerify(function () { return !popup.visible })
        }
    }
}
