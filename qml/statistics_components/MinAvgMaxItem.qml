import QtQuick 2.15
import "../"

// One tab label of a gradient box: white and underlined while it is its group's current label,
// grey otherwise. A click makes it current.
Item {
    id: root

    property string text: ""
    property int tabIndex: 0
    property MinAvgMaxGroup group: null
    readonly property bool current: group !== null && group.current === root

    signal clicked()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + Style.spacingTiny + underline.height

    Text {
        id: label
        objectName: "minAvgMaxItemLabel"
        text: root.text
        color: root.current ? Colors.white : Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeCaption
    }

    Rectangle {
        id: underline
        objectName: "minAvgMaxItemUnderline"
        anchors.top: label.bottom
        anchors.topMargin: Style.spacingHairline
        width: label.width
        height: 4
        color: Colors.blue
        visible: root.current
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (root.group)
                root.group.current = root
            root.clicked()
        }
    }
}
