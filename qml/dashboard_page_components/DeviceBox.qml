import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../device_dropdown_menu_components/deviceicons.js" as DeviceIcons
import "dashboard_rules.js" as Rules

// One device of the dashboard's chain: its picture, its name with the edition badge and the
// branded-trigger badge, an arrow to its details, and the lines that join it to its neighbours
// (bright while the joined device is active). A click anywhere emits clicked(thisDevice).
Item {
    id: root

    property string name
    // "none", "basic", "advanced" or "expert".
    property string firmwareEdition: "none"
    property string iconSource
    // "cordex", "wavlet", "tallo", "orvbt", "mosfet" or "none".
    property string thisDevice: "none"
    property bool isActive: false
    property bool ruvellTrigger: false
    // Whether the box stands in the chain (its visibility also follows the page's).
    property bool shown: false

    property bool topConnetionLine: false
    property bool bottomConnetionLine: false
    property bool rightConnetionLine: false
    property bool leftConnetionActivity: false
    property bool rightConnetionActivity: false

    // The space between a box and its neighbour that the lines cross.
    property int lineLength: Style.spacingHuge

    readonly property bool arrowShown: Rules.arrowShown(name)

    signal clicked(string thisDevice)

    visible: shown
    implicitWidth: 220
    implicitHeight: 200

    Rectangle {
        id: frame
        objectName: "deviceBoxFrame"
        anchors.fill: parent
        radius: 8
        color: Colors.lightGraphite
        border.color: root.isActive ? Colors.blue : Colors.darkGrey
        border.width: 1
    }

    CustomControls.SvgImage {
        id: picture
        objectName: "deviceBoxIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Style.spacingLarge
        width: 96
        height: 96
        fillMode: Image.PreserveAspectFit
        source: root.iconSource
        opacity: root.isActive ? 1 : 0.5
    }

    CustomControls.SvgImage {
        objectName: "deviceBoxTriggerBadge"
        anchors.right: picture.right
        anchors.top: picture.top
        source: "qrc:/img/element/branded_trigger_badge.svg"
        visible: root.ruvellTrigger
    }

    Row {
        id: nameRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: picture.bottom
        anchors.topMargin: Style.spacingMedium
        spacing: Style.spacingSmall

        Text {
            objectName: "deviceBoxName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width - 4 * Style.spacingMedium)
            text: root.name
            textFormat: Text.StyledText
            elide: Text.ElideRight
            color: root.isActive ? Colors.white : Colors.lightGrey
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeBody
        }

        CustomControls.SvgImage {
            objectName: "deviceBoxEditionBadge"
            anchors.verticalCenter: parent.verticalCenter
            source: DeviceIcons.editionIcon(root.firmwareEdition)
            visible: String(source) !== ""
        }
    }

    CustomControls.SvgImage {
        objectName: "deviceBoxArrow"
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingCompact
        anchors.top: parent.top
        anchors.topMargin: Style.spacingCompact
        source: "qrc:/img/buttons/arrow_right.svg"
        visible: root.arrowShown
        opacity: root.isActive ? 1 : 0.4
    }

    // The line from the device before this one, bright while this one is active.
    Rectangle {
        objectName: "leftConnetionLine"
        anchors.right: parent.left
        anchors.verticalCenter: picture.verticalCenter
        width: root.lineLength
        height: Style.spacingHairline
        color: root.leftConnetionActivity ? Colors.blue : Colors.darkGrey
    }

    Rectangle {
        objectName: "rightConnetionLine"
        anchors.left: parent.right
        anchors.verticalCenter: picture.verticalCenter
        width: root.lineLength
        height: Style.spacingHairline
        color: root.rightConnetionActivity ? Colors.blue : Colors.darkGrey
        visible: root.rightConnetionLine
    }

    Rectangle {
        objectName: "topConnetionLine"
        anchors.bottom: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Style.spacingHairline
        height: root.lineLength
        color: Colors.darkGrey
        visible: root.topConnetionLine
    }

    Rectangle {
        objectName: "bottomConnetionLine"
        anchors.top: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Style.spacingHairline
        height: root.lineLength
        color: Colors.darkGrey
        visible: root.bottomConnetionLine
    }

    MouseArea {
        objectName: "deviceBoxArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked(root.thisDevice)
    }
}
