import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/other_popups" as Popups

Item {
    id: scene
    width: 1000
    height: 700

    // A timer and the wall clock may disagree by a frame or two.
    readonly property int clockSlack: 100
    readonly property int lateMargin: 2000

    Component { id: busyComponent; Popups.BusyIndicatorPopup { text: "device_state_recognizing" } }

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
        name: "BusyIndicatorPopup"
        when: windowShown

        function createPopup(properties) {
            var popup = createTemporaryObject(busyComponent, scene, properties || {})
            verify(popup !== null)
            return popup
        }

        function later(delay, action) {
            return createTemporaryObject(laterComponent, scene, { interval: delay, action: action })
        }

        function waitClosed(popup, timeout) {
            tryVerify(function() { return !popup.opened }, timeout, "the popup closed")
            return Date.now()
        }

        function test_look() {
            var popup = createPopup()
            popup.open()
            tryCompare(popup, "opened", true, 2000)
            var text = findChild(popup, "busyIndicatorPopupText")
            var spinner = findChild(popup, "busyIndicatorPopupSpinner")
            compare(text.text, "device_state_recognizing")
            compare(text.y, 30)
            compare(spinner.y, text.y + text.height + 15)
            compare(String(spinner.source), "qrc:/animations/loader/loader_spinner_mhdpi.webp")
            compare(spinner.status, Image.Ready)
            verify(spinner.frameCount > 1)
            compare(popup.background.color, "#10161f")
        }

        // An outcome that comes early waits for the 3000 ms.
        function test_earlyResultWaits() {
            var popup = createPopup()
            var start = Date.now()
            popup.open()
            later(500, function() { popup.result = "passed" })
            var closedAt = waitClosed(popup, 3000 + lateMargin + 1000)
            compare(popup.result, "passed")
            verify(closedAt - start >= 3000 - clockSlack, "closed after " + (closedAt - start) + " ms")
            verify(closedAt - start <= 3000 + lateMargin, "closed after " + (closedAt - start) + " ms")
        }

        // An outcome after the 3000 ms closes the popup at once.
        function test_lateResultClosesAtOnce() {
            var popup = createPopup()
            var start = Date.now()
            var openWhenWritten = null
            var openAfterWrite = null
            var writtenAt = 0
            popup.open()
            later(4000, function() {
                openWhenWritten = popup.opened
                writtenAt = Date.now()
                popup.result = "failed"
                openAfterWrite = popup.opened
            })
            waitClosed(popup, 4000 + lateMargin + 1000)
            compare(openWhenWritten, true)
            compare(openAfterWrite, false)
            verify(writtenAt - start >= 4000 - clockSlack)
        }

        function test_withoutResultStays() {
            var popup = createPopup()
            popup.open()
            tryCompare(popup, "minimumTimeElapsed", true, 3000 + lateMargin)
            compare(popup.opened, true)
            // Writing "undefined" is no outcome.
            popup.result = "failed"
            popup.result = "undefined"
            compare(popup.opened, false)
        }

        function test_undefinedIsNoOutcome() {
            var popup = createPopup({ result: "passed" })
            popup.result = "undefined"
            popup.open()
            tryCompare(popup, "minimumTimeElapsed", true, 3000 + lateMargin)
            compare(popup.opened, true)
            popup.result = "undefined"
            compare(popup.opened, true)
            popup.result = "passed"
            compare(popup.opened, false)
        }

        // The outcome of the last opening is kept: a second opening closes after its own
        // 3000 ms.
        function test_reopenedWithOldResult() {
            var popup = createPopup()
            popup.open()
            tryCompare(popup, "minimumTimeElapsed", true, 3000 + lateMargin)
            popup.result = "passed"
            compare(popup.opened, false)
            tryCompare(popup, "visible", false, 2000)

            var start = Date.now()
            popup.open()
            compare(popup.minimumTimeElapsed, false)
            var closedAt = waitClosed(popup, 3000 + lateMargin + 1000)
            compare(popup.result, "passed")
            verify(closedAt - start >= 3000 - clockSlack, "closed after " + (closedAt - start) + " ms")
            verify(closedAt - start <= 3000 + lateMargin)
        }

        // An owner that waits for a new outcome resets `result`: an early outcome of the second
        // opening waits for that opening's 3000 ms.
        function test_reopenedWaitsAgain() {
            var popup = createPopup()
            popup.open()
            tryCompare(popup, "minimumTimeElapsed", true, 3000 + lateMargin)
            popup.result = "passed"
            tryCompare(popup, "visible", false, 2000)

            popup.result = "undefined"
            var start = Date.now()
            popup.open()
            later(500, function() { popup.result = "failed" })
            var closedAt = waitClosed(popup, 3000 + lateMargin + 1000)
            compare(popup.result, "failed")
            verify(closedAt - start >= 3000 - clockSlack, "closed after " + (closedAt - start) + " ms")
        }

        // A popup its owner closed early starts its 3000 ms again on the next opening.
        function test_closedByOwnerAndReopened() {
            var popup = createPopup()
            popup.open()
            tryCompare(popup, "opened", true, 2000)
            popup.close()
            tryCompare(popup, "visible", false, 2000)
            popup.result = "passed"
            var start = Date.now()
            popup.open()
            var closedAt = waitClosed(popup, 3000 + lateMargin + 1000)
            verify(closedAt - start >= 3000 - clockSlack, "closed after " + (closedAt - start) + " ms")
        }
    }
}
