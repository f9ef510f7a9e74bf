import QtQuick 2.15
import QtTest 1.15
import "qrc:/" as Shell

Item {
    id: root
    width: 600
    height: 500

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: menuComponent
        Shell.DeviceDropdownMenu {
            x: 20
            y: 20
            width: 300
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "DeviceDropdownMenu"
        when: windowShown

        property var menu
        property var selectedSpy
        property var addSpy

        function init() {
            menu = createTemporaryObject(menuComponent, root)
            verify(menu !== null)
            selectedSpy = createTemporaryObject(spyComponent, root,
                                                { target: menu, signalName: "currentSelectedDeviceChanged" })
            addSpy = createTemporaryObject(spyComponent, root,
                                           { target: menu, signalName: "addDeviceButtonClicked" })
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function part(name) {
            var item = findChild(menu, name)
            verify(item !== null, name)
            return item
        }

        function popup() {
            return part("deviceDropdownMenuPopup")
        }

        // The list item of a device type; items live in the popup, outside the menu's own tree.
        function listItem(deviceType) {
            var item = findChild(popup().contentItem, "deviceItem_" + deviceType)
            verify(item !== null, "deviceItem_" + deviceType)
            return item
        }

        function headerName() {
            return part("deviceDropdownMenuName").text
        }

        function connectAll() {
            menu.addDeviceToList("mosfet", "n1w", "Orvik 3", "expert")
            menu.addDeviceToList("wavlet", "bt", "Wavlet 2", "none")
        }

        function openPopup() {
            mouseClick(part("deviceDropdownMenuHeader"))
            tryCompare(popup(), "opened", true)
            // The list column lays its items out when the popup is first drawn.
            waitForRendering(popup().contentItem)
        }

        function lastSelected() {
            verify(selectedSpy.count > 0)
            return selectedSpy.signalArguments[selectedSpy.count - 1][0]
        }

        // The popup lists only the devices that are not shown; choosing one swaps it with the
        // shown one, updates the header and closes the popup.
        function test_listsAndSelectsConnectedDevices() {
            connectAll()
            menu.selectDeviceFromList("wavlet")
            compare(headerName(), "Wavlet 2")
            compare(lastSelected(), "wavlet")
            compare(String(part("deviceDropdownMenuConnectionIcon").source),
                    "qrc:/img/buttons/ic_bluetooth.svg")

            openPopup()
            verify(listItem("mosfet").visible)
            verify(!listItem("wavlet").visible)
            compare(findChild(listItem("mosfet"), "deviceItemName").text, "Orvik 3")

            selectedSpy.clear()
            mouseClick(listItem("mosfet"))
            tryCompare(popup(), "visible", false)
            compare(selectedSpy.count, 1)
            compare(lastSelected(), "mosfet")
            compare(menu.currentDeviceType, "mosfet")
            compare(headerName(), "Orvik 3")
            compare(String(part("deviceDropdownMenuConnectionIcon").source),
                    "qrc:/img/element/ic_t_deans.svg")

            openPopup()
            verify(!listItem("mosfet").visible)
            verify(listItem("wavlet").visible)
            compare(String(findChild(listItem("wavlet"), "deviceItemConnectionIcon").source),
                    "qrc:/img/buttons/ic_bluetooth.svg")
        }

        // Adding a new device neither shows it nor signals; adding a listed one again refreshes
        // the header with its new texts.
        function test_addingKeepsOrRefreshesHeader() {
            menu.addDeviceToList("mosfet", "n1w", "Orvik 3", "basic")
            compare(selectedSpy.count, 0)
            compare(menu.currentDeviceType, "none")
            compare(headerName(), "newDevice_name")

            menu.selectDeviceFromList("mosfet")
            menu.addDeviceToList("tallo", "bt", "Tallo", "none")
            compare(selectedSpy.count, 1)
            compare(headerName(), "Orvik 3")

            menu.addDeviceToList("mosfet", "n1w", "Orvik 3 Pro", "advanced")
            compare(selectedSpy.count, 2)
            compare(headerName(), "Orvik 3 Pro")
            compare(String(part("deviceDropdownMenuEditionIcon").source),
                    "qrc:/img/element/advanced-icon.svg")
        }

        // Removing a type that is not listed changes nothing and emits nothing.
        function test_removeAbsentDevice() {
            connectAll()
            menu.selectDeviceFromList("wavlet")
            selectedSpy.clear()
            menu.removeDeviceFromList("orvbt")
            compare(selectedSpy.count, 0)
            compare(headerName(), "Wavlet 2")
            openPopup()
            verify(listItem("mosfet").visible)
            verify(!listItem("wavlet").visible)
        }

        // Removing a device, shown or not, shows the device then listed first.
        function test_removeShowsFirstRemaining_data() {
            return [
                { tag: "shown device", shown: "tallo", removed: "tallo", next: "mosfet", name: "Orvik 3" },
                { tag: "first, not shown", shown: "tallo", removed: "mosfet", next: "wavlet", name: "Wavlet 2" },
                { tag: "other, not shown", shown: "mosfet", removed: "wavlet", next: "mosfet", name: "Orvik 3" }
            ]
        }

        function test_removeShowsFirstRemaining(data) {
            connectAll()
            menu.addDeviceToList("tallo", "bt", "Tallo", "none")
            menu.selectDeviceFromList(data.shown)
            selectedSpy.clear()
            menu.removeDeviceFromList(data.removed)
            compare(selectedSpy.count, 1)
            compare(lastSelected(), data.next)
            compare(headerName(), data.name)
            openPopup()
            verify(!listItem(data.next).visible)
            compare(findChild(popup().contentItem, "deviceItem_" + data.removed), null)
        }

        // Without devices the header asks for a new device, shows no icon and the arrow
        // points right.
        function test_removeLastDevice() {
            menu.addDeviceToList("mosfet", "n1w", "Orvik 3", "expert")
            menu.selectDeviceFromList("mosfet")
            openPopup()
            compare(part("deviceDropdownMenuArrow").rotation, -90)
            verify(part("deviceDropdownMenuEditionIcon").visible)
            verify(part("deviceDropdownMenuConnectionIcon").visible)

            selectedSpy.clear()
            menu.removeDeviceFromList("mosfet")
            compare(selectedSpy.count, 1)
            compare(lastSelected(), "none")
            compare(menu.currentDeviceType, "none")
            compare(headerName(), "newDevice_name")
            verify(!part("deviceDropdownMenuEditionIcon").visible)
            verify(!part("deviceDropdownMenuConnectionIcon").visible)
            tryCompare(popup(), "visible", false)
            compare(part("deviceDropdownMenuArrow").rotation, 0)
            fuzzyCompare(part("deviceDropdownMenuName").y
                         + part("deviceDropdownMenuName").height / 2,
                         part("deviceDropdownMenuHeader").height / 2, 0.5)
        }

        // Only the three known editions have an icon; with one the name moves 11 px up and
        // the icon sits right under it, in the header and in the list alike.
        function test_editionIcon_data() {
            return [
                { tag: "basic", edition: "basic", icon: "qrc:/img/element/basic-icon.svg" },
                { tag: "advanced", edition: "advanced", icon: "qrc:/img/element/advanced-icon.svg" },
                { tag: "expert", edition: "expert", icon: "qrc:/img/element/expert-icon.svg" },
                { tag: "Kestro without edition", edition: "none", icon: "" },
                { tag: "unknown edition", edition: "unknown", icon: "" }
            ]
        }

        function test_editionIcon(data) {
            menu.addDeviceToList("mosfet", "n1w", "Kestro", data.edition)
            menu.addDeviceToList("orvbt", "bt", "Orvik BT", data.edition)
            menu.selectDeviceFromList("orvbt")
            openPopup()
            var views = [
                { box: part("deviceDropdownMenuHeader"),
                  name: part("deviceDropdownMenuName"),
                  icon: part("deviceDropdownMenuEditionIcon") },
                { box: listItem("mosfet"),
                  name: findChild(listItem("mosfet"), "deviceItemName"),
                  icon: findChild(listItem("mosfet"), "deviceItemEditionIcon") }
            ]
            for (var i = 0; i < views.length; ++i) {
                var view = views[i]
                var nameCentre = view.name.y + view.name.height / 2
                compare(view.icon.visible, data.icon !== "")
                if (data.icon !== "") {
                    compare(String(view.icon.source), data.icon)
                    fuzzyCompare(nameCentre, view.box.height / 2 - 11, 0.5)
                    compare(view.icon.y, view.name.y + view.name.height)
                    compare(view.icon.x, view.name.x)
                } else {
                    fuzzyCompare(nameCentre, view.box.height / 2, 0.5)
                }
            }
        }

        // A click on the header with no device listed asks for a new device.
        function test_headerClickWithoutDevices() {
            compare(part("deviceDropdownMenuArrow").rotation, 0)
            mouseClick(part("deviceDropdownMenuHeader"))
            compare(addSpy.count, 1)
            verify(!popup().visible)
        }

        // With devices listed the header toggles the popup and turns the arrow.
        function test_headerTogglesPopup() {
            connectAll()
            menu.selectDeviceFromList("mosfet")
            compare(part("deviceDropdownMenuArrow").rotation, 90)
            openPopup()
            compare(part("deviceDropdownMenuArrow").rotation, -90)
            compare(popup().width, part("deviceDropdownMenuHeader").width)
            compare(popup().y, part("deviceDropdownMenuHeader").height + 2)
            mouseClick(part("deviceDropdownMenuHeader"))
            tryCompare(popup(), "visible", false)
            compare(part("deviceDropdownMenuArrow").rotation, 90)
            openPopup()
            compare(addSpy.count, 0)
        }

        // The add-device row asks for a new device and closes the popup.
        function test_addDeviceRow() {
            connectAll()
            menu.selectDeviceFromList("wavlet")
            openPopup()
            var row = part("deviceDropdownMenuAddDevice")
            compare(row.height, 40)
            // The row closes the popup at its bottom, under the one listed device.
            compare(popup().height, listItem("mosfet").height + 2 + 40)
            compare(row.y + row.height, popup().height)
            mouseClick(row)
            compare(addSpy.count, 1)
            tryCompare(popup(), "visible", false)
            compare(headerName(), "Wavlet 2")
        }

        // A press outside the menu closes the popup; a press inside the popup does not.
        function test_pressOutsideClosesPopup() {
            connectAll()
            menu.selectDeviceFromList("mosfet")
            openPopup()
            // The gap between the listed device and the add-device row, once the popup has its
            // laid-out height (on a loaded machine that can take more than the first frame).
            tryVerify(function() { return popup().height === listItem("wavlet").height + 2 + 40 })
            var gapY = popup().height - 41
            mousePress(popup().contentItem, 5, gapY)
            mouseRelease(popup().contentItem, 5, gapY)
            verify(popup().visible)
            mousePress(root, root.width - 10, root.height - 10)
            tryCompare(popup(), "visible", false)
            mouseRelease(root, root.width - 10, root.height - 10)
            compare(addSpy.count, 0)
            compare(headerName(), "Orvik 3")
        }

        // The hover overlay of the header and of a list item fades in and out.
        function test_hoverOverlay() {
            connectAll()
            menu.selectDeviceFromList("wavlet")
            var header = part("deviceDropdownMenuHeader")
            var headerHover = part("deviceDropdownMenuHeaderHover")
            compare(headerHover.opacity, 0)
            mouseMove(header, 100, 30)
            tryCompare(headerHover, "opacity", 1)
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(headerHover, "opacity", 0)

            openPopup()
            var item = listItem("mosfet")
            var itemHover = findChild(item, "deviceItemHover")
            mouseMove(item, 100, 30)
            tryCompare(itemHover, "opacity", 1)
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(itemHover, "opacity", 0)
        }

        // The header and the open list cast a shadow below them onto the white background.
        function test_shadows() {
            var header = part("deviceDropdownMenuHeader")
            checkShadowBelow(header.mapToItem(root, header.width / 2, header.height + 1))

            menu.addDeviceToList("mosfet", "n1w", "Orvik 3", "expert")
            openPopup()
            var list = popup().contentItem
            checkShadowBelow(list.mapToItem(root, list.width / 2, list.height + 1))
        }

        function checkShadowBelow(point) {
            var image
            tryVerify(function() {
                image = grabImage(root)
                return image.red(point.x, point.y) < 250
            }, 5000)
            compare(image.red(point.x, point.y + 30), 255)
        }
    }
}
