import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: barComponent
        CustomControls.StatementBar {
            width: 400
        }
    }

    TestCase {
        name: "StatementBar"
        when: windowShown

        function message(control) {
            var item = findChild(control, "statementBarMessage")
            verify(item !== null)
            return item
        }

        // The bar is as high as its message + 32, also when the message wraps.
        function test_height_data() {
            return [
                { tag: "one line", text: "Unit connected." },
                { tag: "rich text", text: "See the <a href=\"https://example.com\">help centre</a>." },
                { tag: "wrapping", text: "A statement long enough to wrap over several lines of the bar, "
                                        + "so that the bar grows with its message and keeps its "
                                        + "margins above and below the text at all times." }
            ]
        }

        function test_height(data) {
            var control = createTemporaryObject(barComponent, root, { message: data.text })
            var text = message(control)
            verify(text.height > 0)
            compare(control.implicitHeight, text.height + 32)
            compare(control.height, control.implicitHeight)
        }

        // A narrower bar wraps into more lines and grows; the message keeps its margins.
        function test_heightFollowsWidth() {
            var control = createTemporaryObject(barComponent, root, {
                message: "A statement long enough to wrap once the bar becomes a good deal narrower."
            })
            control.width = 760
            var text = message(control)
            var wideHeight = control.implicitHeight
            var icon = findChild(control, "statementBarIcon")
            compare(text.x, 32 + icon.width)
            compare(text.y, 16)
            compare(text.width, control.width - text.x - 32)

            control.width = 240
            verify(control.implicitHeight > wideHeight)
            compare(control.implicitHeight, text.height + 32)
            compare(text.width, control.width - text.x - 32)
        }

        function test_messageFormat() {
            var control = createTemporaryObject(barComponent, root, { message: "x" })
            compare(message(control).textFormat, Text.RichText)
            compare(message(control).wrapMode, Text.WordWrap)
            compare(String(findChild(control, "statementBarIcon").source), "qrc:/img/element/ic_info.svg")
        }

        // Only web addresses leave the program; every other scheme is ignored.
        function test_linkChoice_data() {
            return [
                { tag: "http", link: "http://example.com/help", external: true },
                { tag: "https", link: "https://m.example.com/chat", external: true },
                { tag: "file", link: "file:///etc/shadow", external: false },
                { tag: "smb", link: "smb://server/share", external: false },
                { tag: "javascript", link: "javascript:alert(1)", external: false },
                { tag: "empty", link: "", external: false }
            ]
        }

        function test_linkChoice(data) {
            var control = createTemporaryObject(barComponent, root)
            compare(control.opensExternally(data.link), data.external)
        }
    }
}
