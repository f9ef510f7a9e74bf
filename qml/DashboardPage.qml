import QtQuick 2.15

// The "dashboard" page of the main screen: the chain of connected devices, the device statements
// and the program's update offer. It shows nothing yet; this file holds the interface that the main
// screen connects to.
ScreenPage {
    objectName: "dashboard"

    property int parentYPosition: 84

    // The replica name registered for the unit's serial number.
    signal mosfetReplicaNameChanged(string name)
    // thisDevice is "cordex" or a device type of the device drop-down menu.
    signal thisDeviceButtonClicked(string thisDevice)
    signal goToAvailableFirmwareList()
    signal goToCordexAvailableFirmwareList()
    signal addDeviceButtonClicked()
}
