import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 400
    height: 200

    TextMetrics {
        id: metrics
    }

    Component {
        id: animatedTextComponent
        CustomControls.AnimatedText {
            width: 120
            height: 30
        }
    }

    TestCase {
        name: "AnimatedText"
        when: windowShown

        function createText(properties) {
            var control = createTemporaryObject(animatedTextComponent, root, properties)
            verify(control !== null)
            return control
        }

        function label(control) {
            var item = findChild(control, "animatedTextLabel")
            verify(item !== null)
            return item
        }

        function fullWidth(control) {
            metrics.font = label(control).font
            metrics.text = control.text
            return metrics.advanceWidth
        }

        function init() {
            // Each test starts with the mouse away from the controls.
            mouseMove(root, root.width - 1, root.height - 1)
        }

        // A text narrower than the control neither scrolls nor loses its elision on hover.
        function test_shortTextStays() {
            var control = createText({ text: "Short" })
            verify(fullWidth(control) < control.width)
            verify(!control.scrollable)
            mouseMove(control, 10, 10)
            tryCompare(control, "hovered", true)
            verify(!control.scrolling)
            compare(label(control).x, 0)
            compare(label(control).elide, Text.ElideRight)
        }

        function test_scrollableThreshold_data() {
            return [
                { tag: "narrower than the text", widthDelta: -1, scrollable: true },
                { tag: "as wide as the text", widthDelta: 0, scrollable: true },
                { tag: "wider than the text", widthDelta: 1, scrollable: false }
            ]
        }

        // Scrolling is enabled from the width of the text downwards, the equal width included.
        function test_scrollableThreshold(data) {
            var control = createText({ text: "Exactly as wide" })
            control.width = fullWidth(control) + data.widthDelta
            compare(control.scrollable, data.scrollable)
        }

        function test_scroll_data() {
            return [
                { tag: "left-aligned", alignment: Text.AlignLeft },
                { tag: "right-aligned", alignment: Text.AlignRight }
            ]
        }

        // A long text scrolls once on hover to show its end, without elision, and on exit goes
        // back to x 0, elided at the right.
        function test_scroll(data) {
            var control = createText({ text: "A rather long text that does not fit the control",
                                       horizontalAlignment: data.alignment })
            var text = label(control)
            var full = fullWidth(control)
            verify(full > control.width + 20)
            verify(control.scrollable)

            mouseMove(control, 10, 10)
            tryCompare(control, "scrolling", true)
            compare(text.elide, Text.ElideNone)
            var start = text.x
            var end
            if (data.alignment === Text.AlignLeft) {
                compare(start, 0)
                end = -(full - control.width)
            } else {
                verify(start > 0)
                end = 0
            }
            var started = Date.now()
            // The distance takes 30 ms a pixel.
            tryVerify(function() { return Math.abs(text.x - end) < 0.5 }, 20000)
            verify(Date.now() - started >= Math.abs(end - start) * 30 * 0.5)

            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(control, "scrolling", false)
            compare(text.x, 0)
            compare(text.elide, Text.ElideRight)
        }

        // Leaving in the middle of the movement stops it and puts the text back; the next
        // hover scrolls again from the start.
        function test_leaveDuringScroll() {
            var control = createText({ text: "A rather long text that does not fit the control" })
            var text = label(control)
            mouseMove(control, 10, 10)
            tryVerify(function() { return text.x < -2 })
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(control, "scrolling", false)
            compare(text.x, 0)
            compare(text.elide, Text.ElideRight)

            mouseMove(control, 10, 10)
            tryCompare(control, "scrolling", true)
            verify(text.x > -2)
            tryVerify(function() { return text.x < -2 })
        }
    }
}
