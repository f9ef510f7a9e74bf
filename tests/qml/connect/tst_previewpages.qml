import QtQuick 2.15
import QtTest 1.15

// The preview choice and its edition through the real wired link, the guard against a
// connected Bluetooth device, and the adapter's help page with its links.
Item {
    id: root
    width: 1280
    height: 800

    ConnectFixture {
        name: "PreviewPages"
        host: root

        function init() {
            resetBluetooth()
            createScreen()
            choosePage = page("choosedevice")
            // The page as it opens where devices cannot be added; the main screen offers them.
            verify(choosePage.enableAddDevice)
            choosePage.enableAddDevice = false
        }

        function cleanup() {
            endPreview()
            resetBluetooth()
        }

        // The page opens on the preview choice while devices cannot be added here.
        function openPreviewChoice() {
            verify(!choosePage.enableAddDevice)
            screen.onAddDeviceRequested()
            compare(choosePage.getPage(), "previewDevice")
            compare(toolbar().titleText, "newDevice_name")
            verify(!screen.topBarBox.addDeviceBarShown)
            return choosePage.previewDevicePage
        }

        function test_previewChoiceRows() {
            var page = openPreviewChoice()
            var expected = [["orvik_v2", "devices_orvikv2_name"], ["orvik_v3", "devices_orvikv3_name"],
                            ["orvik_v2_drevo", "devices_orvikv2drevo_name"],
                            ["pelvar_v2", "devices_pelvarv2_name"], ["pelvar_v3", "devices_pelvarv3_name"]]
            var previousY = -1
            expected.forEach(function(entry) {
                var row = findChild(page, "preview_" + entry[0])
                verify(row !== null, entry[0])
                compare(findChild(row, "labelBarLabel").text, qsTrId(entry[1]))
                var y = row.mapToItem(page, 0, 0).y
                verify(y > previousY, entry[0] + " below the row before")
                previousY = y
            })
            compare(findChild(page, "preview_name").text, qsTrId("preview_name"))
            compare(findChild(page, "howTo_connect_name").text, qsTrId("howTo_connect_name"))
        }

        function test_editionStartsPreview_data() {
            return [
                { tag: "orvik v2 basic", row: "orvik_v2", device: "orvik", variant: "v2",
                  edition: "basic", fullName: "orvik_v2", title: "devices_orvikv2_name" },
                { tag: "orvik v2_drevo advanced", row: "orvik_v2_drevo", device: "orvik",
                  variant: "v2_drevo", edition: "advanced", fullName: "orvik_v2_drevo",
                  title: "devices_orvikv2drevo_name" },
                { tag: "pelvar v3 expert", row: "pelvar_v3", device: "pelvar", variant: "v3",
                  edition: "expert", fullName: "pelvar_v3", title: "devices_pelvarv3_name" }
            ]
        }

        function test_editionStartsPreview(data) {
            var page = openPreviewChoice()
            mouseClick(findChild(page, "preview_" + data.row))
            compare(choosePage.getPage(), "previewEdition")
            compare(toolbar().titleText, data.title)
            var editionPage = choosePage.previewEditionPage
            compare(editionPage.device, data.device)
            compare(editionPage.variant, data.variant)
            var labels = ["basic", "advanced", "expert"].map(function(edition) {
                return findChild(findChild(editionPage, "devices_firmwareEdition_" + edition),
                                 "labelBarLabel").text
            })
            compare(labels, [qsTrId("devices_firmwareEdition_basic").toUpperCase(),
                             qsTrId("devices_firmwareEdition_advanced").toUpperCase(),
                             qsTrId("devices_firmwareEdition_expert").toUpperCase()])

            mouseClick(findChild(editionPage, "devices_firmwareEdition_" + data.edition))
            tryVerify(function() { return cordex.isMosfetVirtual() }, 5000)
            compare(mosfet.fullName(), data.fullName)
            compare(mosfet.firmwareEdition(), data.edition)
            compare(screen.pageGroup.currentPage, "dashboard")
            compare(choosePage.getPage(), "previewDevice")

            // Ended through the wired link as well.
            deviceController.showPreview("none", "", "")
            tryVerify(function() { return !cordex.isMosfetVirtual() }, 5000)
            verify(!mosfet.isDetected())
        }

        // A connected Bluetooth device: no preview, the user is told, the page stays.
        function test_refusedWhileBluetoothConnected() {
            bluetoothDevices.report("tallo", "connected")
            verify(deviceController.isBleDeviceConnected())
            var page = openPreviewChoice()
            mouseClick(findChild(page, "preview_orvik_v3"))
            mouseClick(findChild(choosePage.previewEditionPage, "devices_firmwareEdition_expert"))
            compare(bar().messageType, "info")
            compare(bar().messageText, "preview_unavailableWhen_bleConnected")
            compare(bar().buttonLabel, "misc_close")
            compare(choosePage.getPage(), "previewEdition")
            compare(screen.pageGroup.currentPage, "choosedevice")
            wait(300)
            verify(!cordex.isMosfetVirtual())
        }

        function test_helpPageOpens_data() {
            return [
                { tag: "from the preview choice", list: false },
                { tag: "from the Bluetooth list", list: true }
            ]
        }

        function test_helpPageOpens(data) {
            choosePage.enableAddDevice = data.list
            screen.onAddDeviceRequested()
            var from = data.list ? choosePage.selectPage : choosePage.previewDevicePage
            mouseClick(findChild(from, "howTo_connectViaUSB_name"))
            compare(choosePage.getPage(), "cordexTroubleshooting")
            compare(toolbar().titleText, "usb_troubleshooting_name")
            verify(choosePage.cordexTroubleshootingPage.visible)
            screen.onBackButton()
            compare(choosePage.getPage(), data.list ? "addDevice" : "previewDevice")
        }

        // Every link opens the configured address; the driver only off macOS.
        function test_troubleshootingLinks_data() {
            return [
                { tag: "windows", system: "windows", driver: true },
                { tag: "macos", system: "macos", driver: false },
                { tag: "osx", system: "osx", driver: false }
            ]
        }

        function test_troubleshootingLinks(data) {
            openPreviewChoice()
            choosePage.setPage("cordexTroubleshooting")
            var page = choosePage.cordexTroubleshootingPage
            page.systemType = data.system
            var driver = findChild(page, "misc_downloadDriver")
            compare(driver.visible, data.driver)
            compare(findChild(page, "usb_troubleshooting_driverTitle").visible, data.driver)
            var expected = ["https://messenger.test.example/chat"]
            mouseClick(findChild(page, "usb_troubleshooting_statement"))
            if (data.driver) {
                mouseClick(driver)
                expected.push("https://downloads.test.example/serial-driver")
            }
            mouseClick(findChild(page, "usb_troubleshooting_helpcenter"))
            expected.push("https://help.test.example/usb")
            compare(browser.openedUrls, expected)
        }
    }
}
