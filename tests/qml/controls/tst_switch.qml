import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: switchComponent
        CustomControls.Switch { x: 100; y: 100 }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Switch"
        when: windowShown

        function createSwitch(properties) {
            var control = createTemporaryObject(switchComponent, scene, properties)
            verify(control !== null)
            return control
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function test_offAtCreation() {
            var control = createSwitch({})
            compare(control.state, "off")
            compare(control.on, false)
            compare(control.getState(), 0)
        }

        function test_setState_data() {
            return [
                { tag: "1 is on", from: 0, value: 1, on: true },
                { tag: "0 is off", from: 1, value: 0, on: false },
                { tag: "2 is off", from: 1, value: 2, on: false },
                { tag: "-1 is off", from: 1, value: -1, on: false },
                { tag: "true is off", from: 1, value: true, on: false },
                { tag: "1 again stays on", from: 1, value: 1, on: true }
            ]
        }

        function test_setState(data) {
            var control = createSwitch({})
            control.setState(data.from)
            var modified = spyOn(control, "valueModified")
            control.setState(data.value)
            compare(control.on, data.on)
            compare(control.state, data.on ? "on" : "off")
            compare(control.getState(), data.on ? 1 : 0)
            compare(modified.count, 0)
        }

        function test_toggleReturnsNewState() {
            var control = createSwitch({})
            var modified = spyOn(control, "valueModified")
            compare(control.toggle(), 1)
            compare(control.on, true)
            compare(control.toggle(), 0)
            compare(control.on, false)
            compare(modified.count, 0)
        }

        function test_click_data() {
            return [
                { tag: "enabled, off to on", enabled: true, from: 0, state: 1, modified: [1], notModified: 0 },
                { tag: "enabled, on to off", enabled: true, from: 1, state: 0, modified: [0], notModified: 0 },
                { tag: "not enabled, off", enabled: false, from: 0, state: 0, modified: [], notModified: 1 },
                { tag: "not enabled, on", enabled: false, from: 1, state: 1, modified: [], notModified: 1 }
            ]
        }

        function test_click(data) {
            var control = createSwitch({ enabled: data.enabled })
            control.setState(data.from)
            var modified = spyOn(control, "valueModified")
            var notModified = spyOn(control, "valueNotModified")
            mouseClick(control)
            compare(control.getState(), data.state)
            compare(modified.count, data.modified.length)
            for (var i = 0; i < data.modified.length; ++i)
                compare(modified.signalArguments[i][0], data.modified[i])
            compare(notModified.count, data.notModified)
        }

        function test_knobMovesToTheRightWhenOn() {
            var control = createSwitch({})
            var knob = findChild(control, "knob")
            verify(knob !== null)
            compare(knob.x, 0)
            mouseClick(control)
            tryCompare(knob, "x", control.width - 30, 2000)
            mouseClick(control)
            tryCompare(knob, "x", 0, 2000)
        }

        function test_toolTipOff_data() {
            return [
                { tag: "not enabled with a text", enabled: false, text: "switch_locked", shown: true },
                { tag: "not enabled without a text", enabled: false, text: "", shown: false },
                { tag: "enabled with a text", enabled: true, text: "switch_locked", shown: false }
            ]
        }

        function test_toolTipOff(data) {
            var control = createSwitch({ enabled: data.enabled, toolTipOff: data.text })
            var toolTip = findChild(control, "ToolTip")
            verify(toolTip !== null)
            mouseMove(control, control.width / 2, control.height / 2)
            tryCompare(control, "hovered", true)
            tryCompare(toolTip, "visible", data.shown)
            if (data.shown) {
                compare(toolTip.text, data.text)
                mouseMove(scene, 5, 5)
                tryCompare(toolTip, "visible", false)
            }
        }
    }
}
