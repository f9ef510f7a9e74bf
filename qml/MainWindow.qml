import QtQuick 2.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.1 as Labs
import "login_page_components" as LoginComponents

// Decides what the user sees: the login page while signed out, the main screen otherwise. It
// records the versions of the legal texts, asks for the silent sign-in after a change of those
// versions, sends the start-up requests once the user has signed in or goes on without an
// account, returns to the login page on sign-out, and turns every request to end the program
// into exitApplicationRequest for the window.
//
// The main screen is made at once when the user starts signed in. Behind the login page it is
// made in one go right after the window has handed its first frame to the renderer, or earlier
// when something needs it (going on without an account, a sign-in). The program starts its
// device links and its cloud requests once it exists (mainScreenReady), so that no status or
// answer goes to a screen not yet made. (It is not made piece by piece between frames: a window
// closed while such a making is under way takes the half-made controls down with a crash.)
Item {
    id: mainWindow
    objectName: "mainWindow"

    // Null until the main screen has been made.
    readonly property Item mainScreen: mainScreenLoader.item
    readonly property alias loginPage: loginPage
    readonly property bool mainScreenReady: mainScreenLoader.status === Loader.Ready

    // The program is to end: the window runs its closing hand-shake.
    signal exitApplicationRequest()

    // The main screen, made now if it is not yet.
    function finishMainScreen() {
        mainScreenLoader.active = true
        return mainScreenLoader.item
    }

    // Shows the main screen (made now if it is not yet) and hides the login page, or the other
    // way round.
    function showMainScreen(shown) {
        if (shown)
            finishMainScreen()
        mainScreenLoader.visible = shown
        loginPage.visible = !shown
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
        showMainScreen(true)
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

    Loader {
        id: mainScreenLoader
        anchors.fill: parent
        visible: false
        active: false
        source: "MainScreenPage.qml"
    }

    // The first frame's scene goes to the renderer right after this signal: the main screen is
    // made at the next turn of the event loop, while that frame is drawn.
    Connections {
        target: mainScreenLoader.active ? null : mainWindow.Window.window
        function onAfterAnimating() { mainScreenStart.start() }
    }

    Timer {
        id: mainScreenStart
        interval: 0
        onTriggered: mainWindow.finishMainScreen()
    }

    Connections {
        target: mainScreenLoader.item
        function onUserLogout() {
            mainWindow.showMainScreen(false)
            app.userAccount.logoutRequest(false)
        }
        function onExitApplication() { mainWindow.exitApplicationRequest() }
    }

    LoginPage {
        id: loginPage
        anchors.fill: parent
        visible: false
        onRegistrationSkipped: {
            // The main screen follows the account's events: it exists before the first.
            mainWindow.finishMainScreen()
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
        function onLogoutSuccess(forced) { mainWindow.showMainScreen(false) }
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
    Component.onCompleted: showMainScreen(signedIn())
}
