import QtQuick 2.15
import "../"
import "../device_details_components"
import "../device_details_components/details_rules.js" as Rules

// The firmware offered to the adapter; an entry's install button installs it at once, without
// a question, and goes back to the details.
Item {
    id: page
    objectName: "availableFirmwareListPage"

    readonly property var firmwareList: cordex.firmwareList

    signal returnToDetails()

    function onItemSelected(index) {
        if (!Rules.inList(firmwareList, index))
            return
        cordex.updateFirmware("cordex", cordex.getSelectedFirmwareVersion(index))
        returnToDetails()
    }

    ListView {
        id: listView
        objectName: "cordexFirmwareList"
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        width: Math.min(parent.width, 720)
        spacing: Style.spacingSmall
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.firmwareList
        delegate: FirmwareListItem {
            objectName: "firmwareListItem" + index
            width: Math.min(listView.width, 720)
            entry: modelData
            listIndex: index
            onItemSelected: page.onItemSelected(index)
        }
    }
}
