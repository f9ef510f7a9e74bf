import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"

// A radio button with a round indicator of `size` and a yellow label.
T.RadioButton {
    id: root

    property int size: 32

    checked: true

    indicator: Rectangle {
        objectName: "radioButtonIndicator"
        implicitWidth: root.size
        implicitHeight: root.size
        x: root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        radius: width / 2
        color: Colors.lightGraphite
        border.width: 2
        border.color: root.enabled ? Colors.borderBlue : Colors.mutedGrey

        Rectangle {
            objectName: "radioButtonDot"
            width: root.size / 2 - 2
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: root.enabled ? Colors.yellow : Colors.mutedGrey
            visible: root.checked
        }
    }

    contentItem: Text {
        objectName: "radioButtonLabel"
        leftPadding: root.indicator.width + root.spacing
        verticalAlignment: Text.AlignVCenter
        text: root.text
        color: Colors.yellow
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }
}
