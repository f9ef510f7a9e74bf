import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../scripts/asg_conversion.js" as AsgConversion
import "../scripts/round_conversion.js" as RoundConversion

// The converter between a ball's speed and its energy for the ball's weight. In the "j" mode
// the user gives the speed and gets the energy, in the "fps" mode the other way round; each
// spin box and its slider follow each other. Every change reports the result: the mode, the
// energy unrounded and the speed as text in whole feet per second.
Rectangle {
    id: root

    property string mode: "j"

    readonly property alias weightSpin: weightSpin
    readonly property alias weightSlider: weightSlider
    readonly property alias speedSpin: speedSpin
    readonly property alias speedSlider: speedSlider
    readonly property alias energySpin: energySpin
    readonly property alias energySlider: energySlider
    // The highest energy the energy slider and a typed energy take.
    readonly property real energyLimit: AsgConversion.levelLimit

    signal calculationResultChanged(string unit, real valueJ, string valueFps)

    function report(joules, fps) {
        calculationResultChanged(mode, joules, RoundConversion.toFixed(fps, 0))
    }

    function setEnergyInputs(joules) {
        var rounded = Number(RoundConversion.toFixed(joules, 2))
        energySpin.value = rounded
        energySlider.value = rounded
    }

    function setSpeedInputs(fps) {
        var rounded = Number(RoundConversion.toFixed(fps, 0))
        speedSpin.value = rounded
        speedSlider.value = rounded
    }

    // The start and every change of mode: both results from the inputs as they stand.
    function recalculate() {
        var weight = weightSpin.value
        report(AsgConversion.energy(weight, speedSpin.value),
               AsgConversion.speed(weight, energySpin.value))
    }

    function weightChanged(weight) {
        weightSpin.value = weight
        weightSlider.value = weightSpin.value
        weight = weightSpin.value
        if (mode === "j") {
            var joules = AsgConversion.energy(weight, speedSpin.value)
            setEnergyInputs(joules)
            report(joules, speedSpin.value)
        } else {
            var fps = AsgConversion.speed(weight, energySpin.value)
            setSpeedInputs(fps)
            report(energySpin.value, fps)
        }
    }

    function speedChanged(fps) {
        speedSpin.value = Math.round(fps)
        speedSlider.value = speedSpin.value
        var joules = AsgConversion.energy(weightSpin.value, speedSpin.value)
        setEnergyInputs(joules)
        report(joules, speedSpin.value)
    }

    // A typed energy above the limit is set back to the limit.
    function energyTyped(joules) {
        if (joules > energyLimit) {
            joules = energyLimit
            energySpin.value = joules
        }
        energySlider.value = joules
        var fps = AsgConversion.speed(weightSpin.value, joules)
        setSpeedInputs(fps)
        report(joules, fps)
    }

    function energySlid(joules) {
        energySpin.value = joules
        energyTyped(energySpin.value)
    }

    onModeChanged: recalculate()
    Component.onCompleted: recalculate()

    implicitWidth: 480
    implicitHeight: column.implicitHeight + 2 * Style.spacingLarge
    radius: 8
    color: Colors.lightGraphite

    Column {
        id: column
        x: Style.spacingLarge
        y: Style.spacingLarge
        width: root.width - 2 * Style.spacingLarge
        spacing: Style.spacingMedium

        Text {
            objectName: "asgCalculator_selectUnit_desc"
            width: parent.width
            text: qsTrId("asgCalculator_selectUnit_desc")
            wrapMode: Text.WordWrap
            color: Colors.lightGrey
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeSmall
        }

        Row {
            spacing: Style.spacingLarge

            CustomControls.RadioButtonLabel {
                objectName: "asgCalculator_unit_joules"
                text: qsTrId("asgCalculator_unit_joules")
                checked: root.mode === "j"
                onClicked: root.mode = "j"
            }
            CustomControls.RadioButtonLabel {
                objectName: "asgCalculator_unit_fps"
                text: qsTrId("asgCalculator_unit_fps")
                checked: root.mode === "fps"
                onClicked: root.mode = "fps"
            }
        }

        InputRow {
            label: qsTrId("asgCalculator_input_ballWeight")
            width: parent.width

            CustomControls.DoubleSpinBox {
                id: weightSpin
                objectName: "weightSpin"
                from: 0.2
                to: 0.5
                stepSize: 0.01
                decimals: 2
                value: 0.36
                unit: qsTrId("unitHolder_g")
                onValueModified: root.weightChanged(value)
            }
            CustomControls.SliderWithRange {
                id: weightSlider
                objectName: "weightSlider"
                width: parent.width
                from: 0.2
                to: 0.5
                stepSize: 0.01
                decimals: 2
                value: 0.36
                onValueModified: root.weightChanged(value)
            }
        }

        InputRow {
            label: qsTrId("asgCalculator_input_ballSpeed")
            width: parent.width
            visible: root.mode === "j"

            CustomControls.SpinBox {
                id: speedSpin
                objectName: "speedSpin"
                from: 0
                to: 750
                value: 300
                unit: qsTrId("unitHolder_fps")
                onValueModified: root.speedChanged(value)
            }
            CustomControls.SliderWithRange {
                id: speedSlider
                objectName: "speedSlider"
                width: parent.width
                from: 0
                to: 750
                stepSize: 1
                value: 300
                onValueModified: root.speedChanged(value)
            }
        }

        InputRow {
            label: qsTrId("asgCalculator_input_ballEnergy")
            width: parent.width
            visible: root.mode === "fps"

            CustomControls.DoubleSpinBox {
                id: energySpin
                objectName: "energySpin"
                from: 0
                to: 13.06
                stepSize: 0.01
                decimals: 2
                value: 1.51
                unit: qsTrId("unitHolder_j")
                onValueModified: root.energyTyped(value)
            }
            CustomControls.SliderWithRange {
                id: energySlider
                objectName: "energySlider"
                width: parent.width
                from: 0
                to: root.energyLimit
                stepSize: 0.01
                decimals: 2
                value: 1.51
                overRange: energySpin.value > root.energyLimit
                onValueModified: root.energySlid(value)
            }
        }
    }
}
