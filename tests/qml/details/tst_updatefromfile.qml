import QtQuick 2.15
import QtTest 1.15
import DetailsTestSupport 1.0

// A unit updated from a package file in the window, end to end against the emulator: the file
// chosen on the details page through the dialog's accept, followed in the upload popup (the
// start on "calculating", a bar that rises and never goes back, the estimate, the reconnect
// view only for a restart over 3 s and leaving a second after the progress resumes), the
// success bar and the new version on the details page; a failing update, an abort pressed
// twice, a unit left locked, and files that are refused.
Item {
    id: root
    width: 1280
    height: 800

    SignalSpy { id: aborts; target: mosfet; signalName: "abortUpdate" }
    SignalSpy { id: uploads; target: deviceController; signalName: "firmwareUploadStatusChanged" }

    DetailsFixture {
        name: "UpdateFromFile"
        host: root

        property var views: []
        property var progress: []
        property var progressTimes: []
        property var estimates: []

        function noteView() { views = views.concat([popup.view]) }
        function noteProgress() {
            progress = progress.concat([popup.progressValue])
            progressTimes = progressTimes.concat([Date.now()])
        }
        function noteEstimate() { estimates = estimates.concat([popup.estimatedTime]) }

        function initTestCase() {
            createDetailsScreen()
            popup.viewChanged.connect(noteView)
            popup.progressValueChanged.connect(noteProgress)
            popup.estimatedTimeChanged.connect(noteEstimate)
        }

        function cleanupTestCase() {
            destroyScreen()
        }

        function init() {
            bar().hide("all")
            aborts.clear()
            uploads.clear()
            emulator.clearFaults()
        }

        function cleanup() {
            emulator.pacing = false
            emulator.clearFaults()
            if (popup.visible)
                deviceController.onUpdateFirmwareUploadStatus("mosfet", "failure")
            // Away from the dashboard a lost unit waits for the user in the reconnect notice.
            showPage("dashboard")
            if (emulator.hasUnit()) {
                emulator.unplugUnit()
                tryVerify(function() { return !mosfet.isDetected() }, 20000)
            }
            showPage("dashboard")
        }

        function plug(type, edition, version) {
            verify(emulator.plugUnit(type, edition, version || ""))
            tryVerify(function() { return mosfet.isConnected() }, 20000)
            tryCompare(screen.dashboardPage.secondDevice1, "thisDevice", "mosfet", 10000)
            screen.popups.nonZevPopup.close()
        }

        // Picks the file on the details page: the install button opens the dialog, whose
        // accept hands the file on.
        function chooseFile(url) {
            showDetails("mosfet")
            var button = row("dashboard_firmwareVersion_title").button
            clickItem(button)
            var selector = details.fileSelector
            tryCompare(selector.dialog, "visible", true, 3000)
            selector.fileAccepted(url)
            selector.close()
            views = []
            progress = []
            progressTimes = []
            estimates = []
        }

        function uploadStatuses() {
            var list = []
            for (var i = 0; i < uploads.count; ++i)
                list.push(uploads.signalArguments[i][0] + " " + uploads.signalArguments[i][1])
            return list
        }

        function waitForProgress(value) {
            tryVerify(function() { return popup.progressValue >= value }, 30000,
                      "progress " + popup.progressValue)
        }

        function test_updateFromFile() {
            plug("orvik_v3", "expert")
            verify(emulator.offerFirmware(DetailsTestSupport.image(160, 3), "3.6"))
            var url = DetailsTestSupport.writePackage("Q3.6P", 160, 3)
            verify(url !== "")
            // Line speed, so that the upload lasts long enough to be followed.
            emulator.pacing = true
            chooseFile(url)
            tryCompare(popup, "opened", true, 5000)
            compare(popup.deviceType, "mosfet")
            compare(estimates[0], qsTrId("alert_updatingFirmware_estimatedTime_calculating"))

            // A restart under 3 s leaves the upload view.
            waitForProgress(0.2)
            emulator.unplugUnit()
            tryVerify(function() { return uploadStatuses().indexOf("mosfet reconnect") >= 0 }, 5000)
            wait(800)
            verify(emulator.replugUnit())
            waitForProgress(0.45)
            compare(views.indexOf("reconnect"), -1, "views " + views)

            // One over 3 s shows the reconnect view, and the upload view a second after the
            // bar moves again.
            emulator.unplugUnit()
            var away = Date.now()
            tryCompare(popup, "view", "reconnect", 10000)
            verify(Date.now() - away >= 2900, "after " + (Date.now() - away) + " ms")
            var before = popup.progressValue
            var marks = progressTimes.length
            verify(emulator.replugUnit())
            tryCompare(popup, "view", "upload", 20000)
            verify(progressTimes.length > marks, "the bar did not move")
            var resumed = progressTimes[marks]
            verify(Date.now() - resumed >= 900, "after " + (Date.now() - resumed) + " ms")
            verify(progress[marks] > before)

            tryCompare(popup, "visible", false, 60000)
            expectBar("info", "misc_notificationBar_firmwareUpdated")
            for (var i = 1; i < progress.length; ++i)
                verify(progress[i] >= progress[i - 1] || progress[i] === 0,
                       "the bar went back: " + progress)
            verify(progress.length > 10)
            // The estimate followed the measured blocks.
            verify(estimates.some(function(e) {
                return e !== qsTrId("alert_updatingFirmware_estimatedTime_calculating")
            }), "estimates " + estimates)
            compare(views, ["reconnect", "upload"])
            tryCompare(row("dashboard_firmwareVersion_title"), "value", "3.6", 20000)
        }

        function test_failingUpdate() {
            plug("orvik_v3", "expert")
            verify(emulator.offerFirmware(DetailsTestSupport.image(12, 5), "3.6"))
            verify(emulator.addFault("c", "refusal", 1, -1))
            chooseFile(DetailsTestSupport.writePackage("Q3.6P", 12, 5))
            tryVerify(function() { return uploadStatuses().indexOf("mosfet failure") >= 0 }, 20000)
            tryCompare(popup, "visible", false, 3000)
            expectBar("error", "misc_notificationBar_firmwareUpdateFailed")
            compare(aborts.count, 0)
        }

        // The unit gone for good: the user aborts, pressing the confirmation twice; one abort
        // goes to the link, which ends the update.
        function test_abortTwice() {
            plug("orvik_v3", "expert")
            verify(emulator.offerFirmware(DetailsTestSupport.image(160, 7), "3.6"))
            emulator.pacing = true
            chooseFile(DetailsTestSupport.writePackage("Q3.6P", 160, 7))
            tryCompare(popup, "opened", true, 5000)
            waitForProgress(0.2)
            emulator.unplugUnit()
            tryCompare(popup, "view", "reconnect", 10000)
            clickButton(popup.contentItem, "misc_abort")
            compare(popup.getPage(), "reconnect")
            var buttons = findChild(popup.contentItem, "firmwareAbortButtons")
            mouseClick(buttons, buttons.width * 3 / 4, buttons.height / 2)
            mouseClick(buttons, buttons.width * 3 / 4, buttons.height / 2)
            compare(aborts.count, 1)
            tryCompare(popup, "visible", false, 10000)
            expectBar("error", "misc_notificationBar_firmwareUpdateFailed")
            compare(uploadStatuses().filter(function(s) { return s === "mosfet failure" }).length, 1)
        }

        function test_unitLeftLocked() {
            plug("orvik_v3", "expert", "9.9-01")
            verify(mosfet.isLocked())
            verify(emulator.offerFirmware(DetailsTestSupport.image(8, 9), "9.9-02"))
            chooseFile(DetailsTestSupport.writePackage("Q9.9-02P", 8, 9))
            tryVerify(function() { return uploadStatuses().indexOf("mosfet success") >= 0 }, 30000)
            tryCompare(popup, "visible", false, 3000)
            compare(bar().messageText, qsTrId("misc_notificationBar_deviceBlocked"))
        }

        // Files that are no package for this unit start nothing and are reported.
        function test_refusedFile_data() {
            return [
                { tag: "missing", file: function() { return DetailsTestSupport.missingFile("gone.bin") } },
                { tag: "not a package", file: function() {
                    return DetailsTestSupport.writeFile("notes.txt", "not a firmware package") } },
                { tag: "another family", file: function() {
                    return DetailsTestSupport.writePackage("Z3.6P", 8, 2, "pelvar.bin") } }
            ]
        }

        function test_refusedFile(data) {
            plug("orvik_v3", "expert")
            var url = data.file()
            chooseFile(url)
            expectBar("error", "misc_notificationBar_unableToDownloadFirmware")
            compare(uploadStatuses(), ["mosfet init_failed"])
            wait(300)
            verify(!popup.visible)
            if (data.tag === "missing")
                verify(!DetailsTestSupport.exists(url))
        }
    }
}
