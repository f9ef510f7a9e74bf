import QtQuick 2.15
import "../"

// A labelled text of the details panel.
Item {
    id: root

    property string label: ""
    property string value: ""

    implicitHeight: labelText.height + valueText.height + Style.spacingTiny

    Text {
        id: labelText
        text: root.label
        color: Colors.mutedGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }
    Text {
        id: valueText
        objectName: "value"
        anchors.top: labelText.bottom
        anchors.topMargin: Style.spacingTiny
        width: root.width
        elide: Text.ElideRight
        text: root.value
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }
}
