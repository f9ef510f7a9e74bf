import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: checkBoxComponent
        CustomControls.CheckBox {
            text: "Remember me"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "CheckBox"
        when: windowShown

        function createCheckBox(properties) {
            var control = createTemporaryObject(checkBoxComponent, root, properties)
            verify(control !== null)
            return control
        }

        function test_defaults() {
            var control = createCheckBox({})
            verify(control.checked)
            compare(control.squareSize, 24)
            compare(control.fontSize, 14)
            compare(findChild(control, "checkBoxLabel").font.pixelSize, 14)
        }

        // A click toggles the box and its dot; a disabled box ignores clicks.
        function test_click_data() {
            return [
                { tag: "enabled", enabled: true, checkedAfter: [false, true], clicks: 1 },
                { tag: "disabled", enabled: false, checkedAfter: [true, true], clicks: 0 }
            ]
        }

        function test_click(data) {
            var control = createCheckBox({ enabled: data.enabled })
            var spy = createTemporaryObject(spyComponent, root, { target: control, signalName: "clicked" })
            var dot = findChild(control, "checkBoxDot")
            var indicator = findChild(control, "checkBoxIndicator")
            for (var i = 0; i < data.checkedAfter.length; ++i) {
                mouseClick(indicator)
                compare(control.checked, data.checkedAfter[i])
                compare(dot.visible, data.checkedAfter[i])
            }
            compare(spy.count, data.clicks * data.checkedAfter.length)
            compare(findChild(control, "checkBoxLabel").opacity, data.enabled ? 1.0 : 0.3)
        }

        // The dot and the label's padding follow the square size.
        function test_squareSize_data() {
            return [
                { tag: "24", size: 24, dot: 14, padding: 40 },
                { tag: "18", size: 18, dot: 10, padding: 31 },
                { tag: "30", size: 30, dot: 20, padding: 40 },
                { tag: "16", size: 16, dot: 6, padding: 40 }
            ]
        }

        function test_squareSize(data) {
            var control = createCheckBox({ squareSize: data.size })
            var indicator = findChild(control, "checkBoxIndicator")
            compare(indicator.width, data.size)
            compare(indicator.height, data.size)
            compare(findChild(control, "checkBoxDot").width, data.dot)
            compare(findChild(control, "checkBoxLabel").leftPadding, data.padding)
        }

        // Only web addresses leave the program; every other scheme is ignored.
        function test_linkChoice_data() {
            return [
                { tag: "http", link: "http://example.com/terms", external: true },
                { tag: "https", link: "https://example.com/privacy?lang=en", external: true },
                { tag: "upper-case scheme", link: "HTTPS://EXAMPLE.COM", external: true },
                { tag: "file", link: "file:///etc/passwd", external: false },
                { tag: "javascript", link: "javascript:alert(1)", external: false },
                { tag: "mailto", link: "mailto:someone@example.com", external: false },
                { tag: "ftp", link: "ftp://example.com", external: false },
                { tag: "qrc", link: "qrc:/legal/eula.html", external: false },
                { tag: "scheme-like prefix", link: "httpsx://example.com", external: false },
                { tag: "http later in the text", link: "file:///tmp/http://x", external: false },
                { tag: "relative", link: "terms.html", external: false },
                { tag: "leading space", link: " https://example.com", external: false },
                { tag: "empty", link: "", external: false }
            ]
        }

        function test_linkChoice(data) {
            var control = createCheckBox({})
            compare(control.opensExternally(data.link), data.external)
        }
    }
}
