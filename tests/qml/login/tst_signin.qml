import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs

// Signing in from the main window against the cloud stand-in, with the emulated adapter: the
// form to the main screen and the port scan that follows, the refusals as the page shows them,
// the one silent sign-in at start, and Google sign-in through the browser stand-in.
Item {
    id: host
    width: 1280
    height: 800

    TestCase {
        id: testCase
        name: "SignIn"
        when: windowShown
        property Item window: null

        Labs.Settings {
            id: account
            category: "Account"
        }

        SignalSpy { id: successSpy; target: app.userAccount; signalName: "loginSuccess" }

        function findChild(item, name) {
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

        function createWindow() {
            const component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = createTemporaryObject(component, host, { width: host.width, height: host.height })
            verify(window !== null)
            // Behind the login page the main screen is made after the first frame.
            tryVerify(function () { return window.mainScreenReady }, 10000, "main screen made")
            return window
        }

        function loginPage() { return findChild(window, "loginPage") }
        function field(name) { return findChild(findChild(loginPage(), "mainPage"), name) }
        function bar() { return findChild(loginPage(), "loginNotificationBar") }

        function finished(kind) {
            return cloud.requests(kind).filter(function (request) { return request.status !== -1 })
        }

        function init() {
            cloud.clear()
            cloud.clearLog()
            credentials.clear()
            browser.clear()
            browser.follows = true
            account.setValue("Online", "false")
            account.setValue("Email", "")
            account.setValue("Origin", "")
            account.setValue("EULA", app.license.getVersion("eula"))
            successSpy.clear()
        }

        function cleanup() {
            browser.follows = false
            if (app.userAccount.isLogged())
                app.userAccount.logoutRequest(true)
        }

        function signInWithTheForm(email, password) {
            field("misc_email").text = email
            field("account_password").text = password
            mouseClick(field("account_logIn"))
        }

        function test_1_formToTheMainScreenAndThePortScan() {
            createWindow()
            verify(loginPage().visible)
            // Nothing looks for the adapter before the sign-in.
            compare(emulator.requestLetters(), "")
            signInWithTheForm("pilot@example.org", "pw-1")
            tryVerify(function () { return window.mainScreen.visible }, 20000)
            compare(successSpy.count, 1)
            const login = cloud.requests("LOGIN")[0]
            compare(login.fields.email, "pilot@example.org")
            compare(login.fields.pswd, "pw-1")
            compare(app.userAccount.email(), "pilot@example.org")
            tryVerify(function () { return cordex.isConnected() }, 30000, "the port scan finds the adapter")
            // The sign-out returns to the emptied form.
            app.userAccount.logoutRequest(false)
            verify(loginPage().visible)
            compare(field("misc_email").text, "")
            compare(field("account_password").text, "")
            tryVerify(function () { return !cordex.isConnected() }, 20000)
        }

        function test_emptyPasswordSendsNothing() {
            createWindow()
            signInWithTheForm("pilot@example.org", "")
            keyClick(Qt.Key_Return)
            signInWithTheForm("", "pw")
            // Then a complete form: the first request the stand-in sees is this one.
            signInWithTheForm("pilot@example.org", "pw-2")
            tryVerify(function () { return successSpy.count === 1 }, 20000)
            compare(cloud.requestCount("LOGIN"), 1)
            compare(cloud.requests("LOGIN")[0].fields.pswd, "pw-2")
        }

        function test_refusals_data() {
            return [
                { tag: "403", fail: "status_403", text: "account_registration_result_failed_activationEmailSent" },
                { tag: "418", fail: "status_418", text: "account_login_validation_incorrectEmailOrPassword" },
                { tag: "no answer", fail: "cut_before_status", text: "networkConnection_result_failed_noConnection" },
                { tag: "refused, unknown address", answer: [401, "{}"],
                  check: '{"is_mail_occupied":false,"is_google":false,"is_facebook":false}',
                  text: "account_login_validation_incorrectEmailOrPassword" },
                { tag: "refused, Facebook only", answer: [401, "{}"],
                  check: '{"is_mail_occupied":true,"is_google":false,"is_facebook":true,"is_login":false}',
                  text: "", shows: "facebookPage" },
            ]
        }

        function test_refusals(data) {
            createWindow()
            if (data.fail !== undefined)
                verify(cloud.fail("LOGIN", data.fail, 1, -1))
            else
                verify(cloud.answer("LOGIN", data.answer[0], data.answer[1]))
            if (data.check !== undefined)
                verify(cloud.answer("EMAIL_CHECK", 200, data.check))
            const failed = createTemporaryObject(spyComponent, testCase,
                                                 { target: app.userAccount, signalName: "loginFailed" })
            signInWithTheForm("pilot@example.org", "pw")
            tryVerify(function () { return failed.count === 1 }, 30000)
            verify(loginPage().visible)
            if (data.text === "") {
                verify(!bar().visible)
                verify(findChild(loginPage(), data.shows).visible)
            } else {
                verify(bar().visible)
                compare(findChild(bar(), "messageText").text, data.text)
            }
            compare(successSpy.count, 0)
        }

        Component { id: spyComponent; SignalSpy {} }

        function test_oneSilentSignInAtStart_data() {
            return [
                { tag: "legal texts current: the sign-in form asks", eula: app.license.getVersion("eula") },
                { tag: "legal texts newer: the main window asks", eula: 0 },
            ]
        }

        function test_oneSilentSignInAtStart(data) {
            account.setValue("Online", "true")
            account.setValue("Email", "stored@example.org")
            account.setValue("Origin", "L")
            account.setValue("EULA", data.eula)
            credentials.insert("Account/Password", "stored-pw")
            createWindow()
            verify(window.mainScreen.visible)
            tryVerify(function () { return successSpy.count === 1 }, 20000)
            compare(cloud.requestCount("LOGIN"), 1)
            const login = cloud.requests("LOGIN")[0]
            compare(login.fields.email, "stored@example.org")
            compare(login.fields.pswd, "stored-pw")
            compare(Number(account.value("EULA", 0)), app.license.getVersion("eula"))
        }

        function test_googleThroughTheBrowser() {
            createWindow()
            mouseClick(field("googleLogin"))
            tryVerify(function () { return successSpy.count === 1 }, 30000)
            verify(window.mainScreen.visible)
            compare(browser.openedUrls.length, 1)
            verify(browser.pageText.indexOf("You can now close this page and go back to VELDA.") >= 0,
                   browser.pageText)
            compare(cloud.requestCount("OAUTH_TOKEN"), 1)
            verify(cloud.requests("LOGIN")[0].fields.google_token.length > 0)
            tryVerify(function () { return credentials.value("Account/GRefreshKey") !== "" })
            compare(account.value("Origin"), "G")
        }
    }
}
