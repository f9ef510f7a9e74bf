import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 800
    height: 600

    Item {
        id: anchorItem
        x: 200
        y: 200
        width: 60
        height: 30
    }

    Component {
        id: toolTipComponent
        CustomControls.ToolTip {}
    }

    TestCase {
        name: "ToolTip"
        when: windowShown

        // The tip is 22 px wider and 16 px higher than its text, whatever the text.
        function test_size_data() {
            return [
                { tag: "short", text: "Off" },
                { tag: "sentence", text: "Connect a unit to change this setting" },
                { tag: "two lines", text: "First line\nsecond line" }
            ]
        }

        function test_size(data) {
            var tip = createTemporaryObject(toolTipComponent, anchorItem, { text: data.text })
            tip.open()
            tryCompare(tip, "opened", true)
            var text = findChild(tip.contentItem.parent, "toolTipText")
            verify(text !== null)
            compare(text.text, data.text)
            compare(tip.width, text.implicitWidth + 22)
            compare(tip.height, text.implicitHeight + 16)
            compare(text.font.pixelSize, 14)
            verify(Qt.colorEqual(tip.background.color, "#263140"))
            compare(tip.objectName, "ToolTip")
        }

        // A longer text makes a wider tip.
        function test_sizeFollowsText() {
            var tip = createTemporaryObject(toolTipComponent, anchorItem, { text: "Off" })
            tip.open()
            tryCompare(tip, "opened", true)
            var narrow = tip.width
            tip.text = "Switched off while the unit is locked"
            verify(tip.width > narrow)
            compare(tip.width, tip.contentItem.implicitWidth + 22)
        }
    }
}
