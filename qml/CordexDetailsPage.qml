import QtQuick 2.15
import "cordex_details_components" as CordexDetails

// The "cordex_details" page of the main screen: the adapter's details and its firmware list.
// Away from the screen it falls back to the details; the adapter's loss while it is shown
// sends the user back to the dashboard.
ScreenPage {
    id: root
    objectName: "cordex_details"

    readonly property alias detailsPage: detailsPage
    readonly property alias availableFirmwareListPage: availableFirmwareListPage

    signal subPageSelected(string subPage)
    signal forceReturnToDashboard()

    readonly property var subPages: ["detailsPage", "availableFirmwareListPage"]
    property string subPage: "detailsPage"

    function getPage() {
        return subPage
    }

    // Switches to one of the sub-pages and reports a change; an unknown name changes nothing.
    function setPage(page) {
        if (subPages.indexOf(page) < 0 || page === subPage)
            return
        subPage = page
        subPageSelected(page)
    }

    onCurrentChanged: {
        if (!current)
            setPage("detailsPage")
    }

    Connections {
        target: deviceController
        function onDeviceStatusChanged(device, action) {
            if (device === "cordex" && action === "disconnected" && root.current)
                root.forceReturnToDashboard()
        }
    }

    CordexDetails.DetailsPage {
        id: detailsPage
        anchors.fill: parent
        visible: root.subPage === "detailsPage"
        onAvailableFirmwareListRequested: root.setPage("availableFirmwareListPage")
    }

    CordexDetails.AvailableFirmwareListPage {
        id: availableFirmwareListPage
        anchors.fill: parent
        visible: root.subPage === "availableFirmwareListPage"
        onReturnToDetails: root.setPage("detailsPage")
    }
}
