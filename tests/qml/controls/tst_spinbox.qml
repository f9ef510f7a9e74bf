import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: spinComponent
        CustomControls.SpinBox { x: 100; y: 100 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "SpinBox"
        when: windowShown

        function createSpin(properties) {
            var spin = createTemporaryObject(spinComponent, scene, properties)
            verify(spin !== null)
            return spin
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function typeNumber(spin, typed) {
            var input = findChild(spin, "input")
            input.forceActiveFocus()
            verify(input.activeFocus)
            input.select(0, input.text.length - spin.suffix.length)
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed[i])
            keyClick(Qt.Key_Return)
        }

        function test_defaults() {
            var spin = createSpin({})
            compare(spin.from, 1)
            compare(spin.to, 1024)
            compare(spin.editable, true)
            compare(spin.unit, "%1")
            compare(spin.value, 1)
        }

        function test_shownText_data() {
            return [
                { tag: "no unit", unit: "%1", plural: false, value: 12, text: "12" },
                { tag: "unit", unit: "%1 shots", plural: false, value: 12, text: "12 shots" },
                { tag: "unit without space", unit: "%1%", plural: false, value: 40, text: "40%" },
                { tag: "plural text as given", unit: "1 shot", plural: true, value: 1, text: "1 shot" },
                { tag: "plural text ignores the value", unit: "5 shots", plural: true, value: 7, text: "5 shots" }
            ]
        }

        function test_shownText(data) {
            var spin = createSpin({ unit: data.unit, pluralUnit: data.plural, value: data.value })
            compare(findChild(spin, "input").text, data.text)
        }

        function test_unitChangeUpdatesTheText() {
            var spin = createSpin({ unit: "1 shot", pluralUnit: true, value: 1 })
            spin.value = 3
            spin.unit = "3 shots"
            compare(findChild(spin, "input").text, "3 shots")
            spin.pluralUnit = false
            spin.unit = "%1 ms"
            compare(findChild(spin, "input").text, "3 ms")
        }

        function test_readingTextBack_data() {
            return [
                { tag: "no unit", unit: "%1", plural: false, text: "250", value: 250 },
                { tag: "unit", unit: "%1 shots", plural: false, text: "25 shots", value: 25 },
                { tag: "unit without space", unit: "%1%", plural: false, text: "40%", value: 40 },
                { tag: "plural text", unit: "7 shots", plural: true, text: "150 shots", value: 150 },
                { tag: "plural text shorter than the unit", unit: "100 shots", plural: true, text: "5 shots", value: 5 },
                { tag: "no number keeps the value", unit: "%1 shots", plural: false, text: " shots", value: 9 }
            ]
        }

        function test_readingTextBack(data) {
            var spin = createSpin({ unit: data.unit, pluralUnit: data.plural, value: 9 })
            compare(spin.valueFromText(data.text, spin.locale), data.value)
        }

        function test_typing_data() {
            return [
                { tag: "no unit", unit: "%1", start: 5, typed: "12", value: 12, text: "12" },
                { tag: "no unit, above the range", unit: "%1", start: 5, typed: "2000", value: 1024, text: "1024" },
                { tag: "unit", unit: "%1 shots", start: 5, typed: "12", value: 12, text: "12 shots" },
                { tag: "unit, above the range", unit: "%1 shots", start: 5, typed: "2000", value: 1024, text: "1024 shots" },
                { tag: "unit, below the range", unit: "%1 shots", start: 5, typed: "0", value: 1, text: "1 shots" },
                { tag: "unit, letters refused", unit: "%1 shots", start: 5, typed: "3x", value: 3, text: "3 shots" }
            ]
        }

        function test_typing(data) {
            var spin = createSpin({ unit: data.unit, value: data.start })
            var modified = spyOn(spin, "valueModified")
            typeNumber(spin, data.typed)
            compare(spin.value, data.value)
            compare(modified.count, 1)
            compare(findChild(spin, "input").text, data.text)
        }

        function test_typingTheSameValueRestoresTheText() {
            var spin = createSpin({ unit: "%1 shots", value: 1024 })
            var modified = spyOn(spin, "valueModified")
            typeNumber(spin, "5000")
            compare(spin.value, 1024)
            compare(modified.count, 0)
            compare(findChild(spin, "input").text, "1024 shots")
        }

        function test_valueChangeTakesTheFocus() {
            var spin = createSpin({ unit: "%1 shots", value: 5 })
            var input = findChild(spin, "input")
            typeNumber(spin, "8")
            compare(spin.value, 8)
            verify(!input.activeFocus)
            verify(!spin.activeFocus)
            input.forceActiveFocus()
            verify(input.activeFocus)
            spin.value = 9
            verify(!input.activeFocus)
            verify(!spin.activeFocus)
        }

        function test_arrowButtons_data() {
            return [
                { tag: "increase", button: "increase", start: 5, value: 6, count: 1 },
                { tag: "decrease", button: "decrease", start: 5, value: 4, count: 1 },
                { tag: "increase at the top", button: "increase", start: 1024, value: 1024, count: 0 },
                { tag: "decrease at the bottom", button: "decrease", start: 1, value: 1, count: 0 }
            ]
        }

        function test_arrowButtons(data) {
            var spin = createSpin({ value: data.start, unit: "%1 ms" })
            var modified = spyOn(spin, "valueModified")
            var button = findChild(spin, data.button)
            verify(button !== null)
            mouseClick(button)
            compare(spin.value, data.value)
            compare(modified.count, data.count)
            compare(findChild(spin, "input").text, data.value + " ms")
        }

        function test_cursorStaysInFrontOfTheSuffix() {
            var spin = createSpin({ unit: "%1 shots", value: 25 })
            var input = findChild(spin, "input")
            input.forceActiveFocus()
            input.cursorPosition = input.text.length
            compare(input.cursorPosition, 2)
            keyClick(Qt.Key_End)
            compare(input.cursorPosition, 2)
            keyClick(Qt.Key_Home)
            compare(input.cursorPosition, 0)
        }

        function test_notEditable() {
            var spin = createSpin({ value: 5, editable: false, unit: "%1 ms" })
            var input = findChild(spin, "input")
            verify(input.readOnly)
            input.forceActiveFocus()
            input.selectAll()
            keyClick("7")
            compare(input.text, "5 ms")
        }

        function test_suffixWidensTheControl() {
            var plain = createSpin({ value: 5 })
            var withUnit = createSpin({ value: 5, unit: "%1 milliseconds" })
            verify(withUnit.implicitWidth > plain.implicitWidth)
            verify(plain.implicitWidth >= 2 * 24)
        }
    }
}
