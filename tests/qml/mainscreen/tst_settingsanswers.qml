import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The main screen answers the device controller's settings answers with notification bars, an
// undo offer after a save and the profile bar's profile; the bar's buttons and the undo act on
// the real unit controller, here with a preview unit.
Item {
    id: root
    width: 1280
    height: 800

    MainScreenFixture {
        name: "SettingsAnswers"
        host: root

        function init() {
            createScreen()
        }

        function cleanup() {
            endPreview()
        }

        function bar() {
            return screen.notificationBar
        }

        // A sticky message that an answer without a message leaves standing.
        function showSentinel() {
            bar().show("error", "sentinel", "misc_close", "none")
        }

        function saveFailed(settingId) {
            return qsTrId("misc_notificationBar_settingsSaveFailed").split("%1")
                .join(settingId === "" ? "" : qsTrId(settingId))
        }

        // Every reason and outcome: the bar shown (type, text, button, task) and, for an undo
        // offer, the setting name the undo popup then names; "unchanged" leaves the sentinel,
        // "hidden" takes it down.
        function test_answer_data() {
            return [
                { tag: "optimal settings loaded", reason: "user_action:load_optimal_settings",
                  error: "", type: "info", text: "misc_notificationBar_optimalSettingsLoaded" },
                { tag: "optimal settings failed", reason: "user_action:load_optimal_settings",
                  error: "error", type: "info",
                  text: "misc_notificationBar_loadOptimalSettingsFailed" },
                { tag: "trigger preferences saved", reason: "user_action:trigger_preferences",
                  error: "", outcome: "unchanged" },
                { tag: "selector configuration saved",
                  reason: "user_action:selector_configuration", error: "",
                  outcome: "unchanged" },
                { tag: "gear ratio saved", reason: "user_action:gear_ratio", error: "",
                  type: "info", text: "misc_notificationBar_settingsSaved",
                  button: "undo_sheet_button", task: "undo_settings",
                  undoName: qsTrId("etuSettings_gearRatio_name") },
                { tag: "vibration saved", reason: "user_action:vibration_notifications",
                  error: "", type: "info", text: "misc_notificationBar_settingsSaved",
                  button: "undo_sheet_button", task: "undo_settings",
                  undoName: qsTrId("etuSettings_vibrationNotification_name") },
                { tag: "brushless mode saved names no setting",
                  reason: "user_action:brushless_mode", error: "", type: "info",
                  text: "misc_notificationBar_settingsSaved", button: "undo_sheet_button",
                  task: "undo_settings", undoName: "" },
                { tag: "save without a task", reason: "user_action", error: "", type: "info",
                  text: "misc_notificationBar_settingsSaved", button: "undo_sheet_button",
                  task: "undo_settings", undoName: "" },
                { tag: "gear ratio failed", reason: "user_action:gear_ratio", error: "error",
                  type: "error", text: saveFailed("etuSettings_gearRatio_name") },
                { tag: "battery failed", reason: "user_action:battery", error: "error",
                  type: "error", text: saveFailed("settings_battery_name") },
                { tag: "trigger preferences failed", reason: "user_action:trigger_preferences",
                  error: "error", type: "error", text: saveFailed("") },
                { tag: "statistics cleared", reason: "stats_reset", error: "", type: "info",
                  text: "misc_notificationBar_statisticsCleared", button: "undo_sheet_button",
                  task: "undo_settings", undoName: "statistics" },
                { tag: "one statistic cleared", reason: "stats_reset:temperature", error: "",
                  type: "info", text: "misc_notificationBar_statisticsCleared",
                  button: "undo_sheet_button", task: "undo_settings", undoName: "statistics" },
                { tag: "statistics clear failed", reason: "stats_reset", error: "error",
                  outcome: "unchanged" },
                { tag: "defaults restored", reason: "restore_default_settings", error: "",
                  type: "info", text: "misc_notificationBar_defaultSettingsRestored" },
                { tag: "defaults failed", reason: "restore_default_settings", error: "error",
                  type: "info", text: "misc_notificationBar_restoreDefaultSettingsFailed" },
                { tag: "factory restored", reason: "restore_factory_settings", error: "",
                  type: "info", text: "misc_notificationBar_factorySettingsRestored" },
                { tag: "factory restored after the trigger",
                  reason: "restore_factory_settings:reconfigure_trigger", error: "",
                  type: "info", text: "misc_notificationBar_factorySettingsRestored" },
                { tag: "factory restore of another task",
                  reason: "restore_factory_settings:other", error: "", outcome: "unchanged" },
                { tag: "factory restore failed", reason: "restore_factory_settings",
                  error: "error", type: "error",
                  text: "misc_notificationBar_restoreFactorySettingsFailed" },
                { tag: "trouble codes cleared", reason: "clear_dtc", error: "", type: "info",
                  text: "misc_notificationBar_dtcCleared" },
                { tag: "trouble codes failed", reason: "clear_dtc", error: "error",
                  type: "info", text: "misc_notificationBar_clearDtcFailed" },
                { tag: "undo done", reason: "restore", error: "", outcome: "hidden" },
                { tag: "undo failed", reason: "restore", error: "error", outcome: "hidden" },
                { tag: "producer data in the client edition", reason: "set_oem", error: "",
                  outcome: "unchanged" },
                { tag: "regional lock failed in the client edition", reason: "set_rl",
                  error: "error", outcome: "unchanged" },
                { tag: "connection", reason: "connection", error: "", outcome: "unchanged" },
                { tag: "customer version read", reason: "connection:vimbra_version", error: "",
                  outcome: "unchanged" },
                { tag: "trigger calibration", reason: "trigger_calibration", error: "",
                  outcome: "unchanged" },
                { tag: "regional lock update", reason: "update_rl", error: "",
                  outcome: "unchanged" }
            ]
        }

        function test_answer(data) {
            screen.popups.undoPopup.settingName = "before"
            showSentinel()
            deviceController.settingsDataChanged(data.reason, data.error)
            if (data.outcome === "unchanged") {
                compare(bar().notificationVisibility, true)
                compare(bar().messageText, "sentinel")
            } else if (data.outcome === "hidden") {
                compare(bar().notificationVisibility, false)
            } else {
                compare(bar().notificationVisibility, true)
                compare(bar().messageType, data.type)
                compare(bar().messageText, data.text)
                compare(bar().buttonLabel, data.button || "misc_close")
                compare(bar().task, data.task || "none")
            }
            compare(screen.popups.undoPopup.settingName,
                    data.undoName !== undefined ? data.undoName : "before")
            verify(!screen.popups.messageBox.visible)
        }

        // A second answer replaces the first message, and the first info message's timer does
        // not keep the second one up longer than its own.
        function test_secondAnswerReplacesTheFirst() {
            deviceController.settingsDataChanged("user_action:gear_ratio", "")
            deviceController.settingsDataChanged("clear_dtc", "error")
            compare(bar().messageText, "misc_notificationBar_clearDtcFailed")
            compare(bar().task, "none")
            tryCompare(bar(), "notificationVisibility", false, 8000)
        }

        // After a save the bar offers undo; the undo popup names the setting and restores the
        // previous value in the unit, and the answer to the undo takes the bar down.
        function test_undoAfterASave() {
            startPreview("expert")
            var before = mosfet.getSetting(SL.Settings.GEAR_RATIO)
            mosfet.setSetting(SL.Settings.GEAR_RATIO, before + 3)
            mosfet.updateSettings("user_action:gear_ratio")
            tryCompare(bar(), "messageText", "misc_notificationBar_settingsSaved", 5000)
            compare(mosfet.getSetting(SL.Settings.GEAR_RATIO), before + 3)

            mouseClick(findChild(bar(), "notificationButton"))
            var undo = screen.popups.undoPopup
            tryCompare(undo, "opened", true)
            compare(undo.task, "undo_settings")
            compare(undo.messageText, qsTrId("undo_alert_holder").split("%1")
                    .join(qsTrId("etuSettings_gearRatio_name")))
            compare(bar().notificationVisibility, false)

            bar().show("info", "sentinel", "misc_close", "none")
            undo.undoClicked()
            tryCompare(bar(), "notificationVisibility", false, 5000)
            compare(mosfet.getSetting(SL.Settings.GEAR_RATIO), before)
        }

        // The bar's buttons by task. (The program update's request starts the maintenance
        // tool, which the program's folder does not hold here.)
        function test_barButton_data() {
            return [
                { tag: "close", task: "none", shown: false, undo: false },
                { tag: "program update", task: "app_update", shown: true, undo: false },
                { tag: "undo a setting", task: "undo_settings", shown: false, undo: true },
                { tag: "undo the temperatures", task: "undo_stats_temperature", shown: false,
                  undo: true },
                { tag: "unknown task", task: "other", shown: true, undo: false }
            ]
        }

        function test_barButton(data) {
            bar().show("error", "misc_close", "misc_ok", data.task)
            mouseClick(findChild(bar(), "notificationButton"))
            compare(bar().notificationVisibility, data.shown)
            tryCompare(screen.popups.undoPopup, "visible", data.undo)
            if (data.undo)
                compare(screen.popups.undoPopup.task, data.task)
            screen.popups.undoPopup.close()
        }

        // The temperature reset offers its own undo, which puts both extremes back.
        function test_temperatureReset() {
            page("statistics").temperatureReset()
            compare(bar().messageType, "info")
            compare(bar().messageText, "misc_notificationBar_statisticsCleared")
            compare(bar().buttonLabel, "undo_sheet_button")
            compare(bar().task, "undo_stats_temperature")
            compare(screen.popups.undoPopup.settingName, "statistics")
        }

        // The profile bar takes the unit's profile after each settings answer that can change
        // it; only a user's own save leaves the chosen tab alone.
        function test_profileFollowsTheAnswers_data() {
            return [
                { tag: "user action", reason: "user_action:gear_ratio", chosen: 2 },
                { tag: "defaults", reason: "restore_default_settings", chosen: 0 },
                { tag: "factory", reason: "restore_factory_settings", chosen: 0 },
                { tag: "undo", reason: "restore", chosen: 0 },
                { tag: "trouble codes", reason: "clear_dtc", chosen: 2, active: 2 }
            ]
        }

        function test_profileFollowsTheAnswers(data) {
            startPreview("expert")
            showPage("general")
            var profileBar = screen.profileBar
            profileBar.currentProfile = 2
            profileBar.activeProfile = 2
            screen.topBarBox.profileBarShown = false
            deviceController.settingsDataChanged(data.reason, "")
            compare(profileBar.activeProfile, data.active !== undefined ? data.active : 0)
            compare(profileBar.currentProfile, data.chosen)
            compare(profileBar.visible, data.active === undefined)
        }
    }
}
