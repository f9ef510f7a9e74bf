import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// A settings tile: icon, the function's name and a summary of its stored value. A disabled
// tile is drawn greyed with its off icon but still takes clicks, so that its page can tell what
// blocks it. The tile may carry a profile mark and an on/off switch in its corner.
Rectangle {
    id: root

    property url iconSource
    property url iconSourceOff
    property string nameLabel: ""
    property string settingLabel: ""
    property bool enabled: true
    property bool profilable: false
    property bool profiled: false
    property bool switchable: false
    property string switchState: "off"

    signal clicked()
    signal switchClicked()

    width: 272
    height: 96
    radius: 10
    color: mouseArea.containsMouse ? Colors.lightGraphite : Colors.darkGraphite
    border.width: 1
    border.color: Colors.darkGrey

    onSwitchStateChanged: tileSwitch.setState(switchState === "on" ? 1 : 0)
    Component.onCompleted: tileSwitch.setState(switchState === "on" ? 1 : 0)

    MouseArea {
        id: mouseArea
        objectName: "tileMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    CustomControls.SvgImage {
        id: icon
        objectName: "tileIcon"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        fillMode: Image.PreserveAspectFit
        source: root.enabled || String(root.iconSourceOff) === "" ? root.iconSource : root.iconSourceOff
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingMedium
        anchors.right: corner.left
        anchors.rightMargin: Style.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.spacingTiny

        Text {
            objectName: "tileName"
            width: parent.width
            text: root.nameLabel
            elide: Text.ElideRight
            color: root.enabled ? Colors.white : Colors.darkGrey
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeLarge
        }

        Text {
            objectName: "tileSummary"
            width: parent.width
            text: root.settingLabel
            elide: Text.ElideRight
            color: root.enabled ? Colors.yellow : Colors.darkGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
    }

    Item {
        id: corner
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingCompact
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(root.switchable ? tileSwitch.width : 0, root.profilable ? profileMark.width : 0)

        CustomControls.SvgImage {
            id: profileMark
            objectName: "tileProfileMark"
            anchors.right: parent.right
            y: 8
            width: 20
            height: 20
            visible: root.profilable
            source: root.profiled ? "qrc:/img/element/ic_profiled.svg"
                                  : "qrc:/img/element/ic_profiled_off.svg"
        }

        CustomControls.Switch {
            id: tileSwitch
            objectName: "tileSwitch"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Style.spacingSmall
            visible: root.switchable
            enabled: root.enabled
            onValueModified: {
                root.switchState = value === 1 ? "on" : "off"
                root.switchClicked()
            }
            onValueNotModified: root.clicked()
        }
    }
}
