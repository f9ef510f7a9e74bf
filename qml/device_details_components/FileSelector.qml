import QtQuick 2.15
import QtQuick.Dialogs 1.3 as QQD

// The file dialog of a local firmware update. The dialog's accept hands the chosen file to
// `fileAccepted`, which asks the device named by `device` to install it: "orvbt" the Orvik
// Bluetooth unit's over-the-air upload, "mosfet" the unit's update from a package; a cancel
// does nothing.
Item {
    id: root
    objectName: "FileSelector"

    // The device the chosen file is for: "mosfet" or "orvbt".
    property string device: "none"
    readonly property alias dialog: dialog

    // The file was handed to the device (its URL text).
    signal fileChosen(string device, string fileUrl)

    function open() {
        dialog.open()
    }

    function close() {
        dialog.close()
    }

    // What the dialog's accept does with the chosen file.
    function fileAccepted(fileUrl) {
        var url = String(fileUrl)
        if (url === "")
            return
        if (device === "orvbt")
            orvbt.updateFirmwareFromFile(url)
        else if (device === "mosfet")
            mosfet.updateFirmwareFromFile(url)
        else
            return
        fileChosen(device, url)
    }

    QQD.FileDialog {
        id: dialog
        title: "Please choose a file"
        selectExisting: true
        selectMultiple: false
        selectFolder: false
        onAccepted: root.fileAccepted(dialog.fileUrl)
    }
}
