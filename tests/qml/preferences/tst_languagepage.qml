import QtQuick 2.15
import QtTest 1.15

// The language page in the main window with the shipped translations: the marked entry, the
// confirmation worded in the chosen language, and a confirmed change storing, loading and
// signing out; every listed language shows texts, never bare ids.
Item {
    id: host
    width: 1280
    height: 800

    PreferencesFixture {
        id: testCase
        name: "LanguagePage"
        host: host

        readonly property var codes: ["en", "cs", "de", "es", "fr", "it", "pl", "pt", "ru", "ja", "zh"]

        function init() { resetStation() }
        function cleanup() {
            const popup = languagePage() ? languagePage().confirmation : null
            if (popup && popup.opened)
                popup.close()
            resetStation()
        }

        function languagePage() { return window ? page("language") : null }
        function confirmation() { return languagePage().confirmation }
        function popupPart(name) { return findChild(confirmation().contentItem, name) }
        function popupButton(name) { return findChild(popupPart("confirmMessagePopupButtons"), name) }
        function activeCodes() {
            const found = []
            for (const code of codes) {
                if (entry("language", "language_" + code).active)
                    found.push(code)
            }
            return found
        }

        function openLanguagePage() {
            createWindow()
            goOnWithoutAccount()
            return showPage("language")
        }

        // Scrolls the list to the language's bar, as a user would, and clicks it.
        function choose(code) {
            const list = entry("language", "languageList")
            const bar = entry("language", "language_" + code)
            list.contentY = Math.max(0, Math.min(bar.y, list.contentHeight - list.height))
            mouseClick(bar)
        }

        function test_entries() {
            openLanguagePage()
            for (let i = 0; i < codes.length; ++i) {
                const bar = entry("language", "language_" + codes[i])
                verify(bar !== null, codes[i])
            }
            compare(entry("language", "language_ja").label, "日本\u200B\u200B")
            compare(entry("language", "language_zh").label, "简体中文\u200B\u200B")
            compare(entry("language", "language_cs").label, "Čeština")
            compare(activeCodes(), ["en"])
            const notice = findChild(entry("language", "languages_translationProject_statement"),
                                     "statementBarMessage")
            verify(notice.text.indexOf("href=\"https://translate.test.example/project\"") >= 0)
        }

        function test_germanFromEnglish() {
            createWindow()
            signIn({})
            showPage("language")
            choose("de")
            tryVerify(function () { return confirmation().opened })
            compare(popupPart("confirmMessagePopupTitle").text, "Sprache ändern?")
            const message = popupPart("confirmMessagePopupMessage")
            verify(message.visible)
            verify(message.text.indexOf("Übersetzungsseite") >= 0, message.text)
            verify(message.text.indexOf("href=\"https://translate.test.example/project\"") >= 0)
            compare(popupButton("accept").text, "Ja")
            compare(popupButton("cancel").text, "Abbrechen")
            mouseClick(popupButton("accept"))
            tryVerify(function () { return !confirmation().visible })
            compare(storedLanguage(), "de")
            compare(translation.getCurrentLanguage(), "de")
            // Signed out with the forced flag: the user is at the login page, in German.
            tryVerify(function () { return window.loginPage.visible && !app.userAccount.isLogged() })
            compare(findChild(window.loginPage, "account_logIn").text, "Anmelden")
            compare(entry("preferences", "help_name").label, "Hilfe")
            compare(entry("preferences", "languages_name").selectionLabel, "Deutsch")
        }

        function test_englishFromGerman() {
            storeLanguage("de")
            translation.changeLanguage("de")
            openLanguagePage()
            compare(activeCodes(), ["de"])
            choose("en")
            tryVerify(function () { return confirmation().opened })
            compare(popupPart("confirmMessagePopupTitle").text, "Change the language?")
            verify(!popupPart("confirmMessagePopupMessage").visible)
            compare(popupButton("accept").text, "Yes")
            // Cancel changes nothing.
            mouseClick(popupButton("cancel"))
            tryVerify(function () { return !confirmation().visible })
            compare(storedLanguage(), "de")
            compare(translation.getCurrentLanguage(), "de")
            verify(page("language").visible)
        }

        function test_storedLanguageOpensNothing() {
            openLanguagePage()
            choose("en")
            // Opening a popup makes it visible at once.
            verify(!confirmation().visible)
        }

        function test_storedCodeOutsideTheTable() {
            storeLanguage("sv")
            openLanguagePage()
            compare(activeCodes(), [])
        }

        // Whatever language is chosen, its confirmation has texts and, once loaded, the
        // interface shows no bare ids.
        function test_everyLanguageHasTexts_data() {
            return codes.filter(function (code) { return code !== "en" })
                        .map(function (code) { return { tag: code, code: code } })
        }

        function test_everyLanguageHasTexts(data) {
            openLanguagePage()
            choose(data.code)
            tryVerify(function () { return confirmation().opened })
            const title = popupPart("confirmMessagePopupTitle").text
            verify(title !== "" && title !== "languages_languageChangeAlert_title", title)
            const message = popupPart("confirmMessagePopupMessage").text
            verify(message.indexOf("href=\"https://translate.test.example/project\"") >= 0, message)
            for (const button of ["accept", "cancel"]) {
                const text = popupButton(button).text
                verify(text !== "" && text.indexOf("misc_") < 0, button + ": " + text)
            }
            mouseClick(popupButton("accept"))
            tryVerify(function () { return window.loginPage.visible })
            compare(translation.getCurrentLanguage(), data.code)
            const shown = [
                findChild(window.loginPage, "account_logIn").text,
                findChild(window.loginPage, "account_skipRegistration").text,
                entry("preferences", "help_name").label,
                entry("preferences", "about_name").label,
                entry("preferences", "accountEntry").label,
                entry("preferences", "privacyEntry").label,
            ]
            for (const text of shown)
                verify(text !== "" && !/^[a-z]+_[A-Za-z_]+$/.test(text), text)
        }
    }
}
