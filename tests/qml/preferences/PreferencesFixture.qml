import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs

// The main window over the cloud stand-in, with English stored and loaded, signed out, and the
// ways in: a booked account signed in by e-mail, or going on without an account.
TestCase {
    id: fixture
    when: windowShown

    property Item host: null
    property Item window: null
    property int serial: 0

    SignalSpy {
        id: statusSpy
        target: deviceController
        signalName: "deviceStatusChanged"
    }

    Labs.Settings {
        id: accountSettings
        category: "Account"
    }
    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    // The start-up after a sign-in or a skip ends with the preview's "disconnect_preview",
    // which opens the dashboard: the pages a test opens come after it.
    function waitForStartUp() {
        tryVerify(function () {
            for (let i = 0; i < statusSpy.signalArguments.length; ++i) {
                const args = statusSpy.signalArguments[i]
                if (args[0] === "mosfet" && args[1] === "disconnect_preview")
                    return true
            }
            return false
        }, 20000)
        tryVerify(function () { return page("dashboard").visible })
    }

    function findChild(item, name) {
        if (!item)
            return null
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const found = findChild(child, name)
            if (found)
                return found
        }
        return null
    }

    function storedLanguage() { return String(generalSettings.value("Language", "")) }
    function storeLanguage(code) { generalSettings.setValue("Language", code) }

    function resetStation() {
        cloud.clear()
        cloud.clearLog()
        credentials.clear()
        browser.clear()
        if (app.userAccount.isLogged())
            app.userAccount.logoutRequest(true)
        accountSettings.setValue("Online", "false")
        accountSettings.setValue("Email", "")
        accountSettings.setValue("Origin", "")
        accountSettings.setValue("EULA", app.license.getVersion("eula"))
        accountSettings.setValue("PrivacyPolicy", app.license.getVersion("privacy_policy"))
        storeLanguage("en")
        // The notice on machine-translated languages, answered once.
        generalSettings.setValue("LanguageOnboarding", 1)
        if (translation.getCurrentLanguage() !== "en")
            translation.changeLanguage("en")
    }

    function createWindow() {
        const component = Qt.createComponent("qrc:/MainWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = createTemporaryObject(component, host, { width: host.width, height: host.height })
        verify(window !== null)
        verify(window.loginPage.visible)
        // Behind the login page the main screen is made after the first frame.
        tryVerify(function () { return window.mainScreenReady }, 10000, "main screen made")
        return window
    }

    function mainScreen() { return window.mainScreen }
    // Pages are made when first shown: one not yet made is shown once first, as a user opening
    // it makes it.
    function page(name) {
        const screen = window.mainScreen
        if (findChild(screen, name) === null) {
            const before = screen.pageGroup.currentPage
            screen.showPage(name)
            screen.showPage(before)
        }
        return findChild(screen, name)
    }
    function entry(pageName, name) { return findChild(page(pageName), name) }

    // Signs in with a booked account holding these fields (nick, name, agr, hsn).
    function signIn(fields) {
        serial += 1
        const email = "prefs" + serial + "@example.org"
        const account = { email: email, password: "secret1", nick: "prefuser" + serial,
                          name: "Pref User" }
        for (const key in fields)
            account[key] = fields[key]
        cloud.addBookedAccount(account)
        statusSpy.clear()
        app.userAccount.loginRequest(email, "secret1", "L")
        tryVerify(function () { return window.mainScreen.visible && app.userAccount.isLogged() },
                  20000)
        waitForStartUp()
        return email
    }

    function goOnWithoutAccount() {
        statusSpy.clear()
        window.loginPage.registrationSkipped()
        tryVerify(function () { return window.mainScreen.visible })
        waitForStartUp()
        verify(!app.userAccount.isLogged())
    }

    function showPage(name) {
        window.mainScreen.showPage(name)
        verify(page(name).visible)
        // Laid out (the columns place their items before the next frame) before any click.
        waitForRendering(window.mainScreen)
        return page(name)
    }
}
