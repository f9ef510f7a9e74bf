import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls
import "qrc:/scripts/round_conversion.js" as RoundConversion

Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: sliderComponent
        CustomControls.Slider { x: 50; y: 50; width: 400 }
    }

    Component {
        id: rangeComponent
        CustomControls.SliderWithRange { x: 50; y: 200; width: 400 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Slider"
        when: windowShown

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        // Drags the handle from its place to `fraction` of the track, in steps.
        function drag(slider, fraction) {
            var y = slider.height / 2
            var startX = slider.leftPadding + slider.visualPosition * slider.availableWidth
            var endX = slider.leftPadding + fraction * slider.availableWidth
            mousePress(slider, startX, y)
            for (var step = 1; step <= 4; ++step)
                mouseMove(slider, startX + (endX - startX) * step / 4, y)
            mouseRelease(slider, endX, y)
        }

        function test_defaults() {
            var slider = createTemporaryObject(sliderComponent, scene)
            compare(slider.from, 1)
            compare(slider.to, 300)
            compare(slider.stepSize, 1)
            compare(slider.value, 50)
            compare(slider.implicitHeight, 18)
        }

        function test_valueFromOutsideIsSilent() {
            var slider = createTemporaryObject(sliderComponent, scene)
            var modified = spyOn(slider, "valueModified")
            slider.value = 120
            compare(slider.value, 120)
            slider.value = 1000
            compare(slider.value, 300)
            compare(modified.count, 0)
        }

        function test_dragReportsMovesAndSnapsOnRelease_data() {
            return [
                { tag: "to the right", from: 0, to: 10, value: 2, fraction: 0.63, expected: 6 },
                { tag: "to the left", from: 0, to: 10, value: 9, fraction: 0.27, expected: 3 },
                { tag: "wide range", from: 1, to: 300, value: 50, fraction: 0.5033, expected: 151 }
            ]
        }

        function test_dragReportsMovesAndSnapsOnRelease(data) {
            var slider = createTemporaryObject(sliderComponent, scene,
                                               { from: data.from, to: data.to, value: data.value })
            var modified = spyOn(slider, "valueModified")
            drag(slider, data.fraction)
            verify(modified.count >= 2)
            compare(slider.value, data.expected)
            compare(modified.signalArguments[modified.count - 1][0], data.expected)
        }

        function test_focusOnClickOnly() {
            var slider = createTemporaryObject(sliderComponent, scene)
            compare(slider.focusPolicy, Qt.ClickFocus)
            verify(!slider.activeFocus)
            mouseClick(slider, slider.width / 2, slider.height / 2)
            verify(slider.activeFocus)
        }
    }

    TestCase {
        name: "SliderWithRange"
        when: windowShown

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function test_rangeLabels_data() {
            return [
                { tag: "integers", from: 1, to: 300, decimals: 0, fromText: "1", toText: "300" },
                { tag: "two decimals", from: 0.5, to: 12.345, decimals: 2, fromText: "0.50", toText: "12.35" },
                { tag: "negative half", from: -2.5, to: 2.5, decimals: 0, fromText: "-2", toText: "3" }
            ]
        }

        function test_rangeLabels(data) {
            var control = createTemporaryObject(rangeComponent, scene,
                                                { from: data.from, to: data.to, decimals: data.decimals })
            compare(findChild(control, "fromLabel").text, data.fromText)
            compare(findChild(control, "toLabel").text, data.toText)
            control.decimals = data.decimals + 1
            compare(findChild(control, "fromLabel").text, RoundConversion.toFixed(data.from, data.decimals + 1))
        }

        function test_handleHiddenWhileOverRange() {
            var control = createTemporaryObject(rangeComponent, scene, { from: 0, to: 10, value: 5 })
            var handle = findChild(control, "handle")
            verify(handle !== null)
            verify(handle.visible)
            control.overRange = true
            verify(!handle.visible)
            control.overRange = false
            verify(handle.visible)
        }

        function test_userMovesAreReported() {
            var control = createTemporaryObject(rangeComponent, scene, { from: 0, to: 10, value: 2, stepSize: 1 })
            compare(control.height, 38)
            var slider = findChild(control, "slider")
            var modified = spyOn(control, "valueModified")
            control.value = 3
            compare(modified.count, 0)
            var y = slider.height / 2
            mousePress(slider, slider.leftPadding + 0.3 * slider.availableWidth, y)
            mouseMove(slider, slider.leftPadding + 0.6 * slider.availableWidth, y)
            mouseMove(slider, slider.leftPadding + 0.81 * slider.availableWidth, y)
            mouseRelease(slider, slider.leftPadding + 0.81 * slider.availableWidth, y)
            verify(modified.count >= 2)
            compare(control.value, 8)
            compare(modified.signalArguments[modified.count - 1][0], 8)
        }
    }
}
