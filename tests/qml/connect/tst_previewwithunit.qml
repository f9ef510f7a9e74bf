import QtQuick 2.15
import QtTest 1.15

// A unit connected through the real wired link: no preview is started, the user is told, the
// edition page stays.
Item {
    id: root
    width: 1280
    height: 800

    ConnectFixture {
        name: "PreviewWithUnit"
        host: root

        function test_refusedWhileUnitConnected() {
            createScreen()
            choosePage = page("choosedevice")
            // The page where devices cannot be added opens on the preview choice.
            choosePage.enableAddDevice = false
            emulator.plugUnit("orvik_v3", "expert")
            app.userAccount.skipRegistrationRequest()
            tryVerify(function() { return deviceController.isMosfetConnected() }, 30000)
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            screen.popups.nonZevPopup.close()

            screen.onAddDeviceRequested()
            mouseClick(findChild(choosePage.previewDevicePage, "preview_pelvar_v2"))
            compare(choosePage.getPage(), "previewEdition")
            mouseClick(findChild(choosePage.previewEditionPage, "devices_firmwareEdition_basic"))
            compare(bar().messageType, "info")
            compare(bar().messageText, "preview_unavailableWhen_etuConnected")
            compare(bar().buttonLabel, "misc_close")
            compare(choosePage.getPage(), "previewEdition")
            wait(300)
            verify(!cordex.isMosfetVirtual())
            compare(mosfet.fullName(), "orvik_v3")
        }
    }
}
