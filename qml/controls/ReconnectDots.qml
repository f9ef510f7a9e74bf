import QtQuick 2.15
import "../"

// A row of 8 dots between a picture of the adapter and one of the disconnected unit, that a
// 500 ms tick runs through: counter 0 greys every dot, 1 to 8 light that dot, and the counter
// wraps from 8 back to 0. The tick runs while `running` holds and moves the dots only while
// `acting` holds. The parts are named namePrefix + "Adapter", "Unit" and "Dot1" to "Dot8".
Row {
    id: root

    property string namePrefix: "reconnectDots"
    property bool running: false
    property bool acting: true
    readonly property int dotCount: 8
    // 0: all dots grey; 1 to 8: that dot lit.
    property int counter: 0

    // Back to the grey row, and the tick from now on.
    function restart() {
        counter = 0
        tick.restart()
    }

    spacing: Style.spacingLarge

    Timer {
        id: tick
        interval: 500
        repeat: true
        running: root.running
        onTriggered: {
            if (root.acting)
                root.counter = (root.counter + 1) % (root.dotCount + 1)
        }
    }

    SvgImage {
        objectName: root.namePrefix + "Adapter"
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/img/devices/cordex.svg"
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: Style.spacingSnug
        Repeater {
            model: root.dotCount
            Rectangle {
                objectName: root.namePrefix + "Dot" + (index + 1)
                width: 8
                height: 8
                radius: 4
                color: index + 1 === root.counter ? Colors.blue : Colors.mutedGrey
            }
        }
    }

    SvgImage {
        objectName: root.namePrefix + "Unit"
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/img/devices/unit_disconnected.svg"
    }
}
