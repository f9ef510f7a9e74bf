import QtQuick 2.15
import "../"

// One row of the equipment list: the unit in the upper half and, when one is attached, its
// gearbox in the lower half. A click selects the half it lands in.
Item {
    id: root

    // The register's row object (etuName, etuSerialNumber, gearboxName, gearboxSerialNumber).
    property QtObject item: null
    property QtObject group: null
    readonly property int halfHeight: 62
    readonly property bool hasGearbox: item !== null && item.gearboxSerialNumber !== ""
    readonly property bool current: group !== null && group.currentItem === root
    // The half last clicked: "etu" or "gearbox".
    property string selectedPart: "etu"

    signal itemSelected(string name, string serialNumber)

    implicitWidth: 600
    implicitHeight: hasGearbox ? 2 * halfHeight : halfHeight

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Colors.darkGraphite
    }

    Rectangle {
        id: hoverHighlight
        objectName: "hoverHighlight"
        anchors.fill: parent
        radius: 4
        color: Colors.menuHighlight
        opacity: mouseArea.containsMouse ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    Repeater {
        model: root.hasGearbox ? 2 : 1

        Item {
            readonly property bool gearboxHalf: index === 1
            objectName: gearboxHalf ? "gearboxHalf" : "etuHalf"
            y: index * root.halfHeight
            width: root.width
            height: root.halfHeight

            Rectangle {
                objectName: "selectionMarker"
                width: Style.spacingTiny
                height: parent.height
                color: Colors.blue
                visible: root.current && root.selectedPart === (parent.gearboxHalf ? "gearbox" : "etu")
            }

            Text {
                objectName: "name"
                x: Style.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                text: root.item === null ? "" : (parent.gearboxHalf ? root.item.gearboxName
                                                                     : root.item.etuName)
                color: Colors.white
                font.family: Style.fontSairaMedium
                font.pixelSize: Style.fontSizeBody
            }

            Text {
                objectName: "serialNumber"
                anchors.right: arrow.left
                anchors.rightMargin: Style.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                text: root.item === null ? "" : (parent.gearboxHalf ? root.item.gearboxSerialNumber
                                                                     : root.item.etuSerialNumber)
                color: Colors.mutedGrey
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeBody
            }

            Text {
                id: arrow
                anchors.right: parent.right
                anchors.rightMargin: Style.spacingLarge
                anchors.verticalCenter: parent.verticalCenter
                text: "\u203A"
                color: Colors.white
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeTitle
            }
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (root.item === null)
                return
            if (mouse.y > root.halfHeight && root.hasGearbox) {
                root.selectedPart = "gearbox"
                if (root.group !== null)
                    root.group.currentItem = root
                root.itemSelected(root.item.gearboxName, root.item.gearboxSerialNumber)
            } else {
                root.selectedPart = "etu"
                if (root.group !== null)
                    root.group.currentItem = root
                root.itemSelected(root.item.etuName, root.item.etuSerialNumber)
            }
        }
    }
}
