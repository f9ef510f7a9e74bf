import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../scripts/links.js" as Links

// A titled switch with its rich-text description below; links of the description open in the
// system browser. `switchItem` is the switch, whose user changes the row reports.
Column {
    id: root

    property string title
    property string description
    readonly property alias switchItem: toggle

    signal valueModified(int value)

    spacing: Style.spacingSmall

    Item {
        width: root.width
        height: Math.max(titleText.height, toggle.height)

        Text {
            id: titleText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, parent.width - toggle.width - Style.spacingMedium)
            text: root.title
            wrapMode: Text.WordWrap
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeLarge
        }
        CustomControls.Switch {
            id: toggle
            objectName: root.objectName + "Switch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onValueModified: root.valueModified(value)
        }
    }
    Text {
        objectName: root.objectName + "Description"
        width: root.width
        text: root.description
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        color: Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
        onLinkActivated: Links.openLink(link)
    }
}
