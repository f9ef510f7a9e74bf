import QtQuick 2.15
import "controls" as CustomControls
import "scripts/links.js" as Links

// The "about" page of the main screen: the maker's logo, what the program does, its version with
// the year of the computer's clock when the page was built, and the maker's web address.
ScreenPage {
    id: page
    objectName: "about"

    // Taken once, when the page is built.
    readonly property int builtYear: new Date().getFullYear()

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.spacingXLarge, 600)
        spacing: Style.spacingLarge

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            sourceSize: Qt.size(96, 96)
            source: "qrc:/img/element/nortak_logo1.svg"
        }
        Text {
            objectName: "about_description"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("about_description")
            wrapMode: Text.WordWrap
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
        Text {
            objectName: "about_version"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("about_version").arg(app.getApplicationVersionString()).arg(page.builtYear)
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
        Text {
            objectName: "makerWebsite"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: webLinks.makerWebsite
            color: Colors.blue
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: Links.openLink(webLinks.makerWebsite)
            }
        }
    }
}
