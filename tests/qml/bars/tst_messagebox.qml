import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/other_popups" as Popups

Item {
    id: scene
    width: 1000
    height: 600

    Component { id: boxComponent; Popups.MessageBox {} }

    TestCase {
        name: "MessageBox"
        when: windowShown

        function createBox() {
            var box = createTemporaryObject(boxComponent, scene)
            verify(box !== null)
            return box
        }

        function showBox(box, type, text) {
            box.show(type, "oem_warehouse_title", text || "oem_warehouse_text", "misc_close")
            tryCompare(box, "opened", true, 2000)
        }

        function longText(lines) {
            var text = ""
            for (var i = 0; i < lines; ++i)
                text += "Line " + i + " of a message that is longer than the window can hold.<br>"
            return text
        }

        function test_show() {
            var box = createBox()
            compare(box.objectName, "MessageBox")
            compare(box.messageType, "info")
            showBox(box, "error", "A <b>rich</b> text")
            compare(box.messageType, "error")
            compare(findChild(box, "messageBoxTitle").text, "oem_warehouse_title")
            compare(findChild(box, "messageBoxText").text, "A <b>rich</b> text")
            compare(findChild(box, "messageBoxText").textFormat, Text.RichText)
            var button = findChild(box, "messageBoxButton")
            compare(button.text, "misc_close")
            verify(button.activeFocus)
            compare(box.background.color, "#7a1324")
        }

        function test_hide_data() {
            return [
                { tag: "all, info", shown: "info", hide: "all", open: false },
                { tag: "all, error", shown: "error", hide: "all", open: false },
                { tag: "info, info", shown: "info", hide: "info", open: false },
                { tag: "error, error", shown: "error", hide: "error", open: false },
                { tag: "info leaves error", shown: "error", hide: "info", open: true },
                { tag: "error leaves info", shown: "info", hide: "error", open: true },
                { tag: "important is not a hide type", shown: "important", hide: "important", open: true },
                { tag: "unknown value", shown: "info", hide: "none", open: true }
            ]
        }

        function test_hide(data) {
            var box = createBox()
            showBox(box, data.shown)
            box.hide(data.hide)
            compare(box.opened, data.open)
        }

        function test_closing_data() {
            return [
                { tag: "Escape", how: "escape", closed: true },
                { tag: "Return on the button", how: "return", closed: true },
                { tag: "button click", how: "click", closed: true },
                { tag: "press outside", how: "outside", closed: false }
            ]
        }

        function test_closing(data) {
            var box = createBox()
            showBox(box, "info")
            if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else if (data.how === "return")
                keyClick(Qt.Key_Return)
            else if (data.how === "click")
                mouseClick(findChild(box, "messageBoxButton"))
            else
                mouseClick(scene, 5, 5)
            if (data.closed) {
                tryCompare(box, "visible", false, 2000)
            } else {
                compare(box.opened, true)
                compare(box.visible, true)
            }
        }

        function test_shortMessageSize() {
            var box = createBox()
            showBox(box, "info", "Short.")
            var title = findChild(box, "messageBoxTitle")
            var text = findChild(box, "messageBoxText")
            var button = findChild(box, "messageBoxButton")
            compare(box.width, 400)
            compare(box.height, title.height + text.height + button.height + 85 + 30)
            var scroll = findChild(box, "messageBoxScroll")
            compare(scroll.x, 50)
            compare(scroll.width, box.width - 100)
            compare(scroll.contentY, 0)
            compare(title.y, 22)
            compare(text.y, title.y + title.height + 20)
            compare(button.y, text.y + text.height + 30)
        }

        // A text longer than the window keeps the box inside the window and scrolls inside it.
        function test_longMessageScrolls() {
            var box = createBox()
            showBox(box, "error", longText(60))
            var scroll = findChild(box, "messageBoxScroll")
            var button = findChild(box, "messageBoxButton")
            compare(box.height, scene.height)
            verify(scroll.contentHeight > scroll.height)
            verify(button.mapToItem(scroll, 0, 0).y > scroll.height, "the button starts out of view")
            compare(scroll.contentY, 0)
            mouseWheel(scroll, scroll.width / 2, scroll.height / 2, 0, -360)
            tryVerify(function() { return scroll.contentY > 0 }, 2000, "the text scrolled")
            scroll.contentY = scroll.contentHeight - scroll.height
            verify(button.mapToItem(scroll, 0, 0).y + button.height <= scroll.height)
            mouseClick(button)
            tryCompare(box, "visible", false, 2000)
        }

        function test_narrowWindow() {
            var window = scene.Window.window
            verify(window !== null)
            var box = createBox()
            window.width = 300
            tryCompare(window, "width", 300, 2000)
            showBox(box, "info", "Short.")
            tryCompare(box, "width", 300, 2000)
            window.width = 1000
            tryCompare(box, "width", 400, 2000)
        }

        function cleanup() {
            scene.Window.window.width = 1000
        }
    }
}
