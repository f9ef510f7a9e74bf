import QtQuick 2.15
import QtTest 1.15
import "qrc:/" as Shell

Item {
    id: scene
    width: 1000
    height: 700

    // A timer and the wall clock may disagree by a frame or two.
    readonly property int clockSlack: 100
    // How late a timer may report and still count as on time.
    readonly property int lateMargin: 2000

    Item {
        id: pageArea
        width: 900
        height: 500
        clip: true
    }

    Item {
        id: secondPageArea
        y: 520
        width: 900
        height: 170
        clip: true
    }

    Component {
        id: barComponent
        Shell.NotificationBar {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Runs a function once, after a delay, while the test waits for a condition.
    Component {
        id: laterComponent
        Timer {
            property var action
            repeat: false
            running: true
            onTriggered: action()
        }
    }

    TestCase {
        name: "NotificationBar"
        when: windowShown

        function createBar(area) {
            var bar = createTemporaryObject(barComponent, area || pageArea)
            verify(bar !== null)
            return bar
        }

        function later(delay, action) {
            return createTemporaryObject(laterComponent, scene, { interval: delay, action: action })
        }

        function waitHidden(bar, timeout) {
            tryVerify(function() { return !bar.notificationVisibility }, timeout,
                      "the bar went down")
            return Date.now()
        }

        function test_initialState() {
            var bar = createBar()
            compare(bar.notificationVisibility, false)
            compare(bar.messageType, "info")
            compare(bar.task, "")
            compare(bar.height, 80)
            compare(bar.width, pageArea.width)
            compare(bar.anchors.bottomMargin, -96)
            compare(bar.y, pageArea.height + 16)
        }

        function test_showReplacesEverything() {
            var bar = createBar()
            bar.show("error", "misc_notificationBar_settingsSaveFailed", "misc_close", "none")
            compare(bar.notificationVisibility, true)
            compare(bar.messageType, "error")
            compare(findChild(bar, "notificationMessage").text, "misc_notificationBar_settingsSaveFailed")
            compare(findChild(bar, "notificationButton").text, "misc_close")
            compare(bar.task, "none")

            bar.show("important", "misc_notificationBar_newAppAvailable", "misc_update", "app_update")
            compare(bar.messageType, "important")
            compare(findChild(bar, "notificationMessage").text, "misc_notificationBar_newAppAvailable")
            compare(findChild(bar, "notificationButton").text, "misc_update")
            compare(bar.task, "app_update")
        }

        function test_hide_data() {
            return [
                { tag: "all hides info", shown: "info", hide: "all", visible: false },
                { tag: "all hides error", shown: "error", hide: "all", visible: false },
                { tag: "all hides important", shown: "important", hide: "all", visible: false },
                { tag: "info hides info", shown: "info", hide: "info", visible: false },
                { tag: "error hides error", shown: "error", hide: "error", visible: false },
                { tag: "important hides important", shown: "important", hide: "important", visible: false },
                { tag: "info leaves error", shown: "error", hide: "info", visible: true },
                { tag: "info leaves important", shown: "important", hide: "info", visible: true },
                { tag: "error leaves info", shown: "info", hide: "error", visible: true },
                { tag: "important leaves error", shown: "error", hide: "important", visible: true },
                { tag: "unknown value does nothing", shown: "info", hide: "warning", visible: true },
                { tag: "unknown type is not matched", shown: "warning", hide: "warning", visible: true },
                { tag: "empty value does nothing", shown: "error", hide: "", visible: true }
            ]
        }

        function test_hide(data) {
            var bar = createBar()
            bar.show(data.shown, "text", "misc_close", "none")
            bar.hide(data.hide)
            compare(bar.notificationVisibility, data.visible)
        }

        function test_buttonTakesFocusAndReportsTask() {
            var bar = createBar()
            var spy = createTemporaryObject(spyComponent, scene, { target: bar, signalName: "buttonClicked" })
            bar.show("info", "misc_notificationBar_settingsSaved", "undo_sheet_button", "undo_settings")
            var button = findChild(bar, "notificationButton")
            verify(button.activeFocus)
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "undo_settings")

            tryCompare(bar.anchors, "bottomMargin", 0, 2000)
            mouseClick(button)
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], "undo_settings")
            // The bar gives its tasks no meaning: hiding is the receiver's business.
            compare(bar.notificationVisibility, true)
        }

        // The slide's wall-clock length is not asserted: under a virtual display the animation
        // clock runs ahead of the wall clock.
        function test_slide() {
            var bar = createBar()
            bar.show("error", "text", "misc_close", "none")
            // The margin moves over time rather than jumping.
            verify(bar.anchors.bottomMargin < 0)
            tryVerify(function() { return bar.anchors.bottomMargin > -96 && bar.anchors.bottomMargin < 0 },
                      2000, "the bar is on its way up")
            tryCompare(bar.anchors, "bottomMargin", 0, 3000)
            compare(bar.y, pageArea.height - bar.height)

            // A message that replaces a shown one does not slide again.
            bar.show("important", "other", "misc_close", "none")
            compare(bar.anchors.bottomMargin, 0)

            bar.hide("all")
            verify(bar.anchors.bottomMargin > -96)
            tryVerify(function() { return bar.anchors.bottomMargin > -96 && bar.anchors.bottomMargin < 0 },
                      2000, "the bar is on its way down")
            tryCompare(bar.anchors, "bottomMargin", -96, 3000)
            compare(bar.y, pageArea.height + 16)
        }

        function test_infoGoesAfterFiveSeconds() {
            var bar = createBar()
            var start = Date.now()
            bar.show("info", "misc_notificationBar_settingsSaved", "misc_close", "none")
            var elapsed = waitHidden(bar, 5000 + lateMargin + 1000) - start
            verify(elapsed >= 5000 - clockSlack, "hidden after " + elapsed + " ms")
            verify(elapsed <= 5000 + lateMargin, "hidden after " + elapsed + " ms")
            tryCompare(bar.anchors, "bottomMargin", -96, 3000)
        }

        function test_secondInfoRestartsTheTime() {
            var bar = createBar()
            var start = Date.now()
            var second = 0
            bar.show("info", "first", "misc_close", "none")
            later(2000, function() {
                second = Date.now()
                bar.show("info", "second", "misc_close", "none")
            })
            var hiddenAt = waitHidden(bar, 7000 + lateMargin + 1000)
            verify(second > 0)
            verify(hiddenAt - second >= 5000 - clockSlack,
                   "hidden " + (hiddenAt - second) + " ms after the second message")
            verify(hiddenAt - start <= 7000 + lateMargin)
            compare(bar.messageText, "second")
        }

        // The timer of an earlier "info" message also takes down a later message of another
        // type.
        function test_earlierInfoTimerHidesLaterMessage_data() {
            return [ { tag: "error", type: "error" }, { tag: "important", type: "important" } ]
        }

        function test_earlierInfoTimerHidesLaterMessage(data) {
            var bar = createBar()
            var start = Date.now()
            var replaced = 0
            bar.show("info", "misc_notificationBar_settingsSaved", "misc_close", "none")
            later(1000, function() {
                replaced = Date.now()
                bar.show(data.type, "misc_notificationBar_settingsSaveFailed", "misc_close", "none")
            })
            var hiddenAt = waitHidden(bar, 5000 + lateMargin + 1000)
            verify(replaced > 0)
            compare(bar.messageType, data.type)
            verify(hiddenAt - start >= 5000 - clockSlack)
            verify(hiddenAt - start <= 5000 + lateMargin)
            // Not a timer of its own: it went down well before 5000 ms of its own.
            verify(hiddenAt - replaced < 5000 - clockSlack)
        }

        // Without an "info" message before it, an "error" or "important" message outlives the
        // five seconds of an "info" message shown after it on another bar.
        function test_messageWithoutInfoStays_data() {
            return [ { tag: "error", type: "error" }, { tag: "important", type: "important" } ]
        }

        function test_messageWithoutInfoStays(data) {
            var bar = createBar()
            var reference = createBar(secondPageArea)
            bar.show(data.type, "misc_notificationBar_restoreFactorySettingsFailed", "misc_close", "none")
            reference.show("info", "misc_notificationBar_settingsSaved", "misc_close", "none")
            waitHidden(reference, 5000 + lateMargin + 1000)
            compare(bar.notificationVisibility, true)
            compare(bar.messageType, data.type)
            bar.hide(data.type)
            compare(bar.notificationVisibility, false)
        }

        // A hidden bar keeps its timer: an "error" shown after the "info" was hidden by hand
        // still goes when that timer expires.
        function test_hiddenInfoKeepsItsTimer() {
            var bar = createBar()
            var start = Date.now()
            bar.show("info", "first", "misc_close", "none")
            bar.hide("info")
            compare(bar.notificationVisibility, false)
            bar.show("error", "second", "misc_close", "none")
            var hiddenAt = waitHidden(bar, 5000 + lateMargin + 1000)
            verify(hiddenAt - start >= 5000 - clockSlack)
            verify(hiddenAt - start <= 5000 + lateMargin)
        }

        function test_hideInfoLeavesError() {
            var bar = createBar()
            bar.show("error", "misc_notificationBar_settingsSaveFailed", "misc_close", "none")
            bar.hide("info")
            compare(bar.notificationVisibility, true)
            compare(bar.messageType, "error")
        }
    }
}
