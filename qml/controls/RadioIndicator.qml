import QtQuick 2.15
import "../"

// The round mark of a radio choice, without input of its own: a circle of `size` and, while
// checked, a yellow dot; grey while not enabled.
Item {
    id: root

    property int size: 32
    property bool checked: true

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "radioIndicatorCircle"
        anchors.fill: parent
        radius: width / 2
        color: Colors.darkGraphite
        border.width: 2
        border.color: root.enabled ? Colors.borderBlue : Colors.mutedGrey

        Rectangle {
            objectName: "radioIndicatorDot"
            width: root.size / 2 - 2
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: root.enabled ? Colors.yellow : Colors.mutedGrey
            visible: root.checked
        }
    }
}
