import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../../../qml/scripts/dtc_table.js" as DtcTable

// Clearing the stored trouble codes: the clear action's enable rule, from the menu and from the
// grid's button on the emulated unit, a clear the unit refuses, and the refusals on a preview
// and without a connected unit.
Item {
    id: root
    width: 1280
    height: 800

    // What the page showed when the clear's answer arrived, recorded after the page's own
    // handler has run.
    Component {
        id: answerRecorder
        Connections {
            property var seen: []
            target: deviceController
            function onSettingsDataChanged(reason, error) {
                if (reason === "clear_dtc") {
                    seen.push({ error: error, listed: diagnostics().currentList.length,
                                enabled: diagnostics().clearEnabled })
                }
            }
        }
    }

    function diagnostics() {
        return fixture.diagnostics
    }

    DiagnosticsFixture {
        id: fixture
        name: "ClearDiagnostics"
        host: root

        property var recorder: null

        function initTestCase() {
            createSharedScreen()
            recorder = answerRecorder.createObject(root)
            generalSettings.setValue("KodrixWarning", 1)
            startAdapter()
        }

        function cleanupTestCase() {
            unplug()
            endPreview()
            if (screen)
                screen.destroy()
        }

        function init() {
            emulator.clearFaults()
            screen.notificationBar.hide("all")
            recorder.seen = []
        }

        function cleanup() {
            emulator.clearFaults()
            diagnostics.clearPopup.close()
            closeMenu()
            endPreview()
            if (emulator.hasUnit()) {
                showPage("dashboard")
                unplug()
            }
        }

        // The rule: supported, not locked, of the expert image structure, not a preview, and
        // codes listed. The grid's button follows the menu's action. A locked unit's image is
        // not read and an older image holds no readable codes, so neither lists anything.
        function test_enableRule_data() {
            return [
                { tag: "expert unit with codes", type: "orvik_v3", edition: "expert", version: "",
                  codes: [0x01, 0, 0, 0, 0], listed: true, enabled: true },
                { tag: "expert unit without codes", type: "pelvar_v3", edition: "expert",
                  version: "", codes: [0, 0, 0, 0, 0], listed: false, enabled: false },
                { tag: "locked unit", type: "orvik_v3", edition: "expert", version: "9.9-01",
                  codes: [0x01, 0, 0, 0, 0], listed: false, enabled: false },
                { tag: "older image structure", type: "orvik_v2", edition: "advanced",
                  version: "2.9-01", codes: [0x01, 0, 0, 0, 0], listed: false, enabled: false }
            ]
        }

        function test_enableRule(data) {
            plugWithCodes(data.type, data.edition, data.version, data.codes)
            showDiagnostics("current")
            compare(diagnostics.currentList.length > 0, data.listed)
            compare(diagnostics.currentGrid.visible, data.listed)
            compare(diagnostics.noErrorsView.visible, !data.listed)
            compare(menuEntry("contextMenu_clearDtc").enabled, data.enabled)
            closeMenu()
            compare(clearButton().visible, data.enabled)
            // The all list never clears; back on the current list the rule holds again.
            selectList("all")
            compare(menuEntry("contextMenu_clearDtc").enabled, false)
            closeMenu()
            selectList("current")
            compare(menuEntry("contextMenu_clearDtc").enabled, data.enabled)
            closeMenu()
        }

        // Each condition of the rule on its own turns the clear off, whatever is listed.
        function test_ruleConditions_data() {
            var unit = function(changes) {
                var state = { supported: true, locked: false, expertStructure: true,
                              virtual: false }
                for (var key in changes)
                    state[key] = changes[key]
                return state
            }
            return [
                { tag: "all met", unit: unit({}), listed: 2, allowed: true },
                { tag: "nothing listed", unit: unit({}), listed: 0, allowed: false },
                { tag: "unsupported", unit: unit({ supported: false }), listed: 2, allowed: false },
                { tag: "locked", unit: unit({ locked: true }), listed: 2, allowed: false },
                { tag: "older structure", unit: unit({ expertStructure: false }), listed: 2,
                  allowed: false },
                { tag: "preview", unit: unit({ virtual: true }), listed: 2, allowed: false }
            ]
        }

        function test_ruleConditions(data) {
            compare(DtcTable.clearAllowed(data.unit, data.listed), data.allowed)
        }

        // The grid's button is offered exactly as the menu's action, and on a preview: a listed
        // code alone does not offer it.
        function test_gridButtonFollowsTheAction() {
            verify(!cordex.isMosfetConnected() && !cordex.isMosfetVirtual())
            showDiagnostics("current")
            diagnostics.currentList = [diagnostics.getDtcData("uvp1")]
            verify(diagnostics.currentGrid.visible)
            diagnostics.clearEnabled = false
            diagnostics.previewUnit = false
            verify(!clearButton().visible)
            diagnostics.previewUnit = true
            verify(clearButton().visible)
            diagnostics.previewUnit = false
            diagnostics.clearEnabled = true
            verify(clearButton().visible)
            diagnostics.clearEnabled = false
            diagnostics.currentList = []
            verify(diagnostics.noErrorsView.visible)
        }

        // A clear from the menu or from the grid's button empties the unit's codes and the
        // list; the action is disabled and the shell reports the clear.
        function test_clear_data() {
            return [ { tag: "menu", fromMenu: true }, { tag: "grid button", fromMenu: false } ]
        }

        function test_clear(data) {
            plugWithCodes("orvik_v3", "expert", "", [0x21, 0x01, 0, 0, 0x02])
            showDiagnostics("current")
            compare(currentKeys(), ["uvp1", "temp", "gear", "trigCal"])
            answers.clear()
            if (data.fromMenu)
                chooseFromMenu("contextMenu_clearDtc")
            else
                mouseClick(clearButton())
            confirmClear()
            compare(waitForAnswer("clear_dtc"), "")
            compare(emulator.troubleCodes(), [0, 0, 0, 0, 0])
            compare(mosfet.getSetting(SL.Settings.ERROR_1), 0)
            compare(diagnostics.currentList, [])
            verify(diagnostics.noErrorsView.visible)
            verify(!diagnostics.currentGrid.visible)
            compare(menuEntry("contextMenu_clearDtc").enabled, false)
            closeMenu()
            compare(screen.notificationBar.messageText, "misc_notificationBar_dtcCleared")
            // The all list stays.
            compare(diagnostics.allList.length, 25)
        }

        // A clear the unit refuses: when the answer comes the list is as it was and the action
        // offered again; the codes stay in the unit.
        function test_refusedClear() {
            plugWithCodes("orvik_v3", "expert", "", [0x01, 0, 0, 0, 0])
            showDiagnostics("current")
            verify(emulator.addFault("C", "refusal", 1, 1))
            answers.clear()
            mouseClick(clearButton())
            confirmClear()
            verify(waitForAnswer("clear_dtc") !== "")
            compare(recorder.seen.length, 1)
            compare(recorder.seen[0].listed, 1)
            compare(recorder.seen[0].enabled, true)
            compare(screen.notificationBar.messageText, "misc_notificationBar_clearDtcFailed")
            compare(emulator.troubleCodes(), [1, 0, 0, 0, 0])
            // However the link goes on after the refusal, the connected unit lists its codes.
            tryVerify(function() { return cordex.isMosfetConnected() }, 20000)
            tryVerify(function() { return diagnostics.currentList.length === 1 }, 20000)
            compare(currentKeys(), ["uvp1"])
        }

        // A preview keeps the grid's button, whose clear is refused with the preview notice; the
        // menu's action is disabled.
        function test_previewRefusal() {
            startPreview("expert")
            mosfet.setSetting(SL.Settings.ERROR_1, 0x01)
            mosfet.updateSettings("user_action:test_setup")
            // The preview's connection, as the link reports it, now finds the code.
            deviceController.deviceStatusChanged("mosfet", "connect_preview")
            showDiagnostics("current")
            compare(currentKeys(), ["uvp1"])
            compare(menuEntry("contextMenu_clearDtc").enabled, false)
            closeMenu()
            verify(clearButton().visible)
            mouseClick(clearButton())
            confirmClear()
            compare(screen.notificationBar.messageText, "preview_unavailableIn")
            compare(screen.notificationBar.messageType, "info")
            compare(currentKeys(), ["uvp1"])
            compare(mosfet.getSetting(SL.Settings.ERROR_1), 0x01)
        }

        // A clear confirmed without a connected unit is refused with its notice.
        function test_notConnectedRefusal() {
            verify(!cordex.isMosfetConnected() && !cordex.isMosfetVirtual())
            showDiagnostics("current")
            emulator.clearLog()
            diagnostics.clearPopup.open()
            confirmClear()
            compare(screen.notificationBar.messageText, "misc_notificationBar_deviceNotConnected")
            compare(screen.notificationBar.task, "none")
            compare(emulator.requestCount("C"), 0)
        }

        // Every popup of the page closes when the unit goes away, and the lists empty.
        function test_popupsCloseOnDisconnect() {
            plugWithCodes("orvik_v3", "expert", "", [0x01, 0, 0, 0, 0])
            showDiagnostics("current")
            diagnostics.detailPopup.show(diagnostics.currentList[0])
            tryCompare(diagnostics.detailPopup, "opened", true)
            generalSettings.setValue("KodrixWarning", 0)
            diagnostics.warningPopup.offer()
            tryCompare(diagnostics.warningPopup, "opened", true)
            generalSettings.setValue("KodrixWarning", 1)
            diagnostics.clearPopup.open()
            tryCompare(diagnostics.clearPopup, "opened", true)
            // The popups stay over the dashboard until the unit is gone.
            showPage("dashboard")
            verify(diagnostics.clearPopup.visible)
            emulator.unplugUnit()
            tryCompare(diagnostics.clearPopup, "visible", false, 20000)
            tryCompare(diagnostics.detailPopup, "visible", false)
            tryCompare(diagnostics.warningPopup, "visible", false)
            compare(diagnostics.currentList, [])
            compare(diagnostics.allList, [])
            compare(diagnostics.clearEnabled, false)
        }
    }
}
