.pragma library
.import SettingsList 1.0 as SL

// What the dashboard shows and does: the two device boxes after each device status, the
// unit box with its producer and replica, the statements, the reactions to a statement click
// and the settings that producer data from the cloud brings.
//
// A box is { shown, name, firmwareEdition, iconSource, thisDevice, isActive, ruvellTrigger }
// with name a ready text. Statement changes are
//   { op: "add", icon, deviceType, action, label, reaction }  or
//   { op: "remove", deviceType, action }  (action "" removes all of the device's).
// The rules read the devices through `env` (see statusChange) and the producer data through
// `oem`: { logo(producent), replica(producent, replica), cached(serial, type) }.

var images = {
    "orvik_v2": "qrc:/img/devices/orvik_v2.svg",
    "orvik_v3": "qrc:/img/devices/orvik_v3.svg",
    "orvik_v2_drevo": "qrc:/img/devices/orvik_v2_drevo.svg",
    "pelvar_v2": "qrc:/img/devices/pelvar_v2.svg",
    "pelvar_v3": "qrc:/img/devices/pelvar_v3.svg",
    "kestro": "qrc:/img/devices/kestro.svg",
    "wavlet": "qrc:/img/devices/wavlet.svg"
}
var unitImage = "qrc:/img/devices/unit.svg"
var unitOffImage = "qrc:/img/devices/unit_off.svg"
var cordexImage = "qrc:/img/devices/cordex.svg"
var cordexOffImage = "qrc:/img/devices/cordex_off.svg"
var talloImage = "qrc:/img/devices/tallo.svg"
var programImage = "qrc:/img/devices/station.svg"

// The unit's shown name by its full name.
function getDeviceName(fullName) {
    switch (fullName) {
    case "orvik_v2": return qsTrId("devices_orvikv2_name")
    case "orvik_v3": return qsTrId("devices_orvikv3_name")
    case "orvik_v2_drevo": return qsTrId("devices_orvikv2drevo_name")
    case "pelvar_v2": return qsTrId("devices_pelvarv2_name")
    case "pelvar_v3": return qsTrId("devices_pelvarv3_name")
    case "kestro": return qsTrId("devices_kestro_name")
    case "wavlet": return qsTrId("devices_wavlet_name")
    default: return qsTrId("devices_unsupported_name")
    }
}

function getDeviceIconSource(fullName) {
    return images[fullName] !== undefined ? images[fullName] : unitImage
}

// The box arrow stands for a device, not for a placeholder.
function arrowShown(name) {
    return name !== qsTrId("device_state_recognizing") && name !== qsTrId("device_state_disconnected")
}

function withName(template, name) {
    return template.split("%1").join(name)
}

function box(fields) {
    var result = { shown: true, name: "", firmwareEdition: "none", iconSource: "",
                   thisDevice: "none", isActive: true, ruvellTrigger: false }
    for (var key in fields)
        result[key] = fields[key]
    return result
}

function hiddenBox() {
    return box({ shown: false, isActive: false })
}

// "recognizing" or "disconnected".
function placeholderBox(kind) {
    return box({ name: qsTrId(kind === "recognizing" ? "device_state_recognizing"
                                                     : "device_state_disconnected"),
                 iconSource: unitOffImage, isActive: false })
}

function cordexBox(active) {
    return box({ name: qsTrId("devices_cordex_name"), iconSource: active ? cordexImage : cordexOffImage,
                 thisDevice: "cordex", isActive: active })
}

function wavletBox() {
    return box({ name: qsTrId("devices_wavlet_name"), iconSource: images["wavlet"],
                 thisDevice: "wavlet" })
}

function talloBox() {
    return box({ name: qsTrId("devices_tallo_name"), iconSource: talloImage, thisDevice: "tallo" })
}

function orvbtBox(edition) {
    return box({ name: "ORVIK II", iconSource: images["orvik_v2"], firmwareEdition: edition,
                 thisDevice: "orvbt" })
}

function programStatement(deviceType, hasProgram, deviceName) {
    if (hasProgram)
        return { op: "remove", deviceType: deviceType, action: "no_program_detected" }
    return { op: "add", icon: "error", deviceType: deviceType, action: "no_program_detected",
             label: withName(qsTrId("statements_noMainProgramDetected"), deviceName),
             reaction: "go_to_available_firmware_list" }
}

function removeAll(deviceType) {
    return { op: "remove", deviceType: deviceType, action: "" }
}

function isBluetoothBox(b) {
    return b.shown && (b.thisDevice === "wavlet" || b.thisDevice === "tallo" || b.thisDevice === "orvbt")
}

// The boxes after a device status. boxes is { first, second }; env answers
//   cordexConnected(), previewShown(), cordexHasProgram(), cordexActivated(),
//   wavletHasProgram(), orvbtEdition(), unit() (see unitBox).
// Answers { first, second, statements, replicaName, remember } where replicaName is the
// replica's name shown for the unit ("" when none) and remember the unit's
// { serial, producent, replica } to keep in the serial-number cache (null when none).
function statusChange(device, action, boxes, env, oem) {
    var result = { first: boxes.first, second: boxes.second, statements: [], replicaName: "",
                   remember: null }
    if (device === "cordex") {
        if (action === "connected") {
            result.first = cordexBox(true)
            if (!env.previewShown())
                result.second = placeholderBox("disconnected")
            result.statements.push(programStatement("cordex", env.cordexHasProgram(),
                                                    qsTrId("devices_cordex_name")))
        } else if (action === "connect_preview") {
            if (!env.cordexConnected())
                result.first = cordexBox(false)
        } else if (action === "disconnected") {
            if (env.previewShown()) {
                result.first = cordexBox(false)
            } else if (!isBluetoothBox(boxes.first)) {
                // A Bluetooth device in the first box was never the adapter's: it stays.
                result.first = hiddenBox()
                result.second = hiddenBox()
            }
            result.statements.push(removeAll("cordex"))
        }
    } else if (device === "wavlet") {
        if (action === "connected") {
            if (boxes.first.shown && boxes.first.thisDevice === "tallo")
                result.second = talloBox()
            result.first = wavletBox()
            result.statements.push(programStatement("wavlet", env.wavletHasProgram(),
                                                    qsTrId("devices_wavlet_name")))
        } else if (action === "disconnected") {
            if (boxes.second.shown && boxes.second.thisDevice === "tallo") {
                result.second = hiddenBox()
                result.first = talloBox()
            } else {
                result.first = hiddenBox()
            }
            result.statements.push(removeAll("wavlet"))
        }
    } else if (device === "tallo") {
        if (action === "connected") {
            if (boxes.first.shown && boxes.first.thisDevice === "wavlet")
                result.second = talloBox()
            else
                result.first = talloBox()
        } else if (action === "disconnected") {
            if (boxes.first.shown && boxes.first.thisDevice === "tallo")
                result.first = hiddenBox()
            else if (boxes.second.shown && boxes.second.thisDevice === "tallo")
                result.second = hiddenBox()
        }
    } else if (device === "orvbt") {
        if (action === "connected")
            result.first = orvbtBox(env.orvbtEdition())
        else if (action === "disconnected" && boxes.first.thisDevice === "orvbt")
            result.first = hiddenBox()
    } else if (device === "mosfet") {
        if (action === "recognizing") {
            result.second = placeholderBox("recognizing")
        } else if (action === "recognizing_failed") {
            result.second = placeholderBox("disconnected")
        } else if (action === "connected" || action === "connect_preview") {
            var unit = unitBox(env.unit(), oem)
            result.second = unit.box
            result.statements = unit.statements
            result.replicaName = unit.replicaName
            result.remember = unit.remember
        } else if (action === "disconnect_preview") {
            if (!env.cordexConnected())
                result.first = hiddenBox()
        } else if (action === "disconnected") {
            result.statements.push(removeAll("mosfet"))
            result.second = env.cordexActivated() ? placeholderBox("disconnected") : hiddenBox()
        }
    }
    return result
}

function withoutProducerData(type) {
    return type === "wavlet" || type === "kestro" || type === "unknown_device"
}

// The branded-trigger badge of a unit u.
function ruvellTrigger(u) {
    return u.fullName === "pelvar_v2" && u.setting(SL.Settings.TRIGGER_TYPE) === 1
            && u.customTriggerSupported
}

// The unit's picture and name for a producer and replica: the producer's logo (or the unit's
// picture without one) and the replica's name (or the unit's name without one); producer 0 is
// the maker itself.
function oemView(u, producent, replica, oem) {
    var view = { iconSource: getDeviceIconSource(u.fullName), name: getDeviceName(u.fullName),
                 replicaName: "" }
    if (producent === 0)
        return view
    var logo = oem.logo(producent)
    if (logo !== "")
        view.iconSource = logo
    var replicaName = oem.replica(producent, replica)
    if (replicaName !== "") {
        view.name = replicaName
        view.replicaName = replicaName
    }
    return view
}

// The unit box of a connected or previewed unit u:
//   { fullName, type, edition, serial, inBootloader, expert, hasProgram, locked,
//     customTriggerSupported, setting(name) }.
// Answers { box, statements, replicaName, remember } as statusChange does.
function unitBox(u, oem) {
    var producent = 0
    var replica = 0
    var remember = null
    if (!withoutProducerData(u.type)) {
        if (!u.inBootloader && u.expert) {
            producent = u.setting(SL.Settings.CUSTOMER_TYPE)
            replica = u.setting(SL.Settings.REPLICA_TYPE)
            remember = { serial: u.serial, producent: producent, replica: replica }
        } else {
            producent = oem.cached(u.serial, "producent")
            replica = oem.cached(u.serial, "replica")
        }
    }
    var view = oemView(u, producent, replica, oem)
    var unitName = getDeviceName(u.fullName)
    var statements = []
    if (!u.hasProgram && u.type !== "unknown_device")
        statements.push(programStatement("mosfet", false, unitName))
    else
        statements.push(programStatement("mosfet", true, unitName))
    if (u.type === "unknown_device")
        statements.push({ op: "add", icon: "error", deviceType: "mosfet",
                          action: "unsupported_device_detected",
                          label: qsTrId("statements_unsupportedDeviceDetected"),
                          reaction: "update_velda" })
    if (u.locked)
        statements.push({ op: "add", icon: "error", deviceType: "mosfet", action: "device_blocked",
                          label: withName(qsTrId("statements_deviceBlocked"), unitName),
                          reaction: "open_nortak_messenger" })
    else
        statements.push({ op: "remove", deviceType: "mosfet", action: "device_blocked" })
    return {
        box: box({ name: view.name, iconSource: view.iconSource, thisDevice: "mosfet",
                   firmwareEdition: withoutProducerData(u.type) ? "none" : u.edition,
                   ruvellTrigger: u.fullName === "pelvar_v2" ? ruvellTrigger(u) : false }),
        statements: statements,
        replicaName: view.replicaName,
        remember: remember
    }
}

// The statement of an available firmware update of "cordex", "wavlet" or "mosfet".
function firmwareStatement(deviceType, available, deviceName) {
    if (!available)
        return { op: "remove", deviceType: deviceType, action: "update_firmware_available" }
    return { op: "add", icon: "info", deviceType: deviceType, action: "update_firmware_available",
             label: withName(qsTrId("statements_firmwareUpdateAvailable"), deviceName),
             reaction: "go_to_available_firmware_list" }
}

// What a click on a statement does: "cordex_firmware_list", "firmware_list", "messenger",
// "update_program" or "none".
function statementReaction(deviceType, reaction) {
    if (deviceType === "cordex")
        return reaction === "go_to_available_firmware_list" ? "cordex_firmware_list" : "none"
    if (deviceType !== "mosfet" && deviceType !== "wavlet")
        return "none"
    switch (reaction) {
    case "go_to_available_firmware_list": return "firmware_list"
    case "open_nortak_messenger": return "messenger"
    case "update_velda": return "update_program"
    default: return "none"
    }
}

// The changes that producer data from the cloud brings to the unit u (as for unitBox, with
// connected, profileSetting(name, profile)); each value -1 when the cloud did not give it.
// Answers { settings: [{ name, value, profile }], reason, showIds } where showIds tells that
// the producer and replica are to be remembered and shown; null when the data does not apply.
function producerChanges(u, producent, replica, lock) {
    if (!u.connected || u.type === "kestro" || u.type === "wavlet" || u.inBootloader)
        return null
    var result = { settings: [], reason: "", showIds: false }
    var lockChanges = lock !== -1 && lock !== u.setting(SL.Settings.REGIONAL_LOCK)
    if (!u.expert) {
        if (lockChanges) {
            result.settings.push({ name: SL.Settings.REGIONAL_LOCK, value: lock, profile: 0 })
            result.reason = "set_rl"
        }
        return result
    }
    if (producent === -1 && replica === -1 && lock === -1)
        return null
    var idsGiven = producent !== -1 && replica !== -1
    if (idsGiven && (producent !== u.setting(SL.Settings.CUSTOMER_TYPE)
                     || replica !== u.setting(SL.Settings.REPLICA_TYPE))) {
        result.settings.push({ name: SL.Settings.CUSTOMER_TYPE, value: producent, profile: 0 })
        result.settings.push({ name: SL.Settings.REPLICA_TYPE, value: replica, profile: 0 })
        result.reason = "set_oem"
    }
    if (lockChanges) {
        result.reason = result.reason === "set_oem" ? "set_oem_and_rl" : "set_rl"
        var profiles = u.edition === "expert" ? 3 : 1
        for (var p = 0; p < profiles; ++p) {
            var wanted = []
            if (lock === 1)
                wanted = [[SL.Settings.FIRE_MODE_SAFE, 0], [SL.Settings.FIRE_MODE_SEMI, 1],
                          [SL.Settings.FIRE_MODE_AUTO, 1], [SL.Settings.CYCLE_DETECTION, 1],
                          [SL.Settings.TRIGGER_MODE, 0]]
            else if (lock === 0 && u.profileSetting(SL.Settings.FIRE_MODE_AUTO, p) === 1)
                wanted = [[SL.Settings.FIRE_MODE_AUTO, 2]]
            for (var i = 0; i < wanted.length; ++i) {
                if (u.profileSetting(wanted[i][0], p) !== wanted[i][1])
                    result.settings.push({ name: wanted[i][0], value: wanted[i][1], profile: p })
            }
        }
        result.settings.push({ name: SL.Settings.REGIONAL_LOCK, value: lock, profile: 0 })
    }
    // Ids the cloud did not give are no producer and no replica of the unit.
    result.showIds = idsGiven
    return result
}

// The second add-device circle: under the second column while the first box holds a device
// other than the adapter and the second box does not hold the Tallo.
function secondAddShown(first, second) {
    return first.shown && first.thisDevice !== "cordex" && first.thisDevice !== "none"
            && !(second.shown && second.thisDevice === "tallo")
}

// The joining lines of the chain: program to first box, first to second column, and down the
// second column to its add-device circle.
function lines(first, second) {
    var addShown = secondAddShown(first, second)
    return {
        firstLeftActive: first.shown && first.isActive,
        firstRight: first.shown && (second.shown || addShown),
        firstRightActive: first.shown && first.isActive && second.shown && second.isActive,
        secondLeftActive: second.shown && second.isActive,
        secondBottom: second.shown && addShown,
        addShown: addShown,
        addTop: second.shown && addShown
    }
}
