import QtQuick 2.15
import "../controls" as CustomControls
import "../"
import "deviceicons.js" as DeviceIcons

// The connection icon, the name and the edition icon of one device, as the header and the list
// items of the device menu show them. The name starts 52 px from the left and ends
// `nameRightMargin` px before the right edge; with an edition icon it moves 11 px above the
// vertical centre and the icon sits right under it.
Item {
    id: root

    property url connectionIconSource
    property string name
    property string firmwareEdition: "none"
    property bool iconsVisible: true
    property real nameRightMargin: Style.spacingRoomy
    property string objectNamePrefix

    readonly property url editionIconSource: DeviceIcons.editionIcon(firmwareEdition)
    readonly property bool editionIconShown: iconsVisible && String(editionIconSource) !== ""

    CustomControls.SvgImage {
        objectName: root.objectNamePrefix + "ConnectionIcon"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        source: root.connectionIconSource
        visible: root.iconsVisible
    }

    Text {
        id: nameText
        objectName: root.objectNamePrefix + "Name"
        x: 52
        width: Math.max(0, root.width - x - root.nameRightMargin)
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.editionIconShown ? -11 : 0
        text: root.name
        elide: Text.ElideRight
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    CustomControls.SvgImage {
        objectName: root.objectNamePrefix + "EditionIcon"
        anchors.left: nameText.left
        anchors.top: nameText.bottom
        source: root.editionIconSource
        visible: root.editionIconShown
    }
}
