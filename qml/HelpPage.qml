import QtQuick 2.15
import "controls" as CustomControls
import "scripts/links.js" as Links

// The "help" page of the main screen: a short help text and the ways on from it: the
// diagnostics page, the maker's manuals and its messenger (both in the system browser).
ScreenPage {
    id: page
    objectName: "help"

    signal goToDiagnostics()

    Column {
        anchors.fill: parent
        anchors.margins: Style.spacingXLarge
        spacing: Style.spacingLarge

        Text {
            objectName: "help_desc"
            width: Math.min(parent.width, 600)
            text: qsTrId("help_desc")
            wrapMode: Text.WordWrap
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
        Row {
            spacing: Style.spacingMedium

            CustomControls.Button {
                objectName: "diagnostics_name"
                text: qsTrId("diagnostics_name")
                onClicked: page.goToDiagnostics()
            }
            CustomControls.Button {
                objectName: "misc_manuals"
                text: qsTrId("misc_manuals")
                mainAction: false
                onClicked: Links.openLink(webLinks.manuals)
            }
            CustomControls.Button {
                objectName: "misc_facebook"
                text: qsTrId("misc_facebook")
                mainAction: false
                onClicked: Links.openLink(webLinks.messenger)
            }
        }
    }
}
