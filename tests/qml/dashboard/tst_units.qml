import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import DashboardTestSupport 1.0
import "../mainscreen"

// The dashboard against the emulated adapter and units through the real wired link: the
// adapter's box, units of several families plugged, pulled and plugged again, a locked and an
// unknown unit with their statements and the statements' reactions, the firmware-update
// statement, and producer data from the cloud written into the emulated unit's image.
Item {
    id: root
    width: 1280
    height: 800

    SignalSpy { id: answers; target: deviceController; signalName: "settingsDataChanged" }
    SignalSpy { id: saveSpy; target: mosfet; signalName: "saveSettings" }
    SignalSpy { id: startUpdateSpy; target: app.maintenanceTool; signalName: "startUpdate" }

    MainScreenFixture {
        name: "DashboardUnits"
        host: root

        property Item dashboard: null
        property var secondNames: []

        // Byte addresses of the expert settings layout (profile 0) and the profile offsets.
        readonly property var address: ({
            fireModeSafe: 11, fireModeSemi: 12, fireModeAuto: 13, cycleDetection: 18,
            triggerMode: 30, customer: 50, replica: 51, regionalLock: 64
        })
        readonly property var profileOffsets: [0, 190, 223]

        function noteSecondName() {
            secondNames = secondNames.concat([dashboard.secondDevice1.name])
        }

        // One screen for the whole file: the adapter's start is awaited once.
        function initTestCase() {
            var component = Qt.createComponent("qrc:/MainScreenPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            screen = component.createObject(host, { width: host.width, height: host.height })
            verify(screen !== null)
            dashboard = page("dashboard")
            dashboard.secondDevice1.nameChanged.connect(noteSecondName)
            app.userAccount.skipRegistrationRequest()
            tryVerify(function() { return cordex.isConnected() }, 30000)
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function init() {
            emulator.presetImage([])
            screen.notificationBar.hide("all")
            showPage("dashboard")
            browser.clear()
            startUpdateSpy.clear()
        }

        function cleanup() {
            screen.popups.nonZevPopup.close()
            screen.popups.newerGenerationOffer.close()
            if (emulator.hasUnit())
                unplug()
            emulator.presetImage([])
        }

        function unplug() {
            showPage("dashboard")
            emulator.unplugUnit()
            tryVerify(function() { return !mosfet.isDetected() }, 20000)
            tryCompare(dashboard.secondDevice1, "name", qsTrId("device_state_disconnected"), 5000)
        }

        function plug(type, edition, version) {
            secondNames = []
            answers.clear()
            verify(emulator.plugUnit(type, edition, version || ""))
            // The box follows the unit's "connected", which comes after its settings are read.
            tryCompare(dashboard.secondDevice1, "thisDevice", "mosfet", 20000)
            verify(mosfet.isConnected())
            screen.popups.nonZevPopup.close()
            answers.clear()
            saveSpy.clear()
        }

        function waitForAnswer(reason) {
            var found = function() {
                for (var i = 0; i < answers.count; ++i) {
                    if (answers.signalArguments[i][0] === reason)
                        return i
                }
                return -1
            }
            tryVerify(function() { return found() >= 0 }, 20000, "no answer " + reason)
            return answers.signalArguments[found()][1]
        }

        function statementKeys() {
            return dashboard.statementsManager.statements.map(function(s) {
                return s.deviceType + ":" + s.action
            })
        }

        function statement(deviceType, action) {
            var list = dashboard.statementsManager.statements
            for (var i = 0; i < list.length; ++i) {
                if (list[i].deviceType === deviceType && list[i].action === action)
                    return list[i]
            }
            return null
        }

        function clickStatement(deviceType, action) {
            var list = dashboard.statementsManager.statements
            for (var i = 0; i < list.length; ++i) {
                if (list[i].deviceType === deviceType && list[i].action === action) {
                    var item = findChild(dashboard, "statementItem" + i)
                    verify(item !== null)
                    mouseClick(findChild(item, "statementItemMessageArea"), 10, 5)
                    return
                }
            }
            fail("no statement " + deviceType + " " + action)
        }

        // The family's image as the emulated unit starts with it, changed by a list of
        // [address, value] pairs; the next plugged unit starts with it.
        function presetChanged(type, edition, version, changes) {
            verify(emulator.plugUnit(type, edition, version || ""))
            tryVerify(function() { return emulator.unitImage().length === 328 }, 5000)
            var image = emulator.unitImage()
            emulator.unplugUnit()
            tryVerify(function() { return !mosfet.isDetected() }, 20000)
            changes.forEach(function(change) { image[change[0]] = change[1] })
            verify(emulator.presetImage(image))
            return image
        }

        function differences(a, b) {
            var list = []
            for (var i = 0; i < Math.max(a.length, b.length); ++i) {
                if (a[i] !== b[i])
                    list.push(i)
            }
            return list
        }

        function test_adapterPulledAndPlugged() {
            var first = dashboard.firstDevice
            var second = dashboard.secondDevice1
            compare(first.thisDevice, "cordex")
            verify(first.shown && first.isActive)
            compare(String(first.iconSource), "qrc:/img/devices/cordex.svg")
            compare(first.name, qsTrId("devices_cordex_name"))
            verify(second.shown)
            compare(second.name, qsTrId("device_state_disconnected"))
            verify(!second.isActive)
            verify(!second.arrowShown)
            compare(String(second.iconSource), "qrc:/img/devices/unit_off.svg")
            verify(!part("addDeviceBox").shown)
            verify(!part("secondAddDeviceBox").shown)
            compare(statementKeys().filter(function(k) { return k.indexOf("cordex:") === 0 }),
                    cordex.hasProgram() ? [] : ["cordex:no_program_detected"])

            emulator.unplugAdapter()
            tryCompare(first, "shown", false, 20000)
            verify(!second.shown)
            verify(part("addDeviceBox").shown)
            compare(statementKeys(), [])

            verify(emulator.plugAdapter())
            tryVerify(function() { return cordex.isConnected() }, 30000)
            tryCompare(first, "thisDevice", "cordex", 5000)
            verify(first.shown)
            compare(second.name, qsTrId("device_state_disconnected"))
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        }

        function test_unitFamilies_data() {
            return [
                { tag: "orvik v3 expert", type: "orvik_v3", edition: "expert", version: "",
                  name: "devices_orvikv3_name", icon: "orvik_v3", badge: "expert" },
                { tag: "orvik v2 basic", type: "orvik_v2", edition: "basic", version: "",
                  name: "devices_orvikv2_name", icon: "orvik_v2", badge: "basic" },
                { tag: "pelvar v2 advanced", type: "pelvar_v2", edition: "advanced", version: "",
                  name: "devices_pelvarv2_name", icon: "pelvar_v2", badge: "advanced" },
                { tag: "pelvar v3 expert", type: "pelvar_v3", edition: "expert", version: "",
                  name: "devices_pelvarv3_name", icon: "pelvar_v3", badge: "expert" },
                { tag: "kestro", type: "kestro", edition: "expert", version: "",
                  name: "devices_kestro_name", icon: "kestro", badge: "none" }
            ]
        }

        // Each family: recognised, shown with its name, picture and edition; pulled, the box
        // falls back to the placeholder; plugged again, shown again.
        function test_unitFamilies(data) {
            plug(data.type, data.edition, data.version)
            var second = dashboard.secondDevice1
            compare(secondNames[0], qsTrId("device_state_recognizing"))
            compare(second.name, qsTrId(data.name))
            compare(String(second.iconSource), "qrc:/img/devices/" + data.icon + ".svg")
            compare(second.firmwareEdition, data.badge)
            verify(second.isActive)
            verify(second.arrowShown)
            verify(!second.ruvellTrigger)
            verify(dashboard.firstDevice.rightConnetionActivity)
            compare(statementKeys().filter(function(k) { return k.indexOf("mosfet:") === 0 }), [])

            unplug()
            verify(!second.isActive)
            compare(String(second.iconSource), "qrc:/img/devices/unit_off.svg")
            compare(second.thisDevice, "none")

            secondNames = []
            verify(emulator.replugUnit())
            tryCompare(second, "thisDevice", "mosfet", 20000)
            compare(secondNames[0], qsTrId("device_state_recognizing"))
            compare(second.name, qsTrId(data.name))
            mouseClick(second)
            compare(screen.pageGroup.currentPage, "device_details")
        }

        // A locked unit: the statement, which opens the maker's messenger; unplugged, the
        // statement goes.
        function test_lockedUnit() {
            plug("orvik_v3", "expert", "9.9-01")
            verify(mosfet.isLocked())
            var blocked = statement("mosfet", "device_blocked")
            verify(blocked !== null)
            compare(blocked.icon, "error")
            compare(blocked.message, qsTrId("statements_deviceBlocked").split("%1")
                    .join(qsTrId("devices_orvikv3_name")))
            compare(blocked.reaction, "open_nortak_messenger")
            clickStatement("mosfet", "device_blocked")
            compare(browser.openedUrls, ["https://messenger.test/nortak"])
            unplug()
            compare(statementKeys(), [])
            plug("orvik_v3", "expert")
            compare(statement("mosfet", "device_blocked"), null)
        }

        // An unknown unit asks for a newer program, whose update the statement starts.
        function test_unknownUnit() {
            plug("unknown_device", "expert")
            var second = dashboard.secondDevice1
            compare(second.name, qsTrId("devices_unsupported_name"))
            compare(String(second.iconSource), "qrc:/img/devices/unit.svg")
            compare(second.firmwareEdition, "none")
            compare(statementKeys(), ["mosfet:unsupported_device_detected"])
            compare(statement("mosfet", "unsupported_device_detected").reaction, "update_velda")
            clickStatement("mosfet", "unsupported_device_detected")
            compare(startUpdateSpy.count, 1)
            unplug()
            compare(statementKeys(), [])
        }

        function test_firmwareUpdateStatement() {
            plug("orvik_v3", "expert")
            deviceController.onUpdateAvailableFirmware("mosfet", [
                { firmware_version: "9.0-01", version: 1 }
            ])
            var offer = statement("mosfet", "update_firmware_available")
            verify(offer !== null)
            compare(offer.icon, "info")
            compare(offer.message, qsTrId("statements_firmwareUpdateAvailable").split("%1")
                    .join(qsTrId("devices_orvikv3_name")))
            clickStatement("mosfet", "update_firmware_available")
            compare(screen.pageGroup.currentPage, "device_details")
            compare(screen.deviceDetailsPage.getPage(), "availableFirmwareListPage")
            showPage("dashboard")
            // A list without a newer version takes the statement back.
            deviceController.onUpdateAvailableFirmware("mosfet", [
                { firmware_version: "1.0-01", version: 1 }
            ])
            compare(statement("mosfet", "update_firmware_available"), null)
            deviceController.onUpdateAvailableFirmware("mosfet", [
                { firmware_version: "9.0-01", version: 1 }
            ])
            verify(statement("mosfet", "update_firmware_available") !== null)
            unplug()
            compare(statementKeys(), [])
        }

        function test_adapterFirmwareStatement() {
            deviceController.onUpdateAvailableFirmware("cordex", [
                { firmware_version: "99.0-01", version: 1 }
            ])
            var available = cordex.isFirmwareUpdateAvailable()
            compare(statement("cordex", "update_firmware_available") !== null, available)
            if (available) {
                clickStatement("cordex", "update_firmware_available")
                compare(screen.pageGroup.currentPage, "cordex_details")
                showPage("dashboard")
            }
            deviceController.onUpdateAvailableFirmware("cordex", [
                { firmware_version: "0.1-01", version: 1 }
            ])
            compare(statement("cordex", "update_firmware_available"), null)
        }

        // The cloud's regional lock on an expert unit without it: every profile's fire modes,
        // cycle detection and trigger mode where they differ, and the lock, in one change set.
        function test_regionalLockOnExpertUnit() {
            var changes = []
            profileOffsets.forEach(function(offset) {
                changes.push([address.fireModeSafe + offset, 1])
                changes.push([address.fireModeSemi + offset, 2])
                changes.push([address.fireModeAuto + offset, 2])
                changes.push([address.cycleDetection + offset, 0])
            })
            var preset = presetChanged("orvik_v3", "expert", "", changes)
            plug("orvik_v3", "expert")
            verify(mosfet.hasExpertEepromStructure())
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 0)
            var before = emulator.unitImage()
            compare(differences(before, preset), [])
            var modeBefore = [0, 1, 2].map(function(p) {
                return mosfet.getProfilableSetting(SL.Settings.TRIGGER_MODE, p)
            })

            DashboardTestSupport.announceDeviceValues(app.oemData, -1, -1, 1)
            compare(saveSpy.count, 1)
            compare(waitForAnswer("set_rl"), "")
            tryVerify(function() { return differences(before, emulator.unitImage()).length > 0 },
                      10000)
            var expected = before.slice()
            profileOffsets.forEach(function(offset, p) {
                expected[address.fireModeSafe + offset] = 0
                expected[address.fireModeSemi + offset] = 1
                expected[address.fireModeAuto + offset] = 1
                expected[address.cycleDetection + offset] = 1
                if (modeBefore[p] !== 0)
                    expected[address.triggerMode + offset] &= ~1
            })
            expected[address.regionalLock] |= 1
            compare(differences(emulator.unitImage(), expected), [])
            compare(answers.count, 1)
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 1)

            // The same values again change nothing.
            DashboardTestSupport.announceDeviceValues(app.oemData, -1, -1, 1)
            compare(saveSpy.count, 1)
        }

        // Lock 0: an auto position of 1 goes back to 2, in every profile.
        function test_regionalLockLifted() {
            var changes = [[address.regionalLock, 1]]
            profileOffsets.forEach(function(offset) { changes.push([address.fireModeAuto + offset, 1]) })
            presetChanged("pelvar_v3", "expert", "", changes)
            plug("pelvar_v3", "expert")
            compare(mosfet.getSetting(SL.Settings.REGIONAL_LOCK), 1)
            var before = emulator.unitImage()
            DashboardTestSupport.announceDeviceValues(app.oemData, -1, -1, 0)
            compare(waitForAnswer("set_rl"), "")
            var expected = before.slice()
            profileOffsets.forEach(function(offset) { expected[address.fireModeAuto + offset] = 2 })
            expected[address.regionalLock] &= ~1
            tryVerify(function() { return differences(emulator.unitImage(), expected).length === 0 },
                      10000, "image " + differences(emulator.unitImage(), expected))
        }

        // The cloud's producer and replica: written when they differ, remembered by serial
        // number and shown with the producer's logo and the replica's name; a lock arriving
        // without them keeps the remembered producer and the shown replica.
        function test_producerAndReplica() {
            DashboardTestSupport.storeProducent(app.oemData, 7, 1700000000,
                "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96'>"
                + "<rect width='96' height='96' fill='#44AF69'/></svg>",
                [{ id: 3, name: "Falcon" }, { id: 5, name: "Osprey" }])
            presetChanged("orvik_v3", "expert", "", [[address.customer, 7], [address.replica, 3]])
            var replicaNames = []
            var names = function(name) { replicaNames.push(name) }
            dashboard.mosfetReplicaNameChanged.connect(names)
            plug("orvik_v3", "expert")
            var second = dashboard.secondDevice1
            var serial = mosfet.serialNumber()
            compare(second.name, "Falcon")
            compare(String(second.iconSource), app.oemData.getProducentLogoPath(7))
            tryCompare(findChild(second, "deviceBoxIcon"), "status", Image.Ready, 5000)
            compare(app.oemData.getSerialNumberData(serial, "producent"), 7)
            compare(app.oemData.getSerialNumberData(serial, "replica"), 3)
            compare(replicaNames, ["Falcon"])

            // Equal to the unit: nothing is written, the box and the cache are refreshed.
            app.oemData.addSerialNumberData(serial, 0, 0)
            DashboardTestSupport.announceDeviceValues(app.oemData, 7, 3, 0)
            compare(saveSpy.count, 0)
            compare(app.oemData.getSerialNumberData(serial, "producent"), 7)
            compare(second.name, "Falcon")

            // Only a lock: the cached producer and the shown replica stay.
            DashboardTestSupport.announceDeviceValues(app.oemData, -1, -1, 1)
            compare(waitForAnswer("set_rl"), "")
            compare(second.name, "Falcon")
            compare(String(second.iconSource), app.oemData.getProducentLogoPath(7))
            compare(app.oemData.getSerialNumberData(serial, "producent"), 7)
            compare(app.oemData.getSerialNumberData(serial, "replica"), 3)

            // Another replica with the lock lifted: one change set with both.
            answers.clear()
            var before = emulator.unitImage()
            DashboardTestSupport.announceDeviceValues(app.oemData, 7, 5, 0)
            compare(saveSpy.count, 2)
            compare(waitForAnswer("set_oem_and_rl"), "")
            compare(answers.count, 1)
            tryCompare(second, "name", "Osprey")
            compare(app.oemData.getSerialNumberData(serial, "replica"), 5)
            tryVerify(function() { return emulator.unitByte(address.replica) === 5 }, 10000)
            compare(emulator.unitByte(address.customer), 7)
            compare(emulator.unitByte(address.regionalLock) & 1, 0)
            dashboard.mosfetReplicaNameChanged.disconnect(names)
            compare(replicaNames, ["Falcon", "Falcon", "Osprey"])
        }

        // A unit of the older layout takes only the lock; its producer and replica are not
        // written, remembered or shown.
        function test_olderLayoutTakesOnlyTheLock() {
            plug("orvik_v2", "basic", "2.9-01")
            verify(!mosfet.hasExpertEepromStructure())
            var serial = mosfet.serialNumber()
            app.oemData.addSerialNumberData(serial, 0, 0)
            var lock = mosfet.getSetting(SL.Settings.REGIONAL_LOCK)
            var before = emulator.unitImage()
            DashboardTestSupport.announceDeviceValues(app.oemData, 7, 3, 1 - lock)
            compare(saveSpy.count, 1)
            compare(waitForAnswer("set_rl"), "")
            tryVerify(function() { return differences(before, emulator.unitImage()).length > 0 },
                      10000)
            compare(differences(before, emulator.unitImage()), [address.regionalLock])
            compare(emulator.unitByte(address.regionalLock) & 1, 1 - lock)
            compare(app.oemData.getSerialNumberData(serial, "producent"), 0)
            compare(dashboard.secondDevice1.name, qsTrId("devices_orvikv2_name"))

            DashboardTestSupport.announceDeviceValues(app.oemData, 7, 3, 1 - lock)
            compare(saveSpy.count, 1)
        }

        // The branded-trigger badge of a Pelvar v2 with that trigger, on a program that supports
        // it; a trigger calibration's answer looks again.
        function test_brandedTriggerBadge_data() {
            return [
                { tag: "supported program", version: "3.2-01", trigger: 1, badge: true },
                { tag: "older program", version: "3.1-01", trigger: 1, badge: false },
                { tag: "regular trigger", version: "3.2-01", trigger: 0, badge: false }
            ]
        }

        function test_brandedTriggerBadge(data) {
            presetChanged("pelvar_v2", "expert", data.version, [[63, data.trigger]])
            plug("pelvar_v2", "expert", data.version)
            compare(mosfet.getSetting(SL.Settings.TRIGGER_TYPE), data.trigger)
            var second = dashboard.secondDevice1
            compare(second.ruvellTrigger, data.badge)
            compare(findChild(second, "deviceBoxTriggerBadge").visible, data.badge)
            if (!data.badge)
                return
            mosfet.setSetting(SL.Settings.TRIGGER_TYPE, 0)
            mosfet.updateSettings("trigger_calibration")
            compare(waitForAnswer("trigger_calibration"), "")
            verify(!second.ruvellTrigger)
        }

        function test_kestroTakesNothing() {
            plug("kestro", "expert")
            DashboardTestSupport.announceDeviceValues(app.oemData, 7, 3, 1)
            compare(saveSpy.count, 0)
            compare(dashboard.secondDevice1.name, qsTrId("devices_kestro_name"))
        }
    }
}
