.pragma library

// How the firmware upload popup follows the upload statuses of "cordex", "mosfet", "wavlet"
// and "orvbt". The popup's views are "upload", "reconnect" and "abort" (the abort
// confirmation, which counts as the reconnect side: getPage() answers "reconnect" for it).
//
// The adapter's bar follows every report; the unit's and the Wavlet's bar never goes back and
// a restart of theirs shows the reconnect view only when it lasts over 3 seconds (the reconnect
// timer: 3000 ms to switch to it, 1000 ms of renewed progress to switch back). The Orvik
// Bluetooth unit shows its reconnect view at once and restarts its bar.

var switchToReconnectMs = 3000
var switchToUploadMs = 1000

function followsWithTimer(device) {
    return device === "mosfet" || device === "wavlet"
}

// The page the popup reports for a view.
function pageOf(view) {
    return view === "upload" ? "upload" : "reconnect"
}

// Whether "init" starts the popup: always, but for the Orvik Bluetooth unit not while the
// abort confirmation is shown.
function startsOnInit(device, view, open) {
    return !(device === "orvbt" && open && view === "abort")
}

// An "in_progress" report. s is { progress (the device's), value (the bar's), view,
// timerRunning, timerInterval, estimateUnknown (the device's estimate answers "n/a") }.
// Answers { value (-1: the bar stays), refresh (the estimate is read again), view ("" for
// none), timer ("" for none, else the interval to (re)start the reconnect timer with) }.
function progressPlan(device, s) {
    var plan = { value: -1, refresh: false, view: "", timer: 0 }
    if (device === "cordex") {
        plan.value = s.progress
        plan.refresh = true
        return plan
    }
    if (device === "orvbt") {
        if (s.estimateUnknown && s.view === "abort") {
            plan.value = 0
            return plan
        }
        if (s.view === "abort")
            plan.view = "upload"
        if (s.progress > s.value) {
            plan.value = s.progress
            plan.refresh = true
        }
        return plan
    }
    if (!followsWithTimer(device) || !(s.progress > s.value))
        return plan
    plan.value = s.progress
    plan.refresh = true
    if (!s.timerRunning && pageOf(s.view) === "reconnect")
        plan.timer = switchToUploadMs
    else if (s.timerRunning && s.timerInterval === switchToReconnectMs && s.view === "upload")
        plan.timer = switchToUploadMs
    return plan
}

// A "reconnect" report. Answers { timer (0 for none), resetBar (the bar to 0 and the estimate
// to be measured anew), view ("" for none) }.
function reconnectPlan(device, s) {
    var plan = { timer: 0, resetBar: false, view: "" }
    if (followsWithTimer(device)) {
        if (!s.timerRunning && pageOf(s.view) !== "reconnect")
            plan.timer = switchToReconnectMs
    } else if (device === "orvbt") {
        plan.resetBar = true
        if (s.view !== "abort")
            plan.view = "reconnect"
    }
    return plan
}

// The view to show when the reconnect timer fires; "" to keep the one shown.
function timerView(interval, view) {
    if (interval === switchToUploadMs)
        return pageOf(view) === "upload" ? "" : "upload"
    return pageOf(view) === "reconnect" ? "" : "reconnect"
}

// A final report: { close, type, text } with the notification to show (type "" for none), or
// null when the action is none of the final ones. locked tells that the unit now reports
// itself blocked.
function finalPlan(device, action, locked) {
    if (action === "success") {
        if (device === "mosfet" && locked)
            return { close: true, type: "info", text: "misc_notificationBar_deviceBlocked" }
        return { close: true, type: "info", text: "misc_notificationBar_firmwareUpdated" }
    }
    if (action === "failure")
        return { close: true, type: "error", text: "misc_notificationBar_firmwareUpdateFailed" }
    if (action === "disconnected_during_restoring_settings" && device === "mosfet")
        return { close: true, type: "error",
                 text: "misc_notificationBar_installationSuccessful_warning" }
    if (action === "init_failed")
        return { close: false, type: "error", text: "misc_notificationBar_unableToDownloadFirmware" }
    return null
}

// Whether the abort is sent to the device: only the units take one.
function abortTarget(device) {
    return device === "mosfet" || device === "orvbt"
}
