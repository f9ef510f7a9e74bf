import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: menuComponent
        CustomControls.Menu {}
    }

    Component {
        id: actionComponent
        T.Action {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Menu"
        when: windowShown

        function createMenu(texts) {
            var menu = createTemporaryObject(menuComponent, root)
            verify(menu !== null)
            for (var i = 0; i < texts.length; ++i)
                menu.addAction(createTemporaryObject(actionComponent, root, { text: texts[i] }))
            return menu
        }

        // The width rule, computed from the entries as they are laid out.
        function expectedWidth(menu) {
            var content = 0
            var padding = 0
            for (var i = 0; i < menu.count; ++i) {
                content = Math.max(content, menu.itemAt(i).contentItem.implicitWidth)
                padding = Math.max(padding, menu.itemAt(i).padding)
            }
            return Math.max(200, content + 50 + 2 * padding)
        }

        function test_width_data() {
            return [
                { tag: "short entries", texts: ["Copy", "Paste"], atLeast: true },
                { tag: "one long entry", texts: ["Copy",
                      "Restore the factory settings of the connected unit and forget its profiles"],
                  atLeast: false }
            ]
        }

        // The menu is as wide as its widest entry's content + 50 + twice the largest padding,
        // and never narrower than an entry's least width of 200.
        function test_width(data) {
            var menu = createMenu(data.texts)
            compare(menu.count, data.texts.length)
            compare(menu.width, expectedWidth(menu))
            if (data.atLeast)
                compare(menu.width, 200)
            else
                verify(menu.width > 200)
            for (var i = 0; i < menu.count; ++i) {
                verify(menu.itemAt(i).height >= 40)
                compare(menu.itemAt(i).leftPadding, 20)
            }
        }

        // The width follows entries being added and renamed.
        function test_widthFollowsEntries() {
            var menu = createMenu(["Copy"])
            compare(menu.width, 200)
            var longEntry = createTemporaryObject(actionComponent, root,
                                             { text: "An entry with a much longer text than the others" })
            menu.addAction(longEntry)
            verify(menu.width > 200)
            compare(menu.width, expectedWidth(menu))
            var wide = menu.width
            longEntry.text = longEntry.text + " and then some more words"
            verify(menu.width > wide)
            compare(menu.width, expectedWidth(menu))
            menu.removeAction(longEntry)
            compare(menu.width, 200)
        }

        // An entry is triggered by a click while enabled; a disabled entry is greyed and inert.
        function test_entries_data() {
            return [
                { tag: "enabled", enabled: true, triggered: 1, colour: "#ffffff" },
                { tag: "disabled", enabled: false, triggered: 0, colour: "#637482" }
            ]
        }

        function test_entries(data) {
            var menu = createTemporaryObject(menuComponent, root)
            var action = createTemporaryObject(actionComponent, root,
                                               { text: "Rename", enabled: data.enabled })
            menu.addAction(action)
            var spy = createTemporaryObject(spyComponent, root, { target: action, signalName: "triggered" })
            menu.open()
            tryCompare(menu, "opened", true)
            var entry = menu.itemAt(0)
            verify(Qt.colorEqual(entry.contentItem.color, data.colour))
            // Entries added after creation take the mouse once the open menu has been drawn.
            waitForRendering(menu.contentItem)
            mouseClick(entry)
            compare(spy.count, data.triggered)
            menu.close()
            tryCompare(menu, "visible", false)
        }

        function test_look_data() {
            return [
                { tag: "border", border: true, width: 2 },
                { tag: "no border", border: false, width: 0 }
            ]
        }

        function test_look(data) {
            var menu = createMenu(["Copy"])
            menu.borderVisibility = data.border
            menu.color = "#161E29"
            compare(menu.objectName, "Menu")
            compare(menu.topPadding, 2)
            compare(menu.bottomPadding, 2)
            compare(menu.background.border.width, data.width)
            verify(Qt.colorEqual(menu.background.color, "#161E29"))
        }
    }
}
