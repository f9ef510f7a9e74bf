import QtQuick 2.15
import QtTest 1.15

// The connect pages' timers in real time: the wait popup gives up after a minute without
// disconnecting anything and opens again only on the next connection; the interrupted unit's
// dots advance every half second.
Item {
    id: root
    width: 1280
    height: 800

    readonly property string wavletA: "00:11:22:33:44:01"

    ConnectFixture {
        name: "Timers"
        host: root

        function init() {
            resetBluetooth()
            createConnectScreen()
        }

        function cleanup() {
            resetBluetooth()
        }

        function test_waitPopupGivesUp() {
            var page = openList()
            bluetoothDevices.find("wavlet", "Wavlet A", wavletA)
            clickRow(wavletA)
            waitOpened(page.pinPopup)
            typePin("123456")
            var waitPopup = page.waitPopup
            waitOpened(waitPopup)
            var opened = Date.now()
            bluetoothDevices.clearLog()

            tryCompare(waitPopup, "visible", false, 75000)
            var waited = Date.now() - opened
            verify(waited >= 59000, "the wait popup gave up after " + waited + " ms")
            compare(bar().messageType, "info")
            compare(bar().messageText, "device_connecting_failed")
            // Nothing is disconnected; the connection is still under way.
            compare(log(), [])
            verify(list.connectingState)
            verify(!waitPopup.visible)

            // Only a new connection opens it again.
            bluetoothDevices.report("wavlet", "error", "")
            verify(!waitPopup.visible)
            bluetoothDevices.find("wavlet", "Wavlet A", wavletA)
            clickRow(wavletA)
            waitOpened(page.pinPopup)
            typePin("123456")
            waitOpened(waitPopup)
            verify(waitPopup.timeoutRunning)
            bluetoothDevices.report("wavlet", "connected")
            tryCompare(waitPopup, "visible", false)
        }

        function test_predisconnectDots() {
            var popup = screen.popups.predisconnectPopup
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.litDot, 0)
            verify(findChild(popup, "devicePredisconnectAdapter").visible)
            verify(findChild(popup, "devicePredisconnectUnit").visible)
            var seen = []
            var stamps = []
            var last = -1
            tryVerify(function() {
                if (popup.litDot !== last) {
                    last = popup.litDot
                    seen.push(last)
                    stamps.push(Date.now())
                }
                return seen.length >= 4
            }, 5000)
            compare(seen, [0, 1, 2, 3])
            verify(stamps[3] - stamps[1] >= 800, "two steps took " + (stamps[3] - stamps[1]))
            var lit = popup.litDot === 0 ? 1 : popup.litDot
            var other = lit === 8 ? 1 : lit + 1
            if (popup.litDot !== 0)
                verify(Qt.colorEqual(findChild(popup.contentItem, "devicePredisconnectDot" + lit).color, "#06AED5"))
            verify(Qt.colorEqual(findChild(popup.contentItem, "devicePredisconnectDot" + other).color, "#637482"))

            // Recognising the unit again disables the button until it is known or gone.
            var button = findChild(popup, "misc_close")
            deviceController.deviceStatusChanged("mosfet", "recognizing")
            verify(!button.active)
            deviceController.deviceStatusChanged("mosfet", "recognizing_failed")
            verify(button.active)
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }
}
