import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../choose_device_components" as ChooseDevice
import "../scripts/links.js" as Links

// Help on connecting the Cordex adapter by USB: the maker's messenger, plugging in, the
// USB-serial driver (not on macOS, which brings its own) and the help centre. Every link opens
// in the system browser.
Item {
    id: root
    objectName: "cordexTroubleshooting"

    // The operating system's product type; the driver is offered except on macOS.
    property string systemType: app.getSystemType()
    readonly property bool driverOffered: systemType !== "macos" && systemType !== "osx"

    Column {
        x: Style.spacingHuge
        y: Style.spacingHuge
        width: Math.min(root.width - 2 * Style.spacingHuge, 720)
        spacing: Style.spacingXXLarge

        ChooseDevice.StatementBar {
            objectName: "usb_troubleshooting_statement"
            width: parent.width
            text: qsTrId("usb_troubleshooting_statement")
            onClicked: Links.openLink(webLinks.messenger)
        }

        HelpBlock {
            objectName: "usb_troubleshooting_plugin"
            width: parent.width
            title: qsTrId("usb_troubleshooting_plugin_title")
            description: qsTrId("usb_troubleshooting_plugin_desc")
        }

        Column {
            width: parent.width
            spacing: Style.spacingMedium
            visible: root.driverOffered

            HelpBlock {
                objectName: "usb_troubleshooting_driver"
                width: parent.width
                title: qsTrId("usb_troubleshooting_driver_title")
                description: qsTrId("usb_troubleshooting_driver_desc")
            }

            CustomControls.Button {
                objectName: "misc_downloadDriver"
                width: implicitWidth
                height: implicitHeight
                text: qsTrId("misc_downloadDriver")
                onClicked: Links.openLink(webLinks.serialDriverDownload)
            }
        }

        Text {
            objectName: "usb_troubleshooting_helpcenter"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("usb_troubleshooting_helpcenter")
            color: Colors.blue
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
            font.underline: true

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Links.openLink(webLinks.usbHelpCentre)
            }
        }
    }
}
