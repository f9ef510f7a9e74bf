import QtQuick 2.15
import QtTest 1.15
import ".."

// The upload popup over the simulated peripherals: a Wavlet upload from the cloud's
// catalogue (the bar rises, the Wavlet restarts twice and sends no "reconnect", the closing
// notification, the new version running), and an Orvik Bluetooth update from a file (the
// second "init" after its restart into the update mode, the reconnect view of a link lost
// during the transfer, the abort).
Item {
    id: root
    width: 1280
    height: 800

    BleScreenFixture {
        name: "Upload"
        host: root

        // Uploads of a few chunks at the simulator's pace, with two restarts and the
        // reconnections after them.
        readonly property int uploadTimeoutMs: 60000

        property var popup: null
        property var views: []
        property var progress: []
        property var statuses: []

        function noteView() { views = views.concat([popup.view]) }
        function noteProgress() { progress = progress.concat([popup.progressValue]) }
        function noteStatus(device, action) { statuses = statuses.concat([device + " " + action]) }

        function init() {
            createBleScreen()
            popup = part("FirmwareUploadPopup")
            popup.viewChanged.connect(noteView)
            popup.progressValueChanged.connect(noteProgress)
            deviceController.firmwareUploadStatusChanged.connect(noteStatus)
            views = []
            progress = []
            statuses = []
            cloud.clear()
        }

        function cleanup() {
            deviceController.firmwareUploadStatusChanged.disconnect(noteStatus)
            resetBluetooth()
        }

        function details() {
            return screen.deviceDetailsPage
        }

        function field(name) {
            var item = findChild(details(), name)
            verify(item !== null, name)
            return item
        }

        function clickItem(item) {
            verify(item !== null)
            verify(item.visible, item.objectName + " is hidden")
            waitSettled(item)
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function openDetails(family) {
            var box = screen.dashboardPage.firstDevice
            tryCompare(box, "thisDevice", family)
            clickItem(box)
            tryCompare(screen.pageGroup, "currentPage", "device_details")
            compare(details().thisDevice, family)
        }

        function statusesOf(device) {
            return statuses.filter(function(s) { return s.indexOf(device + " ") === 0 })
                .map(function(s) { return s.substring(device.length + 1) })
        }

        function rising(values) {
            for (var i = 1; i < values.length; ++i) {
                if (values[i] < values[i - 1])
                    return false
            }
            return true
        }

        // From the details page's firmware list: the download from the cloud, then the
        // upload; the bar only rises, the view stays the upload view (the Wavlet's restarts
        // send no "reconnect"), the success notification, the image in the adapter, which
        // runs the new version and is connected again.
        function test_wavletUpload() {
            connectNew("wavlet")
            tryVerify(function() { return wavlet.firmwareList.length > 0 }, 10000,
                      "the Wavlet's catalogue")
            var version = wavlet.getSelectedFirmwareVersion(0)
            verify(version !== "", "no version offered")
            verify(cloud.answer("DEVICE_FIRMWARE_DOWNLOAD", 200, blesim.wavletDownload(version, 6)))
            openDetails("wavlet")
            verify(field("dashboard_firmwareVersion_title").arrow)
            clickItem(field("dashboard_firmwareVersion_titleBar"))
            tryCompare(details(), "subPage", "availableFirmwareListPage")
            var item = findChild(details(), "firmwareListItem0")
            clickItem(findChild(item, "firmwareListItemRow"))
            tryCompare(findChild(item, "firmwareListItemArrow"), "rotation", 180, 1000)
            clickItem(findChild(item, "misc_update"))
            tryCompare(details(), "subPage", "detailsPage")

            tryCompare(popup, "opened", true, 10000)
            compare(popup.deviceType, "wavlet")
            compare(popup.getPage(), "upload")
            tryCompare(popup, "visible", false, uploadTimeoutMs)
            var seen = statusesOf("wavlet")
            compare(seen[0], "init")
            compare(seen[seen.length - 1], "success")
            compare(seen.indexOf("reconnect"), -1)
            compare(seen.indexOf("failure"), -1)
            verify(seen.indexOf("in_progress") > 0)
            compare(views.filter(function(v) { return v !== "upload" }), [])
            verify(progress.length > 1 && rising(progress), JSON.stringify(progress))
            verify(progress[progress.length - 1] > 0.5, JSON.stringify(progress))
            compare(bar().messageType, "info")
            compare(bar().messageText, qsTrId("misc_notificationBar_firmwareUpdated"))
            verify(blesim.wavletImageMatched())
            compare(blesim.wavletChunks(), 6)
            compare(blesim.wavletVersion(), version)
            verify(!blesim.wavletInBootloader())
            tryVerify(function() { return familyConnected("wavlet") }, connectTimeoutMs)
            compare(wavlet.version("-"), version)
        }

        // The file picked on the details page, as the dialog's accept hands it on.
        function startOrvbtUpdate(bytes) {
            connectNew("orvbt")
            openDetails("orvbt")
            var selector = details().fileSelector
            clickItem(field("device_action_installFromFile"))
            tryCompare(selector.dialog, "visible", true, 3000)
            selector.fileAccepted(blesim.writeOrvbtImage(bytes))
            selector.close()
            tryCompare(popup, "opened", true, 10000)
            compare(popup.deviceType, "orvbt")
        }

        // The unit restarts into its update mode and reports "init" a second time: the
        // upload view starts again from 0 with the estimate being measured; then the new
        // image, the new version and the success notification.
        function test_orvbtUpdate() {
            startOrvbtUpdate(200)
            tryCompare(popup, "visible", false, uploadTimeoutMs)
            var seen = statusesOf("orvbt")
            compare(seen.filter(function(s) { return s === "init" }).length, 2)
            compare(seen[0], "init")
            compare(seen[seen.length - 1], "success")
            compare(seen.indexOf("reconnect"), -1)
            // The second "init" came before any progress of the transfer.
            verify(seen.indexOf("in_progress") > seen.lastIndexOf("init"))
            compare(views.filter(function(v) { return v !== "upload" }), [])
            compare(bar().messageText, qsTrId("misc_notificationBar_firmwareUpdated"))
            verify(blesim.orvbtImageMatched())
            compare(blesim.orvbtVersion(), "2.6")
            tryVerify(function() { return familyConnected("orvbt") }, connectTimeoutMs)
            verify(!blesim.orvbtInUpdateMode())
        }

        // A link lost during the chunks: "reconnect" shows the reconnect view at once with the
        // bar back at 0; the transfer starts again and ends in success.
        function test_orvbtReconnectView() {
            verify(blesim.inject("drop_error_first", "ota_data", 4, 1))
            startOrvbtUpdate(200)
            tryVerify(function() { return popup.view === "reconnect" }, uploadTimeoutMs,
                      "reconnect view")
            compare(popup.progressValue, 0)
            compare(popup.estimatedTime, qsTrId("alert_updatingFirmware_estimatedTime_calculating"))
            verify(findChild(popup, "firmwareReconnectView").visible)
            verify(!findChild(popup, "firmwareUploadView").visible)
            tryCompare(popup, "visible", false, uploadTimeoutMs)
            var seen = statusesOf("orvbt")
            compare(seen.filter(function(s) { return s === "reconnect" }).length, 1)
            compare(seen[seen.length - 1], "success")
            verify(blesim.orvbtImageMatched())
            compare(bar().messageText, qsTrId("misc_notificationBar_firmwareUpdated"))
        }

        // Aborted from the reconnect view while the unit cannot be reached: the confirmation,
        // one abort, "failure" closes the popup with its notification; the unit, reachable
        // again, connects from the list.
        function test_orvbtAbort() {
            verify(blesim.inject("drop_error_first", "ota_data", 4, 1))
            startOrvbtUpdate(200)
            tryVerify(function() { return popup.view === "reconnect" }, uploadTimeoutMs,
                      "reconnect view")
            verify(blesim.inject("connect_failure", blesim.orvbtAddress, 1, -1))
            clickItem(findChild(popup, "misc_abort"))
            compare(popup.view, "abort")
            verify(findChild(popup, "firmwareAbortView").visible)
            var buttons = findChild(popup, "firmwareAbortButtons")
            var yes = findChild(buttons, "accept")
            verify(yes !== null)
            clickItem(yes)
            tryCompare(popup, "visible", false, 10000)
            var seen = statusesOf("orvbt")
            compare(seen[seen.length - 1], "failure")
            compare(seen.indexOf("success"), -1)
            compare(bar().messageType, "error")
            compare(bar().messageText, qsTrId("misc_notificationBar_firmwareUpdateFailed"))
            tryVerify(function() { return !familyConnected("orvbt") }, connectTimeoutMs)
            blesim.clearFaults()
            var page = openList()
            mouseClick(foundRememberedRow(blesim.orvbtAddress))
            verify(!page.pinPopup.visible)
            tryVerify(function() { return familyConnected("orvbt") }, connectTimeoutMs,
                      "the unit back")
        }
    }
}
