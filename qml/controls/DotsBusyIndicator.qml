import QtQuick 2.15
import "../"

// Eight dots that turn blue one after the other and then all back to grey, one step every
// 400 ms, while the indicator is visible. Step 0 shows all dots grey, step n (1 to 8) the first
// n dots blue; after step 8 the count starts again at 0.
Rectangle {
    id: root

    readonly property int dotCount: 8
    property int step: 0

    implicitWidth: 64
    implicitHeight: 4
    color: "transparent"

    // An indicator out of sight rests with all dots grey.
    onVisibleChanged: {
        if (!visible)
            step = 0
    }

    Row {
        spacing: Style.spacingTiny

        Repeater {
            model: root.dotCount

            Rectangle {
                objectName: "busyDot" + (index + 1)
                width: 4
                height: 4
                color: index < root.step ? Colors.blue : Colors.darkGrey
            }
        }
    }

    Timer {
        objectName: "busyTimer"
        interval: 400
        repeat: true
        running: root.visible
        onTriggered: root.step = (root.step + 1) % (root.dotCount + 1)
    }
}
