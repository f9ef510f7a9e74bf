import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs

// Registration from the login page and the account page of the main screen, in the main window
// against the cloud stand-in's account book: the registration's messages and the sign-in once
// the account is activated; the account page's save-button rule, its refill, the messages of
// every edit failure, a saved edit and the logout.
Item {
    id: host
    width: 1280
    height: 800

    TestCase {
        id: testCase
        name: "AccountPage"
        when: windowShown
        property Item window: null
        property int serial: 0

        Labs.Settings {
            id: account
            category: "Account"
        }

        SignalSpy { id: successSpy; target: app.userAccount; signalName: "loginSuccess" }
        Component { id: spyComponent; SignalSpy {} }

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
        function subPage(name) { return findChild(loginPage(), name) }
        function loginBar() { return findChild(loginPage(), "loginNotificationBar") }
        function accountPage() { return findChild(window.mainScreen, "account") }
        function pageField(name) { return findChild(accountPage(), name) }
        function screenBar() { return findChild(window.mainScreen, "NotificationBar") }
        function toolbar() { return findChild(window.mainScreen, "topToolbar") }
        function uniqueEmail() { serial += 1; return "user" + serial + "@example.org" }

        function init() {
            cloud.clear()
            cloud.clearLog()
            cloud.setAccount({ acceptAnyEmail: false, email: "tester@example.com" })
            credentials.clear()
            account.setValue("Online", "false")
            account.setValue("Email", "")
            account.setValue("Origin", "")
            account.setValue("EULA", app.license.getVersion("eula"))
            successSpy.clear()
        }

        function cleanup() {
            if (app.userAccount.isLogged())
                app.userAccount.logoutRequest(true)
        }

        function register(email, nick) {
            mouseClick(findChild(subPage("mainPage"), "account_noAccount"))
            verify(subPage("registerPage").visible)
            const form = subPage("registerPage")
            findChild(form, "misc_email").text = email
            findChild(form, "account_nameSurname").text = "New Person"
            findChild(form, "account_nickname").text = nick
            findChild(form, "account_password").text = "secret1"
            findChild(form, "account_confirmPassword").text = "secret1"
            mouseClick(findChild(form, "account_register"))
        }

        function signIn(email, password) {
            const form = subPage("mainPage")
            findChild(form, "misc_email").text = email
            findChild(form, "account_password").text = password
            mouseClick(findChild(form, "account_logIn"))
        }

        function test_registerActivateAndSignIn() {
            createWindow()
            const email = uniqueEmail()
            register(email, "fresh" + serial)
            tryVerify(function () { return cloud.requestCount("REGISTRATION") === 1
                                           && cloud.requests("REGISTRATION")[0].status === 202 }, 20000)
            tryCompare(loginBar(), "messageText", "account_registration_result_success", 20000)
            verify(subPage("mainPage").visible)
            const form = cloud.requests("REGISTRATION")[0].fields
            compare(form.email, email)
            compare(form.nick, "fresh" + serial)
            compare(form.name, "New Person")
            // The hide-serial-number box left unchecked: the serial number is hidden.
            compare(form.hsn, "1")
            compare(form.agreement, "1")
            compare(form.agpp, "1")
            verify(form.country !== undefined && form.country_code_iso !== undefined)
            // Not activated yet.
            signIn(email, "secret1")
            tryVerify(function () { return cloud.requestCount("LOGIN") === 1 }, 20000, "LOGIN sent")
            tryCompare(loginBar(), "messageText", "account_registration_result_failed_activationEmailSent", 20000)
            verify(loginPage().visible)
            verify(cloud.activateAccount(email))
            signIn(email, "secret1")
            tryVerify(function () { return window.mainScreen.visible }, 20000)
            compare(app.userAccount.nick(), "fresh" + serial)
        }

        function test_registrationMessages_data() {
            return [
                { tag: "exists", setUp: "booked", text: "account_registration_result_failed_alreadyExists" },
                { tag: "activation sent", setUp: "unactivated",
                  text: "account_registration_result_failed_activationEmailSent" },
                { tag: "no connection", setUp: "cut", text: "networkConnection_result_failed_noConnection" },
                { tag: "server issue", setUp: "500", text: "networkConnection_result_failed_serverIssue" },
                { tag: "nick taken", setUp: "nick", text: "account_validation_nickname_occupied" },
            ]
        }

        function test_registrationMessages(data) {
            createWindow()
            const email = uniqueEmail()
            let nick = "nick" + serial
            if (data.setUp === "booked" || data.setUp === "unactivated")
                cloud.addBookedAccount({ email: email, password: "pw12345", nick: "other" + serial,
                                         activated: data.setUp === "booked" })
            else if (data.setUp === "cut")
                verify(cloud.fail("REGISTRATION", "cut_before_status", 1, -1))
            else if (data.setUp === "500")
                verify(cloud.fail("REGISTRATION", "status_500"))
            else if (data.setUp === "nick") {
                cloud.addBookedAccount({ email: uniqueEmail(), password: "pw12345", nick: "taken" + serial })
                nick = "taken" + (serial)
            }
            register(email, nick)
            tryCompare(loginBar(), "messageText", data.text, 30000)
            compare(loginBar().visible, true)
            verify(subPage("registerPage").visible)
        }

        function openAccountPage(nick, name) {
            createWindow()
            const email = uniqueEmail()
            cloud.addBookedAccount({ email: email, password: "secret1", nick: nick, name: name })
            signIn(email, "secret1")
            tryVerify(function () { return window.mainScreen.visible }, 20000)
            // The sign-in lets the port scan find the emulated adapter; its busy popup covers
            // the page (and takes its clicks) until the adapter is started.
            tryVerify(function() { return cordex.isConnected() }, 30000, "adapter found")
            tryCompare(window.mainScreen.popups.busyPopup, "visible", false, 8000)
            window.mainScreen.showPage("account")
            verify(accountPage().visible)
            return email
        }

        function test_enableRuleAndRefill() {
            const email = openAccountPage("pageuser" + (serial + 1), "Page User")
            compare(pageField("misc_email").text, email)
            compare(pageField("misc_email").readOnly, true)
            compare(pageField("account_nickname").text, app.userAccount.nick())
            compare(pageField("account_nameSurname").text, "Page User")
            compare(toolbar().contextMenuEnabled, false)
            verify(!pageField("account_oldPassword").visible)
            pageField("account_nickname").text = "changed"
            compare(toolbar().contextMenuEnabled, true)
            pageField("account_nickname").text = app.userAccount.nick()
            compare(toolbar().contextMenuEnabled, false)
            // The link sits in a column that the nick edits above may have to lay out again.
            const changePassword = findChild(accountPage(), "account_changePassword")
            tryVerify(function() {
                for (var p = changePassword; p; p = p.parent) {
                    if (isPolishScheduled(p))
                        return false
                }
                return true
            }, 3000, "laid out")
            mouseClick(changePassword)
            verify(pageField("account_oldPassword").visible && pageField("account_newPassword").visible)
            verify(!findChild(accountPage(), "passwordLine").visible)
            pageField("account_newPassword").text = "x"
            compare(toolbar().contextMenuEnabled, true)
            pageField("account_newPassword").text = ""
            compare(toolbar().contextMenuEnabled, false)
            // Shown again: folded and refilled.
            pageField("account_nameSurname").text = "Some One"
            pageField("account_oldPassword").text = "typed"
            window.mainScreen.showPage("dashboard")
            window.mainScreen.showPage("account")
            compare(pageField("account_nameSurname").text, "Page User")
            compare(pageField("account_oldPassword").text, "")
            verify(!pageField("account_oldPassword").visible)
            compare(toolbar().contextMenuEnabled, false)
        }

        function test_editFailureMessages_data() {
            return [
                { tag: "nick too short", nick: "ab", text: "account_validation_nickname_tooShort" },
                { tag: "name too short", name: "Bob", text: "account_validation_name_tooShort" },
                { tag: "new password too short", old: "secret1", fresh: "abc",
                  text: "account_validation_password_tooShort" },
                { tag: "no old password", fresh: "newpass1", text: "account_validation_password_oldNotProvided" },
                { tag: "nick taken", nick: "taken", text: "account_validation_nickname_occupied" },
                { tag: "server issue", name: "Other Name", fail: "status_500",
                  text: "networkConnection_result_failed_serverIssue" },
                { tag: "no connection", name: "Other Name", fail: "cut_before_status",
                  text: "networkConnection_result_failed_noConnection" },
            ]
        }

        function test_editFailureMessages(data) {
            cloud.addBookedAccount({ email: uniqueEmail(), password: "pw12345", nick: "taken" })
            openAccountPage("pageuser" + (serial + 1), "Page User")
            if (data.fail !== undefined)
                verify(cloud.fail("ACCOUNT_EDIT", data.fail, 1, -1))
            if (data.nick !== undefined)
                pageField("account_nickname").text = data.nick
            if (data.name !== undefined)
                pageField("account_nameSurname").text = data.name
            if (data.old !== undefined || data.fresh !== undefined)
                mouseClick(findChild(accountPage(), "account_changePassword"))
            if (data.old !== undefined)
                pageField("account_oldPassword").text = data.old
            if (data.fresh !== undefined)
                pageField("account_newPassword").text = data.fresh
            window.mainScreen.onContextButton()
            tryCompare(screenBar(), "messageText", data.text, 30000)
            compare(screenBar().messageType, "error")
            cloud.clear()
        }

        function test_savedNickAndLogout() {
            openAccountPage("pageuser" + (serial + 1), "Page User")
            const nick = "renamed" + serial
            pageField("account_nickname").text = nick
            mouseClick(findChild(accountPage(), "account_changePassword"))
            pageField("account_oldPassword").text = "secret1"
            pageField("account_newPassword").text = "newpass1"
            compare(toolbar().contextMenuEnabled, true)
            window.mainScreen.onContextButton()
            tryCompare(screenBar(), "messageText", "account_edit_result_success_settingsSaved", 30000)
            compare(screenBar().messageType, "info")
            compare(toolbar().contextMenuEnabled, false)
            compare(pageField("account_nickname").text, nick)
            compare(pageField("account_nameSurname").text, "Page User")
            compare(pageField("account_oldPassword").text, "")
            compare(pageField("account_newPassword").text, "")
            compare(findChild(window.mainScreen, "userBoxName").text, nick)
            tryVerify(function () { return credentials.value("Account/Password") === "newpass1" }, 20000)
            // The privacy choices went unchanged: only nick and password were sent.
            const edit = cloud.requests("ACCOUNT_EDIT")[0].fields
            compare(edit.agreement, undefined)
            compare(edit.hsn, undefined)
            app.userAccount.logoutRequest(false)
            compare(pageField("misc_email").text, "")
            compare(pageField("account_nickname").text, "")
            compare(pageField("account_nameSurname").text, "")
        }

        function test_googleRegistrationThroughTheNickPage() {
            // The Google address of the stand-in's OAuth endpoints has no account yet.
            cloud.setAccount({ email: "someone.else@example.net" })
            browser.clear()
            browser.follows = true
            createWindow()
            mouseClick(findChild(subPage("mainPage"), "googleLogin"))
            tryVerify(function () { return subPage("nickRegistrationPage").visible }, 30000)
            const nickPage = subPage("nickRegistrationPage")
            findChild(nickPage, "account_nickname").text = "gg"
            mouseClick(findChild(nickPage, "misc_confirm"))
            tryVerify(function () { return window.mainScreen.visible }, 30000)
            browser.follows = false
            compare(cloud.requests("NICK_CHECK")[0].fields.nick, "gg")
            const form = cloud.requests("REGISTRATION")[0].fields
            verify(form.google_token.length > 0)
            compare(form.nick, "gg")
            compare(form.hsn, "1")
            compare(form.email, undefined)
            compare(app.userAccount.nick(), "gg")
            compare(account.value("Origin"), "G")
        }

        function test_resetPages_data() {
            return [
                { tag: "reset", page: "account_forgotPassword", button: "misc_confirm", book: "L",
                  text: "account_resetPassword_result_success", main: true },
                { tag: "reset, unknown address", page: "account_forgotPassword", button: "misc_confirm",
                  text: "account_resetPassword_result_failed", main: false },
                { tag: "reset, Google only", page: "account_forgotPassword", button: "misc_confirm",
                  book: "G", text: "account_resetPassword_subtitle", main: false },
                { tag: "Facebook", page: "facebookLogin", button: "misc_send", book: "F",
                  text: "account_resetFacebookPassword_result_success", main: true },
                { tag: "Facebook, an e-mail account", page: "facebookLogin", button: "misc_send", book: "L",
                  text: "account_resetFacebookPassword_result_failed", main: true },
                { tag: "server issue", page: "account_forgotPassword", button: "misc_confirm", book: "L",
                  fail: "no_json", text: "networkConnection_result_failed_serverIssue", main: false },
            ]
        }

        function test_resetPages(data) {
            createWindow()
            const email = uniqueEmail()
            if (data.book !== undefined)
                cloud.addBookedAccount({ email: email, password: data.book === "L" ? "pw12345" : "",
                                         origin: data.book })
            if (data.fail !== undefined)
                verify(cloud.fail("PASSWORD_RESET", data.fail))
            const resets = cloud.resetEmailCount()
            mouseClick(findChild(subPage("mainPage"), data.page))
            const pageName = data.page === "facebookLogin" ? "facebookPage" : "restorePasswordPage"
            const page = subPage(pageName)
            verify(page.visible)
            findChild(page, "misc_email").text = email
            mouseClick(findChild(page, data.button))
            tryCompare(loginBar(), "messageText", data.text, 30000)
            compare(subPage("mainPage").visible, data.main)
            if (data.fail === undefined)
                compare(cloud.resetEmailCount() - resets,
                        data.text.indexOf("result_success") >= 0 ? 1 : 0)
        }
    }
}
