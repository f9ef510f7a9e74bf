import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: spinComponent
        CustomControls.DoubleSpinBox { x: 100; y: 100; from: 0; to: 10; decimals: 2 }
    }

    Component {
        id: declaredComponent
        // The value is declared before the range that holds it.
        CustomControls.DoubleSpinBox { value: 150.5; from: 100; to: 200; decimals: 1 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "DoubleSpinBox"
        when: windowShown

        function createSpin(properties) {
            var spin = createTemporaryObject(spinComponent, scene, properties)
            verify(spin !== null)
            return spin
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        // Replaces the number in front of the suffix by typing `typed`, then presses Return.
        function typeNumber(spin, typed) {
            var input = findChild(spin, "input")
            verify(input !== null)
            input.forceActiveFocus()
            verify(input.activeFocus)
            input.select(0, input.text.length - spin.suffix.length)
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed[i])
            keyClick(Qt.Key_Return)
        }

        function test_typing_data() {
            return [
                { tag: "within the range", start: 1, typed: "3.25", value: 3.25, text: "3.25" },
                { tag: "comma as separator", start: 1, typed: "3,5", value: 3.5, text: "3.50" },
                { tag: "above the range", start: 1, typed: "12", value: 10, text: "10.00" },
                { tag: "below the range", start: 5, from: 2, typed: "1", value: 2, text: "2.00" },
                { tag: "already at the upper bound", start: 10, typed: "50", value: 10, text: "10.00" },
                { tag: "unchanged value", start: 4, typed: "4", value: 4, text: "4.00" },
                { tag: "trailing separator", start: 1, typed: "7.", value: 7, text: "7.00" },
                { tag: "leading separator", start: 1, typed: ",5", value: 0.5, text: "0.50" },
                { tag: "with a unit", start: 1, unit: "%1 ms", typed: "2,75", value: 2.75, text: "2.75 ms" },
                { tag: "unit, above the range", start: 1, unit: "%1 V", typed: "99", value: 10, text: "10.00 V" },
                { tag: "third decimal refused", start: 1, typed: "1.239", value: 1.23, text: "1.23" },
                { tag: "fifth digit refused", start: 1, to: 99999, typed: "123456", value: 1234, text: "1234.00" }
            ]
        }

        function test_typing(data) {
            var properties = { value: data.start }
            if (data.from !== undefined)
                properties.from = data.from
            if (data.to !== undefined)
                properties.to = data.to
            if (data.unit !== undefined)
                properties.unit = data.unit
            var spin = createSpin(properties)
            compare(spin.value, data.start)
            var modified = spyOn(spin, "valueModified")
            typeNumber(spin, data.typed)
            compare(spin.value, data.value)
            compare(modified.count, 1)
            compare(modified.signalArguments[0][0], data.value)
            compare(findChild(spin, "input").text, data.text)
            compare(spin.getValue(), data.text.split(" ")[0])
        }

        function test_editingGivesUpTheFocus() {
            var spin = createSpin({ value: 1 })
            typeNumber(spin, "2")
            compare(spin.value, 2)
            verify(!findChild(spin, "input").activeFocus)
            verify(!findChild(spin, "spinBox").activeFocus)
        }

        function test_emptyTextKeepsTheValue() {
            var spin = createSpin({ value: 4.5 })
            var modified = spyOn(spin, "valueModified")
            var input = findChild(spin, "input")
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            compare(input.text, "")
            keyClick(Qt.Key_Return)
            compare(spin.value, 4.5)
            compare(modified.count, 0)
            compare(findChild(spin, "input").text, "4.50")
        }

        function test_valueFromOutside_data() {
            return [
                { tag: "above the range", value: 25, stored: 10 },
                { tag: "below the range", value: -3, stored: 0 },
                { tag: "too many decimals", value: 1.234, stored: 1.23 },
                { tag: "binary fraction near a step", value: 0.29, stored: 0.29 },
                { tag: "binary fraction 0.57", value: 0.57, stored: 0.57 },
                { tag: "within the range", value: 9.99, stored: 9.99 }
            ]
        }

        function test_valueFromOutside(data) {
            var spin = createSpin({})
            var modified = spyOn(spin, "valueModified")
            spin.value = data.value
            compare(spin.value, data.stored)
            compare(findChild(spin, "spinBox").value, Math.round(data.stored * 100))
            compare(modified.count, 0)
        }

        function test_declaredValueBeforeRange() {
            var spin = createTemporaryObject(declaredComponent, scene)
            verify(spin !== null)
            compare(spin.value, 150.5)
            compare(spin.getValue(), "150.5")
            spin.to = 120
            compare(spin.value, 120)
        }

        function test_rangeChangeBoundsTheValue() {
            var spin = createSpin({ value: 8 })
            spin.to = 5
            compare(spin.value, 5)
            spin.from = 6
            spin.to = 9
            compare(spin.value, 6)
        }

        function test_decimalsChangeKeepsTheValue() {
            var spin = createSpin({ value: 2.5, to: 50 })
            spin.decimals = 1
            compare(spin.value, 2.5)
            compare(spin.getValue(), "2.5")
            compare(findChild(spin, "spinBox").value, 25)
            spin.decimals = 0
            compare(spin.value, 3)
            compare(spin.getValue(), "3")
        }

        function test_steps_data() {
            return [
                { tag: "up key", key: Qt.Key_Up, stepSize: 1, value: 4, expected: 5 },
                { tag: "down key", key: Qt.Key_Down, stepSize: 1, value: 4, expected: 3 },
                { tag: "fractional step", key: Qt.Key_Up, stepSize: 0.25, value: 4, expected: 4.25 },
                { tag: "up at the bound", key: Qt.Key_Up, stepSize: 1, value: 10, expected: 10 }
            ]
        }

        function test_steps(data) {
            var spin = createSpin({ value: data.value, stepSize: data.stepSize })
            var modified = spyOn(spin, "valueModified")
            findChild(spin, "spinBox").forceActiveFocus()
            keyClick(data.key)
            compare(spin.value, data.expected)
            if (data.expected !== data.value) {
                compare(modified.count, 1)
                compare(modified.signalArguments[0][0], data.expected)
            } else {
                compare(modified.count, 0)
            }
        }

        function test_wheelSteps() {
            var spin = createSpin({ value: 4 })
            var modified = spyOn(spin, "valueModified")
            mouseWheel(spin, spin.width / 2, spin.height / 2, 0, 120)
            compare(spin.value, 5)
            mouseWheel(spin, spin.width / 2, spin.height / 2, 0, -120)
            compare(spin.value, 4)
            compare(modified.count, 2)
            compare(modified.signalArguments[1][0], 4)
        }

        function test_shownText_data() {
            return [
                { tag: "plain", unit: "%1", decimals: 2, value: 3.5, text: "3.50" },
                { tag: "with a unit", unit: "%1 ms", decimals: 2, value: 3.5, text: "3.50 ms" },
                { tag: "one decimal", unit: "%1 %", decimals: 1, value: 7, text: "7.0 %" },
                { tag: "no decimals", unit: "%1", decimals: 0, value: 7, text: "7" },
                { tag: "plural unit has no effect", unit: "%1 s", decimals: 2, value: 1, plural: true, text: "1.00 s" }
            ]
        }

        function test_shownText(data) {
            var spin = createSpin({ unit: data.unit, decimals: data.decimals, value: data.value,
                                    pluralUnit: data.plural === true })
            compare(findChild(spin, "input").text, data.text)
        }

        function test_unitChangeRebuildsThePattern() {
            var spin = createSpin({ value: 1, unit: "%1 ms" })
            spin.unit = "%1 V"
            compare(findChild(spin, "input").text, "1.00 V")
            typeNumber(spin, "6")
            compare(spin.value, 6)
            compare(findChild(spin, "input").text, "6.00 V")
        }

        function test_cursorStaysInFrontOfTheSuffix() {
            var spin = createSpin({ value: 1.5, unit: "%1 ms" })
            var input = findChild(spin, "input")
            input.forceActiveFocus()
            input.cursorPosition = input.text.length
            compare(input.cursorPosition, "1.50".length)
            keyClick(Qt.Key_End)
            compare(input.cursorPosition, "1.50".length)
            keyClick(Qt.Key_Right)
            compare(input.cursorPosition, "1.50".length)
            keyClick(Qt.Key_Home)
            compare(input.cursorPosition, 0)
        }

        function test_notEditable() {
            var spin = createSpin({ value: 1, editable: false })
            var modified = spyOn(spin, "valueModified")
            var input = findChild(spin, "input")
            input.forceActiveFocus()
            input.selectAll()
            keyClick("5")
            compare(input.text, "1.00")
            compare(spin.value, 1)
        }

        function test_size() {
            var spin = createSpin({ value: 1 })
            compare(spin.implicitHeight, 41)
            verify(spin.implicitWidth >= 90 && spin.implicitWidth <= 150)
            var wide = createSpin({ value: 1, unit: "%1 a rather long unit name" })
            compare(wide.implicitWidth, 150)
        }
    }
}
