import QtQuick 2.15
import QtTest 1.15
import "../mainscreen"

// One main screen for a whole test file against the cloud stand-in and the emulated adapter,
// with what the report and feedback tests share: signing in through the stand-in's answer (also
// one whose token names no e-mail address), the info bars the application object was asked to
// show, and the requests the stand-in has seen.
MainScreenFixture {
    id: fixture

    property alias bars: barSpy

    SignalSpy {
        id: barSpy
        target: app
        signalName: "showNotificationBar"
    }

    function createSharedScreen() {
        if (screen !== null)
            return
        var component = Qt.createComponent("qrc:/MainScreenPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        screen = component.createObject(host, { width: host.width, height: host.height })
        verify(screen !== null)
    }

    function signIn(email) {
        verify(!app.userAccount.isLogged())
        app.userAccount.loginRequest(email || "pilot@example.org", "pw-1", "L")
        tryVerify(function() { return app.userAccount.isLogged() }, 20000, "signed in")
        // The sign-in lets the port scan find the adapter; its busy popup covers the page
        // until the adapter is started.
        tryVerify(function() { return cordex.isConnected() }, 30000, "adapter found")
        tryCompare(screen.popups.busyPopup, "visible", false, 8000)
    }

    // A sign-in whose token's payload names no e-mail address.
    function signInWithoutEmail() {
        var payload = { email: "", nick: "ghost", name: "No Address", hsn: "0", agr: "1",
                        ori: "L" }
        var token = Qt.btoa('{"alg":"none"}') + "." + Qt.btoa(JSON.stringify(payload)) + ".c2ln"
        verify(cloud.answer("LOGIN", 200, JSON.stringify({ JWT: token })))
        signIn()
        compare(app.userAccount.email(), "")
    }

    // Signing out switches the wired port scan off, and the unit's link is interrupted. The
    // program's window leaves the main screen for the sign-in page at once; this screen stays
    // shown, so it goes to the dashboard first, where an interrupted link is dropped without
    // asking the user about a reconnection.
    function signOut() {
        if (app.userAccount.isLogged()) {
            showPage("dashboard")
            app.userAccount.logoutRequest(true)
        }
        tryVerify(function() { return !app.userAccount.isLogged() }, 5000)
    }

    // The texts of the bars that the report and feedback pages show.
    readonly property var pageMessages: [
        "manualReport_unavailableWhen_notLoggedIn",
        "manualReport_unavailableWhen_deviceNotConnected",
        "misc_notificationBar_reportSent",
        "submitFeedback_unavailableWhen_notLoggedIn",
        "misc_notificationBar_feedbackSent",
        "networkConnection_result_failed_noConnection",
        "networkConnection_result_failed_serverIssue"
    ]

    // The pages' info bars asked for since the spy was last cleared (the main screen's own bars
    // about the devices left aside), each as "type text button task".
    function barsShown() {
        var shown = []
        for (var i = 0; i < barSpy.count; ++i) {
            var bar = Array.prototype.slice.call(barSpy.signalArguments[i])
            if (pageMessages.indexOf(bar[1]) >= 0)
                shown.push(bar.join(" "))
        }
        return shown
    }

    function waitForBars(count) {
        tryVerify(function() { return barsShown().length >= count }, 20000, "answer shown")
    }

    function infoBar(text) {
        return "info " + text + " misc_close none"
    }

    function answered(requests) {
        return requests.filter(function(request) { return request.status !== -1 })
    }

    // The unit reports that carry a user's text, of both kinds.
    function userReports() {
        return cloud.requests("DEVICE_REPORT").concat(cloud.requests("WAVLET_DEVICE_REPORT"))
            .filter(function(request) { return request.fields.r_rt === "3" })
    }

    // The UTF-8 text of Base64 without padding, as the reports carry it (ASCII texts only).
    function fromBase64(text) {
        while (text.length % 4 !== 0)
            text += "="
        return Qt.atob(text)
    }
}
