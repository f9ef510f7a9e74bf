import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The trouble-code lists of units behind the emulated adapter: the codes written into each
// model's image are listed in table order for the models their condition names, bits outside
// the table never, with the record texts of the unit's type; every code of the model is in the
// all list; a Kestro or unknown unit lists nothing; a settings answer rebuilds nothing.
Item {
    id: root
    width: 1280
    height: 800

    DiagnosticsFixture {
        name: "DtcLists"
        host: root

        readonly property var orvikV2: ["uvp1", "uvp2", "uvp3", "ovp", "temp", "motorDisc", "gear",
            "ocp1", "ocp2", "scp", "self", "fet1", "fet2", "vme1", "tse", "cse", "selErr",
            "trigErr", "selSw", "cfg", "vme2"]
        readonly property var orvikV3: orvikV2.concat(["selCal", "trigCal", "selOe", "trigOe"])
        readonly property var orvikV2Drevo: orvikV2.concat(["selCal", "trigCal", "trigOe"])
        readonly property var pelvarV2: ["uvp1", "uvp2", "uvp3", "ovp", "temp", "motorDisc", "gear",
            "ocp1", "ocp2", "scp", "self", "fet1", "fet2", "vme1", "tse", "selErr", "trigErr",
            "selSw", "cfg", "selCal", "trigCal", "selOe", "trigOe", "ovl"]
        readonly property var pelvarV3: ["uvp1", "uvp2", "uvp3", "ovp", "temp", "motorDisc", "gear",
            "ocp1", "ocp2", "scp", "self", "fet1", "fet2", "vme1", "tse", "selErr", "trigErr",
            "selSw", "cfg", "selCal", "trigCal", "selOe", "trigOe", "gearOe", "ovl"]

        function initTestCase() {
            createSharedScreen()
            generalSettings.setValue("KodrixWarning", 1)
            startAdapter()
        }

        function cleanupTestCase() {
            unplug()
            if (screen)
                screen.destroy()
        }

        function cleanup() {
            diagnostics.detailPopup.close()
            if (emulator.hasUnit()) {
                showPage("dashboard")
                unplug()
            }
        }

        function test_currentList_data() {
            var all = [255, 255, 255, 255, 255]
            return [
                { tag: "orvik_v2 every bit", type: "orvik_v2", codes: all, current: orvikV2,
                  all: orvikV2 },
                { tag: "orvik_v3 every bit", type: "orvik_v3", codes: all, current: orvikV3,
                  all: orvikV3 },
                { tag: "orvik_v2_drevo sensor bits", type: "orvik_v2_drevo", codes: [0, 0, 0, 0x30, 0],
                  current: ["trigOe"], all: orvikV2Drevo },
                { tag: "orvik_v3 0x21 and bit 7", type: "orvik_v3", codes: [0xA1, 0, 0, 0, 0],
                  current: ["uvp1", "temp"], all: orvikV3 },
                { tag: "pelvar_v2 bit 7", type: "pelvar_v2", codes: [0x80, 0, 0, 0, 0],
                  current: ["ovl"], all: pelvarV2 },
                { tag: "pelvar_v3 every bit", type: "pelvar_v3", codes: all, current: pelvarV3,
                  all: pelvarV3 },
                { tag: "pelvar_v3 bits outside the table", type: "pelvar_v3",
                  codes: [0, 0xC0, 0x30, 0x45, 0xFC], current: [], all: pelvarV3 }
            ]
        }

        function test_currentList(data) {
            plugWithCodes(data.type, "expert", "", data.codes)
            showDiagnostics("current")
            compare(currentKeys(), data.current)
            compare(keys(diagnostics.allList), data.all)
            compare(diagnostics.currentGrid.visible, data.current.length > 0)
            compare(diagnostics.noErrorsView.visible, data.current.length === 0)
            if (data.current.length > 0) {
                compare(diagnostics.currentGrid.itemCount, data.current.length)
                compare(diagnostics.currentGrid.item(0).record.key, data.current[0])
            }
            selectList("all")
            verify(diagnostics.allGrid.visible)
            verify(!diagnostics.currentGrid.visible && !diagnostics.noErrorsView.visible)
            compare(diagnostics.allGrid.itemCount, data.all.length)
            selectList("current")
        }

        // Each record's texts come from the ids of its key; the older numbering follows the
        // unit's type, and codes without a vibration text of their own share the common one.
        function test_recordTexts_data() {
            return [
                { tag: "orvik", type: "orvik_v3", gear: "etuDtc_e07_name", scp: "etuDtc_ocp1_name",
                  self: "etuDtc_e14_name" },
                { tag: "pelvar", type: "pelvar_v3", gear: "etuDtc_gnd_name", scp: "",
                  self: "etuDtc_stf_name" }
            ]
        }

        function test_recordTexts(data) {
            plugWithCodes(data.type, "expert", "", [0x3F, 0x01, 0, 0x02, 0])
            showDiagnostics("current")
            compare(currentKeys(), ["uvp1", "uvp2", "temp", "gear", "ocp1", "ocp2", "scp", "self"])
            diagnostics.currentList.forEach(function(record) {
                var id = "dtc_" + record.key + "_"
                compare(record.code, qsTrId(id + "code"))
                compare(record.name, qsTrId(id + "name"))
                compare(record.explanation, qsTrId(id + "desc"))
                compare(record.reason, qsTrId(id + "reason"))
                compare(record.todo, qsTrId(id + "todo"))
            })
            var byKey = {}
            diagnostics.currentList.forEach(function(record) { byKey[record.key] = record })
            compare(byKey.gear.oldCode, qsTrId(data.gear))
            compare(byKey.scp.oldCode, data.scp === "" ? "" : qsTrId(data.scp))
            compare(byKey.self.oldCode, qsTrId(data.self))
            compare(byKey.uvp1.oldCode, "")
            compare(byKey.uvp1.iconType, "warning")
            compare(byKey.gear.iconType, "error")
            compare(byKey.uvp1.vibrations, qsTrId("dtc_uvp1_vibrations"))
            compare(byKey.gear.vibrations, qsTrId("dtc_gear_vibrations"))
            compare(byKey.temp.vibrations, qsTrId("dtc_vibrations_none"))
            compare(byKey.self.vibrations, qsTrId("dtc_vibrations_none"))
            // The same record by its key; an unknown key gives nothing.
            compare(diagnostics.getDtcData("gear"), byKey.gear)
            verify(!diagnostics.getDtcData("nope"))
            verify(!diagnostics.getDtcData(""))
        }

        // A unit without trouble codes of its own lists nothing in either list.
        function test_unitWithoutCodes_data() {
            return [
                { tag: "kestro", type: "kestro", edition: "advanced" },
                { tag: "unknown", type: "unknown_device", edition: "expert" }
            ]
        }

        function test_unitWithoutCodes(data) {
            answers.clear()
            verify(emulator.plugUnit(data.type, data.edition))
            tryVerify(function() { return mosfet.isDetected() && mosfet.isConnected() }, 20000)
            closeScreenPopups()
            compare(diagnostics.currentList, [])
            compare(diagnostics.allList, [])
            showDiagnostics("current")
            verify(diagnostics.noErrorsView.visible)
            verify(!diagnostics.currentGrid.visible)
            compare(menuEntry("contextMenu_clearDtc").enabled, false)
            closeMenu()
            selectList("all")
            verify(diagnostics.allGrid.visible)
            compare(diagnostics.allGrid.itemCount, 0)
            selectList("current")
        }

        // Only the unit's status events build the lists: a settings answer that brings other
        // trouble-code bytes leaves them; the next connection shows the change.
        function test_settingsAnswerKeepsTheLists() {
            plugWithCodes("orvik_v3", "expert", "", [0x01, 0, 0, 0, 0])
            showDiagnostics("current")
            compare(currentKeys(), ["uvp1"])
            answers.clear()
            mosfet.setSetting(SL.Settings.ERROR_1, 0x20)
            mosfet.updateSettings("user_action:test")
            compare(waitForAnswer("user_action:test"), "")
            compare(mosfet.getSetting(SL.Settings.ERROR_1), 0x20)
            compare(currentKeys(), ["uvp1"])
            verify(diagnostics.currentGrid.visible)

            unplug()
            compare(diagnostics.currentList, [])
            showDiagnostics("current")
            verify(diagnostics.noErrorsView.visible)
            verify(emulator.replugUnit())
            waitConnected()
            compare(currentKeys(), ["temp"])
        }
    }
}
