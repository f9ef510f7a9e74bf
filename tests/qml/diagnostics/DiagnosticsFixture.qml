import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs
import "../mainscreen"

// One main screen for a whole test file, with the diagnostics page and the ways a user reaches
// it: the list bar, the page menu, the grids' items and buttons. Units are plugged into the
// emulated adapter with trouble codes stored in their images.
MainScreenFixture {
    id: fixture

    property Item diagnostics: null
    property alias answers: answerSpy
    property alias generalSettings: settingsStore

    SignalSpy {
        id: answerSpy
        target: deviceController
        signalName: "settingsDataChanged"
    }

    Labs.Settings {
        id: settingsStore
        category: "General"
    }

    function createSharedScreen() {
        var component = Qt.createComponent("qrc:/MainScreenPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        screen = component.createObject(host, { width: host.width, height: host.height })
        verify(screen !== null)
        diagnostics = page("diagnostics")
    }

    function startAdapter() {
        app.userAccount.skipRegistrationRequest()
        tryVerify(function() { return cordex.isConnected() }, 30000)
        tryCompare(screen.popups.busyPopup, "visible", false, 8000)
    }

    // Waits for the settings answer with this reason and returns its error text.
    function waitForAnswer(reason) {
        var found = function() {
            for (var i = 0; i < answerSpy.count; ++i) {
                if (answerSpy.signalArguments[i][0] === reason)
                    return i
            }
            return -1
        }
        tryVerify(function() { return found() >= 0 }, 20000, "no answer " + reason)
        return answerSpy.signalArguments[found()][1]
    }

    function closeScreenPopups() {
        screen.popups.nonZevPopup.close()
        screen.popups.undoPopup.close()
    }

    function waitConnected() {
        tryVerify(function() { return cordex.isMosfetConnected() }, 20000, "unit connected")
        tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        closeScreenPopups()
    }

    // Unplugs the unit from the dashboard: away from it a lost unit waits for the user's answer.
    function unplug() {
        if (!emulator.hasUnit())
            return
        showPage("dashboard")
        emulator.unplugUnit()
        tryVerify(function() { return !mosfet.isDetected() }, 20000, "unit gone")
    }

    // Plugs a unit whose image holds these five trouble-code bytes: the codes are written into
    // the running unit, which is then unplugged and plugged in again, so that the station reads
    // them on its connection.
    function plugWithCodes(type, edition, version, codes) {
        answerSpy.clear()
        verify(emulator.plugUnit(type, edition, version || ""), type)
        waitConnected()
        verify(emulator.setTroubleCodes(codes), "codes for " + type)
        unplug()
        answerSpy.clear()
        verify(emulator.replugUnit())
        waitConnected()
        compare(emulator.troubleCodes(), codes)
    }

    function showDiagnostics(selection) {
        showPage("diagnostics")
        selectList(selection || "current")
    }

    // A click on the list bar's half for "current" or "all".
    function selectList(selection) {
        var bar = screen.diagnosticsBar
        if (bar.visible) {
            mouseClick(bar, selection === "all" ? bar.width * 0.75 : bar.width * 0.25,
                       bar.height / 2)
        } else {
            diagnostics.selectedPage = selection
        }
        compare(diagnostics.selectedPage, selection)
    }

    function keys(list) {
        return list.map(function(record) { return record.key })
    }

    function currentKeys() {
        return keys(diagnostics.currentList)
    }

    // The page menu's entry of an action, with the menu open.
    function menuEntry(name) {
        var menu = diagnostics.menu
        if (!menu.opened) {
            diagnostics.openMenu()
            tryCompare(menu, "opened", true)
        }
        for (var i = 0; i < menu.count; ++i) {
            var entry = menu.itemAt(i)
            if (entry && entry.action && entry.action.objectName === name)
                return entry
        }
        fail("no menu entry " + name)
    }

    function closeMenu() {
        diagnostics.menu.close()
        tryCompare(diagnostics.menu, "visible", false)
    }

    function chooseFromMenu(name) {
        var entry = menuEntry(name)
        verify(entry.enabled, name + " is enabled")
        mouseClick(entry)
        tryCompare(diagnostics.menu, "visible", false)
    }

    function clearButton() {
        return findChild(diagnostics.currentGrid, "contextMenu_clearDtc")
    }

    // Confirms the clear popup with "misc_yes".
    function confirmClear() {
        var popup = diagnostics.clearPopup
        tryCompare(popup, "opened", true)
        mouseClick(findChild(findChild(popup, "clearDiagnosticsButtons"), "accept"))
        tryCompare(popup, "visible", false)
    }
}
