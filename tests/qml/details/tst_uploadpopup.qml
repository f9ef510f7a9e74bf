import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/firmware_upload_components/upload_rules.js" as Rules

// The firmware upload popup of the main screen as the upload statuses of each device drive
// it: the start, the estimate, the per-device rules of the bar and the reconnect view with its
// timer (in real time, loose bounds), the Orvik Bluetooth unit's reset and abort-confirmation
// cases, the abort sent once per opening (and never for the adapters), and the final states.
// Without a running upload every controller answers the progress 1 and an unknown interval.
Item {
    id: root
    width: 1280
    height: 800

    SignalSpy { id: mosfetAborts; target: mosfet; signalName: "abortUpdate" }
    SignalSpy { id: orvbtAborts; target: orvbt; signalName: "abortUpdate" }

    DetailsFixture {
        name: "FirmwareUploadPopup"
        host: root

        // The views shown, in order, since the last clear.
        property var views: []

        function noteView() {
            views = views.concat([popup.view])
        }

        function initTestCase() {
            createDetailsScreen()
            popup.viewChanged.connect(noteView)
        }

        function cleanupTestCase() {
            destroyScreen()
        }

        function init() {
            mosfetAborts.clear()
            orvbtAborts.clear()
            bar().hide("all")
        }

        function cleanup() {
            if (popup.visible)
                status(popup.deviceType, "failure")
            tryCompare(popup, "visible", false, 2000)
            bar().hide("all")
        }

        function status(device, action) {
            deviceController.onUpdateFirmwareUploadStatus(device, action)
        }

        function start(device) {
            status(device, "init")
            tryCompare(popup, "opened", true, 2000)
            views = [popup.view]
        }

        function test_start_data() {
            return [{ tag: "mosfet", device: "mosfet" }, { tag: "cordex", device: "cordex" },
                    { tag: "wavlet", device: "wavlet" }, { tag: "orvbt", device: "orvbt" }]
        }

        function test_start(data) {
            start(data.device)
            compare(popup.deviceType, data.device)
            compare(popup.getPage(), "upload")
            compare(popup.progressValue, 0)
            verify(!popup.progressIndeterminate)
            compare(popup.estimatedTime, qsTrId("alert_updatingFirmware_estimatedTime_calculating"))
            verify(findChild(popup.contentItem, "firmwareUploadView").visible)
            verify(!findChild(popup.contentItem, "firmwareReconnectView").visible)
            // Modal, and neither a key nor a press outside closes it.
            verify(popup.modal)
            compare(popup.closePolicy, Popup.NoAutoClose)
            keyClick(Qt.Key_Escape)
            mouseClick(root, 5, 5)
            verify(popup.opened)
        }

        function test_finalStates_data() {
            return [
                { tag: "success", device: "cordex", action: "success", closes: true,
                  type: "info", text: "misc_notificationBar_firmwareUpdated" },
                { tag: "failure", device: "wavlet", action: "failure", closes: true,
                  type: "error", text: "misc_notificationBar_firmwareUpdateFailed" },
                { tag: "settings lost", device: "mosfet",
                  action: "disconnected_during_restoring_settings", closes: true,
                  type: "error", text: "misc_notificationBar_installationSuccessful_warning" },
                { tag: "init failed", device: "mosfet", action: "init_failed", closes: false,
                  type: "error", text: "misc_notificationBar_unableToDownloadFirmware" }
            ]
        }

        function test_finalStates(data) {
            start(data.device)
            status(data.device, "reconnect")
            status(data.device, data.action)
            expectBar(data.type, data.text)
            compare(bar().buttonLabel, qsTrId("misc_close"))
            compare(bar().task, "none")
            if (data.closes) {
                tryCompare(popup, "visible", false, 2000)
                verify(!popup.reconnectTimer.running)
            } else {
                verify(popup.opened)
                compare(popup.getPage(), "upload")
            }
        }

        // "init_failed" of a device that is not being installed leaves the popup closed.
        function test_refusalBeforeStart() {
            status("mosfet", "init_failed")
            expectBar("error", "misc_notificationBar_unableToDownloadFirmware")
            wait(200)
            verify(!popup.visible)
        }

        function test_finalizing_data() {
            return [{ tag: "cordex", device: "cordex", indeterminate: false },
                    { tag: "mosfet", device: "mosfet", indeterminate: true },
                    { tag: "orvbt", device: "orvbt", indeterminate: true }]
        }

        function test_finalizing(data) {
            start(data.device)
            status(data.device, "finalizing")
            compare(popup.estimatedTime,
                    qsTrId("alert_updatingFirmware_estimatedTime_lowerThanMinute"))
            compare(popup.progressIndeterminate, data.indeterminate)
        }

        // A restart of the unit or the Wavlet shows the reconnect view only after 3 s away, and
        // the upload view comes back a second after the progress moves again.
        function test_longRestart_data() {
            return [{ tag: "mosfet", device: "mosfet" }, { tag: "wavlet", device: "wavlet" }]
        }

        function test_longRestart(data) {
            start(data.device)
            var began = Date.now()
            status(data.device, "reconnect")
            verify(popup.reconnectTimer.running)
            compare(popup.reconnectTimer.interval, 3000)
            // Further reconnect reports do not restart the wait.
            wait(1000)
            status(data.device, "reconnect")
            tryCompare(popup, "view", "reconnect", 6000)
            verify(Date.now() - began >= 2900, "after " + (Date.now() - began) + " ms")
            verify(findChild(popup.contentItem, "firmwareReconnectView").visible)
            var resumed = Date.now()
            status(data.device, "in_progress")
            compare(popup.progressValue, 1)
            compare(popup.reconnectTimer.interval, 1000)
            compare(popup.view, "reconnect")
            tryCompare(popup, "view", "upload", 4000)
            verify(Date.now() - resumed >= 900, "after " + (Date.now() - resumed) + " ms")
            compare(views, ["upload", "reconnect", "upload"])
        }

        // Progress within 3 s of the restart cancels the switch.
        function test_shortRestart() {
            start("mosfet")
            status("mosfet", "reconnect")
            wait(500)
            status("mosfet", "in_progress")
            compare(popup.reconnectTimer.interval, 1000)
            wait(3500)
            compare(views, ["upload"])
            // A second restart is followed anew.
            status("mosfet", "reconnect")
            compare(popup.reconnectTimer.interval, 3000)
            verify(popup.reconnectTimer.running)
        }

        // "init" of the unit stops a switch that was under way.
        function test_initStopsTimer() {
            start("wavlet")
            status("wavlet", "reconnect")
            verify(popup.reconnectTimer.running)
            status("wavlet", "init")
            verify(!popup.reconnectTimer.running)
            wait(3500)
            compare(popup.view, "upload")
        }

        // The unit's abort: once per opening, whatever the clicks; the adapters get none.
        function test_abortOnce_data() {
            return [{ tag: "mosfet", device: "mosfet", mosfet: 1, orvbt: 0 },
                    { tag: "orvbt", device: "orvbt", mosfet: 0, orvbt: 1 },
                    { tag: "cordex", device: "cordex", mosfet: 0, orvbt: 0 },
                    { tag: "wavlet", device: "wavlet", mosfet: 0, orvbt: 0 }]
        }

        function test_abortOnce(data) {
            start(data.device)
            popup.setPage("reconnect")
            clickButton(popup.contentItem, "misc_abort")
            compare(popup.view, "abort")
            compare(popup.getPage(), "reconnect")
            var buttons = findChild(popup.contentItem, "firmwareAbortButtons")
            // cancel returns to the reconnect view; accept twice sends one abort
            mouseClick(buttons, buttons.width / 4, buttons.height / 2)
            compare(popup.view, "reconnect")
            clickButton(popup.contentItem, "misc_abort")
            mouseClick(buttons, buttons.width * 3 / 4, buttons.height / 2)
            mouseClick(buttons, buttons.width * 3 / 4, buttons.height / 2)
            popup.confirmAbort()
            compare(mosfetAborts.count, data.mosfet)
            compare(orvbtAborts.count, data.orvbt)
            // It stays open until the device ends the installation.
            verify(popup.opened)
            status(data.device, "failure")
            tryCompare(popup, "visible", false, 2000)
            // The next opening may abort again.
            start(data.device)
            popup.setPage("reconnect")
            clickButton(popup.contentItem, "misc_abort")
            mouseClick(buttons, buttons.width * 3 / 4, buttons.height / 2)
            compare(mosfetAborts.count, 2 * data.mosfet)
            compare(orvbtAborts.count, 2 * data.orvbt)
        }

        // The Orvik Bluetooth unit: a lost link drops the bar and shows the reconnect view at
        // once; while the abort confirmation is shown a second "init" and unmeasured progress
        // leave it, and measured progress replaces it by the upload view.
        function test_orvbtRestart() {
            start("orvbt")
            status("orvbt", "in_progress")
            compare(popup.progressValue, 1)
            status("orvbt", "reconnect")
            compare(popup.view, "reconnect")
            compare(popup.progressValue, 0)
            compare(popup.estimatedTime, qsTrId("alert_updatingFirmware_estimatedTime_calculating"))
            verify(!popup.reconnectTimer.running)

            clickButton(popup.contentItem, "misc_abort")
            compare(popup.view, "abort")
            status("orvbt", "init")
            compare(popup.view, "abort")
            status("orvbt", "in_progress") // the estimate still answers "n/a"
            compare(popup.view, "abort")
            compare(popup.progressValue, 0)
            status("orvbt", "reconnect")
            compare(popup.view, "abort")

            // Outside the confirmation a second "init" starts again from 0.
            popup.setPage("upload")
            status("orvbt", "in_progress")
            compare(popup.progressValue, 1)
            status("orvbt", "init")
            compare(popup.view, "upload")
            compare(popup.progressValue, 0)
        }

        // The rules of an "in_progress" report, with the values a running upload would give.
        function test_progressRules_data() {
            var s = function(progress, value, view, running, interval, unknown) {
                return { progress: progress, value: value, view: view, timerRunning: running,
                         timerInterval: interval, estimateUnknown: unknown }
            }
            return [
                { tag: "cordex goes back", device: "cordex", state: s(0.3, 0.5, "upload", false, 3000, false),
                  value: 0.3, view: "", timer: 0 },
                { tag: "mosfet never goes back", device: "mosfet", state: s(0.3, 0.5, "upload", false, 3000, false),
                  value: -1, view: "", timer: 0 },
                { tag: "wavlet equal stays", device: "wavlet", state: s(0.5, 0.5, "reconnect", false, 3000, false),
                  value: -1, view: "", timer: 0 },
                { tag: "mosfet back on reconnect view", device: "mosfet", state: s(0.6, 0.5, "reconnect", false, 3000, false),
                  value: 0.6, view: "", timer: 1000 },
                { tag: "mosfet cancels the switch", device: "mosfet", state: s(0.6, 0.5, "upload", true, 3000, false),
                  value: 0.6, view: "", timer: 1000 },
                { tag: "mosfet 1000 ms running", device: "mosfet", state: s(0.7, 0.6, "reconnect", true, 1000, false),
                  value: 0.7, view: "", timer: 0 },
                { tag: "orvbt unmeasured on abort", device: "orvbt", state: s(0.4, 0.2, "abort", false, 3000, true),
                  value: 0, view: "", timer: 0 },
                { tag: "orvbt measured on abort", device: "orvbt", state: s(0.4, 0.2, "abort", false, 3000, false),
                  value: 0.4, view: "upload", timer: 0 },
                { tag: "orvbt never goes back", device: "orvbt", state: s(0.1, 0.2, "upload", false, 3000, false),
                  value: -1, view: "", timer: 0 }
            ]
        }

        function test_progressRules(data) {
            var plan = Rules.progressPlan(data.device, data.state)
            compare(plan.value, data.value)
            compare(plan.view, data.view)
            compare(plan.timer, data.timer)
        }
    }
}
