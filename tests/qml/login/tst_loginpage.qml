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


        function test_reactions_data() {
            return [
                { tag: "registration success", emit: function () { app.userAccount.registrationSuccess() },
                  text: "account_registration_result_success", shows: "mainPage" },
                { tag: "registration -1", emit: function () { app.userAccount.registrationFailure(-1) },
                  text: "networkConnection_result_failed_noConnection" },
                { tag: "registration 403", emit: function () { app.userAccount.registrationFailure(403) },
                  text: "account_registration_result_failed_alreadyExists" },
                { tag: "registration 409", emit: function () { app.userAccount.registrationFailure(409) },
                  text: "account_registration_result_failed_activationEmailSent" },
                { tag: "registration other", emit: function () { app.userAccount.registrationFailure(500) },
                  text: "networkConnection_result_failed_serverIssue" },
                { tag: "reset success", emit: function () { app.userAccount.resetPasswordSuccess(false, true) },
                  text: "account_resetPassword_result_success", button: "misc_ok", shows: "mainPage" },
                { tag: "Facebook reset success",
                  emit: function () { app.userAccount.resetPasswordSuccess(true, false) },
                  text: "account_resetFacebookPassword_result_success", button: "misc_ok",
                  shows: "mainPage" },
                { tag: "reset failed 0", emit: function () { app.userAccount.resetPasswordFailed(0) },
                  text: "account_resetPassword_result_failed" },
                { tag: "reset failed 1", emit: function () { app.userAccount.resetPasswordFailed(1) },
                  text: "account_resetPassword_subtitle" },
                { tag: "reset failed 2", emit: function () { app.userAccount.resetPasswordFailed(2) },
                  text: "account_resetFacebookPassword_result_failed", shows: "mainPage" },
                { tag: "unexpected error", emit: function () { app.userAccount.unexpectedError() },
                  text: "networkConnection_result_failed_serverIssue" },
                { tag: "nick occupied", emit: function () { app.userAccount.nickOccupied() },
                  text: "account_validation_nickname_occupied" },
                { tag: "nick request", emit: function () { app.userAccount.setNickRequest() },
                  text: "", shows: "nickRegistrationPage" },
            ]
        }

        // Each answer from a sub-page other than the sign-in form.
        function test_reactions(data) {
            mouseClick(findChild(page, "account_forgotPassword"))
            showSpy.clear()
            data.emit()
            if (data.text === "") {
                compare(showSpy.count, 0)
            } else {
                compare(showSpy.count, 1)
                compare(showSpy.signalArguments[0][0], "error")
                compare(showSpy.signalArguments[0][1], data.text)
                compare(showSpy.signalArguments[0][2], data.button !== undefined ? data.button : "misc_close")
                compare(showSpy.signalArguments[0][3], "none")
            }
            compare(visibleSubPages(), [data.shows !== undefined ? data.shows : "restorePasswordPage"])
        }

        function fillRegistration(fields) {
            const register = findChild(page, "registerPage")
            findChild(register, "misc_email").text = fields.email
            findChild(register, "account_nameSurname").text = fields.name
            findChild(register, "account_nickname").text = fields.nick
            findChild(register, "account_password").text = fields.password
            findChild(register, "account_confirmPassword").text = fields.confirmation
            return register
        }

        function test_registerValidation_data() {
            const good = { email: "new.pilot@example.org", name: "Ann Lee", nick: "ann",
                           password: "12345", confirmation: "12345" }
            function with_(changes) {
                const fields = Object.assign({}, good)
                return Object.assign(fields, changes)
            }
            return [
                { tag: "empty e-mail", fields: with_({ email: "" }), text: "account_validation_invalidEmail" },
                { tag: "e-mail without domain", fields: with_({ email: "ann@example" }),
                  text: "account_validation_invalidEmail" },
                { tag: "e-mail and name both bad", fields: with_({ email: "a b@x.org", name: "" }),
                  text: "account_validation_invalidEmail" },
                { tag: "name of 3", fields: with_({ name: "Ann" }), text: "account_validation_name_tooShort" },
                { tag: "nick of 2", fields: with_({ nick: "an" }), text: "account_validation_nick_tooShort" },
                { tag: "no confirmation", fields: with_({ confirmation: "" }),
                  text: "account_validation_password_tooShort" },
                { tag: "different", fields: with_({ confirmation: "12346" }),
                  text: "account_validation_password_notEqual" },
                { tag: "short and different", fields: with_({ password: "1234", confirmation: "123" }),
                  text: "account_validation_password_notEqual" },
                { tag: "password of 4", fields: with_({ password: "1234", confirmation: "1234" }),
                  text: "account_validation_password_tooShort" },
                { tag: "quoted local part", fields: with_({ email: "\"a b\"@example.org" }), text: "" },
                { tag: "valid", fields: good, text: "" },
            ]
        }

        function test_registerValidation(data) {
            mouseClick(findChild(page, "account_noAccount"))
            const register = fillRegistration(data.fields)
            const invalid = createTemporaryObject(spyComponent, testCase,
                                                  { target: register, signalName: "invalidUserData" })
            const approved = createTemporaryObject(spyComponent, testCase,
                                                   { target: register, signalName: "registerButtonClicked" })
            showSpy.clear()
            const nickChecks = cloud.requestCount("NICK_CHECK")
            const registrations = cloud.requestCount("REGISTRATION")
            mouseClick(findChild(register, "account_register"))
            if (data.text === "") {
                compare(invalid.count, 0)
                compare(approved.count, 1)
                compare(showSpy.count, 0)
                // The values are kept for the registration; the unticked serial box hides it.
                compare(page.registration.email, data.fields.email)
                compare(page.registration.nick, data.fields.nick)
                compare(page.registration.statsAgreement, true)
                compare(page.registration.hideSerialNumber, true)
            } else {
                compare(approved.count, 0)
                compare(invalid.count, 1)
                compare(showSpy.count, 1)
                compare(showSpy.signalArguments[0][1], data.text)
            }
            if (data.text === "") {
                // A valid form goes on to the nick check (the registration's first step).
                tryVerify(function () { return cloud.requestCount("NICK_CHECK") === nickChecks + 1 },
                          20000, "the nick check is sent")
                compare(cloud.requests("NICK_CHECK")[nickChecks].fields.nick, data.fields.nick)
            } else {
                compare(cloud.requestCount("NICK_CHECK"), nickChecks)
                compare(cloud.requestCount("REGISTRATION"), registrations)
            }
        }

        Component { id: spyComponent; SignalSpy {} }

        function test_registerFieldsAndBoxes() {
            const register = findChild(page, "registerPage")
            compare(findChild(findChild(register, "misc_email"), "textField").maximumLength, 250)
            for (const name of ["account_nameSurname", "account_nickname", "account_password",
                                "account_confirmPassword"])
                compare(findChild(findChild(register, name), "textField").maximumLength, 40)
            compare(findChild(findChild(register, "account_password"), "textField").echoMode,
                    TextInput.Password)
            compare(findChild(register, "privacyPreferences_shareStatistics").checked, true)
            const serial = findChild(register, "privacyPreferences_hideSerialNumber")
            compare(serial.checked, false)
            compare(register.hideSerialNumber, true)
            serial.checked = true
            compare(register.hideSerialNumber, false)
        }

        function test_nickPageKeepsItsValuesUnchecked() {
            app.userAccount.setNickRequest()
            const nickPage = findChild(page, "nickRegistrationPage")
            verify(nickPage.visible)
            findChild(nickPage, "account_nickname").text = "ab"
            findChild(nickPage, "privacyPreferences_shareStatistics").checked = false
            mouseClick(findChild(nickPage, "misc_confirm"))
            compare(page.registration.nick, "ab")
            compare(page.registration.statsAgreement, false)
            compare(page.registration.hideSerialNumber, true)
            compare(showSpy.count, 0)
        }

        function test_emailFieldsEmptiedWhenLeft_data() {
            return [
                { tag: "password reset", item: "account_forgotPassword", shows: "restorePasswordPage",
                  button: "misc_confirm" },
                { tag: "Facebook", item: "facebookLogin", shows: "facebookPage", button: "misc_send" },
            ]
        }

        function test_emailFieldsEmptiedWhenLeft(data) {
            mouseClick(findChild(page, data.item))
            const subPage = findChild(page, data.shows)
            const email = findChild(subPage, "misc_email")
            compare(findChild(email, "textField").maximumLength, 40)
            verify(findChild(subPage, data.button) !== null)
            email.text = "someone@example.org"
            hideSpy.clear()
            mouseClick(findChild(subPage, data.button))
            compare(hideSpy.count, 1)
            mouseClick(findChild(subPage, "misc_back"))
            compare(email.text, "")
        }

        function test_licensePopup() {
            const accepted = createTemporaryObject(spyComponent, testCase,
                                                   { target: page, signalName: "licenseAccepted" })
            const refused = createTemporaryObject(spyComponent, testCase,
                                                  { target: page, signalName: "licenseNotAccepted" })
            const popup = page.licensePopup
            verify(!popup.opened)
            page.openLicensePopup()
            tryVerify(function () { return popup.opened })
            page.openLicensePopup()
            const privacy = findChild(popup.contentItem, "privacyPreferences_privacyPolicy")
            const license = findChild(popup.contentItem, "velda_license_agreement")
            verify(!privacy.checked && !license.checked)
            compare(privacy.text, "privacyPreferences_privacyPolicy")
            compare(license.text, "velda_license_agreement")
            const buttons = findChild(popup.contentItem, "licensePopupButtons")
            const accept = findChild(buttons, "accept")
            const exit = findChild(buttons, "cancel")
            compare(accept.text, "misc_accept")
            compare(exit.text, "misc_exit")
            // Neither Escape nor a press outside closes it.
            keyClick(Qt.Key_Escape)
            mouseClick(host, 5, 5)
            verify(popup.opened)
            // Exit reports the refusal and leaves the popup open.
            mouseClick(exit)
            compare(refused.count, 1)
            verify(popup.opened)
            // One box is not enough.
            mouseClick(privacy)
            verify(privacy.checked)
            verify(!accept.active)
            mouseClick(accept)
            compare(accepted.count, 0)
            mouseClick(license)
            verify(accept.active)
            mouseClick(accept)
            compare(accepted.count, 1)
            tryVerify(function () { return !popup.visible })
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
