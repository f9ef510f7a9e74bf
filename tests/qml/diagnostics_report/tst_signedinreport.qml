import QtQuick 2.15
import QtTest 1.15
import "../mainscreen"

// The diagnostics page's report entry for a signed-in user: it leads to the report page.
Item {
    id: root
    width: 1280
    height: 800

    MainScreenFixture {
        name: "SignedInReport"
        host: root

        SignalSpy { id: signedIn; target: app.userAccount; signalName: "loginSuccess" }

        function cleanup() {
            if (app.userAccount.isLogged())
                app.userAccount.logoutRequest(true)
        }

        function test_reportEntryShowsTheReportPage() {
            cloud.clear()
            createScreen()
            app.userAccount.loginRequest("pilot@example.org", "pw-1", "L")
            tryVerify(function() { return app.userAccount.isLogged() }, 20000, "signed in")
            compare(signedIn.count, 1)
            showPage("diagnostics")
            var diagnostics = page("diagnostics")
            var reports = signalSpy.createObject(root, { target: diagnostics,
                                                         signalName: "sendReport" })
            diagnostics.openMenu()
            tryCompare(diagnostics.menu, "opened", true)
            var entry = null
            for (var i = 0; i < diagnostics.menu.count; ++i) {
                var item = diagnostics.menu.itemAt(i)
                if (item.action && item.action.objectName === "contextMenu_sendReport")
                    entry = item
            }
            verify(entry !== null)
            mouseClick(entry)
            compare(reports.count, 1)
            compare(screen.pageGroup.currentPage, "report")
            verify(screen.notificationBar.messageText !== "manualReport_unavailableWhen_notLoggedIn")
            reports.destroy()
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
