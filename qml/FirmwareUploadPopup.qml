import QtQuick 2.15
import QtQuick.Controls 2.15
import "."
import "controls" as CustomControls
import "other_popups"
import "firmware_upload_components" as Upload
import "firmware_upload_components/upload_rules.js" as Rules

// The progress of a firmware installation, whoever runs it: the wired link for the unit and
// the adapter, the Wavlet family, and the Orvik Bluetooth unit's over-the-air upload. It opens
// on a device's "init" and closes itself on its final status; the main screen only places it.
// Three views: the upload (bar and estimate), the reconnect view while the device restarts
// (with its abort button) and the abort confirmation. What a status changes is decided by
// upload_rules.js. The popup is modal and never closes on a click or a key.
PopupFrame {
    id: root
    objectName: "FirmwareUploadPopup"

    // The device being installed, "none" at first.
    property string deviceType: "none"
    property real progressValue: 0.0
    property bool progressIndeterminate: false
    property string estimatedTime: ""

    readonly property alias reconnectTimer: reconnectTimer
    readonly property string view: d.view
    readonly property bool abortSent: d.abortClicked

    function getPage() {
        return Rules.pageOf(d.view)
    }

    // "upload" or "reconnect" (the abort confirmation is reached through the abort button).
    function setPage(page) {
        if (page === "upload" || page === "reconnect")
            d.view = page
    }

    function controllerOf(device) {
        switch (device) {
        case "cordex": return cordex
        case "mosfet": return mosfet
        case "wavlet": return wavlet
        case "orvbt": return orvbt
        default: return null
        }
    }

    function estimateUnknown(device) {
        var controller = controllerOf(device)
        return !controller || controller.getFirmwareUploadEstimatedTime("", "") === "n/a"
    }

    function refreshEstimate(device) {
        if (estimateUnknown(device)) {
            estimatedTime = qsTrId("alert_updatingFirmware_estimatedTime_calculating")
            return
        }
        estimatedTime = controllerOf(device).getFirmwareUploadEstimatedTime(
                    qsTrId("alert_updatingFirmware_estimatedTime_minutes"),
                    qsTrId("alert_updatingFirmware_estimatedTime_lowerThanMinute"))
    }

    function startReconnectTimer(interval) {
        reconnectTimer.stop()
        reconnectTimer.interval = interval
        reconnectTimer.start()
    }

    function start(device) {
        deviceType = device
        progressIndeterminate = false
        progressValue = 0.0
        estimatedTime = qsTrId("alert_updatingFirmware_estimatedTime_calculating")
        d.view = "upload"
        if (!visible)
            open()
    }

    function notify(type, text) {
        app.showNotificationBar(type, qsTrId(text), qsTrId("misc_close"), "none")
    }

    function onProgress(device) {
        var controller = controllerOf(device)
        if (!controller)
            return
        var plan = Rules.progressPlan(device, {
            progress: controller.getFirmwareUploadProgress(), value: progressValue, view: d.view,
            timerRunning: reconnectTimer.running, timerInterval: reconnectTimer.interval,
            estimateUnknown: device === "orvbt" && estimateUnknown(device)
        })
        if (plan.view !== "")
            d.view = plan.view
        if (plan.value >= 0) {
            progressIndeterminate = false
            progressValue = plan.value
        }
        if (plan.refresh)
            refreshEstimate(device)
        if (plan.timer > 0)
            startReconnectTimer(plan.timer)
    }

    function onReconnect(device) {
        var plan = Rules.reconnectPlan(device, { view: d.view, timerRunning: reconnectTimer.running })
        if (plan.resetBar) {
            progressIndeterminate = false
            progressValue = 0.0
            orvbt.resetFirmwareUploadProgress()
            estimatedTime = qsTrId("alert_updatingFirmware_estimatedTime_calculating")
        }
        if (plan.view !== "")
            d.view = plan.view
        if (plan.timer > 0)
            startReconnectTimer(plan.timer)
    }

    function onUploadStatus(device, action) {
        var ending = Rules.finalPlan(device, action, device === "mosfet" && mosfet.isLocked())
        if (ending !== null) {
            if (ending.close) {
                reconnectTimer.stop()
                close()
            }
            notify(ending.type, ending.text)
            return
        }
        switch (action) {
        case "init":
            if (Rules.followsWithTimer(device))
                reconnectTimer.stop()
            if (Rules.startsOnInit(device, d.view, visible))
                start(device)
            break
        case "in_progress":
            onProgress(device)
            break
        case "reconnect":
            onReconnect(device)
            break
        case "finalizing":
            estimatedTime = qsTrId("alert_updatingFirmware_estimatedTime_lowerThanMinute")
            if (device !== "cordex")
                progressIndeterminate = true
            break
        }
    }

    // The abort confirmation's accept: the device is asked once per opening.
    function confirmAbort() {
        if (d.abortClicked)
            return
        d.abortClicked = true
        if (!Rules.abortTarget(deviceType))
            return
        if (deviceType === "mosfet")
            mosfet.abortUpdate()
        else
            orvbt.abortUpdate()
    }

    width: 480
    height: 300
    closePolicy: Popup.NoAutoClose
    onClosed: d.abortClicked = false

    QtObject {
        id: d
        property string view: "upload"
        property bool abortClicked: false
    }

    Timer {
        id: reconnectTimer
        objectName: "reconnectTimer"
        interval: Rules.switchToReconnectMs
        repeat: false
        onTriggered: {
            var next = Rules.timerView(interval, d.view)
            if (next !== "")
                d.view = next
        }
    }

    Connections {
        target: deviceController
        function onFirmwareUploadStatusChanged(device, action) {
            root.onUploadStatus(device, action)
        }
    }

    Upload.UploadView {
        id: uploadView
        objectName: "firmwareUploadView"
        anchors.fill: parent
        visible: d.view === "upload"
        progressValue: root.progressValue
        progressIndeterminate: root.progressIndeterminate
        estimatedTime: root.estimatedTime
    }

    Upload.ReconnectView {
        id: reconnectView
        objectName: "firmwareReconnectView"
        anchors.fill: parent
        visible: d.view === "reconnect"
        // The dots' tick runs only while they can be seen.
        dotsRunning: visible
        onAbortClicked: d.view = "abort"
    }

    Upload.AbortView {
        id: abortView
        objectName: "firmwareAbortView"
        anchors.fill: parent
        visible: d.view === "abort"
        acceptActive: !d.abortClicked
        onAccepted: root.confirmAbort()
        onCancelled: d.view = "reconnect"
    }
}
