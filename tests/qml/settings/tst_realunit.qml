import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../mainscreen"

// The General page and its popups against an emulated unit through the real wired link: an
// edit in the profile chosen on the profile bar reaches the unit's image, the undo puts it
// back, a refused write is reported and the popups show the stored values again, the restore
// menu restores chosen parts or the factory image, and a unit of an older program (not Zev v2)
// gets the switches of that generation.
Item {
    id: root
    width: 1280
    height: 800

    SignalSpy {
        id: answers
        target: deviceController
        signalName: "settingsDataChanged"
    }

    MainScreenFixture {
        name: "RealUnit"
        host: root

        property Item general: null

        // One screen for the whole file: the adapter's start is awaited once.
        function initTestCase() {
            var component = Qt.createComponent("qrc:/MainScreenPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            screen = component.createObject(host, { width: host.width, height: host.height })
            verify(screen !== null)
            general = page("general")
            app.userAccount.skipRegistrationRequest()
            tryVerify(function() { return cordex.isConnected() }, 30000)
            tryCompare(screen.popups.busyPopup, "visible", false, 8000)
        }

        function cleanupTestCase() {
            if (screen)
                screen.destroy()
        }

        function init() {
            emulator.clearFaults()
            screen.notificationBar.hide("all")
        }

        function cleanup() {
            emulator.clearFaults()
            screen.popups.nonZevPopup.close()
            screen.popups.undoPopup.close()
            if (emulator.hasUnit()) {
                showPage("dashboard")
                emulator.unplugUnit()
                tryVerify(function() { return !mosfet.isDetected() }, 20000)
                tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "none", 5000)
            }
        }

        function plug(type, edition, version) {
            answers.clear()
            verify(emulator.plugUnit(type, edition, version || ""))
            tryCompare(screen.deviceDropdownMenu, "currentDeviceType", "mosfet", 20000)
            waitForAnswer("connection")
            screen.popups.nonZevPopup.close()
            answers.clear()
        }

        // Waits for the settings answer with this reason and returns its error text.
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

        function popup(name) {
            var p = findChild(general, name)
            verify(p !== null, name)
            return p
        }

        function differences(a, b) {
            var count = 0
            for (var i = 0; i < Math.max(a.length, b.length); ++i) {
                if (a[i] !== b[i])
                    ++count
            }
            return count
        }

        // The vibration level of the profile chosen on the bar is changed and reaches the unit;
        // the undo of the notification bar puts the unit's image back.
        function test_editInChosenProfileAndUndo() {
            plug("orvik_v3", "expert")
            compare(mosfet.getSetting(SL.Settings.PROFILABILITY), 0)
            showPage("general")
            verify(screen.profileBar.visible)
            screen.profileBar.setProfile(2)
            compare(general.profile, 2)
            var before = emulator.unitImage()
            var stored = mosfet.getProfileSetting(SL.Settings.VIBRATION)
            var level = stored[2] === 1 ? 2 : 1

            var vibration = popup("VibrationNotifications")
            compare(vibration.profile, 2)
            mouseClick(part("etuSettings_vibrationNotification_name"), 20, 20)
            tryCompare(vibration, "opened", true)
            findChild(vibration, "etuSettings_vibrationNotification_name").onItemClicked(level)
            compare(findChild(vibration, "settingsPopupMainButton").text, "misc_save")
            keyClick(Qt.Key_Escape)
            tryCompare(vibration, "visible", false)

            compare(waitForAnswer("user_action:vibration_notifications"), "")
            compare(mosfet.getProfilableSetting(SL.Settings.VIBRATION, 2), level)
            compare(mosfet.getProfilableSetting(SL.Settings.VIBRATION, 0), stored[0])
            compare(mosfet.getProfilableSetting(SL.Settings.VIBRATION, 1), stored[1])
            var after = emulator.unitImage()
            verify(differences(before, after) >= 1)
            // The shown profile stays; the tile shows the new level.
            compare(screen.profileBar.currentProfile, 2)
            verify(part("etuSettings_vibrationNotification_name").settingLabel !== "")

            compare(screen.notificationBar.messageText, "misc_notificationBar_settingsSaved")
            compare(screen.notificationBar.task, "undo_settings")
            mouseClick(findChild(screen.notificationBar, "notificationButton"))
            var undo = screen.popups.undoPopup
            tryCompare(undo, "opened", true)
            mouseClick(findChild(findChild(undo, "undoPopupButtons"), "accept"))
            compare(waitForAnswer("restore"), "")
            tryVerify(function() { return differences(before, emulator.unitImage()) === 0 }, 10000)
            compare(mosfet.getProfilableSetting(SL.Settings.VIBRATION, 2), stored[2])
        }

        // A write the unit refuses: the failure bar names the setting, and the popups show the
        // stored values again.
        function test_refusedWrite() {
            plug("orvik_v3", "expert")
            showPage("general")
            screen.profileBar.setProfile(0)
            var before = emulator.unitImage()
            var stored = mosfet.getSetting(SL.Settings.PROFILE_SWITCH)
            verify(emulator.addFault("w", "refusal", 1, -1))

            var profiles = popup("DefaultProfile")
            mouseClick(part("etuSettings_profilesOfSettings_name"), 20, 20)
            tryCompare(profiles, "opened", true)
            mouseClick(findChild(profiles, "etuSettings_profilesOfSettings_changeProfileViaSelector_title"))
            compare(profiles.selectorSwitch.getState(), 1 - stored)
            profiles.close()
            tryCompare(profiles, "visible", false)

            verify(waitForAnswer("user_action:profile") !== "")
            compare(screen.notificationBar.messageType, "error")
            compare(screen.notificationBar.messageText,
                    qsTrId("misc_notificationBar_settingsSaveFailed").split("%1")
                    .join(qsTrId("etuSettings_profilesOfSettings_name")))
            compare(differences(before, emulator.unitImage()), 0)
            // The popup and the page follow the unit controller's image.
            compare(profiles.selectorSwitch.getState(), mosfet.getSetting(SL.Settings.PROFILE_SWITCH))
            compare(part("etuSettings_profilesOfSettings_name").settingLabel,
                    mosfet.getSetting(SL.Settings.PROFILE_SWITCH) === 1
                    ? "etuSettings_profilesOfSettings_summary_on_switchable"
                    : "etuSettings_profilesOfSettings_summary_on_unswitchable")
        }

        // An expert unit restores the marked parts only: here profile 2, not the settings
        // without profiles.
        function test_restoreChosenParts() {
            plug("orvik_v3", "expert")
            showPage("general")
            var defaults = mosfet.getProfileSetting(SL.Settings.VIBRATION)
            var gear = mosfet.getSetting(SL.Settings.GEAR_RATIO)
            mosfet.setSetting(SL.Settings.VIBRATION, defaults[1] === 0 ? 1 : 0, 1)
            mosfet.setSetting(SL.Settings.GEAR_RATIO, gear === 0 ? 2 : 0)
            mosfet.updateSettings("test")
            compare(waitForAnswer("test"), "")
            var changed = emulator.unitImage()

            general.restoreMenu.restoreDefaults()
            var restore = general.restoreMenu.restorePopup
            tryCompare(restore, "opened", true)
            var yes = findChild(findChild(restore, "restoreSettingsButtons"), "accept")
            verify(!restore.anyChosen)
            mouseClick(yes)
            verify(restore.opened)
            mouseClick(restore.profileBox(1))
            verify(restore.anyChosen)
            compare(restore.chosenParts(), [2])
            mouseClick(yes)
            tryCompare(restore, "visible", false)

            compare(waitForAnswer("restore_default_settings"), "")
            compare(mosfet.getProfilableSetting(SL.Settings.VIBRATION, 1), defaults[1])
            compare(mosfet.getSetting(SL.Settings.GEAR_RATIO), gear === 0 ? 2 : 0)
            verify(differences(changed, emulator.unitImage()) >= 1)
            // The marks stay for the next opening.
            general.restoreMenu.restoreDefaults()
            tryCompare(restore, "opened", true)
            compare(restore.chosenParts(), [2])
            mouseClick(restore.profileBox(1))
            restore.close()
        }

        function test_restoreConfirmed_data() {
            return [
                { tag: "defaults, basic", edition: "basic", action: "defaults",
                  confirm: "restoreDefaultConfirm", reason: "restore_default_settings" },
                { tag: "factory, expert", edition: "expert", action: "factory",
                  confirm: "restoreFactoryConfirm", reason: "restore_factory_settings" }
            ]
        }

        // Other editions confirm a restore of the whole image, as the factory restore does;
        // afterwards the unit holds its family's image and the station shows its values.
        function test_restoreConfirmed(data) {
            plug("orvik_v3", data.edition)
            var family = emulator.unitImage()
            var gear = mosfet.getSetting(SL.Settings.GEAR_RATIO)
            var battery = mosfet.getSetting(SL.Settings.BATTERY_TYPE)
            mosfet.setSetting(SL.Settings.GEAR_RATIO, gear === 0 ? 2 : 0)
            mosfet.setSetting(SL.Settings.BATTERY_TYPE, battery === 0 ? 2 : 0)
            mosfet.updateSettings("test")
            compare(waitForAnswer("test"), "")
            verify(differences(family, emulator.unitImage()) >= 2)

            if (data.action === "defaults")
                general.restoreMenu.restoreDefaults()
            else
                general.restoreMenu.restoreFactory()
            var confirm = findChild(general.restoreMenu, data.confirm)
            tryCompare(confirm, "opened", true)
            verify(!general.restoreMenu.restorePopup.visible)
            mouseClick(findChild(findChild(confirm, "confirmPopupButtons"), "accept"))
            compare(waitForAnswer(data.reason), "")
            compare(differences(family, emulator.unitImage()), 0)
            compare(mosfet.getSetting(SL.Settings.GEAR_RATIO), gear)
            compare(mosfet.getSetting(SL.Settings.BATTERY_TYPE), battery)
        }

        // A unit of the older program is not Zev v2: no brushless tile, and a basic unit gets
        // the cycle-detection switch, which saves at once.
        function test_olderProgram() {
            plug("pelvar_v3", "basic", "2.9-01")
            verify(!mosfet.isZEVv2())
            showPage("general")
            verify(!part("etuSettings_brushlessMode_name").visible)
            verify(!part("etuSettings_gearRatio_name").visible)
            verify(part("etuSettings_seriesSafetyLimit_name").switchable)
            var cycle = part("etuSettings_cycleDetection_name")
            verify(cycle.visible)
            verify(cycle.switchable)
            var stored = mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION, 0)
            compare(cycle.switchState, stored !== 0 ? "on" : "off")
            mouseClick(findChild(cycle, "tileSwitch"))
            compare(waitForAnswer("user_action:cycle_detection"), "")
            compare(mosfet.getProfilableSetting(SL.Settings.CYCLE_DETECTION, 0), stored !== 0 ? 0 : 1)
            compare(cycle.switchState, stored !== 0 ? "off" : "on")
        }
    }
}
