import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The diagnostics page on a preview: its lists, the Kodrix notice by the stored setting, the
// page menu's report entry, messenger and help centre, and the detail popup with the parsed
// reason and remedy items.
Item {
    id: root
    width: 1280
    height: 800

    DiagnosticsFixture {
        name: "DiagnosticsMenu"
        host: root

        function initTestCase() {
            createSharedScreen()
        }

        function cleanupTestCase() {
            endPreview()
            if (screen)
                screen.destroy()
        }

        function init() {
            screen.notificationBar.hide("all")
            browser.clear()
            generalSettings.setValue("KodrixWarning", 1)
        }

        function cleanup() {
            diagnostics.warningPopup.close()
            diagnostics.detailPopup.close()
            closeMenu()
            diagnostics.selectedPage = "current"
            endPreview()
        }

        // A preview of this model whose image holds these trouble-code bytes, listed as the
        // link's preview connection lists them.
        function previewWithCodes(kind, variant, codes) {
            deviceController.showPreview(kind, variant, "expert")
            tryVerify(function() {
                return cordex.isMosfetVirtual() && mosfet.type() === kind
                        && mosfet.variant() === variant
            }, 5000)
            var names = [SL.Settings.ERROR_1, SL.Settings.ERROR_2, SL.Settings.ERROR_3,
                         SL.Settings.ERROR_4, SL.Settings.ERROR_5]
            for (var i = 0; i < 5; ++i)
                mosfet.setSetting(names[i], codes[i])
            mosfet.updateSettings("user_action:test_setup")
            deviceController.deviceStatusChanged("mosfet", "connect_preview")
        }

        function test_previewLists() {
            previewWithCodes("pelvar", "v3", [0x80, 0, 0, 0x80, 0])
            showDiagnostics("current")
            compare(currentKeys(), ["gearOe", "ovl"])
            compare(diagnostics.allList.length, 25)
            verify(diagnostics.currentGrid.visible)
            // The preview's own images store no codes.
            deviceController.showPreview("orvik", "v2", "expert")
            tryVerify(function() { return mosfet.variant() === "v2" }, 5000)
            compare(diagnostics.currentList, [])
            compare(diagnostics.allList.length, 21)
            verify(diagnostics.noErrorsView.visible)
        }

        // The two items of a row share the larger natural height, also after the grid's width
        // changes.
        function test_gridRowsShareTheirHeight() {
            previewWithCodes("orvik", "v3", [0xFF, 0xFF, 0xFF, 0xFF, 0xFF])
            showDiagnostics("all")
            var grid = diagnostics.allGrid
            var check = function() {
                for (var i = 0; i + 1 < grid.itemCount; i += 2) {
                    var left = grid.item(i)
                    var right = grid.item(i + 1)
                    var tallest = Math.max(left.naturalHeight, right.naturalHeight)
                    if (left.height !== tallest || right.height !== tallest)
                        return false
                }
                return true
            }
            tryVerify(check, 2000)
            var first = grid.item(0)
            compare(first.width, (grid.width - 60) / 2)
            tryVerify(function() { return grid.item(2).y - grid.item(0).y === grid.item(0).height + 20 },
                      2000, "rows 20 px apart")
            root.width = 700
            tryVerify(check, 2000)
            root.width = 1280
            tryVerify(check, 2000)
        }

        function test_kodrixNotice_data() {
            return [
                { tag: "never stored", stored: undefined, opens: true },
                { tag: "stored 0", stored: 0, opens: true },
                { tag: "stored 1", stored: 1, opens: false }
            ]
        }

        function test_kodrixNotice(data) {
            previewWithCodes("orvik", "v3", [0, 0, 0, 0, 0])
            // A key without a value reads as an absent one.
            generalSettings.setValue("KodrixWarning", data.stored)
            showDiagnostics("current")
            selectList("all")
            var notice = diagnostics.warningPopup
            if (!data.opens) {
                wait(100)
                verify(!notice.visible)
                return
            }
            tryCompare(notice, "opened", true)
            verify(!notice.dontShowAgain.checked)
            // "misc_ok" without the box leaves the notice on.
            mouseClick(findChild(notice, "misc_ok"))
            tryCompare(notice, "visible", false)
            verify(Number(generalSettings.value("KodrixWarning", 0)) !== 1)
            selectList("current")
            selectList("all")
            tryCompare(notice, "opened", true)
            // The box is cleared at every opening; ticked, "misc_ok" stores 1.
            verify(!notice.dontShowAgain.checked)
            mouseClick(notice.dontShowAgain)
            verify(notice.dontShowAgain.checked)
            mouseClick(findChild(notice, "misc_ok"))
            tryCompare(notice, "visible", false)
            compare(Number(generalSettings.value("KodrixWarning", 0)), 1)
            selectList("current")
            selectList("all")
            wait(100)
            verify(!notice.visible)
        }

        function test_reportSignedOut() {
            verify(!app.userAccount.isLogged())
            previewWithCodes("orvik", "v3", [0, 0, 0, 0, 0])
            showDiagnostics("current")
            chooseFromMenu("contextMenu_sendReport")
            compare(screen.notificationBar.messageText, "manualReport_unavailableWhen_notLoggedIn")
            compare(screen.notificationBar.messageType, "info")
            compare(screen.notificationBar.task, "none")
            compare(screen.pageGroup.currentPage, "diagnostics")
        }

        // The page's report request leads the main screen to the report page.
        function test_sendReportShowsTheReportPage() {
            showDiagnostics("current")
            diagnostics.sendReport()
            compare(screen.pageGroup.currentPage, "report")
            showPage("diagnostics")
        }

        function test_webLinks_data() {
            return [
                { tag: "messenger", action: "misc_messenger",
                  url: "https://messenger.test.example/diagnostics" },
                { tag: "help centre", action: "diagnostics_nortakHelpCenter",
                  url: "https://help.test.example/centre" }
            ]
        }

        function test_webLinks(data) {
            showDiagnostics("current")
            chooseFromMenu(data.action)
            compare(browser.openedUrls.length, 1)
            compare(browser.openedUrls[0], data.url)
        }

        // "read more" opens the detail popup, which lists the reason and remedy texts split into
        // their numbered items.
        function test_detailPopup() {
            previewWithCodes("orvik", "v3", [0, 0x01, 0, 0, 0])
            showDiagnostics("current")
            var item = diagnostics.currentGrid.item(0)
            compare(item.record.key, "gear")
            mouseClick(findChild(item, "misc_readMore"))
            var popup = diagnostics.detailPopup
            tryCompare(popup, "opened", true)
            compare(popup.record.key, "gear")
            compare(popup.reasonItems, numberedItems(qsTrId("dtc_gear_reason")))
            compare(popup.todoItems, numberedItems(qsTrId("dtc_gear_todo")))
            verify(popup.width <= 726)
            verify(popup.height <= root.height - 60)
            mouseClick(findChild(popup, "misc_close"))
            tryCompare(popup, "visible", false)
        }

        // The items of "1. a<br>2. b" as the user reads them; a text without numbers is its
        // own single item.
        function numberedItems(text) {
            if (!/\d+\.\s/.test(text))
                return [text]
            return text.split("<br>").map(function(part) { return part.replace(/^\d+\.\s/, "") })
        }

        // A number right after the previous item's number gives an empty item, never the rest
        // of the text; lead-ins are dropped, and a text without numbers is one item.
        function test_detailPopupParsing_data() {
            return [
                { tag: "two items", reason: "1. Dirty sensor.<br>2. Worn plate.",
                  items: ["Dirty sensor.", "Worn plate."] },
                { tag: "lead-in", reason: "Check: 1. Dirty sensor.", items: ["Dirty sensor."] },
                { tag: "no numbers", reason: "Just one reason.", items: ["Just one reason."] },
                { tag: "number too close", reason: "1. A 2. B", items: ["", "B"] },
                { tag: "single number", reason: "1. Word", items: ["Word"] }
            ]
        }

        function test_detailPopupParsing(data) {
            var popup = diagnostics.detailPopup
            popup.show({ key: "test", iconType: "error", code: "T1", oldCode: "", name: "Test",
                         explanation: "", reason: data.reason, todo: "1. Fix it.",
                         vibrations: "" })
            tryCompare(popup, "opened", true)
            compare(popup.reasonItems, data.items)
            compare(popup.todoItems, ["Fix it."])
            var list = findChild(popup, "dtcPopupReasons")
            for (var i = 0; i < data.items.length; ++i)
                compare(findChild(list, "dotListItem" + i).text, data.items[i])
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }
}
