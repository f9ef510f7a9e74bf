.pragma library

// The main screen's navigation tables: the tool bar of each page, where the second-row bars
// stand, and the application menu's entries.

// context: the context button kind; back: whether the back button shows; title: a translation id.
// The privacy page's title depends on the sign-in and is chosen by the main screen.
var toolbars = {
    "dashboard":      { context: "mail", back: false, title: QT_TRID_NOOP("dashboard_name") },
    "general":        { context: "dots", back: false, title: QT_TRID_NOOP("general_name") },
    "trigger":        { context: "dots", back: false, title: QT_TRID_NOOP("trigger_name") },
    "selector":       { context: "dots", back: false, title: QT_TRID_NOOP("selector_name") },
    "magazine":       { context: "dots", back: false, title: QT_TRID_NOOP("magazine_name") },
    "statistics":     { context: "dots", back: false, title: QT_TRID_NOOP("telemetry_name") },
    "diagnostics":    { context: "dots", back: false, title: QT_TRID_NOOP("diagnostics_name") },
    "mail":           { context: "none", back: true,  title: QT_TRID_NOOP("veldaMail_name") },
    "choosedevice":   { context: "none", back: true,  title: QT_TRID_NOOP("newDevice_name") },
    "preferences":    { context: "none", back: false, title: QT_TRID_NOOP("preferences_name") },
    "report":         { context: "none", back: true,
                        title: QT_TRID_NOOP("manualReport_sendReport") },
    "account":        { context: "ok",   back: true,  title: QT_TRID_NOOP("account_myAccount") },
    "help":           { context: "none", back: true,  title: QT_TRID_NOOP("help_name") },
    "about":          { context: "none", back: true,  title: QT_TRID_NOOP("about_name") },
    "feedback":       { context: "none", back: true,  title: QT_TRID_NOOP("submitFeedback_name") },
    "license":        { context: "none", back: true,  title: QT_TRID_NOOP("license_name") },
    "privacy":        { context: "none", back: true,  title: "" },
    "language":       { context: "none", back: true,  title: QT_TRID_NOOP("languages_name") },
    "asg_calculator": { context: "none", back: false, title: QT_TRID_NOOP("asgCalculator_name") },
    "device_details": { context: "none", back: false,
                        title: QT_TRID_NOOP("device_action_details") },
    "cordex_details": { context: "none", back: true,  title: QT_TRID_NOOP("devices_cordex_name") },
    "ecosystem":      { context: "none", back: true,  title: QT_TRID_NOOP("ecosystem_list_title") }
}

var privacyTitleSignedIn = QT_TRID_NOOP("privacy_name")
var privacyTitleSignedOut = QT_TRID_NOOP("privacyPolicy_name")

// The pages under which the profile bar shows, and those on which it is hidden; elsewhere it
// keeps its state.
var profileBarPages = ["general", "trigger", "selector", "magazine"]
var profileBarHiddenPages = ["dashboard", "statistics", "diagnostics", "mail", "choosedevice",
                             "preferences", "report", "asg_calculator", "cordex_details",
                             "device_details"]

// The pages on which a preview unit shows the preview bar, and those that hide it.
var previewBarPages = ["general", "trigger", "selector", "magazine", "dashboard", "statistics",
                       "diagnostics", "asg_calculator", "cordex_details", "device_details"]
var previewBarHiddenPages = ["mail", "choosedevice", "preferences", "report"]

// The pages that report back to the account's settings page: the back button leads there.
var preferencesChildPages = ["account", "feedback", "about", "license", "help", "language"]

function entry(name, active) {
    var entries = {
        "dashboard":      { label: QT_TRID_NOOP("dashboard_name"), value: "dashboard" },
        "general":        { label: QT_TRID_NOOP("general_name"), value: "general" },
        "trigger":        { label: QT_TRID_NOOP("trigger_name"), value: "trigger" },
        "selector":       { label: QT_TRID_NOOP("selector_name"), value: "selector" },
        "magazine":       { label: QT_TRID_NOOP("magazine_name"), value: "magazine" },
        "statistics":     { label: QT_TRID_NOOP("telemetry_name"), value: "statistics" },
        "diagnostics":    { label: QT_TRID_NOOP("diagnostics_name"), value: "diagnostics" },
        "calculator":     { label: QT_TRID_NOOP("asgCalculator_name"), value: "asg_calculator" },
        "device_details": { label: QT_TRID_NOOP("device_action_details"), value: "device_details" }
    }
    var e = entries[name]
    return { label: e.label, value: e.value, active: active }
}

// The menu without a device.
function noDeviceMenu() {
    return [entry("dashboard", true), entry("diagnostics", true), entry("calculator", true)]
}

// The menu of a device without settings pages: a Kestro, a Wavlet or an unknown unit, and the
// Bluetooth devices.
function basicDeviceMenu() {
    return noDeviceMenu().concat([entry("device_details", true)])
}

// The menu of an Orvik or Pelvar unit; the unit pages are active only while usable.
function unitMenu(usable) {
    return [entry("dashboard", true), entry("general", usable), entry("trigger", usable),
            entry("selector", usable), entry("magazine", usable), entry("statistics", usable),
            entry("diagnostics", true), entry("calculator", true), entry("device_details", true)]
}

function menuHolds(menu, page) {
    for (var i = 0; i < menu.length; ++i) {
        if (menu[i].value === page)
            return true
    }
    return false
}
