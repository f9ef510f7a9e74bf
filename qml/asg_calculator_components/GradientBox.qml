import QtQuick 2.15
import GradientBarHelper 1.0
import "../"
import "../scripts/asg_conversion.js" as AsgConversion
import "../scripts/text_holders.js" as Holders

// The power level of a result: the level's name (red above 4 J) and range, the result itself
// in the colour of its place on the scale, and the level bar.
Rectangle {
    id: root

    // The colour scale of the result and of the bar, by ratio of the energy to 4 J.
    readonly property var steps: [
        { ratio: 0, color: Colors.blue },
        { ratio: 0.25, color: Colors.green },
        { ratio: 0.375, color: Colors.levelLime },
        { ratio: 0.625, color: Colors.levelOchre },
        { ratio: 0.75, color: Colors.yellow },
        { ratio: 1.0, color: Colors.red }
    ]
    property bool stepsSet: false

    property real joules: 0
    property string unit: "j"
    property string fpsText: ""
    // The number the result shows: the energy in the "j" mode, the speed in the "fps" mode.
    property string resultValue: ""

    readonly property alias levelName: levelName
    readonly property alias levelRange: levelRange
    readonly property alias result: result
    readonly property alias bar: bar

    function translate(id) {
        return qsTrId(id)
    }

    // A new result: the mode, the energy rounded to 2 decimals (as text or number) and the
    // speed as text rounded to whole feet per second.
    function updateValue(mode, valueJ, valueFps) {
        unit = mode
        joules = Number(valueJ)
        fpsText = String(valueFps)
        resultValue = mode === "fps" ? fpsText : String(valueJ)
        result.text = mode === "fps" ? Holders.fill(qsTrId("unitHolder_fps"), [valueFps])
                                     : Holders.fill(qsTrId("unitHolder_j"), [valueJ])
        recolor()
    }

    // The result's colour, once the scale is known.
    function recolor() {
        if (stepsSet && result.text !== "")
            result.color = helper.getColor(joules / 4.0)
    }

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 2 * Style.spacingLarge
    radius: 8
    color: Colors.lightGraphite

    GradientBarHelper {
        id: helper
        Component.onCompleted: {
            for (var i = 0; i < root.steps.length; ++i)
                setColorStep(root.steps[i].ratio, root.steps[i].color)
            root.stepsSet = true
            root.recolor()
        }
    }

    Column {
        id: column
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: root.width - 2 * Style.spacingLarge
        spacing: Style.spacingSnug

        Text {
            id: levelName
            objectName: "levelName"
            text: qsTrId(AsgConversion.levelNameId(root.joules))
            color: root.joules > AsgConversion.levelLimit ? Colors.red : Colors.white
            font.family: Style.fontSairaMedium
            font.pixelSize: Style.fontSizeTitle
        }
        Text {
            id: levelRange
            objectName: "levelRange"
            text: AsgConversion.rangeText(root.joules, root.translate)
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }
        Text {
            id: result
            objectName: "result"
            color: Colors.white
            font.family: Style.fontSairaBold
            font.pixelSize: Style.fontSizeResult
        }
        GradientBar {
            id: bar
            objectName: "levelBar"
            width: parent.width
            steps: root.steps
            value: root.joules
        }
    }
}
