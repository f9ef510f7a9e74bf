import QtQuick 2.15
import "../"

// A row with a label and a switch; a click anywhere on the row flips the switch.
Rectangle {
    id: root

    property alias label: labelText.text

    signal switchChanged(int state)

    function setState(state) {
        switchControl.setState(state)
    }

    function getState() {
        return switchControl.getState()
    }

    implicitHeight: 56
    implicitWidth: labelText.implicitWidth + switchControl.width + 56
    radius: 4
    color: Colors.darkGraphite

    MouseArea {
        id: rowArea
        anchors.fill: parent
        onClicked: root.switchChanged(switchControl.toggle())
    }

    Text {
        id: labelText
        anchors.left: parent.left
        anchors.leftMargin: Style.spacingLarge
        anchors.right: switchControl.left
        anchors.rightMargin: Style.spacingMedium
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
        color: root.enabled ? Colors.white : Colors.mutedGrey
    }

    Switch {
        id: switchControl
        objectName: "switch"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingMedium
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.enabled
        onValueModified: root.switchChanged(value)
    }
}
