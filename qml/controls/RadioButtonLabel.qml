import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"
import "../scripts/links.js" as Links

// A radio button with a rich-text label, which may carry links; a link opens in the system
// browser when it is a web address.
T.RadioButton {
    id: root

    // Links of the label open in the system browser, web addresses only.
    function opensExternally(link) { return Links.opensExternally(link) }
    function openLink(link) { Links.openLink(link) }

    checked: true

    indicator: Rectangle {
        objectName: "radioButtonLabelIndicator"
        implicitWidth: 24
        implicitHeight: 24
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: Colors.borderBlue

        Rectangle {
            objectName: "radioButtonLabelDot"
            width: 12
            height: 12
            radius: width / 2
            anchors.centerIn: parent
            color: Colors.yellow
            visible: root.checked
        }
    }

    contentItem: Text {
        objectName: "radioButtonLabelText"
        leftPadding: root.indicator.width + root.spacing + 12
        verticalAlignment: Text.AlignVCenter
        text: root.text
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Colors.white
        opacity: root.enabled ? 1.0 : 0.3
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
        onLinkActivated: root.openLink(link)
    }
}
