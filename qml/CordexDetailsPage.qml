import QtQuick 2.15

// The "cordex_details" page of the main screen: the adapter's details and its firmware list. It
// shows nothing yet; this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "cordex_details"

    signal forceReturnToDashboard()

    readonly property var subPages: ["detailsPage", "availableFirmwareListPage"]
    property string subPage: "detailsPage"

    function getPage() {
        return subPage
    }

    // Switches to one of the sub-pages; an unknown name changes nothing.
    function setPage(page) {
        if (subPages.indexOf(page) >= 0)
            subPage = page
    }
}
