import QtQuick 2.15
import "asg_calculator_components" as Calculator
import "scripts/round_conversion.js" as RoundConversion

// The "asg_calculator" page of the main screen: converts a ball's speed and energy for its
// weight, shows the power level of the energy and the speed the same energy gives other ball
// weights. It needs no unit.
ScreenPage {
    id: page
    objectName: "asg_calculator"

    readonly property alias converter: converter
    readonly property alias levelBox: levelBox
    readonly property alias ballSpeedBox: ballSpeedBox

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        contentHeight: Math.max(left.height, ballSpeedBox.height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: left
            width: Math.min(560, parent.width - ballSpeedBox.width - Style.spacingLarge)
            spacing: Style.spacingLarge

            Calculator.ConverterBox {
                id: converter
                objectName: "ConverterBox"
                width: parent.width
                onCalculationResultChanged: {
                    levelBox.updateValue(unit, RoundConversion.toFixed(valueJ, 2), valueFps)
                    ballSpeedBox.energy = valueJ
                }
            }
            Calculator.GradientBox {
                id: levelBox
                objectName: "GradientBox"
                width: parent.width
            }
        }

        Calculator.BallSpeedBox {
            id: ballSpeedBox
            objectName: "BallSpeedBox"
            anchors.left: left.right
            anchors.leftMargin: Style.spacingLarge
        }
    }
}
