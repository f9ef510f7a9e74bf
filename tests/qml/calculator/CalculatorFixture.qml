import QtQuick 2.15
import QtTest 1.15

// A test case over a fresh calculator page in a visible root item, with the user's ways of
// changing its inputs and an energy and speed of its own to compare with.
TestCase {
    id: fixture
    when: windowShown

    property Item host: null
    property Item calculator: null

    function createCalculator() {
        var component = Qt.createComponent("qrc:/AsgCalculator.qml")
        compare(component.status, Component.Ready, component.errorString())
        calculator = createTemporaryObject(component, host, { visible: true })
        verify(calculator !== null)
        return calculator
    }

    function part(name) {
        var item = findChild(calculator, name)
        verify(item !== null, name)
        return item
    }

    function converter() { return calculator.converter }
    function levelBox() { return calculator.levelBox }

    // A number typed into a spin box and confirmed, as the user's typing ends.
    function typeInto(spin, number) {
        verify(spin.visible, spin.objectName + " is shown")
        var input = findChild(spin, "input")
        verify(input !== null)
        mouseClick(input)
        input.text = String(number) + spin.suffix
        input.editingFinished()
    }

    function chooseMode(mode) {
        mouseClick(part(mode === "fps" ? "asgCalculator_unit_fps" : "asgCalculator_unit_joules"))
        compare(converter().mode, mode)
    }

    function holder(id, values) {
        var text = qsTrId(id)
        for (var i = values.length; i >= 1; --i)
            text = text.split("%" + i).join(String(values[i - 1]))
        return text
    }

    // The result shown: its mode, its number and the text made of both.
    function compareResult(unit, value) {
        compare(levelBox().unit, unit)
        compare(levelBox().resultValue, String(value))
        compare(result(), holder(unit === "fps" ? "unitHolder_fps" : "unitHolder_j", [value]))
    }

    // The ball's energy and speed, worked out here from the physics rather than the page's
    // script: joules from grams and feet per second, and back.
    function energy(grams, fps) {
        var metresPerSecond = fps * 0.3048
        return grams / 1000 * metresPerSecond * metresPerSecond / 2
    }
    function speed(grams, joules) {
        return Math.sqrt(2 * joules / (grams / 1000)) / 0.3048
    }

    function result() { return levelBox().result.text }
    function levelName() { return levelBox().levelName.text }
    function ballSpeedRow(index) {
        return findChild(calculator.ballSpeedBox, "ballSpeedRow" + index)
    }
}
