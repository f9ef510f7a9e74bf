import QtQuick 2.15
import "../"
import "../choose_device_components" as ChooseDevice

// Rows of the Bluetooth list in two columns; each row reports the device it stands for.
Grid {
    id: root

    // NewDeviceListItem objects.
    property var devices: []

    signal rowSelected(var row)
    signal unpairRequested(string address)

    columns: 2
    columnSpacing: Style.spacingMedium
    rowSpacing: Style.spacingMedium

    Repeater {
        model: root.devices
        ChooseDevice.ItemList {
            objectName: "device_" + (modelData.address !== "" ? modelData.address
                                                               : modelData.deviceType)
            width: (root.width - root.columnSpacing) / 2
            deviceType: modelData.deviceType
            name: modelData.name
            connectionState: modelData.connectionState
            address: modelData.address
            paired: modelData.paired
            onItemSelected: root.rowSelected({ deviceType: deviceType, name: name,
                                               connectionState: connectionState,
                                               address: address, paired: paired })
            onMenuButtonClicked: {
                if (action === "unpair")
                    root.unpairRequested(address)
            }
        }
    }
}
