import QtQuick 2.15
import "../"
import "../scripts/links.js" as Links

// A notice: an info icon and a word-wrapped rich-text message, which may carry links; a link
// opens in the system browser when it is a web address. The bar is as high as its message
// plus 32.
Item {
    id: root

    property string message

    // Links of the message open in the system browser, web addresses only.
    function opensExternally(link) { return Links.opensExternally(link) }
    function openLink(link) { Links.openLink(link) }

    implicitWidth: 400
    implicitHeight: messageText.height + 32

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Colors.darkGraphite
    }

    SvgImage {
        id: icon
        objectName: "statementBarIcon"
        x: 16
        y: 16
        source: "qrc:/img/element/ic_info.svg"
    }

    Text {
        id: messageText
        objectName: "statementBarMessage"
        x: 32 + icon.width
        y: 16
        width: Math.max(0, root.width - x - 32)
        text: root.message
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
        onLinkActivated: root.openLink(link)
    }
}
