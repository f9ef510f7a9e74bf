import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: selectorComponent
        CustomControls.SwitchSelector {
            width: 200
            selection1Label: "unit_metric"
            selection2Label: "unit_imperial"
            selection1Value: 1
            selection2Value: 2
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "SwitchSelector"
        when: windowShown

        function createSelector(properties) {
            var selector = createTemporaryObject(selectorComponent, scene, properties)
            verify(selector !== null)
            return selector
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function test_defaults() {
            var selector = createSelector({})
            compare(selector.defaultSelection, 1)
            compare(selector.currentSelection, 1)
            compare(selector.height, 24)
            var second = createSelector({ defaultSelection: 2 })
            compare(second.currentSelection, 2)
        }

        function test_clickHalves_data() {
            return [
                { tag: "left half from 1", start: 1, x: 50, selection: 1, signals: [] },
                { tag: "left half from 2", start: 2, x: 50, selection: 1, signals: [1] },
                { tag: "exactly the middle selects 1", start: 2, x: 100, selection: 1, signals: [1] },
                { tag: "right half from 1", start: 1, x: 150, selection: 2, signals: [2] },
                { tag: "just right of the middle", start: 1, x: 101, selection: 2, signals: [2] },
                { tag: "right half from 2", start: 2, x: 150, selection: 2, signals: [] }
            ]
        }

        function test_clickHalves(data) {
            var selector = createSelector({ defaultSelection: data.start })
            var changed = spyOn(selector, "selectionChanged")
            mouseClick(selector, data.x, 12)
            compare(selector.currentSelection, data.selection)
            compare(changed.count, data.signals.length)
            for (var i = 0; i < data.signals.length; ++i)
                compare(changed.signalArguments[i][0], data.signals[i])
        }

        function test_textValues() {
            var selector = createSelector({ selection1Value: "km", selection2Value: "mi" })
            var changed = spyOn(selector, "selectionChanged")
            compare(selector.currentSelection, "km")
            mouseClick(selector, 150, 12)
            mouseClick(selector, 160, 12)
            mouseClick(selector, 20, 12)
            compare(changed.count, 2)
            compare(changed.signalArguments[0][0], "mi")
            compare(changed.signalArguments[1][0], "km")
        }
    }
}
