import QtQuick 2.15
import "../"

// A list of texts, each behind a yellow dot.
Column {
    id: root

    property var items: []

    spacing: Style.spacingSmall

    Repeater {
        id: repeater
        objectName: "dotListRepeater"
        model: root.items

        Item {
            width: root.width
            height: Math.max(dot.height, label.height)

            Rectangle {
                id: dot
                y: (label.font.pixelSize - height) / 2 + Style.spacingTiny
                width: Style.spacingSmall
                height: width
                radius: width / 2
                color: Colors.yellow
            }

            Text {
                id: label
                objectName: "dotListItem" + index
                anchors.left: dot.right
                anchors.leftMargin: Style.spacingSnug
                anchors.right: parent.right
                text: modelData
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: Colors.white
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeSmall
            }
        }
    }
}
