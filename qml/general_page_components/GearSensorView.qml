import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "general_tiles.js" as Tiles

// The gear sensor of the unit: its board with the sensor's light(s) and one or two gear
// indicators. The view works only while cycle detection is on; otherwise it explains that.
Column {
    id: root

    readonly property alias indicator1: indicator1
    readonly property alias indicator2: indicator2
    readonly property alias light1: light1
    readonly property alias light2: light2
    readonly property alias boardPicture: boardPicture
    readonly property alias blockedText: blockedText
    // The board of the last connected unit (see general_tiles.js board()).
    property var board: null
    property bool sensorOn: false

    function kind(type, variant) {
        if (type === "pelvar")
            return "pelvar"
        return variant === "v2_drevo" ? "drevo" : "orvik"
    }

    function unitConnected(fullName) {
        var next = Tiles.board(fullName)
        if (next !== null)
            board = next
        light1.visible = false
        light2.visible = false
    }

    function unitDisconnected() {
        indicator1.setState(-1)
        indicator2.setState(-1)
        light1.visible = false
        light2.visible = false
    }

    function cycleDetectionChanged(on) {
        sensorOn = on
        if (!on) {
            indicator1.setState(-1)
            indicator2.setState(-1)
            light1.visible = false
            light2.visible = false
        }
    }

    function sensorsChanged(data, type, variant) {
        if (!sensorOn) {
            cycleDetectionChanged(false)
            return
        }
        var view = Tiles.gearView(kind(type, variant), data)
        indicator1.setState(view.state1)
        indicator2.setState(view.state2)
        light1.visible = view.light1
        light2.visible = view.light2
    }

    width: 260
    spacing: Style.spacingRoomy

    Item {
        width: 240
        height: 160

        CustomControls.SvgImage {
            id: boardPicture
            objectName: "gearBoardPicture"
            anchors.fill: parent
            source: root.board ? root.board.picture : ""
        }
        Image {
            id: light1
            objectName: "gearLight1"
            anchors.fill: parent
            visible: false
            source: root.board ? root.board.light1 : ""
        }
        Image {
            id: light2
            objectName: "gearLight2"
            anchors.fill: parent
            visible: false
            source: root.board && root.board.second ? root.board.light2 : ""
        }
    }

    CustomControls.GearIndicator {
        id: indicator1
        objectName: "gearIndicator1"
        enabled: root.sensorOn
        nameLabel: root.board ? qsTrId(root.board.label1) : ""
        iconSource: root.board ? root.board.icon1 : ""
        iconSourceOff: root.board ? root.board.icon1Off : ""
        indicator1Text: root.board ? qsTrId(root.board.mark1) : "TOOTH"
        indicator2Text: root.board ? qsTrId(root.board.mark2) : "BREAK"
    }

    CustomControls.GearIndicator {
        id: indicator2
        objectName: "gearIndicator2"
        visible: root.board !== null && root.board.second
        enabled: root.sensorOn
        nameLabel: visible ? qsTrId(root.board.label2) : ""
        iconSource: visible ? root.board.icon2 : ""
        iconSourceOff: visible ? root.board.icon2Off : ""
        indicator1Text: root.board ? qsTrId(root.board.mark1) : "TOOTH"
        indicator2Text: root.board ? qsTrId(root.board.mark2) : "BREAK"
    }

    Text {
        id: blockedText
        objectName: "gearBlockedText"
        width: root.width
        wrapMode: Text.WordWrap
        visible: !root.sensorOn && text !== ""
        text: root.board ? qsTrId(root.board.blocked) : ""
        color: Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }
}
