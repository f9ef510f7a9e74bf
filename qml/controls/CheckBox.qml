import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"
import "../scripts/links.js" as Links

// A check box with a rich-text label, which may carry links; a link opens in the system browser
// when it is a web address.
T.CheckBox {
    id: root

    property int squareSize: 24
    property int fontSize: Style.fontSizeSmall

    // The yellow dot and the label's left padding follow the two square sizes in use.
    readonly property int dotSize: squareSize === 24 ? 14 : squareSize === 18 ? 10 : squareSize - 10
    readonly property int labelPadding: squareSize === 18 ? 31 : 40

    // Links of the label open in the system browser, web addresses only.
    function opensExternally(link) { return Links.opensExternally(link) }
    function openLink(link) { Links.openLink(link) }

    checked: true

    indicator: Rectangle {
        objectName: "checkBoxIndicator"
        implicitWidth: root.squareSize
        implicitHeight: root.squareSize
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        color: "transparent"
        radius: 3
        border.width: 2
        border.color: Colors.borderBlue

        Rectangle {
            objectName: "checkBoxDot"
            width: root.dotSize
            height: root.dotSize
            radius: width / 2
            anchors.centerIn: parent
            color: Colors.yellow
            visible: root.checked
        }
    }

    contentItem: Text {
        objectName: "checkBoxLabel"
        leftPadding: root.labelPadding
        verticalAlignment: Text.AlignVCenter
        text: root.text
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: Colors.white
        opacity: root.enabled ? 1.0 : 0.3
        font.family: Style.fontSairaRegular
        font.pixelSize: root.fontSize
        onLinkActivated: root.openLink(link)
    }
}
