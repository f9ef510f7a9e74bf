import QtQuick 2.15
import "../"

// One of the program's legal texts (app.license), white and wrapped, scrolled as a whole.
Flickable {
    id: root

    property string textName

    readonly property alias text: body.text

    contentHeight: body.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Text {
        id: body
        objectName: "legalText"
        x: Style.spacingXLarge
        y: Style.spacingXLarge
        width: Math.max(0, root.width - 2 * Style.spacingXLarge)
        text: app.license.getText(root.textName)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }
}
