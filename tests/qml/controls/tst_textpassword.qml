import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: passwordComponent
        CustomControls.TextPassword {
            width: 300
        }
    }

    TestCase {
        name: "TextPassword"
        when: windowShown

        readonly property string showImage: "qrc:/img/element/ic_password_show.svg"
        readonly property string hideImage: "qrc:/img/element/ic_password_hide.svg"

        function repeated(character, count) {
            return new Array(count + 1).join(character)
        }

        // The eye button switches between hidden and shown input, and its image tells which
        // switch it offers.
        function test_eyeButton() {
            var control = createTemporaryObject(passwordComponent, root, { text: "secret" })
            var field = findChild(control, "textField")
            var eye = findChild(control, "passwordEyeButton")
            compare(field.echoMode, TextInput.Password)
            verify(!control.passwordShown)
            compare(String(eye.sourceNormal), showImage)
            verify(field.displayText !== "secret")

            mouseClick(eye)
            compare(field.echoMode, TextInput.Normal)
            verify(control.passwordShown)
            compare(String(eye.sourceNormal), hideImage)
            compare(field.displayText, "secret")

            mouseClick(eye)
            compare(field.echoMode, TextInput.Password)
            compare(String(eye.sourceNormal), showImage)
            compare(control.text, "secret")
        }

        // The field leaves 40 px at the right for the eye button, which sits 10 px from the edge.
        function test_layout() {
            var control = createTemporaryObject(passwordComponent, root)
            var field = findChild(control, "textField")
            var eye = findChild(control, "passwordEyeButton")
            compare(field.width, control.width - 40)
            compare(eye.x + eye.width, control.width - 10)
            verify(eye.x >= field.width)
        }

        function test_setTextLimit_data() {
            return [
                { tag: "255", length: 255, kept: 255 },
                { tag: "256", length: 256, kept: 255 },
                { tag: "600", length: 600, kept: 255 }
            ]
        }

        function test_setTextLimit(data) {
            var control = createTemporaryObject(passwordComponent, root)
            control.text = repeated("p", data.length)
            compare(control.text.length, data.kept)
        }

        // Typing stops at 255 characters, hidden or shown.
        function test_typingLimit_data() {
            return [
                { tag: "hidden", show: false },
                { tag: "shown", show: true }
            ]
        }

        function test_typingLimit(data) {
            var control = createTemporaryObject(passwordComponent, root)
            control.text = repeated("a", 254)
            if (data.show)
                mouseClick(findChild(control, "passwordEyeButton"))
            var field = findChild(control, "textField")
            mouseClick(field)
            verify(field.activeFocus)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            compare(control.text.length, 255)
            compare(control.text.slice(-1), "b")
        }

        function test_readOnly() {
            var control = createTemporaryObject(passwordComponent, root, { text: "a", readOnly: true })
            var field = findChild(control, "textField")
            mouseClick(field)
            keyClick(Qt.Key_B)
            compare(control.text, "a")
        }
    }
}
