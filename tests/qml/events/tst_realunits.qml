import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs
import "../mainscreen"

// Real units on the emulated adapter's line reach the main screen through the real wired link:
// the unit joins the device menu, a locked unit is reported, a unit of the older generation is
// offered its update, and a firmware list that holds the newer generation is offered once per
// installation. "Continue without an account" switches the port scan on, which finds the
// adapter; each case plugs its unit and pulls it out again.
Item {
    id: root
    width: 1280
    height: 800

    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    MainScreenFixture {
        name: "RealUnits"
        host: root

        // One screen for the whole file: the adapter's start is awaited once.
        function initTestCase() {
            var component = Qt.createComponent("qrc:/MainScreenPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            screen = component.createObject(host, { width: host.width, height: host.height })
            verify(screen !== null)
            app.userAccount.skipRegistrationRequest()
            tryVerify(function() { return cordex.isConnected() }, 30000)
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
            // The report page is made when first shown; shown once, it follows each unit.
            makePages(["report"])
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function init() {
            generalSettings.setValue("ZEVv2MessagePopup", 0)
            screen.notificationBar.hide("all")
        }

        function cleanup() {
            screen.popups.nonZevPopup.close()
            screen.popups.newerGenerationOffer.close()
            if (emulator.hasUnit())
                unplug()
        }

        // On the dashboard an interrupted unit is dropped without asking.
        function unplug() {
            showPage("dashboard")
            emulator.unplugUnit()
            tryVerify(function() { return !mosfet.isDetected() }, 20000)
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "none", 5000)
        }

        function plug(type, edition, version) {
            verify(emulator.plugUnit(type, edition, version || ""))
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 20000)
            verify(mosfet.isConnected())
        }

        function offerFirmware(version) {
            deviceController.onUpdateAvailableFirmware("mosfet", [
                { firmware_version: version, version: 1 }
            ])
        }

        function test_unitConnects_data() {
            return [
                { tag: "orvik v3 expert", type: "orvik_v3", edition: "expert",
                  name: "devices_orvikv3_name", locked: false, notice: false },
                { tag: "pelvar v2 basic", type: "pelvar_v2", edition: "basic",
                  name: "devices_pelvarv2_name", locked: false, notice: false },
                { tag: "kestro", type: "kestro", edition: "basic", name: "devices_kestro_name",
                  locked: false, notice: false },
                { tag: "locked orvik v3", type: "orvik_v3", edition: "expert", version: "9.9-01",
                  name: "devices_orvikv3_name", locked: true, notice: false },
                { tag: "older orvik v2", type: "orvik_v2", edition: "basic", version: "2.9-01",
                  name: "devices_orvikv2_name", locked: false, notice: true, kestroNote: true },
                { tag: "older orvik v3", type: "orvik_v3", edition: "advanced",
                  version: "2.9-01", name: "devices_orvikv3_name", locked: false, notice: true,
                  kestroNote: false }
            ]
        }

        function test_unitConnects(data) {
            plug(data.type, data.edition, data.version)
            compare(findChild(screen.deviceDropdownMenu, "deviceDropdownMenuName").text,
                    qsTrId(data.name))
            compare(screen.reportPage.deviceName, qsTrId(data.name))
            verify(!screen.previewBar.visible)
            compare(screen.notificationBar.notificationVisibility, data.locked)
            if (data.locked)
                compare(screen.notificationBar.messageText, "misc_notificationBar_deviceBlocked")
            var notice = screen.popups.nonZevPopup
            tryCompare(notice, "visible", data.notice)
            if (data.notice)
                compare(notice.kestroNoteShown, data.kestroNote)

            unplug()
            tryCompare(notice, "visible", false)
        }

        function test_newerGenerationOffer_data() {
            return [
                { tag: "orvik", type: "orvik_v3",
                  message: qsTrId("alert_zevv2_available_subtitle_orvik") },
                { tag: "pelvar", type: "pelvar_v3",
                  message: app.language.appendHyperlink(qsTrId("alert_zevv2_available_subtitle"),
                                                        webLinks.triggerProgrammingHelp) }
            ]
        }

        // Considered once: after the first offer neither a later list nor another unit brings
        // it back.
        function test_newerGenerationOffer(data) {
            // A program before the Tallo-ready range, which has its own offer.
            plug(data.type, "expert", "3.4-01")
            verify(!mosfet.isZEVv2())
            verify(!mosfet.isInBootloader())
            verify(mosfet.hasExpertEepromStructure())
            verify(!mosfet.hasDedicatedTALLOReadyFirmware())
            var offer = screen.popups.newerGenerationOffer

            offerFirmware("3.9-01")
            verify(!offer.visible)
            compare(Number(generalSettings.value("ZEVv2MessagePopup", 0)), 0)

            offerFirmware("4.0-01")
            tryCompare(offer, "opened", true)
            compare(offer.messageText, data.message)
            compare(Number(generalSettings.value("ZEVv2MessagePopup", 0)), 1)
            offer.buttonClicked("accept")
            tryCompare(offer, "visible", false)
            compare(screen.pageGroup.currentPage, "device_details")
            compare(screen.deviceDetailsPage.getPage(), "availableFirmwareListPage")

            offerFirmware("4.1-01")
            verify(!offer.visible)
            unplug()
            plug("orvik_v2", "expert", "3.4-01")
            offerFirmware("4.0-01")
            verify(!offer.visible)
        }

        // A unit already of the newer generation is not offered it, but the offer counts as
        // considered.
        function test_newerGenerationUnitIsNotOffered() {
            plug("orvik_v3", "expert", "4.0-01")
            verify(mosfet.isZEVv2())
            offerFirmware("4.1-01")
            verify(!screen.popups.newerGenerationOffer.visible)
            compare(Number(generalSettings.value("ZEVv2MessagePopup", 0)), 1)
        }

        function test_newerGenerationOfferClosesWithTheUnit() {
            plug("orvik_v3", "expert", "3.4-01")
            offerFirmware("4.0-01")
            var offer = screen.popups.newerGenerationOffer
            tryCompare(offer, "opened", true)
            unplug()
            verify(!offer.visible)
        }

        // Away from the dashboard an interruption asks; the unit coming back closes the
        // question, and the question's close button waits while the unit is recognised.
        function test_interruptedUnitComesBack() {
            plug("orvik_v3", "expert")
            showPage("asg_calculator")
            var question = screen.popups.predisconnectPopup
            emulator.unplugUnit()
            tryCompare(question, "opened", true, 20000)
            verify(emulator.replugUnit())
            tryCompare(question, "visible", false, 20000)
            tryVerify(function() { return mosfet.isConnected() }, 20000)
            compare(screen.deviceDropdownMenu.currentDeviceType, "mosfet")
            compare(screen.pageGroup.currentPage, "asg_calculator")
        }
    }
}
