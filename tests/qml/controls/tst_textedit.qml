import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: editComponent
        CustomControls.TextEdit {
            width: 300
        }
    }

    TestCase {
        name: "TextEdit"
        when: windowShown

        function repeated(character, count) {
            return new Array(count + 1).join(character)
        }

        function test_defaults() {
            var control = createTemporaryObject(editComponent, root)
            compare(control.text, "")
            verify(!control.readOnly)
            verify(control.selectByMouse)
            compare(control.placeholderText, "")
            verify(Qt.colorEqual(control.placeholderTextColor, "#637482"))
            verify(Qt.colorEqual(control.border.color, "#06AED5"))
        }

        // Text set from outside is cut at 255 characters.
        function test_setTextLimit_data() {
            return [
                { tag: "254", length: 254, kept: 254 },
                { tag: "255", length: 255, kept: 255 },
                { tag: "256", length: 256, kept: 255 },
                { tag: "1000", length: 1000, kept: 255 }
            ]
        }

        function test_setTextLimit(data) {
            var control = createTemporaryObject(editComponent, root)
            control.text = repeated("x", data.length)
            compare(control.text.length, data.kept)
        }

        // Typing stops at 255 characters.
        function test_typingLimit() {
            var control = createTemporaryObject(editComponent, root)
            control.text = repeated("a", 253)
            var field = findChild(control, "textField")
            mouseClick(field)
            verify(field.activeFocus)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            keyClick(Qt.Key_D)
            compare(control.text.length, 255)
            compare(control.text.slice(-2), "bc")
        }

        function test_readOnly_data() {
            return [
                { tag: "editable", readOnly: false, text: "ab" },
                { tag: "read-only", readOnly: true, text: "a" }
            ]
        }

        function test_readOnly(data) {
            var control = createTemporaryObject(editComponent, root,
                                                { text: "a", readOnly: data.readOnly })
            var field = findChild(control, "textField")
            mouseClick(field)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_B)
            compare(control.text, data.text)
        }

        function test_selectByMouse_data() {
            return [
                { tag: "on", selectByMouse: true, selected: true },
                { tag: "off", selectByMouse: false, selected: false }
            ]
        }

        // A drag over the text selects it only while selectByMouse holds.
        function test_selectByMouse(data) {
            var control = createTemporaryObject(editComponent, root,
                                                { text: "some words to select", selectByMouse: data.selectByMouse })
            var field = findChild(control, "textField")
            mouseDrag(field, field.leftPadding + 2, field.height / 2, 120, 0)
            compare(field.selectedText.length > 0, data.selected)
        }
    }
}
