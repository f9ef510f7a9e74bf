.pragma library

// The icons of the device drop-down menu, by path.

// The plug for a wired connection ("n1w"), the Bluetooth sign for any other.
function connectionIcon(connectionType) {
    return connectionType === "n1w" ? "qrc:/img/element/ic_t_deans.svg"
                                    : "qrc:/img/buttons/ic_bluetooth.svg"
}

// The wired unit ("mosfet") shows the plug, every other device type the Bluetooth sign.
function deviceTypeIcon(deviceType) {
    return connectionIcon(deviceType === "mosfet" ? "n1w" : "bt")
}

// The icon of a firmware edition; "none", and any edition this menu does not know (such as
// "unknown"), has no icon and gives the empty text.
function editionIcon(firmwareEdition) {
    switch (firmwareEdition) {
    case "basic":
        return "qrc:/img/element/basic-icon.svg"
    case "advanced":
        return "qrc:/img/element/advanced-icon.svg"
    case "expert":
        return "qrc:/img/element/expert-icon.svg"
    default:
        return ""
    }
}
