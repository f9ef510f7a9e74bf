import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The second-row bars under the tool bar: where each one stands, and what its choice does.
Item {
    id: root
    width: 1280
    height: 800

    MainScreenFixture {
        name: "SecondRowBars"
        host: root

        readonly property var profilePages: ["general", "trigger", "selector", "magazine"]

        function init() {
            createScreen()
        }

        function cleanup() {
            endPreview()
        }

        function clickRight(bar) {
            mouseClick(bar, bar.width * 3 / 4, bar.height / 2)
        }

        function clickLeft(bar) {
            mouseClick(bar, bar.width / 4, bar.height / 2)
        }

        function setProfilability(value) {
            mosfet.setSetting(SL.Settings.PROFILABILITY, value)
            mosfet.updateSettings("user_action:profile")
            tryVerify(function() { return mosfet.getSetting(SL.Settings.PROFILABILITY) === value },
                      5000)
        }

        // edition: the preview's edition, or none for no unit; preset: the bar's state before;
        // route: the pages shown in turn; shown: the bar's state after the last one.
        function test_profileBarVisibility_data() {
            var rows = profilePages.map(function(name) {
                return { tag: "expert on " + name, edition: "expert", route: [name],
                         shown: true }
            })
            return rows.concat([
                { tag: "expert on dashboard", edition: "expert", route: ["general", "dashboard"],
                  shown: false },
                { tag: "expert on device details", edition: "expert",
                  route: ["general", "device_details"], shown: false },
                { tag: "expert on about keeps it", edition: "expert", route: ["general", "about"],
                  shown: true },
                { tag: "expert without profiles", edition: "expert", profilability: 1,
                  route: ["general"], shown: false },
                { tag: "basic", edition: "basic", route: ["general"], shown: false },
                { tag: "advanced", edition: "advanced", route: ["trigger"], shown: false },
                { tag: "no unit keeps shown", preset: true, route: ["dashboard"], shown: true },
                { tag: "no unit keeps hidden", preset: false, route: ["general"], shown: false }
            ])
        }

        function test_profileBarVisibility(data) {
            if (data.edition) {
                startPreview(data.edition)
                if (data.profilability !== undefined)
                    setProfilability(data.profilability)
            }
            if (data.preset !== undefined)
                screen.topBarBox.profileBarShown = data.preset
            data.route.forEach(showPage)
            compare(screen.profileBar.visible, data.shown)
            compare(screen.topBarBox.height, 84 + (data.edition ? 32 : 0) + (data.shown ? 48 : 0))
        }

        // A profile picked in the bar goes to the four settings pages; the general page's new
        // default profile becomes the bar's active and chosen profile.
        function test_profileBarSignals() {
            startPreview("expert")
            showPage("general")
            var bar = screen.profileBar
            // The connected preview unit's own profile, 0 in the default image.
            compare(bar.currentProfile, 0)
            compare(bar.activeProfile, 0)
            mouseClick(part("profileTab_2"))
            compare(bar.currentProfile, 2)
            profilePages.forEach(function(name) { compare(page(name).profile, 2, name) })

            page("general").defaultProfileChanged(1)
            compare(bar.activeProfile, 1)
            compare(bar.currentProfile, 1)
            profilePages.forEach(function(name) { compare(page(name).profile, 1, name) })
            verify(findChild(part("profileTab_1"), "profileTabActiveIcon").visible)
            verify(!findChild(part("profileTab_2"), "profileTabActiveIcon").visible)
        }

        function test_statisticsBar() {
            var bar = screen.statisticsBar
            var statistics = page("statistics")
            verify(!bar.visible)
            showPage("statistics")
            verify(bar.visible)
            compare(screen.pageArea.y, 84 + 48)
            statistics.electricalVisibility = false
            verify(!bar.visible)
            statistics.electricalVisibility = true
            verify(bar.visible)

            // The page scrolls to the group (animated); the bar follows the group in view.
            tryVerify(function() {
                return statistics.flickable.contentHeight > statistics.flickable.height
            }, 2000)
            clickRight(bar)
            tryCompare(statistics, "currentPage", "electrical")
            compare(bar.currentSelection, "electrical")
            statistics.setPage("airsoft")
            tryCompare(bar, "currentSelection", "airsoft")

            showPage("dashboard")
            verify(!bar.visible)
        }

        function test_diagnosticsBar() {
            var bar = screen.diagnosticsBar
            showPage("diagnostics")
            verify(!bar.visible)
            startPreview("expert")
            showPage("dashboard")
            showPage("diagnostics")
            verify(bar.visible)
            compare(screen.topBarBox.height, 84 + 32 + 48)
            tryCompare(bar, "y", 0)
            clickRight(bar)
            compare(page("diagnostics").selectedPage, "all")
            // The switch to "all" offers the modal notice on the list of every code.
            tryCompare(page("diagnostics").warningPopup, "opened", true)
            page("diagnostics").warningPopup.close()
            tryCompare(page("diagnostics").warningPopup, "visible", false)
            clickLeft(bar)
            compare(page("diagnostics").selectedPage, "current")
            showPage("trigger")
            verify(!bar.visible)
        }

        function test_addDeviceBarVisibility_data() {
            return [
                { tag: "adding", enable: true, sub: "addDevice", shown: true },
                { tag: "preview choice", enable: true, sub: "previewDevice", shown: true },
                { tag: "preview only", enable: false, sub: "previewDevice", shown: false },
                { tag: "edition choice", enable: true, sub: "previewEdition", shown: false },
                { tag: "troubleshooting", enable: true, sub: "cordexTroubleshooting",
                  shown: false }
            ]
        }

        function test_addDeviceBarVisibility(data) {
            var choose = page("choosedevice")
            choose.enableAddDevice = data.enable
            showPage("choosedevice")
            choose.setPage(data.sub)
            compare(screen.addDeviceBar.visible, data.shown)
        }

        function test_addDeviceBarChoice() {
            var choose = page("choosedevice")
            var bar = screen.addDeviceBar
            choose.enableAddDevice = true
            choose.setPage("addDevice")
            showPage("choosedevice")
            verify(bar.visible)
            clickRight(bar)
            compare(choose.getPage(), "previewDevice")
            compare(bar.currentSelection, "preview")
            clickLeft(bar)
            compare(choose.getPage(), "addDevice")

            clickRight(bar)
            choose.closeChoosePreview()
            compare(screen.pageGroup.currentPage, "dashboard")
            verify(!bar.visible)
            compare(bar.currentSelection, "connect")
        }

        function test_firmwareTypeBar() {
            var details = page("device_details")
            var bar = screen.firmwareTypeBar
            showPage("device_details")
            verify(!bar.visible)
            // No Tallo-ready list is offered without a unit.
            details.setPage("availableFirmwareListPage")
            verify(!bar.visible)
            showPage("dashboard")
            details.setPage("availableFirmwareListPage")
            showPage("device_details")
            verify(!bar.visible)
            // Over the unit's list while its Tallo-ready list has entries.
            startPreview("expert")
            deviceController.onUpdateAvailableFirmware("mosfet", [
                { firmware_version: "4.1" }, { firmware_version: "3.5-01", version: 2 }])
            screen.deviceDropdownMenu.selectDeviceFromList("mosfet")
            showPage("device_details")
            details.setPage("availableFirmwareListPage")
            verify(bar.visible)
            clickRight(bar)
            compare(details.firmwareType, "talloReady")
            details.setPage("certificationsPage")
            verify(!bar.visible)

            showPage("dashboard")
            compare(details.firmwareType, "standard")
            compare(bar.currentSelection, "standard")
            verify(!bar.visible)
        }
    }
}
