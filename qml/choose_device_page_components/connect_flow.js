.pragma library

// How the Bluetooth list answers the user, in one place: each function makes the calls to the
// device list (`list`, app.discoveredDevicesListManager) and the device controller
// (`controller`) in their order, and asks the page (`ui`) for the popups:
//   ui.prepare(row)                 the wait and disconnect popups learn the chosen device
//   ui.confirmBluetooth()           the question whether to set the Cordex adapter aside
//   ui.confirmCordex()              the question whether to drop the Bluetooth devices
//   ui.enterPin()                   the PIN entry
//   ui.chooseDeviceToDisconnect()   the choice of a Bluetooth device to drop

var families = ["wavlet", "tallo", "orvbt"]

function familyConnected(list, deviceType) {
    if (deviceType === "wavlet")
        return list.wavletConnection
    if (deviceType === "tallo")
        return list.talloConnection
    if (deviceType === "orvbt")
        return list.orv2BtConnection
    return false
}

function anyFamilyConnected(list) {
    return list.wavletConnection || list.talloConnection || list.orv2BtConnection
}

// The name the wait popup puts into its text: a translation id, or for the Orvik Bluetooth
// unit the literal name (translated: false); "" for any other type.
function waitName(deviceType) {
    if (deviceType === "wavlet")
        return { text: "devices_wavlet_name", translated: true }
    if (deviceType === "tallo")
        return { text: "devices_tallo_name", translated: true }
    if (deviceType === "orvbt")
        return { text: "ORVIK II", translated: false }
    return { text: "", translated: false }
}

// The search runs exactly while the list is visible; each showing starts from a fresh list.
function listShown(list, shown) {
    if (shown) {
        list.resetList()
        list.discover(true)
    } else {
        list.discover(false)
    }
}

function restartSearch(list) {
    list.resetList()
    list.discover(true)
}

// A detected unit (a preview too) is dropped before a Bluetooth device connects.
function dropUnitAndPreview(controller) {
    if (controller.isMosfetDetected()) {
        controller.showPreview("none", "", "")
        controller.disconnectMosfet()
    }
}

// A remembered device: it connects with its remembered PIN, once the user has set the
// activated adapter aside.
function selectRemembered(list, controller, ui, row) {
    ui.prepare(row)
    list.connectToAddress(row.address)
    list.connectToPin("set")
    if (row.connectionState !== "not_connected")
        return
    if (list.cordexConnection && list.cordexActivationState) {
        ui.confirmBluetooth()
        return
    }
    dropUnitAndPreview(controller)
    list.connectDevice()
}

// A found device: the adapter is activated (once the user has dropped the Bluetooth devices);
// a Bluetooth device waits for its PIN (once the user has set the adapter aside).
function selectNew(list, controller, ui, row) {
    ui.prepare(row)
    if (row.deviceType === "cordex") {
        if (anyFamilyConnected(list))
            ui.confirmCordex()
        else
            list.connectCordex(true)
        return
    }
    list.connectToAddress(row.address)
    list.connectToPin("not_set")
    if (list.cordexConnection)
        ui.confirmBluetooth()
    else
        ui.enterPin()
}

function selectRow(list, controller, ui, row) {
    if (row.paired)
        selectRemembered(list, controller, ui, row)
    else
        selectNew(list, controller, ui, row)
}

// "Connect" in the question whether to set the adapter aside.
function bluetoothConfirmed(list, controller, ui) {
    list.connectCordex(false)
    if (!list.isConnectToPinSet()) {
        ui.enterPin()
        return
    }
    if (controller.isMosfetDetected())
        controller.disconnectMosfet()
    list.connectDevice()
}

// "Connect" in the question whether to drop the Bluetooth devices for the adapter.
function cordexConfirmed(list) {
    families.forEach(function(family) {
        if (familyConnected(list, family))
            list.disconnectDevice(family)
    })
    list.connectCordex(true)
}

// The PIN typed for a new device; remember: the user's choice to keep it. The page closes the
// PIN entry between the search's end and the unit's drop.
function pinEntered(list, controller, closePinEntry, pin, remember) {
    list.discover(false)
    closePinEntry()
    if (controller.isMosfetDetected())
        controller.disconnectMosfet()
    list.setRememberPin(remember)
    list.connectToPin(pin)
    list.connectDevice()
}

// The link to drop a connected Bluetooth device: a choice when more than one is connected.
function disconnectLinkClicked(list, ui) {
    if (list.btConnectionsCount > 1) {
        ui.chooseDeviceToDisconnect()
        return
    }
    for (var i = 0; i < families.length; ++i) {
        if (familyConnected(list, families[i])) {
            list.disconnectDevice(families[i])
            break
        }
    }
    restartSearch(list)
}

// A device chosen in the disconnect popup.
function disconnectChosen(list, deviceType) {
    list.disconnectDevice(deviceType)
    restartSearch(list)
}
