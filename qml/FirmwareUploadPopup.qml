import QtQuick 2.15
import QtQuick.Controls 2.15
import "."
import "other_popups"

// The progress of a firmware installation. It opens and closes itself from the device
// controller's upload statuses; the main screen only places it. It shows nothing yet: the
// progress, reconnect and abort views come with the firmware updates.
PopupFrame {
    id: root
    objectName: "FirmwareUploadPopup"

    // The device being installed, "none" at first.
    property string deviceType: "none"

    closePolicy: Popup.NoAutoClose
}
