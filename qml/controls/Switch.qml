import QtQuick 2.15
import "../"

// A two-state switch, "off" at creation. `enabled` is the switch's own flag: a switch that is
// not enabled still takes the mouse, answers a click with valueNotModified and may explain
// itself in a tool tip.
Item {
    id: root

    property bool enabled: true
    property string toolTipOff: ""
    readonly property bool on: state === "on"
    readonly property bool hovered: mouseArea.containsMouse

    signal valueModified(int value)
    signal valueNotModified()

    function setState(newState) {
        state = newState === 1 ? "on" : "off"
    }

    function getState() {
        return on ? 1 : 0
    }

    function toggle() {
        state = on ? "off" : "on"
        return getState()
    }

    width: 60
    height: 30
    implicitWidth: 60
    implicitHeight: 30

    state: "off"
    states: [
        State { name: "off"; PropertyChanges { target: knob; x: 0 } },
        State { name: "on"; PropertyChanges { target: knob; x: root.width - knob.width } }
    ]
    transitions: Transition {
        NumberAnimation { target: knob; property: "x"; duration: 200; easing.type: Easing.InOutQuad }
    }

    readonly property color borderColor: enabled ? Colors.blue : Colors.mutedGrey

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: 48
        height: 16
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: root.borderColor
    }

    Rectangle {
        id: knob
        objectName: "knob"
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        radius: 15
        color: Colors.darkGraphite
        border.width: 2
        border.color: root.borderColor

        Rectangle {
            anchors.centerIn: parent
            width: 14
            height: 14
            radius: 7
            visible: root.on
            color: root.enabled ? Colors.yellow : Colors.mutedGrey
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (root.enabled)
                root.valueModified(root.toggle())
            else
                root.valueNotModified()
        }
    }

    ToolTip {
        id: toolTip
        text: root.toolTipOff
        visible: !root.enabled && root.hovered && root.toolTipOff !== ""
    }
}
