import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: scene
    width: 800
    height: 600

    readonly property var options: [
        { label: "option_low", value: 5, active: true },
        { label: "option_medium", value: 7, active: true },
        { label: "option_locked", value: 9, active: false },
        { label: "option_high", value: 11, active: true }
    ]

    Component {
        id: listComponent
        CustomControls.VerticalRadioList { width: 300; model: scene.options }
    }

    Component {
        id: recordingComponent
        CustomControls.VerticalRadioList {
            property var received: []
            width: 300
            model: scene.options
            defaultId: 3
            onValueChanged: received.push(value)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "VerticalRadioList"
        when: windowShown

        function createList(properties) {
            var list = createTemporaryObject(listComponent, scene, properties)
            verify(list !== null)
            return list
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function clickItem(list, index) {
            var item = findChild(list, "item" + index)
            verify(item !== null)
            mouseClick(item, 10, item.height / 2)
        }

        function test_defaultIdIsCurrentAtStart_data() {
            return [
                { tag: "default 0", defaultId: 0, id: 0, value: 5, text: "option_low" },
                { tag: "default 3", defaultId: 3, id: 3, value: 11, text: "option_high" },
                { tag: "default out of range", defaultId: 7, id: 7, value: 0, text: "" }
            ]
        }

        function test_defaultIdIsCurrentAtStart(data) {
            var list = createList({ defaultId: data.defaultId })
            compare(list.getId(), data.id)
            compare(list.getValue(), data.value)
            compare(list.getText(), data.text)
        }

        function test_creationReportsTheDefaultItem() {
            var list = createTemporaryObject(recordingComponent, scene)
            verify(list !== null)
            compare(list.received, [11])
        }

        function test_emptyModel() {
            var list = createList({ model: [] })
            compare(list.getValue(), 0)
            compare(list.getText(), "")
            compare(list.getId(), 0)
        }

        function test_setId_data() {
            return [
                { tag: "other item", id: 1, getId: 1, value: 7, signals: [7] },
                { tag: "same item", id: 0, getId: 0, value: 5, signals: [] },
                { tag: "inactive item by call", id: 2, getId: 2, value: 9, signals: [9] },
                { tag: "out of range above", id: 4, getId: 0, value: 5, signals: [] },
                { tag: "out of range below", id: -1, getId: 0, value: 5, signals: [] }
            ]
        }

        function test_setId(data) {
            var list = createList({})
            var changed = spyOn(list, "valueChanged")
            var modified = spyOn(list, "valueModified")
            list.setId(data.id)
            compare(list.getId(), data.getId)
            compare(list.getValue(), data.value)
            compare(changed.count, data.signals.length)
            for (var i = 0; i < data.signals.length; ++i)
                compare(changed.signalArguments[i][0], data.signals[i])
            compare(modified.count, 0)
        }

        function test_outOfRangeLeavesNoneCurrent() {
            // With none current the list answers with the default item; a later setId of the
            // default item is a change again.
            var list = createList({ defaultId: 1 })
            list.setId(3)
            var changed = spyOn(list, "valueChanged")
            list.setId(10)
            compare(list.getId(), 1)
            compare(list.getValue(), 7)
            compare(list.getText(), "option_medium")
            compare(changed.count, 0)
            list.setId(1)
            compare(changed.count, 1)
            compare(changed.signalArguments[0][0], 7)
        }

        function test_setValue_data() {
            return [
                { tag: "present value", value: 11, id: 3 },
                { tag: "missing value falls back to the default", value: 42, id: 1 }
            ]
        }

        function test_setValue(data) {
            var list = createList({ defaultId: 1 })
            list.setId(0)
            var modified = spyOn(list, "valueModified")
            list.setValue(data.value)
            compare(list.getId(), data.id)
            compare(list.getValue(), scene.options[data.id].value)
            compare(modified.count, 0)
        }

        function test_click_data() {
            return [
                { tag: "active item", index: 1, id: 1, changed: [7], modified: [7], deactivated: [] },
                { tag: "current item", index: 0, id: 0, changed: [], modified: [], deactivated: [] },
                { tag: "inactive item", index: 2, id: 0, changed: [], modified: [], deactivated: [9] },
                { tag: "last item", index: 3, id: 3, changed: [11], modified: [11], deactivated: [] }
            ]
        }

        function test_click(data) {
            var list = createList({})
            var changed = spyOn(list, "valueChanged")
            var modified = spyOn(list, "valueModified")
            var deactivated = spyOn(list, "deactivatedClicked")
            clickItem(list, data.index)
            compare(list.getId(), data.id)
            var expectations = [[changed, data.changed], [modified, data.modified],
                                [deactivated, data.deactivated]]
            for (var e = 0; e < expectations.length; ++e) {
                var spy = expectations[e][0]
                var values = expectations[e][1]
                compare(spy.count, values.length, spy.signalName)
                for (var i = 0; i < values.length; ++i)
                    compare(spy.signalArguments[i][0], values[i], spy.signalName)
            }
        }

        function test_rebuildSelectsTheDefault() {
            var list = createList({ defaultId: 1 })
            list.setId(3)
            var changed = spyOn(list, "valueChanged")
            list.model = [{ label: "a", value: 100, active: true }, { label: "b", value: 200, active: true }]
            compare(list.getId(), 1)
            compare(list.getValue(), 200)
            compare(changed.count, 1)
            compare(changed.signalArguments[0][0], 200)
            // The same index in a new model is a new current item.
            list.model = [{ label: "c", value: 300, active: true }, { label: "d", value: 400, active: true }]
            compare(changed.count, 2)
            compare(changed.signalArguments[1][0], 400)
            verify(findChild(list, "item1") !== null)
            compare(findChild(list, "item2"), null)
        }

        function test_itemsAreSpacedAndAsWideAsTheList() {
            var list = createList({})
            var first = findChild(list, "item0")
            var second = findChild(list, "item1")
            compare(first.width, list.width)
            compare(second.y - (first.y + first.height), 16)
        }
    }
}
