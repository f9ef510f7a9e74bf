import QtQuick 2.15
import SettingsList 1.0 as SL
import "eventtables.js" as Tables

// How the main screen answers settings operations: the profile bar follows the unit's profile,
// and the notification bar reports the outcome, offering to undo a saved change. Also the
// notification bar's buttons and the undo itself.
Item {
    id: root

    property Item screen: null
    property Item popups: null

    function onSettingsData(reasonText, error) {
        var parts = Tables.splitReason(reasonText)
        var reason = parts.reason
        if (Tables.profileReasons.indexOf(reason) >= 0)
            followProfile(reason)

        var answer = Tables.settingsAnswer(reason, parts.task, error, {
            fullName: mosfet.fullName(),
            reconfigureTrigger: function() {
                return screen.triggerPage.isReconfigureOrvikV2TriggerRequired()
            },
            warehouse: WAREHOUSE_VERSION,
            vimbra: VIMBRA_VERSION
        })
        show(answer)
    }

    function followProfile(reason) {
        var bars = screen.topBarBox
        var expert = mosfet.firmwareEdition() === "expert"
        if (expert)
            screen.updateProfileBar(screen.pageGroup.currentPage)
        var profile = expert ? mosfet.getSetting(SL.Settings.PROFILE) : 0
        bars.profileBar.activeProfile = profile
        if (reason !== "user_action")
            bars.profileBar.setProfile(profile)
    }

    function show(answer) {
        var bar = screen.notificationBar
        switch (answer.kind) {
        case "bar":
            if (answer.undoSetting !== undefined)
                popups.undoPopup.settingName = answer.undoSetting
            var text = answer.text
            if (answer.placeholder !== undefined)
                text = qsTrId(text).split("%1").join(answer.placeholder)
            bar.show(answer.type, text, answer.button, answer.task)
            break
        case "hide":
            bar.hide("all")
            break
        case "reconfigure":
            screen.triggerPage.reconfigureOrvikV2Trigger(
                        "restore_factory_settings:reconfigure_trigger")
            break
        case "messageBox":
            popups.messageBox.show(answer.type, answer.title, answer.text, answer.button)
            break
        }
    }

    function onBarButton(task) {
        var bar = screen.notificationBar
        if (task === "none") {
            bar.hide("all")
        } else if (task === "app_update") {
            app.maintenanceTool.updateRequest()
        } else if (task === "undo_settings" || task === "undo_stats_temperature") {
            popups.undoPopup.task = task
            popups.undoPopup.open()
            bar.hide("all")
        }
    }

    function onUndo() {
        var task = popups.undoPopup.task
        if (task === "undo_settings") {
            if (cordex.isMosfetConnected() || cordex.isMosfetVirtual())
                mosfet.updateSettings("restore")
        } else if (task === "undo_stats_temperature") {
            mosfet.averageTemperature("restore_min", 0)
            mosfet.averageTemperature("restore_max", 0)
        }
    }

    Connections {
        target: deviceController
        function onSettingsDataChanged(reason, error) { root.onSettingsData(reason, error) }
    }

    Connections {
        target: screen ? screen.notificationBar : null
        function onButtonClicked(task) { root.onBarButton(task) }
    }

    Connections {
        target: popups ? popups.undoPopup : null
        function onUndoClicked() { root.onUndo() }
    }

    Connections {
        target: screen ? screen.statisticsPage : null
        function onTemperatureReset() {
            popups.undoPopup.settingName = "statistics"
            screen.showNotification("info", "misc_notificationBar_statisticsCleared",
                                    "undo_sheet_button", "undo_stats_temperature")
        }
    }
}
