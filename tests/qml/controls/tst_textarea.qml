import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: areaComponent
        CustomControls.TextArea {
            width: 600
        }
    }

    TestCase {
        name: "TextArea"
        when: windowShown

        function lines(count) {
            var parts = []
            for (var i = 0; i < count; ++i)
                parts.push("line " + (i + 1))
            return parts.join("\n")
        }

        // max(120, lines x line height + 15): 25 a line off macOS, 26 on it.
        function test_getHeight_data() {
            return [
                { tag: "empty", lines: 0, systemType: "debian", height: 120 },
                { tag: "4 lines", lines: 4, systemType: "debian", height: 120 },
                { tag: "5 lines", lines: 5, systemType: "debian", height: 140 },
                { tag: "10 lines", lines: 10, systemType: "windows", height: 265 },
                { tag: "4 lines, macOS", lines: 4, systemType: "macos", height: 120 },
                { tag: "5 lines, macOS", lines: 5, systemType: "macos", height: 145 },
                { tag: "10 lines, osx", lines: 10, systemType: "osx", height: 275 }
            ]
        }

        function test_getHeight(data) {
            var control = createTemporaryObject(areaComponent, root,
                                                { systemType: data.systemType, text: lines(data.lines) })
            compare(control.getHeight(), data.height)
            compare(control.implicitHeight, data.height)
        }

        // Lines that wrap count as lines.
        function test_wrappedLinesCount() {
            var control = createTemporaryObject(areaComponent, root, { systemType: "linux" })
            var words = []
            for (var i = 0; i < 200; ++i)
                words.push("word")
            control.text = words.join(" ")
            var area = findChild(control, "textArea")
            verify(area.lineCount > 4)
            compare(control.getHeight(), Math.max(120, area.lineCount * 25 + 15))
        }

        // Without the application object the control works with the non-macOS line height.
        function test_withoutApplicationObject() {
            var control = createTemporaryObject(areaComponent, root, { text: lines(6) })
            if (typeof app === "undefined" || !app)
                compare(control.systemType, "")
            compare(control.lineHeight, ["macos", "osx"].indexOf(control.systemType) >= 0 ? 26 : 25)
            compare(control.getHeight(), 6 * control.lineHeight + 15)
        }

        // The text is edited by keyboard and selectable by mouse.
        function test_typing() {
            var control = createTemporaryObject(areaComponent, root, { placeholderText: "Describe the fault" })
            var area = findChild(control, "textArea")
            compare(area.placeholderText, "Describe the fault")
            verify(Qt.colorEqual(control.placeholderTextColor, "#637482"))
            verify(area.selectByMouse)
            mouseClick(area)
            verify(area.activeFocus)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_B)
            compare(control.text, "a\nb")
            compare(area.lineCount, 2)
        }
    }
}
