import QtQuick 2.15
import QtTest 1.15

// The privacy page in the main window against the cloud stand-in: its view and title by the
// sign-in state, the two switches set from the account, a toggle sending just the changed
// choice, a refused edit putting the switch back, and accounts whose nick or name is shorter
// than an edit of them would allow.
Item {
    id: host
    width: 1280
    height: 800

    PreferencesFixture {
        id: testCase
        name: "PrivacyPage"
        host: host

        SignalSpy { id: failures; target: app.userAccount; signalName: "editFailure" }
        SignalSpy { id: successes; target: app.userAccount; signalName: "editSuccess" }

        function init() {
            resetStation()
            failures.clear()
            successes.clear()
        }
        function cleanup() { resetStation() }

        function privacyPage() { return page("privacy") }
        function mainView() { return findChild(privacyPage(), "main") }
        function shareSwitch() { return mainView().shareSwitch }
        function serialSwitch() { return mainView().serialSwitch }
        function title() { return findChild(window.mainScreen, "topToolbar").titleText }

        function openPrivacy() {
            showPage("preferences")
            mouseClick(entry("preferences", "privacyEntry"))
            tryVerify(function () { return privacyPage().visible })
            waitForRendering(window.mainScreen)
        }

        function editsSent() { return cloud.requests("ACCOUNT_EDIT") }

        function test_viewAndTitle() {
            createWindow()
            goOnWithoutAccount()
            openPrivacy()
            compare(privacyPage().getPage(), "privacy_policy")
            verify(findChild(privacyPage(), "privacy_policy").visible && !mainView().visible)
            compare(title(), "privacyPolicy_name")
            app.userAccount.logoutRequest(true)
            tryVerify(function () { return window.loginPage.visible })
            signIn({})
            openPrivacy()
            compare(privacyPage().getPage(), "main")
            verify(mainView().visible && !findChild(privacyPage(), "privacy_policy").visible)
            compare(title(), "privacy_name")
            // The policy bar opens the policy view with its title.
            mouseClick(findChild(mainView(), "privacyPolicy_name"))
            compare(privacyPage().getPage(), "privacy_policy")
            compare(title(), "privacyPolicy_name")
            window.mainScreen.onBackButton()
            compare(privacyPage().getPage(), "main")
        }

        function test_switchesFromTheAccount_data() {
            return [
                { tag: "agreed, serial shown", agr: true, hsn: false, share: 1, serial: 1 },
                { tag: "agreed, serial hidden", agr: true, hsn: true, share: 1, serial: 0 },
                { tag: "not agreed, serial shown", agr: false, hsn: false, share: 0, serial: 1 },
            ]
        }

        function test_switchesFromTheAccount(data) {
            createWindow()
            signIn({ agr: data.agr, hsn: data.hsn })
            openPrivacy()
            compare(shareSwitch().getState(), data.share)
            compare(serialSwitch().getState(), data.serial)
            compare(cloud.requestCount("ACCOUNT_EDIT"), 0)
        }

        // Each toggle sends the one changed choice, with the nick and name left as they are
        // (including ones shorter than an edit of them would allow), and the sign-in after it
        // brings the stored choice back.
        function test_toggleSendsTheChangedChoice_data() {
            return [
                { tag: "share off", nick: "prefnick", name: "Pref User", toggle: "share",
                  field: "agreement", value: "0" },
                { tag: "serial hidden", nick: "prefnick", name: "Pref User", toggle: "serial",
                  field: "hsn", value: "1" },
                { tag: "empty name, share off", nick: "prefnick", name: "", toggle: "share",
                  field: "agreement", value: "0" },
                { tag: "empty name, serial hidden", nick: "prefnick", name: "", toggle: "serial",
                  field: "hsn", value: "1" },
                { tag: "two-letter nick, share off", nick: "ab", name: "Pref User",
                  toggle: "share", field: "agreement", value: "0" },
                { tag: "two-letter nick, serial hidden", nick: "ab", name: "Pref User",
                  toggle: "serial", field: "hsn", value: "1" },
            ]
        }

        function test_toggleSendsTheChangedChoice(data) {
            createWindow()
            signIn({ nick: data.nick, name: data.name, agr: true, hsn: false })
            openPrivacy()
            const logins = cloud.requestCount("LOGIN")
            const toggled = data.toggle === "share" ? shareSwitch() : serialSwitch()
            mouseClick(toggled)
            compare(toggled.getState(), 0)
            tryCompare(successes, "count", 1, 20000)
            compare(failures.count, 0)
            compare(editsSent().length, 1)
            const fields = editsSent()[0].fields
            const sent = Object.keys(fields).filter(function (key) {
                return ["nick", "name", "agreement", "hsn", "pswd", "old_pswd"].indexOf(key) >= 0
            })
            compare(sent, [data.field])
            compare(fields[data.field], data.value)
            // The sign-in after the edit carries the edited choice.
            tryVerify(function () { return cloud.requestCount("LOGIN") > logins }, 20000)
            tryVerify(function () { return app.userAccount.isLogged() }, 20000)
            if (data.toggle === "share")
                verify(!app.userAccount.isStatsAgreement())
            else
                verify(app.userAccount.isSerialNumberHidden())
            compare(app.userAccount.nick(), data.nick)
            compare(app.userAccount.name(), data.name)
            // Shown again, the switches follow the account.
            showPage("preferences")
            openPrivacy()
            compare(toggled.getState(), 0)
        }

        function test_refusedEditPutsTheSwitchBack_data() {
            return [
                { tag: "share, server issue", toggle: "share", mode: "status_500" },
                { tag: "serial, no connection", toggle: "serial", mode: "cut_before_status" },
            ]
        }

        function test_refusedEditPutsTheSwitchBack(data) {
            createWindow()
            signIn({ agr: true, hsn: false })
            openPrivacy()
            verify(cloud.fail("ACCOUNT_EDIT", data.mode, 1, -1))
            const toggled = data.toggle === "share" ? shareSwitch() : serialSwitch()
            const other = data.toggle === "share" ? serialSwitch() : shareSwitch()
            mouseClick(toggled)
            compare(toggled.getState(), 0)
            tryCompare(failures, "count", 1, 30000)
            compare(toggled.getState(), 1)
            compare(other.getState(), 1)
            verify(app.userAccount.isStatsAgreement() && !app.userAccount.isSerialNumberHidden())
            cloud.clear()
        }
    }
}
