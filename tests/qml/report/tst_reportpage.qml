import QtQuick 2.15
import QtTest 1.15

// The report page on the real object graph, the cloud stand-in and an emulated unit: the two
// refusals in their order and the states they cover, the report text as the cloud receives it,
// the answers and their bars (also after the user has left), and what leaving the page keeps.
Item {
    id: root
    width: 1280
    height: 800

    UserReportFixture {
        id: fixture
        name: "ReportPage"
        host: root

        property Item report: null

        function init() {
            createSharedScreen()
            report = page("report")
            cloud.clear()
            bars.clear()
        }

        function field(name) {
            return part(name)
        }

        function openReport() {
            showPage("diagnostics")
            showPage("report")
        }

        function press() {
            clickButton(report.sendButton)
        }

        // A press that is refused with the bar's text, and nothing goes to the cloud.
        function refused(text) {
            var before = userReports().length
            bars.clear()
            press()
            compare(barsShown(), [infoBar(text)])
            wait(300)
            compare(userReports().length, before)
            compare(screen.pageGroup.currentPage, "report")
        }

        function waitConnected() {
            tryVerify(function() { return cordex.isMosfetConnected() }, 30000, "unit connected")
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            screen.popups.nonZevPopup.close()
            screen.popups.undoPopup.close()
            // The connection's own report is answered before a test scripts the next one.
            tryVerify(function() {
                return answered(cloud.requests("DEVICE_REPORT")).some(function(request) {
                    return request.fields.r_rt === "1"
                })
            }, 20000, "connection report answered")
        }

        function fill(description, ticks) {
            report.description.text = description
            report.firstInstallation.checked = ticks[0]
            report.alreadyUsed.checked = ticks[1]
            report.firesWhenPressed.checked = ticks[2]
        }

        function test_1_signedOutIsRefusedBeforeTheUnitIsLookedAt() {
            // The questions are read in English, where their template names the unit.
            verify(qsTrId("manualReport_firstInstallation") !== "manualReport_firstInstallation")
            openReport()
            compare(report.deviceName, "VUZ")
            verify(report.firstInstallation.text.indexOf("VUZ") >= 0)
            verify(report.alreadyUsed.text.indexOf("VUZ") >= 0)
            verify(!report.firstInstallation.checked && !report.alreadyUsed.checked
                   && !report.firesWhenPressed.checked)
            // Signed out: the e-mail field is empty and open to the user.
            compare(report.emailField.text, "")
            verify(!report.emailField.readOnly)
            verify(report.emailField.selectByMouse)
            verify(!cordex.isMosfetConnected())
            refused("manualReport_unavailableWhen_notLoggedIn")
        }

        function test_2_signedInWithoutAUnitOrWithAPreviewIsRefused() {
            signIn("pilot@example.org")
            openReport()
            compare(report.emailField.text, "pilot@example.org")
            verify(report.emailField.readOnly)
            verify(!report.emailField.selectByMouse)
            refused("manualReport_unavailableWhen_deviceNotConnected")

            startPreview("expert")
            openReport()
            refused("manualReport_unavailableWhen_deviceNotConnected")
            endPreview()
        }

        function test_3_reportReachesTheCloudAndSuccessReturnsToDiagnostics() {
            verify(emulator.plugUnit("orvik_v3", "expert"))
            waitConnected()
            var name = qsTrId("devices_orvikv3_name")
            compare(report.deviceName, name)
            verify(report.firstInstallation.text.indexOf(name) >= 0)
            verify(report.alreadyUsed.text.indexOf(name) >= 0)

            openReport()
            fill("Gearbox locks up\nafter the first burst", [true, false, true])
            bars.clear()
            press()
            tryVerify(function() { return answered(userReports()).length === 1 }, 20000)
            var sent = userReports()[0]
            compare(sent.kind, "DEVICE_REPORT")
            compare(fromBase64(sent.fields.r_ur),
                    "First installation: YES\nAlready used the AEG with this device: NO\n"
                    + "AEG fires when trigger is pressed: YES\n\nGearbox locks up\n"
                    + "after the first burst")
            verify(sent.hasBearer)
            tryCompare(screen.pageGroup, "currentPage", "diagnostics", 10000)
            compare(barsShown(), [infoBar("misc_notificationBar_reportSent")])

            // The page was left: the description is gone, the answers stay.
            showPage("report")
            compare(report.description.text, "")
            verify(report.firstInstallation.checked && !report.alreadyUsed.checked
                   && report.firesWhenPressed.checked)
        }

        function test_4_failuresKeepThePageAndItsContents_data() {
            return [
                { tag: "no connection", mode: "cut_before_status",
                  bar: "networkConnection_result_failed_noConnection" },
                { tag: "500", mode: "status_500",
                  bar: "networkConnection_result_failed_serverIssue" },
                { tag: "200 is no success", status: 200,
                  bar: "networkConnection_result_failed_serverIssue" }
            ]
        }

        function test_4_failuresKeepThePageAndItsContents(data) {
            openReport()
            fill("No sound\nat all", [false, true, false])
            var before = userReports().length
            if (data.mode)
                verify(cloud.fail("DEVICE_REPORT", data.mode, 1, -1))
            else
                verify(cloud.answer("DEVICE_REPORT", data.status, "{}"))
            bars.clear()
            press()
            waitForBars(1)
            compare(barsShown(), [infoBar(data.bar)])
            compare(screen.pageGroup.currentPage, "report")
            compare(report.description.text, "No sound\nat all")
            verify(!report.firstInstallation.checked && report.alreadyUsed.checked
                   && !report.firesWhenPressed.checked)
            verify(userReports().length > before)
        }

        function test_5_eachPressSendsANewReport() {
            openReport()
            fill("twice", [false, false, false])
            var before = userReports().length
            var answeredBefore = answered(userReports()).length
            verify(cloud.fail("DEVICE_REPORT", "slow", 1, 1, 1000))
            bars.clear()
            press()
            // The second press while the first report waits for its answer.
            tryVerify(function() { return userReports().length === before + 1 }, 20000)
            press()
            tryVerify(function() {
                return answered(userReports()).length === answeredBefore + 2
            }, 20000)
            waitForBars(2)
            compare(barsShown(), [infoBar("misc_notificationBar_reportSent"),
                                  infoBar("misc_notificationBar_reportSent")])
        }

        function test_6_answerAfterLeavingStillShowsAndReturnsToDiagnostics() {
            openReport()
            fill("late answer", [false, false, false])
            verify(cloud.fail("DEVICE_REPORT", "slow", 1, 1, 1500))
            bars.clear()
            press()
            showPage("dashboard")
            compare(report.description.text, "")
            waitForBars(1)
            compare(barsShown(), [infoBar("misc_notificationBar_reportSent")])
            compare(screen.pageGroup.currentPage, "diagnostics")
        }

        function test_7_signInWithoutAnEmailAddressIsRefused() {
            signOut()
            signInWithoutEmail()
            openReport()
            compare(report.emailField.text, "")
            verify(!report.emailField.readOnly)
            refused("manualReport_unavailableWhen_notLoggedIn")
            signOut()
        }
    }
}
