import QtQuick 2.15
import "choose_device_page_components"
import "choose_device_page_components/preview_choices.js" as Choices

// The "choosedevice" page of the main screen, where a device is added or a preview chosen. It
// shows one of four sub-pages at a time: the Bluetooth list ("addDevice"), the preview unit's
// choice ("previewDevice"), the preview's edition ("previewEdition") and the help on the USB
// adapter ("cordexTroubleshooting").
ScreenPage {
    id: root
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

    readonly property alias selectPage: selectPage
    readonly property alias previewDevicePage: previewDevicePage
    readonly property alias previewEditionPage: previewEditionPage
    readonly property alias cordexTroubleshootingPage: cordexTroubleshootingPage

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

    // The sub-page the page opens on.
    function firstPage() {
        return enableAddDevice ? "addDevice" : "previewDevice"
    }

    onVisibleChanged: {
        if (!visible)
            return
        topToolbarLabelChanged("newDevice_name")
        setPage(firstPage())
    }

    SelectPage {
        id: selectPage
        anchors.fill: parent
        visible: root.subPage === "addDevice"
        onTroubleshootingSelected: root.setPage("cordexTroubleshooting")
    }

    PreviewDevicePage {
        id: previewDevicePage
        anchors.fill: parent
        visible: root.subPage === "previewDevice"
        onTroubleshootingSelected: root.setPage("cordexTroubleshooting")
        onPreviewSelected: {
            previewEditionPage.device = device
            previewEditionPage.variant = variant
            root.setPage("previewEdition")
            root.topToolbarLabelChanged(Choices.titleOf(device, variant))
        }
    }

    PreviewEditionPage {
        id: previewEditionPage
        anchors.fill: parent
        visible: root.subPage === "previewEdition"
        onPreviewShowed: {
            root.setPage(root.firstPage())
            root.closeChoosePreview()
        }
    }

    CordexTroubleshootingPage {
        id: cordexTroubleshootingPage
        anchors.fill: parent
        visible: root.subPage === "cordexTroubleshooting"
    }
}
