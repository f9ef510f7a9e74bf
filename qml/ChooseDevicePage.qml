import QtQuick 2.15

// The "choosedevice" page of the main screen: the Bluetooth device list, the preview choice and the
// adapter help. It shows nothing yet; this file holds the interface that the main screen connects
// to.
ScreenPage {
    objectName: "choosedevice"

    // Whether devices can be added here; when false the page offers only the preview.
    property bool enableAddDevice: false

    signal closeChoosePreview()
    signal subPageSelected(string subPage)
    signal topToolbarLabelChanged(string topToolbarLabel)

    readonly property var subPages: [
        "addDevice", "previewDevice", "previewEdition", "cordexTroubleshooting"
    ]
    // The sub-page shown; "" while none is.
    property string subPage: ""

    function getPage() {
        return subPage
    }

    // Switches to one of the sub-pages and reports it; an unknown name changes nothing.
    function setPage(page) {
        if (subPages.indexOf(page) < 0)
            return
        subPage = page
        subPageSelected(page)
    }
}
