import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: indicatorComponent
        CustomControls.DotsBusyIndicator {}
    }

    Item {
        id: hiddenParent
        visible: false
    }

    TestCase {
        name: "DotsBusyIndicator"
        when: windowShown

        readonly property color grey: "#3D4851"
        readonly property color blue: "#06AED5"

        function dot(control, n) {
            var item = findChild(control, "busyDot" + n)
            verify(item !== null, "dot " + n)
            return item
        }

        function test_size() {
            var control = createTemporaryObject(indicatorComponent, root)
            compare(control.width, 64)
            compare(control.height, 4)
            for (var n = 1; n <= 8; ++n) {
                compare(dot(control, n).width, 4)
                compare(dot(control, n).height, 4)
                if (n > 1)
                    compare(dot(control, n).x - dot(control, n - 1).x, 8)
            }
        }

        // Step 0 shows every dot grey, step n the first n dots blue and the rest grey.
        function test_stepColours_data() {
            var rows = []
            for (var step = 0; step <= 8; ++step)
                rows.push({ tag: "step " + step, step: step })
            return rows
        }

        function test_stepColours(data) {
            var control = createTemporaryObject(indicatorComponent, hiddenParent)
            control.step = data.step
            for (var n = 1; n <= 8; ++n)
                compare(Qt.colorEqual(dot(control, n).color, n <= data.step ? blue : grey), true,
                        "dot " + n)
        }

        // A visible indicator counts 1 to 8 and then starts again at 0, a step at a time and
        // no faster than its 400 ms step.
        function test_cycle() {
            var control = createTemporaryObject(indicatorComponent, root)
            var steps = []
            var times = []
            control.stepChanged.connect(function() {
                steps.push(control.step)
                times.push(Date.now())
            })
            tryVerify(function() { return steps.length >= 11 }, 15000)
            var first = steps[0]
            for (var i = 0; i < steps.length; ++i)
                compare(steps[i], (first + i) % 9, "step " + i)
            // Nine steps make one cycle: at least 9 x 400 ms with slack for timer coarseness.
            verify(times[9] - times[0] >= 9 * 400 * 0.8, "cycle took " + (times[9] - times[0]))
        }

        // The timer runs only while the indicator is visible; a hidden one rests at step 0.
        function test_runsOnlyWhileVisible() {
            var control = createTemporaryObject(indicatorComponent, root)
            var timer = findChild(control, "busyTimer")
            verify(timer.running)
            tryVerify(function() { return control.step >= 2 }, 5000)

            control.visible = false
            verify(!timer.running)
            compare(control.step, 0)
            for (var n = 1; n <= 8; ++n)
                verify(Qt.colorEqual(dot(control, n).color, grey))

            control.visible = true
            verify(timer.running)
            tryVerify(function() { return control.step >= 1 }, 5000)
        }

        function test_hiddenParentStopsTimer() {
            var control = createTemporaryObject(indicatorComponent, hiddenParent)
            verify(!findChild(control, "busyTimer").running)
            control.parent = root
            verify(findChild(control, "busyTimer").running)
            control.parent = hiddenParent
            verify(!findChild(control, "busyTimer").running)
            compare(control.step, 0)
        }
    }
}
