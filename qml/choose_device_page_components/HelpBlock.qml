import QtQuick 2.15
import "../"

// A titled paragraph of the adapter's help page.
Column {
    id: root

    property string title: ""
    property string description: ""

    spacing: Style.spacingSmall

    Text {
        objectName: root.objectName + "Title"
        width: root.width
        wrapMode: Text.WordWrap
        text: root.title
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    Text {
        objectName: root.objectName + "Description"
        width: root.width
        wrapMode: Text.WordWrap
        text: root.description
        color: Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }
}
