import QtQuick 2.15
import "login_page_components" as LoginComponents
import "other_popups" as OtherPopups
import "scripts/login_rules.js" as LoginRules

// What the main window shows while nobody is signed in: the sign-in form and the other
// account sub-pages (registration, nick entry of a Google registration, password reset,
// Facebook password), exactly one of them visible. It drives app.userAccount and turns the
// account's answers into sub-page changes and texts for the login page's own notification
// bar, which the main window places at the bottom of this page. It holds the legal texts'
// acceptance popup.
Item {
    id: loginPage
    objectName: "loginPage"

    readonly property alias mainPage: mainPage
    readonly property alias registerPage: registerPage
    readonly property alias nickRegistrationPage: nickRegistrationPage
    readonly property alias restorePasswordPage: restorePasswordPage
    readonly property alias facebookPage: facebookPage
    readonly property alias licensePopup: licensePopup
    property Item currentPage: mainPage

    // The values of the registration in progress, kept from the last press of the register
    // or confirm button until the next one.
    property var registration: ({})

    // The user goes on without an account.
    signal registrationSkipped()
    signal licenseAccepted()
    signal licenseNotAccepted()
    // For the login page's own bar.
    signal showNotificationBar(string messageType, string messageText, string buttonLabel,
                               string task)
    signal hideNotificationBar(string type)

    // Shows exactly one of the five sub-pages.
    function setPage(page) {
        currentPage = page
    }

    function openLicensePopup() {
        if (!licensePopup.opened)
            licensePopup.open()
    }

    // Every message of the login page is an error with a close (or OK) button and no task.
    function showError(messageText, buttonLabel) {
        showNotificationBar("error", messageText,
                            buttonLabel !== undefined ? buttonLabel : qsTrId("misc_close"), "none")
    }

    function hideBar() {
        hideNotificationBar("all")
    }

    function showMainPage() {
        hideBar()
        setPage(mainPage)
    }

    LoginComponents.MainPage {
        id: mainPage
        anchors.fill: parent
        visible: loginPage.currentPage === mainPage
        onSignUpButtonClicked: {
            loginPage.hideBar()
            loginPage.setPage(registerPage)
        }
        onForgotPasswordButtonClicked: {
            loginPage.hideBar()
            loginPage.setPage(restorePasswordPage)
        }
        onFacebookButtonClicked: {
            loginPage.hideBar()
            loginPage.setPage(facebookPage)
        }
        onSkipRegistrationButtonClicked: {
            loginPage.hideBar()
            loginPage.registrationSkipped()
        }
    }
    LoginComponents.RegisterPage {
        id: registerPage
        anchors.fill: parent
        visible: loginPage.currentPage === registerPage
        onBackButtonClicked: loginPage.showMainPage()
        onInvalidUserData: loginPage.showError(qsTrId(LoginRules.validationText(error)))
        onRegisterButtonClicked: {
            loginPage.registration = {
                email: registerPage.email,
                password: registerPage.password,
                nick: registerPage.nick,
                nameAndSurname: registerPage.nameAndSurname,
                statsAgreement: registerPage.statsAgreement,
                hideSerialNumber: registerPage.hideSerialNumber
            }
            app.userAccount.checkNickRequest("L", registerPage.nick)
        }
    }
    LoginComponents.NickRegistrationPage {
        id: nickRegistrationPage
        anchors.fill: parent
        visible: loginPage.currentPage === nickRegistrationPage
        onBackButtonClicked: loginPage.showMainPage()
        onConfirmButtonClicked: {
            loginPage.registration = {
                nick: nickRegistrationPage.nick,
                statsAgreement: nickRegistrationPage.statsAgreement,
                hideSerialNumber: nickRegistrationPage.hideSerialNumber
            }
            app.userAccount.checkNickRequest("G", nickRegistrationPage.nick)
        }
    }
    LoginComponents.RestorePasswordPage {
        id: restorePasswordPage
        anchors.fill: parent
        visible: loginPage.currentPage === restorePasswordPage
        onBackButtonClicked: loginPage.showMainPage()
        onConfirmButtonClicked: {
            loginPage.hideBar()
            app.userAccount.resetPasswordRequest(restorePasswordPage.email, false)
        }
    }
    LoginComponents.FacebookPage {
        id: facebookPage
        anchors.fill: parent
        visible: loginPage.currentPage === facebookPage
        onBackButtonClicked: loginPage.showMainPage()
        onConfirmButtonClicked: {
            loginPage.hideBar()
            app.userAccount.resetPasswordRequest(facebookPage.email, true)
        }
    }

    OtherPopups.LicensePopup {
        id: licensePopup
        onAccepted: loginPage.licenseAccepted()
        onNotAccepted: loginPage.licenseNotAccepted()
    }

    Connections {
        target: app.userAccount
        function onRegistrationApproved(origin) {
            loginPage.hideBar()
            const kept = loginPage.registration
            if (origin === "L")
                app.userAccount.registrationRequest(kept.email, kept.password, kept.nick,
                                                    kept.nameAndSurname, kept.statsAgreement,
                                                    kept.hideSerialNumber)
            else if (origin === "G")
                app.userAccount.registrationViaTokenRequest(kept.nick, kept.statsAgreement,
                                                            kept.hideSerialNumber)
        }
        function onRegistrationSuccess() {
            loginPage.showError(qsTrId("account_registration_result_success"))
            loginPage.setPage(mainPage)
        }
        function onRegistrationFailure(errorCode) {
            loginPage.showError(qsTrId(LoginRules.registrationFailureText(errorCode)))
        }
        function onLoginFailed(errorCode) {
            if (errorCode === 3) {
                loginPage.setPage(facebookPage)
                return
            }
            const text = LoginRules.loginFailureText(errorCode)
            if (text !== "")
                loginPage.showError(qsTrId(text))
        }
        function onResetPasswordSuccess(isFacebookResetRequest, hasAccountPassword) {
            loginPage.setPage(mainPage)
            loginPage.showError(qsTrId(isFacebookResetRequest
                                       ? QT_TRID_NOOP("account_resetFacebookPassword_result_success")
                                       : QT_TRID_NOOP("account_resetPassword_result_success")),
                                qsTrId("misc_ok"))
        }
        function onResetPasswordFailed(errorCode) {
            if (errorCode === 2)
                loginPage.setPage(mainPage)
            const text = LoginRules.resetFailureText(errorCode)
            if (text !== "")
                loginPage.showError(qsTrId(text))
        }
        function onUnexpectedError() {
            loginPage.showError(qsTrId("networkConnection_result_failed_serverIssue"))
        }
        function onNickOccupied() {
            loginPage.showError(qsTrId("account_validation_nickname_occupied"))
        }
        function onSetNickRequest() { loginPage.setPage(nickRegistrationPage) }
        function onLogoutSuccess(forced) { loginPage.setPage(mainPage) }
    }
}
