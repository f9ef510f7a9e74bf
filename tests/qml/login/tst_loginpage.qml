import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs

// The login page with the real account object: the sign-in form, its ways to the other
// sub-pages and to going on without an account, the account's answers as sub-page changes and
// messages, and the login page's own notification bar inside the main window.
Item {
    id: host
    // The test window's visible root, so that the pages get mouse and key events.
    width: 1280
    height: 800

    TestCase {
        id: testCase
        name: "LoginPage"
        when: windowShown
        property Item page: null

        Labs.Settings {
            id: account
            category: "Account"
        }

        SignalSpy { id: showSpy; signalName: "showNotificationBar" }
        SignalSpy { id: hideSpy; signalName: "hideNotificationBar" }
        SignalSpy { id: skippedSpy; signalName: "registrationSkipped" }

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

        function create(file) {
            const component = Qt.createComponent(file)
            compare(component.status, Component.Ready, component.errorString())
            const item = createTemporaryObject(component, host, { width: host.width,
                                                                  height: host.height })
            verify(item !== null)
            return item
        }

        function visibleSubPages() {
            return ["mainPage", "registerPage", "nickRegistrationPage", "restorePasswordPage",
                    "facebookPage"].filter(function (name) {
                return findChild(page, name).visible
            })
        }

        function init() {
            account.setValue("Email", "pilot@example.org")
            page = create("qrc:/LoginPage.qml")
            showSpy.target = page
            hideSpy.target = page
            skippedSpy.target = page
            showSpy.clear()
            hideSpy.clear()
            skippedSpy.clear()
        }

        function test_signInForm() {
            compare(visibleSubPages(), ["mainPage"])
            const email = findChild(page, "misc_email")
            const password = findChild(page, "account_password")
            verify(email !== null && password !== null)
            compare(email.text, "pilot@example.org")
            compare(findChild(email, "textField").maximumLength, 250)
            compare(findChild(password, "textField").maximumLength, 40)
            compare(findChild(password, "textField").echoMode, TextInput.Password)
            verify(findChild(page, "account_logIn") !== null)
            verify(findChild(page, "googleLogin") !== null)
            tryVerify(function () { return findChild(email, "textField").activeFocus }, 2000,
                      "the e-mail field has the focus")
        }

        function test_ways_data() {
            return [
                { tag: "sign up", item: "account_noAccount", shows: "registerPage" },
                { tag: "forgot password", item: "account_forgotPassword",
                  shows: "restorePasswordPage" },
                { tag: "facebook", item: "facebookLogin", shows: "facebookPage" },
            ]
        }

        function test_ways(data) {
            mouseClick(findChild(page, data.item))
            compare(visibleSubPages(), [data.shows])
            compare(hideSpy.count, 1)
            compare(hideSpy.signalArguments[0][0], "all")
            compare(skippedSpy.count, 0)
            // Back to the sign-in form, hiding the bar again.
            mouseClick(findChild(findChild(page, data.shows), "misc_back"))
            compare(visibleSubPages(), ["mainPage"])
            compare(hideSpy.count, 2)
        }

        function test_continueWithoutAccount() {
            const skip = findChild(page, "account_skipRegistration")
            compare(skip.text, "account_skipRegistration")
            mouseClick(skip)
            compare(skippedSpy.count, 1)
            compare(hideSpy.count, 1)
            compare(hideSpy.signalArguments[0][0], "all")
            compare(visibleSubPages(), ["mainPage"])
        }

        function test_loginFailed_data() {
            return [
                { tag: "no connection", code: 0,
                  text: "networkConnection_result_failed_noConnection" },
                { tag: "not activated", code: 1,
                  text: "account_registration_result_failed_activationEmailSent" },
                { tag: "wrong password", code: 2,
                  text: "account_login_validation_incorrectEmailOrPassword" },
                { tag: "facebook only", code: 3, text: "", shows: "facebookPage" },
                { tag: "session expired", code: 4, text: "account_login_validation_sessionExpired" },
                { tag: "unknown code", code: 7, text: "" },
            ]
        }

        function test_loginFailed(data) {
            app.userAccount.loginFailed(data.code)
            if (data.text === "") {
                compare(showSpy.count, 0)
            } else {
                compare(showSpy.count, 1)
                compare(showSpy.signalArguments[0][0], "error")
                compare(showSpy.signalArguments[0][1], data.text)
                compare(showSpy.signalArguments[0][2], "misc_close")
                compare(showSpy.signalArguments[0][3], "none")
            }
            compare(visibleSubPages(), [data.shows !== undefined ? data.shows : "mainPage"])
        }

        function test_logoutShowsTheEmptiedForm() {
            mouseClick(findChild(page, "account_noAccount"))
            findChild(page, "misc_email").text = "someone@example.org"
            findChild(page, "account_password").text = "secret"
            app.userAccount.logoutSuccess(true)
            compare(visibleSubPages(), ["mainPage"])
            compare(findChild(page, "misc_email").text, "")
            compare(findChild(page, "account_password").text, "")
        }

        // In the main window the login page's messages go to its own bar.
        function test_barInTheMainWindow() {
            const mainWindow = create("qrc:/MainWindow.qml")
            const loginPage = findChild(mainWindow, "loginPage")
            verify(loginPage.visible)
            const bar = findChild(loginPage, "loginNotificationBar")
            verify(bar !== null)
            verify(!bar.visible)

            app.userAccount.loginFailed(2)
            verify(bar.visible)
            compare(findChild(bar, "messageText").text,
                    "account_login_validation_incorrectEmailOrPassword")
            compare(bar.messageType, "error")
            const button = findChild(bar, "notificationBarButton")
            compare(button.text, "misc_close")
            verify(button.activeFocus)

            // Only a message of the named type, or any with "all", is hidden.
            loginPage.hideNotificationBar("info")
            verify(bar.visible)
            loginPage.hideNotificationBar("error")
            verify(!bar.visible)
            loginPage.showNotificationBar("info", "misc_email", "misc_ok", "none")
            verify(bar.visible)
            loginPage.hideNotificationBar("all")
            verify(!bar.visible)

            // The button hides it, clicked or with Return.
            app.userAccount.loginFailed(0)
            mouseClick(button)
            verify(!bar.visible)
            app.userAccount.loginFailed(0)
            keyClick(Qt.Key_Return)
            verify(!bar.visible)
        }
    }
}
