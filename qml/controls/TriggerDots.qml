import QtQuick 2.15
import "../"

// The Orvik v2's trigger as its five zones (indices 0 to 4) joined by lines. The first
// `currentSensitivity` dots and the lines between them are lit; the threshold dots are marked
// and labelled (one stage below the dot; two stages: the first below, the second above), a
// label white while its stage fires. Zones at or below `forbiddenSensitivity` are crossed out.
// A click on zone d reports the 1-based zone number d + 1: in one-stage mode as
// valueModified, in two-stage mode as the stage below or above both thresholds, else the
// nearer one (the first on a tie).
Item {
    id: root

    property int currentSensitivity: 0
    property bool twoStageMode: false
    property int fireSensitivity: 0
    property int fireSensitivity1: 0
    property int fireSensitivity2: 0
    property int forbiddenSensitivity: -1
    property string fireLabel: ""
    property string fire1Label: ""
    property string fire2Label: ""
    property bool fire1: false
    property bool fire2: false

    signal valueModified(int value)
    signal value1Modified(int value)
    signal value2Modified(int value)

    readonly property int count: 5
    readonly property real pitch: (width - dotWidth) / (count - 1)
    readonly property real dotWidth: 22

    implicitWidth: 240
    implicitHeight: 70

    // The signal a click on zone index d gives.
    function dotClicked(d) {
        if (!twoStageMode) {
            valueModified(d + 1)
            return
        }
        if (d < fireSensitivity1 && d < fireSensitivity2)
            value1Modified(d + 1)
        else if (d > fireSensitivity1 && d > fireSensitivity2)
            value2Modified(d + 1)
        else if (Math.abs(d - fireSensitivity1) <= Math.abs(d - fireSensitivity2))
            value1Modified(d + 1)
        else
            value2Modified(d + 1)
    }

    function isMarked(d) {
        return twoStageMode ? d === fireSensitivity1 || d === fireSensitivity2 : d === fireSensitivity
    }

    Repeater {
        model: root.count - 1
        Rectangle {
            x: root.dotWidth / 2 + index * root.pitch
            y: root.height / 2 - 1
            width: root.pitch
            height: 2
            color: index + 1 < root.currentSensitivity ? Colors.blue : Colors.darkGrey
        }
    }

    Repeater {
        id: dots
        model: root.count
        TriggerDot {
            objectName: "triggerDot" + index
            x: index * root.pitch
            y: (root.height - height) / 2
            lit: index < root.currentSensitivity
            marked: root.isMarked(index)
            forbidden: index <= root.forbiddenSensitivity
            onClicked: root.dotClicked(index)
        }
    }

    Text {
        objectName: "triggerDotsLowerLabel"
        readonly property int at: root.twoStageMode ? root.fireSensitivity1 : root.fireSensitivity
        x: Math.max(0, Math.min(root.width - width, at * root.pitch + root.dotWidth / 2 - width / 2))
        y: root.height / 2 + root.dotWidth / 2 + 2
        text: root.twoStageMode ? root.fire1Label : root.fireLabel
        color: (root.twoStageMode ? root.fire1 && !root.fire2 : root.fire1) ? Colors.white : Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeCaption
    }

    Text {
        objectName: "triggerDotsUpperLabel"
        visible: root.twoStageMode
        x: Math.max(0, Math.min(root.width - width, root.fireSensitivity2 * root.pitch + root.dotWidth / 2 - width / 2))
        y: root.height / 2 - root.dotWidth / 2 - 2 - height
        text: root.fire2Label
        color: root.fire2 ? Colors.white : Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeCaption
    }
}
