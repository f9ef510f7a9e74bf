import QtQuick 2.15

// Closes a popup that acts on the current unit when the unit is reported "disconnected" or
// "forced_disconnect". Without a device controller (a window that has none) it does nothing.
Connections {
    property var popup: null

    target: typeof deviceController !== "undefined" ? deviceController : null
    ignoreUnknownSignals: true

    function onDeviceStatusChanged(device, action) {
        if (popup && device === "mosfet"
                && (action === "disconnected" || action === "forced_disconnect"))
            popup.close()
    }
}
