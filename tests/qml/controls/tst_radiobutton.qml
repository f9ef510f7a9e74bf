import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: buttonComponent
        CustomControls.RadioButton {
            text: "Semi"
        }
    }

    Component {
        id: groupComponent
        Column {
            property alias first: first
            property alias second: second
            CustomControls.RadioButton { id: first; text: "First" }
            CustomControls.RadioButton { id: second; text: "Second"; checked: false }
        }
    }

    TestCase {
        name: "RadioButton"
        when: windowShown

        function test_defaults() {
            var control = createTemporaryObject(buttonComponent, root)
            verify(control.checked)
            compare(control.size, 32)
            verify(findChild(control, "radioButtonDot").visible)
            verify(Qt.colorEqual(findChild(control, "radioButtonLabel").color, "#FFCA05"))
        }

        // The circle is `size` wide and its dot size / 2 - 2.
        function test_size_data() {
            return [
                { tag: "32", size: 32, dot: 14 },
                { tag: "24", size: 24, dot: 10 },
                { tag: "40", size: 40, dot: 18 }
            ]
        }

        function test_size(data) {
            var control = createTemporaryObject(buttonComponent, root, { size: data.size })
            var indicator = findChild(control, "radioButtonIndicator")
            compare(indicator.width, data.size)
            compare(indicator.height, data.size)
            compare(findChild(control, "radioButtonDot").width, data.dot)
        }

        // A click on the unchecked button of a group checks it and unchecks the other; the dot
        // follows the checked state.
        function test_exclusiveClick() {
            var group = createTemporaryObject(groupComponent, root)
            verify(group.first.checked)
            verify(!group.second.checked)
            verify(!findChild(group.second, "radioButtonDot").visible)
            mouseClick(group.second)
            verify(group.second.checked)
            verify(!group.first.checked)
            verify(findChild(group.second, "radioButtonDot").visible)
            verify(!findChild(group.first, "radioButtonDot").visible)
        }

        function test_disabled_data() {
            return [
                { tag: "enabled", enabled: true, border: "#06ADD4", dot: "#FFCA05", checkedAfterClick: true },
                { tag: "disabled", enabled: false, border: "#637482", dot: "#637482", checkedAfterClick: false }
            ]
        }

        // A disabled button is grey and ignores clicks.
        function test_disabled(data) {
            var control = createTemporaryObject(buttonComponent, root,
                                                { enabled: data.enabled, checked: false })
            verify(Qt.colorEqual(findChild(control, "radioButtonIndicator").border.color, data.border))
            verify(Qt.colorEqual(findChild(control, "radioButtonDot").color, data.dot))
            mouseClick(control)
            compare(control.checked, data.checkedAfterClick)
        }
    }
}
