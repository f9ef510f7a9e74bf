import QtQuick 2.15
import Qt.labs.settings 1.1 as Labs
import "login_page_components" as LoginComponents

// Decides what the user sees: the login page while signed out, the main screen otherwise. It
// records the versions of the legal texts, asks for the silent sign-in after a change of those
// versions, sends the start-up requests once the user has signed in or goes on without an
// account, returns to the login page on sign-out, and turns every request to end the program
// into exitApplicationRequest for the window.
Item {
    id: mainWindow
    objectName: "mainWindow"

    readonly property alias mainScreen: mainScreen
    readonly property alias loginPage: loginPage

    // The program is to end: the window runs its closing hand-shake.
    signal exitApplicationRequest()

    // Makes page (the main screen or the login page) visible and hides the other.
    function setPage(page) {
        mainScreen.visible = page === mainScreen
        loginPage.visible = page === loginPage
    }

    // "L" signs in with e-mail and password, only when both are given; "G" and "F" pass their
    // values on unchanged; any other type does nothing.
    function login(email, password, type) {
        if (type === "L") {
            if (email !== "" && password !== "")
                app.userAccount.loginRequest(email, password, "L")
        } else if (type === "G" || type === "F") {
            app.userAccount.loginRequest(email, password, type)
        }
    }

    function signedIn() {
        return String(accountSettings.value("Online", "false")) === "true"
    }

    // On a newer version of the legal texts the new versions are recorded, without showing
    // the texts, and a user who was signed in is signed in again silently. With unchanged
    // versions the login page's sign-in form asks for that sign-in itself.
    function recordLegalVersions() {
        const eula = app.license.getVersion("eula")
        if (Number(accountSettings.value("EULA", 0)) >= eula)
            return
        accountSettings.setValue("EULA", eula)
        accountSettings.setValue("PrivacyPolicy", app.license.getVersion("privacy_policy"))
        if (signedIn())
            app.userAccount.storedLoginRequest()
    }

    // After a sign-in or the choice to go on without an account.
    function runStartUpRequests() {
        setPage(mainScreen)
        if (DEVELOPER_VERSION)
            deviceController.showPreview("orvik", "v3", "expert")
        else
            deviceController.showPreview("none", "", "")
        app.getApplicationInfo()
        app.getOemData()
        if (!WAREHOUSE_VERSION)
            app.maintenanceTool.checkForUpdates()
    }

    Labs.Settings {
        id: accountSettings
        category: "Account"
    }

    MainScreenPage {
        id: mainScreen
        anchors.fill: parent
        visible: false
        onUserLogout: {
            mainWindow.setPage(loginPage)
            app.userAccount.logoutRequest(false)
        }
        onExitApplication: mainWindow.exitApplicationRequest()
    }

    LoginPage {
        id: loginPage
        anchors.fill: parent
        visible: false
        onRegistrationSkipped: {
            app.userAccount.skipRegistrationRequest()
            mainWindow.runStartUpRequests()
        }
        onShowNotificationBar: loginNotificationBar.show(messageType, messageText, buttonLabel,
                                                         task)
        onHideNotificationBar: loginNotificationBar.hide(type)

        LoginComponents.NotificationBar {
            id: loginNotificationBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }

        // Only after the sign-in form has made its own start-up check on the versions as
        // they were recorded, so that one of the two asks for the silent sign-in, never both.
        Component.onCompleted: Qt.callLater(mainWindow.recordLegalVersions)
    }

    Connections {
        target: app.userAccount
        function onLoginSuccess() { mainWindow.runStartUpRequests() }
        function onLogoutSuccess(forced) { mainWindow.setPage(loginPage) }
    }

    Connections {
        target: app
        function onFinishExitApplicationRequest() { mainWindow.exitApplicationRequest() }
    }

    Connections {
        target: app.maintenanceTool
        function onStartUpdate() { mainWindow.exitApplicationRequest() }
    }

    // Every stored value other than "true" counts as signed out, so that the user can always
    // sign in or go on without an account.
    Component.onCompleted: setPage(signedIn() ? mainScreen : loginPage)
}
