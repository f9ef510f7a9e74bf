import QtQuick 2.15

// The "device_details" page of the main screen: the details, firmware list and certifications of
// one device. It shows nothing yet; this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "device_details"

    // The device shown: a device type of the drop-down menu, or "none".
    property string thisDevice: "none"
    // The firmware list offered: "standard" or "talloReady".
    property string firmwareType: "standard"

    signal subPageSelected(string subPage)
    // reason is "disconnect_request".
    signal returnToDashboardRequested(string reason)

    readonly property var subPages: [
        "detailsPage", "availableFirmwareListPage", "certificationsPage"
    ]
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
}
