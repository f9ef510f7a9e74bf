import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: indicatorComponent
        CustomControls.RadioIndicator {}
    }

    TestCase {
        name: "RadioIndicator"
        when: windowShown

        function test_defaults() {
            var control = createTemporaryObject(indicatorComponent, root)
            compare(control.size, 32)
            verify(control.checked)
            verify(control.enabled)
            compare(control.width, 32)
            compare(control.height, 32)
        }

        // The dot shows while checked, size / 2 - 2 wide, yellow or grey by `enabled`.
        function test_states_data() {
            return [
                { tag: "checked, enabled", size: 32, checked: true, enabled: true,
                  dot: 14, border: "#06ADD4", dotColour: "#FFCA05" },
                { tag: "unchecked, enabled", size: 32, checked: false, enabled: true,
                  dot: 14, border: "#06ADD4", dotColour: "#FFCA05" },
                { tag: "checked, not enabled", size: 20, checked: true, enabled: false,
                  dot: 8, border: "#637482", dotColour: "#637482" },
                { tag: "unchecked, not enabled", size: 20, checked: false, enabled: false,
                  dot: 8, border: "#637482", dotColour: "#637482" }
            ]
        }

        function test_states(data) {
            var control = createTemporaryObject(indicatorComponent, root,
                                                { size: data.size, checked: data.checked,
                                                  enabled: data.enabled })
            var circle = findChild(control, "radioIndicatorCircle")
            var dot = findChild(control, "radioIndicatorDot")
            compare(circle.width, data.size)
            compare(dot.visible, data.checked)
            compare(dot.width, data.dot)
            verify(Qt.colorEqual(circle.border.color, data.border))
            verify(Qt.colorEqual(dot.color, data.dotColour))

            control.checked = !data.checked
            compare(dot.visible, !data.checked)
        }
    }
}
