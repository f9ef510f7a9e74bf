import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// A tile that is one on/off switch: a click anywhere on it, or on the switch, toggles the
// switch and reports the new state.
Rectangle {
    id: root

    property url iconSource
    property string nameLabel: ""
    property string settingLabel: ""

    signal stateModified(string state)

    function setState(newState) {
        toggle.setState(newState === "on" ? 1 : 0)
    }

    width: 300
    height: 96
    radius: 10
    color: mouseArea.containsMouse ? Colors.lightGraphite : Colors.darkGraphite
    border.width: 1
    border.color: Colors.darkGrey

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.stateModified(toggle.toggle() === 1 ? "on" : "off")
    }

    CustomControls.SvgImage {
        id: icon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        fillMode: Image.PreserveAspectFit
        source: root.iconSource
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingMedium
        anchors.right: toggle.left
        anchors.rightMargin: Style.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.spacingTiny

        Text {
            width: parent.width
            text: root.nameLabel
            elide: Text.ElideRight
            color: Colors.white
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeLarge
        }

        Text {
            width: parent.width
            text: root.settingLabel
            elide: Text.ElideRight
            color: Colors.yellow
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
    }

    CustomControls.Switch {
        id: toggle
        objectName: "tileSwitch"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingCompact
        anchors.verticalCenter: parent.verticalCenter
        onValueModified: root.stateModified(value === 1 ? "on" : "off")
    }
}
