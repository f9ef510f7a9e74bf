import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: buttonComponent
        CustomControls.RadioButtonLabel {
            width: 300
            text: "I accept the <a href=\"https://example.com/terms\">terms</a>"
        }
    }

    Component {
        id: groupComponent
        Column {
            property alias first: first
            property alias second: second
            CustomControls.RadioButtonLabel { id: first; text: "First" }
            CustomControls.RadioButtonLabel { id: second; text: "Second"; checked: false }
        }
    }

    TestCase {
        name: "RadioButtonLabel"
        when: windowShown

        function test_defaults() {
            var control = createTemporaryObject(buttonComponent, root)
            verify(control.checked)
            var indicator = findChild(control, "radioButtonLabelIndicator")
            var label = findChild(control, "radioButtonLabelText")
            compare(indicator.width, 24)
            compare(findChild(control, "radioButtonLabelDot").width, 12)
            compare(label.textFormat, Text.RichText)
            compare(label.wrapMode, Text.Wrap)
            compare(label.leftPadding, indicator.width + control.spacing + 12)
        }

        function test_exclusiveClick() {
            var group = createTemporaryObject(groupComponent, root)
            mouseClick(findChild(group.second, "radioButtonLabelIndicator"))
            verify(group.second.checked)
            verify(!group.first.checked)
            verify(findChild(group.second, "radioButtonLabelDot").visible)
            verify(!findChild(group.first, "radioButtonLabelDot").visible)
        }

        function test_disabled_data() {
            return [
                { tag: "enabled", enabled: true, opacity: 1.0, checkedAfterClick: true },
                { tag: "disabled", enabled: false, opacity: 0.3, checkedAfterClick: false }
            ]
        }

        function test_disabled(data) {
            var control = createTemporaryObject(buttonComponent, root,
                                                { enabled: data.enabled, checked: false })
            compare(findChild(control, "radioButtonLabelText").opacity, data.opacity)
            mouseClick(findChild(control, "radioButtonLabelIndicator"))
            compare(control.checked, data.checkedAfterClick)
        }

        // Only web addresses leave the program; every other scheme is ignored.
        function test_linkChoice_data() {
            return [
                { tag: "http", link: "http://example.com", external: true },
                { tag: "https", link: "https://example.com/privacy#data", external: true },
                { tag: "upper-case scheme", link: "Https://example.com", external: true },
                { tag: "file", link: "file:///home/user/.ssh/id_rsa", external: false },
                { tag: "javascript", link: "javascript:void(0)", external: false },
                { tag: "data", link: "data:text/html,<b>x</b>", external: false },
                { tag: "custom scheme", link: "velda://settings", external: false },
                { tag: "no scheme", link: "example.com", external: false },
                { tag: "empty", link: "", external: false }
            ]
        }

        function test_linkChoice(data) {
            var control = createTemporaryObject(buttonComponent, root)
            compare(control.opensExternally(data.link), data.external)
        }
    }
}
