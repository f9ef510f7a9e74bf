import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: scene
    width: 800
    height: 600

    readonly property var modes: [
        { text: "mode_semi", value: 10 },
        { text: "mode_burst", value: 20 },
        { text: "mode_auto", value: 30 },
        { text: "mode_duplicate", value: 20 }
    ]

    Component {
        id: comboComponent
        CustomControls.ComboBox { x: 100; y: 100; model: scene.modes }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function createCombo(properties) {
            var combo = createTemporaryObject(comboComponent, scene, properties)
            verify(combo !== null)
            return combo
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function test_setValue_data() {
            return [
                { tag: "first entry", value: 10, index: 0, incorrect: 0 },
                { tag: "middle entry", value: 30, index: 2, incorrect: 0 },
                { tag: "first of two equal values", value: 20, index: 1, incorrect: 0 },
                { tag: "missing value", value: 99, index: 0, incorrect: 1 },
                { tag: "value as text is not the number", value: "30", index: 0, incorrect: 1 }
            ]
        }

        function test_setValue(data) {
            var combo = createCombo({})
            combo.setCurrentIndex(3)
            var modified = spyOn(combo, "valueModified")
            var incorrect = spyOn(combo, "incorrectValueSet")
            combo.setValue(data.value)
            compare(combo.getCurrentIndex(), data.index)
            compare(combo.getValue(), scene.modes[data.index].value)
            compare(combo.getText(), scene.modes[data.index].text)
            compare(incorrect.count, data.incorrect)
            if (data.incorrect)
                compare(incorrect.signalArguments[0][0], data.value)
            compare(modified.count, 0)
        }

        function test_setValueOnEmptyModel() {
            var combo = createCombo({ model: [] })
            var incorrect = spyOn(combo, "incorrectValueSet")
            combo.setValue(10)
            compare(combo.getCurrentIndex(), -1)
            compare(incorrect.count, 0)
            compare(combo.getValue(), undefined)
            compare(combo.getText(), "")
        }

        function test_programmaticSelectionIsSilent() {
            var combo = createCombo({})
            var modified = spyOn(combo, "valueModified")
            combo.setCurrentIndex(2)
            compare(combo.getValue(), 30)
            combo.currentIndex = 1
            combo.setValue(10)
            compare(modified.count, 0)
        }

        function test_userSelectsWithTheMouse() {
            var combo = createCombo({})
            var modified = spyOn(combo, "valueModified")
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            var list = combo.popup.contentItem
            var item = list.itemAtIndex(2)
            verify(item !== null)
            mouseClick(item)
            tryCompare(combo.popup, "visible", false)
            compare(combo.getCurrentIndex(), 2)
            compare(modified.count, 1)
            compare(modified.signalArguments[0][0], 30)
        }

        function test_userSelectsWithTheKeyboard() {
            var combo = createCombo({})
            var modified = spyOn(combo, "valueModified")
            combo.forceActiveFocus()
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(combo.getCurrentIndex(), 2)
            compare(modified.count, 2)
            compare(modified.signalArguments[0][0], 20)
            compare(modified.signalArguments[1][0], 30)
        }

        function test_popupOpensOverTheControl() {
            var combo = createCombo({})
            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            compare(combo.popup.y, 0)
            compare(combo.popup.width, combo.width)
            compare(combo.popup.contentItem.interactive, false)
            // Every entry is shown: no scrolling.
            verify(combo.popup.height >= combo.popup.contentItem.contentHeight)
            combo.popup.close()
            tryCompare(combo.popup, "visible", false)
        }

        function test_widthFollowsTheWidestEntry() {
            var combo = createCombo({ model: [{ text: "a", value: 1 }] })
            var narrow = combo.modelWidth
            verify(narrow > 80)
            compare(combo.width, narrow)
            combo.model = [{ text: "a", value: 1 }, { text: "a much longer entry text", value: 2 }]
            verify(combo.modelWidth > narrow)
            compare(combo.width, combo.modelWidth)
            combo.model = []
            compare(combo.modelWidth, 80)
            compare(combo.width, 80)
        }
    }
}
