import QtQuick 2.15
import QtTest 1.15
import StatementsManager 1.0
import "qrc:/" as Shell
import "qrc:/statements_bar_components" as StatementsBarComponents

Item {
    id: scene
    width: 1000
    height: 700

    Component { id: managerComponent; StatementsManager {} }

    Component {
        id: barComponent
        Shell.StatementsBar { width: 800 }
    }

    Component {
        id: itemComponent
        StatementsBarComponents.StatementItem { width: 600 }
    }

    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "StatementsBar"
        when: windowShown

        // A bar drawing a fresh manager's statements, as the pages bind it.
        function createBar() {
            var manager = createTemporaryObject(managerComponent, scene)
            verify(manager !== null)
            var bar = createTemporaryObject(barComponent, scene, { model: Qt.binding(function() {
                return manager.statements
            }) })
            verify(bar !== null)
            return { manager: manager, bar: bar }
        }

        function items(bar) {
            var list = []
            for (var i = 0; findChild(bar, "statementItem" + i) !== null; ++i)
                list.push(findChild(bar, "statementItem" + i))
            return list
        }

        function compareArguments(actual, expected) {
            compare(actual.length, expected.length)
            for (var i = 0; i < expected.length; ++i)
                compare(actual[i], expected[i])
        }

        function messageOf(item) {
            return findChild(item, "statementItemMessage")
        }

        function iconOf(item) {
            return findChild(item, "statementItemIcon")
        }

        function test_emptyBarHasNoHeight() {
            var fixture = createBar()
            compare(fixture.bar.height, 0)
            compare(items(fixture.bar).length, 0)

            fixture.manager.addStatement("error", "mosfet", "device_blocked", "", "Blocked", "open_nortak_messenger")
            tryVerify(function() { return fixture.bar.height > 0 }, 2000)
            fixture.manager.removeStatement("mosfet")
            tryCompare(fixture.bar, "height", 0, 2000)
            compare(items(fixture.bar).length, 0)
        }

        function test_drawsTheStatementsInOrder() {
            var fixture = createBar()
            var manager = fixture.manager
            manager.addStatement("info", "mosfet", "no_program_detected", "", "No program",
                                 "go_to_available_firmware_list")
            manager.addStatement("warning", "cordex", "update_firmware_available", "", "Update <b>now</b>",
                                 "go_to_available_firmware_list")
            manager.addStatement("error", "wavlet", "device_blocked", "", "Blocked", "open_nortak_messenger")
            var list = items(fixture.bar)
            compare(list.length, 3)
            compare(messageOf(list[0]).text, "No program")
            compare(messageOf(list[1]).text, "Update <b>now</b>")
            compare(messageOf(list[1]).textFormat, Text.RichText)
            compare(messageOf(list[2]).text, "Blocked")
            for (var i = 0; i < list.length; ++i)
                compare(list[i].width, fixture.bar.width)
            // The column places its items when it is next polished.
            tryVerify(function() { return list[1].y - (list[0].y + list[0].height) === 30 }, 2000,
                      "the second statement 30 px under the first")
            compare(list[2].y - (list[1].y + list[1].height), 30)
            compare(fixture.bar.height, list[2].y + list[2].height)

            // An update keeps the place and the icon and shows the new text.
            manager.addStatement("error", "mosfet", "no_program_detected", "", "Still no program",
                                 "go_to_available_firmware_list")
            list = items(fixture.bar)
            compare(list.length, 3)
            tryCompare(messageOf(list[0]), "text", "Still no program", 2000)
            compare(String(iconOf(list[0]).source), "qrc:/img/element/velda-icons-info-static.svg")

            // A removal in the middle keeps the order of the rest.
            manager.removeStatement("cordex", "update_firmware_available")
            list = items(fixture.bar)
            compare(list.length, 2)
            compare(messageOf(list[0]).text, "Still no program")
            compare(messageOf(list[1]).text, "Blocked")
        }

        function test_icons_data() {
            return [
                { tag: "info", icon: "info", source: "qrc:/img/element/velda-icons-info-static.svg" },
                { tag: "error", icon: "error", source: "qrc:/img/element/velda-icons-info-negative.svg" },
                { tag: "warning", icon: "warning", source: "qrc:/img/element/velda-icon-info-warning.svg" },
                { tag: "other kind", icon: "notice", source: "" },
                { tag: "no kind", icon: "", source: "" }
            ]
        }

        function test_icons(data) {
            var fixture = createBar()
            fixture.manager.addStatement(data.icon, "mosfet", "device_blocked", "", "Blocked", "")
            var item = items(fixture.bar)[0]
            var icon = iconOf(item)
            var message = messageOf(item)
            compare(String(icon.source), data.source)
            if (data.source === "") {
                compare(icon.visible, false)
                compare(message.x, 20 + 12)
            } else {
                compare(icon.status, Image.Ready)
                verify(icon.width > 0)
                compare(icon.x, 20)
                compare(message.x, 20 + icon.width + 12)
                fuzzyCompare(icon.y + icon.height / 2, message.y + message.height / 2, 1)
            }
            compare(message.y, 17)
            compare(message.width, item.width - message.x - 32)
            compare(item.height, Math.max(icon.height, message.height) + 32)
        }

        function test_heightGrowsWithTheText() {
            var item = createTemporaryObject(itemComponent, scene, { icon: "info", message: "Short." })
            var oneLine = item.height
            var text = ""
            for (var i = 0; i < 10; ++i)
                text += "A statement that wraps over several lines of the statements bar. "
            item.message = text
            var message = messageOf(item)
            verify(item.height > oneLine)
            compare(item.height, message.height + 32)
        }

        // Only the text reacts; the click carries the entry's fields.
        function test_clicks() {
            var fixture = createBar()
            fixture.manager.addStatement("error", "mosfet", "device_blocked", "", "Blocked", "open_nortak_messenger")
            fixture.manager.addStatement("info", "cordex", "update_firmware_available", "", "Update",
                                         "go_to_available_firmware_list")
            var spy = createTemporaryObject(spyComponent, scene, { target: fixture.bar, signalName: "clicked" })
            var list = items(fixture.bar)
            // The column places its items when it is next polished.
            tryVerify(function() { return list[1].y >= list[0].y + list[0].height }, 2000,
                      "the statements stacked")

            mouseClick(iconOf(list[0]))
            compare(spy.count, 0)
            mouseClick(list[0], list[0].width - 10, list[0].height / 2)
            compare(spy.count, 0)

            mouseClick(messageOf(list[1]))
            compare(spy.count, 1)
            compareArguments(spy.signalArguments[0], ["cordex", "update_firmware_available",
                                                      "go_to_available_firmware_list"])
            mouseClick(messageOf(list[0]))
            compare(spy.count, 2)
            compareArguments(spy.signalArguments[1], ["mosfet", "device_blocked", "open_nortak_messenger"])
        }

        // A link in a statement is not followed: the click is the statement's.
        function test_linkIsNotFollowed() {
            var item = createTemporaryObject(itemComponent, scene, {
                icon: "info", message: "<a href=\"https://example.com\">example</a>"
            })
            var clicked = createTemporaryObject(spyComponent, scene, { target: item, signalName: "clicked" })
            var links = createTemporaryObject(spyComponent, scene, {
                target: messageOf(item), signalName: "linkActivated"
            })
            mouseClick(messageOf(item), 5, messageOf(item).height / 2)
            compare(clicked.count, 1)
            compare(links.count, 0)
        }
    }
}
