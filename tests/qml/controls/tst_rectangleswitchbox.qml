import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: boxComponent
        CustomControls.RectangleSwitchBox { width: 400; label: "settings_option" }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "RectangleSwitchBox"
        when: windowShown

        function createBox(properties) {
            var box = createTemporaryObject(boxComponent, scene, properties)
            verify(box !== null)
            return box
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function test_clickEmitsOnce_data() {
            return [
                { tag: "row, off to on", onSwitch: false, from: 0, to: 1 },
                { tag: "row, on to off", onSwitch: false, from: 1, to: 0 },
                { tag: "switch, off to on", onSwitch: true, from: 0, to: 1 },
                { tag: "switch, on to off", onSwitch: true, from: 1, to: 0 }
            ]
        }

        function test_clickEmitsOnce(data) {
            var box = createBox({})
            box.setState(data.from)
            var changed = spyOn(box, "switchChanged")
            var switchControl = findChild(box, "switch")
            verify(switchControl !== null)
            if (data.onSwitch)
                mouseClick(switchControl)
            else
                mouseClick(box, 40, box.height / 2)
            compare(changed.count, 1)
            compare(changed.signalArguments[0][0], data.to)
            compare(switchControl.getState(), data.to)
            compare(box.getState(), data.to)
        }

        function test_setStateIsSilent() {
            var box = createBox({})
            var changed = spyOn(box, "switchChanged")
            box.setState(1)
            compare(box.getState(), 1)
            box.setState(2)
            compare(box.getState(), 0)
            compare(changed.count, 0)
        }

        function test_disabledRowIgnoresClicks() {
            var box = createBox({ enabled: false })
            var changed = spyOn(box, "switchChanged")
            var switchControl = findChild(box, "switch")
            mouseClick(box, 40, box.height / 2)
            mouseClick(switchControl)
            compare(changed.count, 0)
            compare(box.getState(), 0)
            compare(switchControl.enabled, false)
        }
    }
}
