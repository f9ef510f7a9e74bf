import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 600
    height: 200

    Component {
        id: barComponent
        CustomControls.LabelBar {
            width: 400
            height: 56
            label: "Language"
            selectionLabel: "English"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "LabelBar"
        when: windowShown

        function createBar(properties) {
            var control = createTemporaryObject(barComponent, root, properties)
            verify(control !== null)
            return control
        }

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
        }

        // The bar emits clicked whether enabled or not; only the look changes.
        function test_clicked_data() {
            return [
                { tag: "enabled", enabled: true, labelColour: "#ffffff" },
                { tag: "not enabled", enabled: false, labelColour: "#637482" }
            ]
        }

        function test_clicked(data) {
            var control = createBar({ enabled: data.enabled })
            var spy = createTemporaryObject(spyComponent, root, { target: control, signalName: "clicked" })
            mouseClick(control)
            mouseClick(control, 5, 5)
            compare(spy.count, 2)
            verify(Qt.colorEqual(findChild(control, "labelBarLabel").color, data.labelColour))
        }

        // Each icon shows only with a source; the label moves right of a shown left icon.
        function test_icons_data() {
            return [
                { tag: "no icons", left: "", right: "" },
                { tag: "left icon", left: "qrc:/img/element/basic-icon.svg", right: "" },
                { tag: "right icon", left: "", right: "qrc:/img/buttons/arrow_right.svg" },
                { tag: "both icons", left: "qrc:/img/element/expert-icon.svg",
                  right: "qrc:/img/buttons/arrow_right.svg" }
            ]
        }

        function test_icons(data) {
            var control = createBar({ iconLabelSource: data.left, iconMenuSource: data.right })
            var leftIcon = findChild(control, "labelBarIcon")
            var rightIcon = findChild(control, "labelBarMenuIcon")
            var label = findChild(control, "labelBarLabel")
            compare(leftIcon.visible, data.left !== "")
            compare(rightIcon.visible, data.right !== "")
            compare(label.x, data.left !== "" ? leftIcon.width + 40 : 24)

            // Clearing a source hides its icon again.
            control.iconLabelSource = ""
            control.iconMenuSource = ""
            verify(!leftIcon.visible)
            verify(!rightIcon.visible)
            compare(label.x, 24)
        }

        // The selection label ends 8 px left of a shown right icon, else 24 px from the right.
        function test_selectionLabelPlace_data() {
            return [
                { tag: "with right icon", right: "qrc:/img/buttons/arrow_right.svg" },
                { tag: "without right icon", right: "" }
            ]
        }

        function test_selectionLabelPlace(data) {
            var control = createBar({ iconMenuSource: data.right })
            var selection = findChild(control, "labelBarSelection")
            var rightIcon = findChild(control, "labelBarMenuIcon")
            var expectedRight = data.right !== "" ? rightIcon.x - 8 : control.width - 24
            compare(selection.x + selection.width, expectedRight)
            verify(Qt.colorEqual(selection.color, "#637482"))
        }

        // The hover overlay fades in over an enabled bar only, and out when the mouse leaves.
        function test_hover_data() {
            return [
                { tag: "enabled", enabled: true },
                { tag: "not enabled", enabled: false }
            ]
        }

        function test_hover(data) {
            var control = createBar({ enabled: data.enabled })
            var overlay = findChild(control, "labelBarHover")
            var mouseArea = findChild(control, "labelBarMouseArea")
            mouseMove(control, 100, 20)
            tryCompare(mouseArea, "containsMouse", true)
            compare(control.highlighted, data.enabled)
            if (data.enabled) {
                tryCompare(overlay, "opacity", 1.0)
                mouseMove(root, root.width - 1, root.height - 1)
                tryCompare(control, "highlighted", false)
                tryCompare(overlay, "opacity", 0.0)
            } else {
                compare(overlay.opacity, 0.0)
                // Enabling the bar under the mouse brings the overlay.
                control.enabled = true
                tryCompare(overlay, "opacity", 1.0)
            }
        }
    }
}
