import QtQuick 2.15
import QtTest 1.15
import "../../../qml/scripts/asg_conversion.js" as AsgConversion

// The calculator page on its own: the start state, both modes, the weight, speed and energy
// inputs with their roundings, the power level on the rounded energy with its colours, the
// level bar's segments and dot, and the ball-speed table.
Item {
    id: root
    width: 1280
    height: 900

    CalculatorFixture {
        name: "Calculator"
        host: root

        function init() {
            createCalculator()
        }

        function test_startState() {
            var c = converter()
            compare(c.mode, "j")
            compare(c.weightSpin.value, 0.36)
            compare(c.speedSpin.value, 300)
            compare(c.energySpin.value, 1.51)
            verify(c.speedSpin.visible)
            verify(!c.energySpin.visible)
            compareResult("j", "1.51")
            compare(levelName(), qsTrId("asgCalculator_level2_name"))
            compare(levelBox().levelName.color.toString(), "#ffffff")
            compare(levelBox().levelRange.text, AsgConversion.rangeText(1.51, qsTrId))
            // getColor(1.51 / 4): 1 % of the way from the third step to the fourth, truncated.
            compare(levelBox().result.color.toString(), "#a0bc37")
            // The table follows the emitted energy, so the start weight shows the start speed.
            compare(ballSpeedRow(6).weightValue, "0.36")
            compare(ballSpeedRow(6).speedValue, "300.0")
            compare(ballSpeedRow(0).speedValue, "402.5")
            compare(ballSpeedRow(9).speedValue, "268.3")
        }

        // Speeds typed in the "j" mode: the level is decided on the energy rounded to two
        // decimals, so 1.2011 J is still level 1 and 1.8992 J still level 2.
        function test_levelOnRoundedEnergy_data() {
            return [
                { tag: "1.2011 J", weight: 0.36, fps: 268, shown: "1.20", level: 1 },
                { tag: "1.2101 J", weight: 0.36, fps: 269, shown: "1.21", level: 2 },
                { tag: "1.8992 J", weight: 0.36, fps: 337, shown: "1.90", level: 2 },
                { tag: "1.9105 J", weight: 0.36, fps: 338, shown: "1.91", level: 3 },
                { tag: "0 J", weight: 0.36, fps: 0, shown: "0.00", level: 1 },
                { tag: "13.06 J", weight: 0.5, fps: 750, shown: "13.06", level: 5 }
            ]
        }

        function test_levelOnRoundedEnergy(data) {
            var c = converter()
            typeInto(c.weightSpin, data.weight)
            typeInto(c.speedSpin, data.fps)
            compareResult("j", data.shown)
            compare(c.energySpin.value, Number(data.shown))
            compare(c.speedSlider.value, data.fps)
            compare(levelName(), qsTrId("asgCalculator_level" + data.level + "_name"))
            compare(levelBox().levelName.color.toString(), data.level === 5 ? "#f55d3e" : "#ffffff")
            // The table follows the unrounded energy.
            compare(ballSpeedRow(6).speedValue, speed(0.36, energy(data.weight, data.fps)).toFixed(1))
        }

        // The highest speed at the heaviest weight: level 5 in red, the result in the last
        // step's colour (a ratio past the last step stays a valid colour), every segment dark and
        // no dot.
        function test_aboveTheLevels() {
            var c = converter()
            typeInto(c.weightSpin, 0.5)
            typeInto(c.speedSpin, 750)
            compareResult("j", "13.06")
            compare(levelBox().result.color.toString(), "#f55d3e")
            compare(levelBox().levelRange.text, AsgConversion.rangeText(13.06, qsTrId))
            for (var i = 1; i <= 4; ++i)
                verify(findChild(levelBox().bar, "segmentShade" + i).visible, "segment " + i)
            verify(!findChild(levelBox().bar, "levelDot").visible)
            // In the "fps" mode the energy spin box still holds 13.06 J: the slider hides its
            // handle.
            chooseMode("fps")
            compare(c.energySpin.value, 13.06)
            verify(!findChild(c.energySlider, "handle").visible)
            compareResult("fps", speed(0.5, 13.06).toFixed(0))
        }

        // A weight change in each mode: the other input follows, rounded.
        function test_weightChange() {
            var c = converter()
            typeInto(c.weightSpin, 0.25)
            compare(c.weightSlider.value, 0.25)
            compare(c.speedSpin.value, 300)
            compare(c.energySpin.value, 1.05)
            compare(c.energySlider.value, 1.05)
            compareResult("j", "1.05")

            chooseMode("fps")
            // A mode change computes both results from the inputs as they stand.
            compareResult("fps", speed(0.25, 1.05).toFixed(0))
            c.weightSlider.valueModified(0.4)
            compare(c.weightSpin.value, 0.4)
            var fps = speed(0.4, 1.05)
            compare(c.speedSpin.value, Math.round(fps))
            compare(c.speedSlider.value, Math.round(fps))
            compareResult("fps", fps.toFixed(0))
            compare(c.energySpin.value, 1.05)
            compare(ballSpeedRow(0).speedValue, speed(0.2, 1.05).toFixed(1))
        }

        // Typed energies in the "fps" mode: above 4 J the input is set back to 4 J.
        function test_typedEnergy_data() {
            return [
                { tag: "10 J", typed: 10, kept: 4, fps: "489", level: 4 },
                { tag: "1.51 J", typed: 1.51, kept: 1.51, fps: "300", level: 2 },
                { tag: "1.2 J", typed: 1.2, kept: 1.2, fps: speed(0.36, 1.2).toFixed(0), level: 1 },
                { tag: "1.21 J", typed: 1.21, kept: 1.21, fps: speed(0.36, 1.21).toFixed(0), level: 2 },
                { tag: "4 J", typed: 4, kept: 4, fps: "489", level: 4 }
            ]
        }

        function test_typedEnergy(data) {
            var c = converter()
            chooseMode("fps")
            typeInto(c.energySpin, data.typed)
            compare(c.energySpin.value, data.kept)
            compare(c.energySlider.value, data.kept)
            verify(findChild(c.energySlider, "handle").visible)
            compareResult("fps", data.fps)
            compare(c.speedSpin.value, Number(data.fps))
            compare(levelName(), qsTrId("asgCalculator_level" + data.level + "_name"))
            if (data.kept === 1.51) {
                compare(ballSpeedRow(0).speedValue, "403.2")
                compare(ballSpeedRow(9).speedValue, "268.8")
            }
        }

        // A slid energy: the spin box takes the slider's value, and the speed follows.
        function test_slidEnergy() {
            var c = converter()
            chooseMode("fps")
            var slider = findChild(c.energySlider, "slider")
            mouseClick(slider, slider.width * 0.625, slider.height / 2)
            tryVerify(function() { return Math.abs(c.energySlider.value - 2.5) < 0.1 }, 2000)
            compare(c.energySpin.value, Number(c.energySlider.value.toFixed(2)))
            compareResult("fps", speed(0.36, c.energySpin.value).toFixed(0))
            compare(c.speedSpin.value, Number(speed(0.36, c.energySpin.value).toFixed(0)))
            compare(levelName(), qsTrId("asgCalculator_level3_name"))
        }

        // The range texts of the five levels, with the English templates.
        function test_rangeTexts_data() {
            return [
                { tag: "level 1", joules: 0.5, text: "1.2 J" },
                { tag: "level 2", joules: 1.21, text: "1.21 J – 1.9 J" },
                { tag: "level 3", joules: 2.9, text: "1.91 J – 2.9 J" },
                { tag: "level 4", joules: 4, text: "2.91 J – 4 J" },
                { tag: "level 5", joules: 4.01, text: "Above 4 J" }
            ]
        }

        function test_rangeTexts(data) {
            var english = { unitHolder_j: "%1 J", rangeHolder: "%1 – %2",
                            asgCalculator_level5_desc: "Above %1" }
            compare(AsgConversion.rangeText(data.joules, function(id) { return english[id] }),
                    data.text)
        }

        // The result's colour from the scale, by energy / 4 J.
        function test_resultColour_data() {
            return [
                { tag: "0 J", joules: "0.00", colour: "#06aed5" },
                { tag: "1 J", joules: "1.00", colour: "#44af69" },
                { tag: "2 J", joules: "2.00", colour: "#bbc029" },
                { tag: "3 J", joules: "3.00", colour: "#ffca05" },
                { tag: "4 J", joules: "4.00", colour: "#f55d3e" },
                { tag: "6 J", joules: "6.00", colour: "#f55d3e" }
            ]
        }

        function test_resultColour(data) {
            levelBox().updateValue("j", data.joules, "0")
            compare(levelBox().result.color.toString(), data.colour)
            compareResult("j", data.joules)
        }

        // Each energy darkens every segment but its own, and the dot moves to its place in
        // that segment.
        function test_barSegmentsAndDot_data() {
            return [
                { tag: "0.6 J", joules: 0.6, segment: 1, fraction: 0.5 },
                { tag: "1.2 J", joules: 1.2, segment: 1, fraction: 1 },
                { tag: "1.21 J", joules: 1.21, segment: 2, fraction: 0 },
                { tag: "2.4 J", joules: 2.4, segment: 3, fraction: (2.4 - 1.91) / (2.9 - 1.91) },
                { tag: "3.5 J", joules: 3.5, segment: 4, fraction: (3.5 - 2.91) / (4 - 2.91) },
                { tag: "4 J", joules: 4, segment: 4, fraction: 1 }
            ]
        }

        function test_barSegmentsAndDot(data) {
            var bar = levelBox().bar
            levelBox().updateValue("j", data.joules.toFixed(2), "0")
            for (var i = 1; i <= 4; ++i) {
                compare(findChild(bar, "segmentShade" + i).visible, i !== data.segment,
                        "segment " + i)
            }
            var dot = findChild(bar, "levelDot")
            verify(dot.visible)
            var quarter = bar.width / 4
            var start = data.segment === 1 ? 0 : (data.segment - 1) * quarter + 2
            var end = data.segment === 4 ? bar.width : data.segment * quarter - 2
            var expected = start + data.fraction * (end - start - dot.width)
            tryVerify(function() { return Math.abs(dot.x - expected) < 0.5 }, 2000,
                      "dot at " + dot.x + ", expected " + expected)
        }
    }
}
