import QtQuick 2.15
import "login_page_components" as LoginComponents

// What the main window shows while nobody is signed in: the sign-in form and the other
// account sub-pages (registration, nick entry of a Google registration, password reset,
// Facebook password), exactly one of them visible. It drives app.userAccount and turns the
// account's answers into sub-page changes and texts for the login page's own notification
// bar, which the main window places at the bottom of this page.
Item {
    id: loginPage
    objectName: "loginPage"

    readonly property alias mainPage: mainPage
    readonly property alias registerPage: registerPage
    readonly property alias nickRegistrationPage: nickRegistrationPage
    readonly property alias restorePasswordPage: restorePasswordPage
    readonly property alias facebookPage: facebookPage
    property Item currentPage: mainPage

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
    }
    LoginComponents.NickRegistrationPage {
        id: nickRegistrationPage
        anchors.fill: parent
        visible: loginPage.currentPage === nickRegistrationPage
        onBackButtonClicked: loginPage.showMainPage()
    }
    LoginComponents.RestorePasswordPage {
        id: restorePasswordPage
        anchors.fill: parent
        visible: loginPage.currentPage === restorePasswordPage
        onBackButtonClicked: loginPage.showMainPage()
    }
    LoginComponents.FacebookPage {
        id: facebookPage
        anchors.fill: parent
        visible: loginPage.currentPage === facebookPage
        onBackButtonClicked: loginPage.showMainPage()
    }

    Connections {
        target: app.userAccount
        function onLoginFailed(errorCode) {
            switch (errorCode) {
            case 0:
                loginPage.showError(qsTrId("networkConnection_result_failed_noConnection"))
                break
            case 1:
                loginPage.showError(qsTrId("account_registration_result_failed_activationEmailSent"))
                break
            case 2:
                loginPage.showError(qsTrId("account_login_validation_incorrectEmailOrPassword"))
                break
            case 3:
                loginPage.setPage(facebookPage)
                break
            case 4:
                loginPage.showError(qsTrId("account_login_validation_sessionExpired"))
                break
            }
        }
        function onLogoutSuccess(forced) { loginPage.setPage(mainPage) }
    }
}
