.pragma library
.import SettingsList 1.0 as SL
.import "../dashboard_page_components/dashboard_rules.js" as Dashboard

// What the device details pages show and decide: the field table of the unit, the Wavlet, the
// Tallo and the Orvik Bluetooth unit, the unit's producer ids, the trigger-type text, which
// statements each device files, and what an install button of the firmware lists does.
//
// The fields are { module, edition, triggerType } as { shown, text }, serial and version (ready
// texts), arrow, certifications, upgrade, disconnect and installFromFile (booleans).

// A version text as the controllers give it: "n/a" (and an empty text, a unit without a known
// program) reads as not available.
function versionText(version) {
    return version === "n/a" || version === "" ? qsTrId("misc_notAvailable") : version
}

function editionText(edition) {
    switch (edition) {
    case "basic": return qsTrId("devices_firmwareEdition_basic")
    case "advanced": return qsTrId("devices_firmwareEdition_advanced")
    case "expert": return qsTrId("devices_firmwareEdition_expert")
    default: return qsTrId("misc_unknown")
    }
}

function hidden() {
    return { shown: false, text: "" }
}

function emptyFields() {
    return { module: hidden(), edition: hidden(), triggerType: hidden(), serial: "", version: "",
             arrow: false, certifications: false, upgrade: false, disconnect: false,
             installFromFile: false }
}

// The unit's producer and replica as the dashboard finds them; remember is the
// { serial, producent, replica } to keep in the serial-number cache (null when none).
function producerIds(u, oem) {
    var ids = { producent: 0, replica: 0, remember: null }
    if (Dashboard.withoutProducerData(u.type))
        return ids
    if (!u.inBootloader && u.expert) {
        ids.producent = u.setting(SL.Settings.CUSTOMER_TYPE)
        ids.replica = u.setting(SL.Settings.REPLICA_TYPE)
        ids.remember = { serial: u.serial, producent: ids.producent, replica: ids.replica }
    } else {
        ids.producent = oem.cached(u.serial, "producent")
        ids.replica = oem.cached(u.serial, "replica")
    }
    return ids
}

// The trigger-type field of a "pelvar_v2" with the expert layout outside its bootloader.
function triggerType(u) {
    if (u.fullName !== "pelvar_v2" || !u.expert || u.inBootloader || !u.customTriggerSupported)
        return hidden()
    return { shown: true, text: Dashboard.ruvellTrigger(u)
                                ? qsTrId("dashboard_triggerType_ruvellTrigger")
                                : qsTrId("dashboard_triggerType_regularTrigger") }
}

// The unit u: { fullName, type, edition, firmwareType, serial, version, connected, virtual,
// inBootloader, expert, locked, customTriggerSupported, listLength, setting(name) }, with
// version the controller's answer for the beta template. producent is the unit's producer id.
function unitFields(u, producent) {
    var f = emptyFields()
    if (producent !== 0)
        f.module = { shown: true, text: Dashboard.getDeviceName(u.fullName) }
    var editionShown = !Dashboard.withoutProducerData(u.type)
            && !(u.firmwareType === "standard" && u.inBootloader)
    if (editionShown) {
        f.edition = { shown: true, text: editionText(u.edition) }
        f.upgrade = (u.edition === "basic" || u.edition === "advanced") && !u.virtual && !u.locked
    }
    f.serial = u.serial === "" ? qsTrId("misc_unknown") : u.serial
    f.version = u.locked ? qsTrId("misc_notAvailable") : versionText(u.version)
    f.arrow = u.listLength > 0
    f.triggerType = triggerType(u)
    f.installFromFile = u.connected && !u.virtual
    return f
}

// A Bluetooth device: d is { serial, version, listLength, connected }.
function bluetoothFields(device, d) {
    var f = emptyFields()
    f.certifications = true
    f.disconnect = true
    if (device === "tallo") {
        f.serial = "TALLO"
        f.version = qsTrId("misc_notAvailable")
        return f
    }
    f.serial = d.serial
    f.version = versionText(d.version)
    f.arrow = device === "wavlet" && d.listLength > 0
    f.installFromFile = device === "orvbt" && d.connected
    return f
}

// The statements of the Wavlet after its "connected".
function wavletStatements(hasProgram) {
    return [Dashboard.programStatement("wavlet", hasProgram, qsTrId("devices_wavlet_name"))]
}

// What a click on a statement of the details page does: "firmware_list", "messenger",
// "update_program" or "none".
function statementReaction(deviceType, reaction) {
    var what = Dashboard.statementReaction(deviceType, reaction)
    return what === "cordex_firmware_list" ? "none" : what
}

function isMac(systemType) {
    return systemType === "macos" || systemType === "osx"
}

// What the unit's install button of a list entry does: "install" at once, "confirm" (the plain
// question), "tallo_warning" or "none" (no entry there). u is { fullName, dedicatedTalloReady };
// version is the chosen entry's version ("n/a" for none); talloRemembered the count of
// remembered Tallos; talloReadySupport(version) the unit's Tallo support of a version.
function unitInstallDecision(u, firmwareType, version, talloRemembered, talloReadySupport) {
    if (version === "n/a")
        return "none"
    if (u.fullName === "kestro" || u.fullName === "wavlet")
        return "install"
    if (firmwareType === "talloReady")
        return "confirm"
    if (talloRemembered > 0 || (u.dedicatedTalloReady && !talloReadySupport(version)))
        return "tallo_warning"
    return "confirm"
}

// The Wavlet's install button: "install" or "unsupported_mac" (the host's Bluetooth is too
// old on macOS); "none" without an entry.
function wavletInstallDecision(systemType, bluetoothVersion, version) {
    if (version === "n/a")
        return "none"
    if (isMac(systemType) && !(bluetoothVersion > 6))
        return "unsupported_mac"
    return "install"
}

// Whether an index names an entry of a list.
function inList(list, index) {
    return list !== undefined && list !== null && index >= 0 && index < list.length
}
