import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../generalpopups"

// The main screen's Trigger page with its popups on an emulated unit (or a preview), reached as
// the user reaches them, and the emulated trigger moved as the user moves it. Saves are checked
// against the emulator's whole image: the image before with exactly the expected settings
// stored.
GeneralPopupsFixture {
    id: fixture

    property Item trigger: null
    property string currentType: ""

    function startScreen() {
        createSharedScreen()
        app.userAccount.skipRegistrationRequest()
        tryVerify(function() { return cordex.isConnected() }, 30000)
        tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        trigger = findChild(screen, "trigger")
        verify(trigger !== null)
    }

    function showTrigger() {
        showPage("trigger")
        compare(screen.pageGroup.currentItem, trigger)
    }

    function unplug() {
        showPage("dashboard")
        emulator.unplugUnit()
        tryVerify(function() { return !mosfet.isDetected() }, 20000)
        tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "none", 5000)
    }

    // A unit whose image is `image` (or its family's), plugged and read.
    function plug(type, edition, image, version) {
        currentType = type
        verify(emulator.presetImage(image || []))
        answers.clear()
        verify(emulator.plugUnit(type, edition, version || ""))
        verify(emulator.presetImage([]))
        tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 20000)
        verify(mosfet.isConnected())
        waitForAnswer("connection", true)
        screen.popups.nonZevPopup.close()
        screen.popups.newerGenerationOffer.close()
        tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        answers.clear()
    }

    // The index of the first settings answer whose reason starts with `reason`, or -1.
    function answerIndex(reason) {
        for (var i = 0; i < answers.count; ++i) {
            if (String(answers.signalArguments[i][0]).indexOf(reason) === 0)
                return i
        }
        return -1
    }

    function answerCount(reason) {
        var n = 0
        for (var i = 0; i < answers.count; ++i) {
            if (answers.signalArguments[i][0] === reason)
                ++n
        }
        return n
    }

    // Waits for the answer and returns its error text.
    function waitForAnswer(reason, prefix) {
        tryVerify(function() { return prefix ? answerIndex(reason) >= 0 : answerCount(reason) >= 1 },
                  20000, "no answer " + reason)
        for (var i = 0; i < answers.count; ++i) {
            var r = String(answers.signalArguments[i][0])
            if (prefix ? r.indexOf(reason) === 0 : r === reason)
                return answers.signalArguments[i][1]
        }
        return ""
    }

    // The station's next few sensor maps have come in.
    function waitForSensorUpdates(n) {
        var start = emulator.requestCount("A")
        tryVerify(function() { return emulator.requestCount("A") >= start + (n || 3) }, 10000)
    }

    // An image from the family's one with settings [name, value, profile] stored.
    function familyImage(type, edition, settings) {
        verify(emulator.plugUnit(type, edition))
        var image = emulator.imageWith(emulator.unitImage(), settings)
        emulator.unplugUnit()
        verify(image.length === 328, "the settings fit the layout")
        return image
    }

    function compareImage(before, settings) {
        var expected = emulator.imageWith(before, settings)
        verify(expected.length === 328, "image " + before.length + " settings " + JSON.stringify(settings)
               + " unit image " + emulator.unitImage().length)
        var image = emulator.unitImage()
        var differing = []
        for (var i = 0; i < 328; ++i) {
            if (image[i] !== expected[i])
                differing.push(i + ": " + image[i] + " != " + expected[i])
        }
        compare(differing.join(", "), "")
    }

    function button(item, name) {
        var b = findChild(item, name)
        verify(b !== null, name)
        return b
    }

    // The accept ("next", "retry") or cancel button of a wizard page.
    function pageButton(pageItem, which) {
        var row = button(pageItem, "calibrationButtons")
        return button(row, which)
    }
}
