import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../mainscreen"

// The settings popup protocol, seen through the profiles popup of the General page in the real
// main screen with a preview unit (whose answers come inside updateSettings): load on open,
// save on every kind of close, revert, reload while open, close on disconnect, nothing written
// without a unit; and the two questions that turning profiles on and off asks.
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
        name: "ProfilesPopup"
        host: root

        property var popup: null

        function init() {
            createScreen()
            popup = findChild(page("general"), "DefaultProfile")
            verify(popup !== null)
        }

        function cleanup() {
            if (popup)
                popup.close()
            endPreview()
        }

        // A preview whose profiles are set as given; the answers so far are forgotten.
        function preview(profilability, profileSwitch, profile) {
            startPreview("expert")
            mosfet.setSetting(SL.Settings.PROFILABILITY, profilability)
            mosfet.setSetting(SL.Settings.PROFILE_SWITCH, profileSwitch)
            mosfet.setSetting(SL.Settings.PROFILE, profile)
            mosfet.updateSettings("test")
            compare(mosfet.getSetting(SL.Settings.PROFILABILITY), profilability)
            compare(mosfet.getSetting(SL.Settings.PROFILE_SWITCH), profileSwitch)
            compare(mosfet.getSetting(SL.Settings.PROFILE), profile)
            answers.clear()
        }

        function open() {
            popup.open()
            tryCompare(popup, "opened", true)
        }

        function mainButton() {
            return findChild(popup, "settingsPopupMainButton")
        }

        function revertButton() {
            return findChild(popup, "settingsPopupRevertButton")
        }

        function summary() {
            return findChild(popup, "settingsPopupSummary").text
        }

        function closeBy(way) {
            if (way === "button")
                mouseClick(mainButton())
            else if (way === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(root, 5, 5)
            tryCompare(popup, "visible", false)
        }

        function closeWays_data() {
            return [ { tag: "main button", way: "button" }, { tag: "escape", way: "escape" },
                     { tag: "press outside", way: "outside" } ]
        }

        function test_unchangedCloseWritesNothing_data() { return closeWays_data() }

        function test_unchangedCloseWritesNothing(data) {
            preview(0, 0, 1)
            open()
            compare(mainButton().text, "misc_close")
            verify(!revertButton().visible)
            compare(summary(), "etuSettings_profilesOfSettings_summary_on_unswitchable")
            closeBy(data.way)
            compare(answers.count, 0)
            compare(mosfet.getSetting(SL.Settings.PROFILE_SWITCH), 0)
        }

        function test_changeSavedOnClose_data() { return closeWays_data() }

        // Each kind of close saves, with the popup's task as the reason; the shell offers undo.
        function test_changeSavedOnClose(data) {
            preview(0, 0, 1)
            open()
            mouseClick(findChild(popup, "etuSettings_profilesOfSettings_changeProfileViaSelector_title"))
            compare(mainButton().text, "misc_save")
            verify(revertButton().visible)
            compare(summary(), "etuSettings_profilesOfSettings_summary_on_switchable")
            closeBy(data.way)
            compare(answers.count, 1)
            compare(answers.signalArguments[0][0], "user_action:profile")
            compare(answers.signalArguments[0][1], "")
            compare(mosfet.getSetting(SL.Settings.PROFILE_SWITCH), 1)
            compare(screen.notificationBar.messageText, "misc_notificationBar_settingsSaved")
            // The closed popup holds the stored values again.
            compare(popup.selectorSwitch.getState(), 1)
            compare(mainButton().text, "misc_close")
        }

        // A new active profile is saved, and the General page tells the shell, which marks
        // and selects it on the profile bar.
        function test_activeProfileChange() {
            preview(0, 0, 0)
            var general = page("general")
            var spy = createTemporaryObject(spyComponent, root,
                                            { target: general, signalName: "defaultProfileChanged" })
            open()
            popup.activeProfileList.setValue(2)
            popup.edited()
            compare(mainButton().text, "misc_save")
            popup.close()
            tryCompare(popup, "visible", false)
            compare(mosfet.getSetting(SL.Settings.PROFILE), 2)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 2)
            compare(screen.profileBar.activeProfile, 2)
            compare(screen.profileBar.currentProfile, 2)
        }

        // A change undone by hand turns the button back; the revert button drops changes.
        function test_undoneByHandAndRevert() {
            preview(0, 0, 0)
            open()
            var selector = findChild(popup, "etuSettings_profilesOfSettings_changeProfileViaSelector_title")
            mouseClick(selector)
            compare(mainButton().text, "misc_save")
            mouseClick(selector)
            compare(mainButton().text, "misc_close")
            verify(!revertButton().visible)

            mouseClick(selector)
            verify(revertButton().visible)
            mouseClick(revertButton())
            compare(popup.selectorSwitch.getState(), 0)
            compare(mainButton().text, "misc_close")
            verify(popup.opened)
            popup.close()
            compare(answers.count, 0)
        }

        // Any settings answer while the popup is open reloads it: the later close writes
        // nothing.
        function test_answerWhileOpenDropsEdits() {
            preview(0, 0, 0)
            open()
            mouseClick(findChild(popup, "etuSettings_profilesOfSettings_changeProfileViaSelector_title"))
            compare(mainButton().text, "misc_save")
            mosfet.setSetting(SL.Settings.VIBRATION, 2, 0)
            mosfet.updateSettings("user_action:vibration_notifications")
            compare(answers.count, 1)
            compare(popup.selectorSwitch.getState(), 0)
            compare(mainButton().text, "misc_close")
            verify(popup.opened)
            popup.close()
            compare(answers.count, 1)
            compare(mosfet.getSetting(SL.Settings.PROFILE_SWITCH), 0)
        }

        // The unit going away closes the popup, and its save finds nothing to write to.
        function test_closesWhenUnitGoes() {
            preview(0, 0, 0)
            open()
            mouseClick(findChild(popup, "etuSettings_profilesOfSettings_changeProfileViaSelector_title"))
            endPreview()
            tryCompare(popup, "visible", false)
            var spyCount = answers.count
            startPreview("expert")
            compare(mosfet.getSetting(SL.Settings.PROFILE_SWITCH), 0)
            verify(answers.count >= spyCount)
            for (var i = 0; i < answers.count; ++i)
                verify(answers.signalArguments[i][0] !== "user_action:profile")
        }

        // Without a unit the popup opens and takes edits, but nothing counts as a change and
        // closing calls nothing.
        function test_withoutUnit() {
            verify(!cordex.isMosfetVirtual() && !cordex.isMosfetConnected())
            open()
            popup.selectorSwitch.setState(1)
            popup.edited()
            compare(mainButton().text, "misc_close")
            verify(!revertButton().visible)
            popup.close()
            tryCompare(popup, "visible", false)
            compare(answers.count, 0)
        }

        function test_profilesQuestions_data() {
            return [
                // Turning profiles on.
                { tag: "enable accepted", start: 1, answer: "accept", on: true, stored: 0 },
                { tag: "enable cancelled", start: 1, answer: "cancel", on: false, stored: 1 },
                { tag: "enable dismissed", start: 1, answer: "escape", on: false, stored: 1 },
                { tag: "enable dismissed outside", start: 1, answer: "outside", on: false, stored: 1 },
                // Turning them off, choosing profile 3 where profile 2 was active.
                { tag: "disable selected", start: 0, answer: "accept", on: false, stored: 1,
                  profile: 2, profileSwitch: 0 },
                { tag: "disable ignored", start: 0, answer: "cancel", on: true, stored: 0,
                  profile: 1, profileSwitch: 1 },
                { tag: "disable dismissed", start: 0, answer: "escape", on: true, stored: 0,
                  profile: 1, profileSwitch: 1 }
            ]
        }

        function test_profilesQuestions(data) {
            preview(data.start, data.start === 0 ? 1 : 0, 1)
            open()
            var question = data.start === 1 ? popup.enablePopup : popup.disablePopup
            mouseClick(findChild(popup, "etuSettings_profilesOfSettings_name"))
            tryCompare(question, "opened", true)
            if (data.start === 1) {
                compare(question.profileText, "misc_profile 2")
            } else {
                // The active profile is offered first and marked.
                verify(question.choiceAt(1).checked)
                verify(question.choiceAt(1).text
                       .indexOf("etuSettings_profilesOfSettings_popup_disablingProfilability_currentProfile") >= 0)
                mouseClick(question.choiceAt(2))
            }
            var buttons = findChild(question, data.start === 1 ? "enableProfilesPopupButtons"
                                                                : "disableProfilesPopupButtons")
            if (data.answer === "accept" || data.answer === "cancel")
                mouseClick(findChild(buttons, data.answer))
            else if (data.answer === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(root, 5, 5)
            tryCompare(question, "visible", false)
            verify(popup.opened)

            compare(popup.profilesSwitch.getState(), data.on ? 1 : 0)
            compare(popup.selectorSwitch.enabled, data.on)
            compare(findChild(popup, "etuSettings_profilesOfSettings_activeProfile_title").parent.parent.visible,
                    data.on)
            compare(summary(), data.on ? (popup.selectorSwitch.on
                                          ? "etuSettings_profilesOfSettings_summary_on_switchable"
                                          : "etuSettings_profilesOfSettings_summary_on_unswitchable")
                                       : "settings_value_off")
            compare(mainButton().text, data.stored !== data.start ? "misc_save" : "misc_close")

            popup.close()
            tryCompare(popup, "visible", false)
            compare(mosfet.getSetting(SL.Settings.PROFILABILITY), data.stored)
            if (data.profile !== undefined) {
                compare(mosfet.getSetting(SL.Settings.PROFILE), data.profile)
                compare(mosfet.getSetting(SL.Settings.PROFILE_SWITCH), data.profileSwitch)
            }
            compare(answers.count, data.stored !== data.start ? 1 : 0)
        }

        // The holders of a per-profile popup keep three values, but only the expert edition
        // compares and writes more than profile 0.
        function test_profileCount_data() {
            return [
                { tag: "basic", edition: "basic", saved: false },
                { tag: "advanced", edition: "advanced", saved: false },
                { tag: "expert", edition: "expert", saved: true }
            ]
        }

        function test_profileCount(data) {
            startPreview(data.edition)
            var stored = mosfet.getProfileSetting(SL.Settings.VIBRATION)
            answers.clear()
            var vibration = findChild(page("general"), "VibrationNotifications")
            vibration.profile = 1
            vibration.open()
            tryCompare(vibration, "opened", true)
            var level = stored[1] === 0 ? 1 : 0
            findChild(vibration, "etuSettings_vibrationNotification_name").onItemClicked(level)
            compare(findChild(vibration, "settingsPopupMainButton").text,
                    data.saved ? "misc_save" : "misc_close")
            vibration.close()
            tryCompare(vibration, "visible", false)
            vibration.profile = 0
            compare(answers.count, data.saved ? 1 : 0)
            compare(mosfet.getProfilableSetting(SL.Settings.VIBRATION, 0), stored[0])
            compare(mosfet.getProfilableSetting(SL.Settings.VIBRATION, 1),
                    data.saved ? level : stored[1])
        }

        // The description names the three rows, each title in white.
        function test_description() {
            var text = popup.description
            verify(text.indexOf("tooltip_etuFunction_profilesOfSettings") === 0)
            verify(text.indexOf("<font color=\"white\">etuSettings_profilesOfSettings_changeProfileViaSelector_title</font>") > 0)
            verify(text.indexOf("tooltip_etuFunction_profilesOfSettings_activeProfile") > 0)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
