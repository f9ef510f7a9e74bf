import QtQuick 2.15
import Qt.labs.settings 1.1 as Labs
import SettingsList 1.0 as SL
import "eventtables.js" as Tables

// How the main screen follows the statuses of the adapter, the wired unit and the Bluetooth
// devices: the drop-down menu's devices, the preview and profile bars, the pages shown and the
// popups that these statuses open, with the answers of those popups.
Item {
    id: root

    // The main screen and its popups.
    property Item screen: null
    property Item popups: null

    // The unit went away: its entry, its bars and its messages go.
    function mosfetDisconnected() {
        screen.deviceDropdownMenu.removeDeviceFromList("mosfet")
        screen.topBarBox.previewBarShown = false
        screen.topBarBox.profileBarShown = false
        screen.notificationBar.hide("info")
        screen.notificationBar.hide("important")
    }

    function resetTroubleCodeSelection() {
        screen.diagnosticsBar.currentSelection = "current"
        // A diagnostics page not yet shown starts on "current".
        if (screen.diagnosticsPage)
            screen.diagnosticsPage.selectedPage = "current"
    }

    function onCordexStatus(action) {
        var busy = popups.busyPopup
        if (action === "recognizing") {
            busy.result = "undefined"
            busy.open()
        } else if (action === "activated") {
            screen.showPage("dashboard")
        } else if (action === "connected") {
            if (busy.visible)
                busy.result = action
        } else if (action === "ready_to_connect") {
            if (busy.visible)
                busy.result = action
            if (!popups.cordexConfirmation.visible)
                popups.cordexConfirmation.open()
        } else if (action === "disconnected") {
            if (busy.visible)
                busy.result = action
            popups.cordexConfirmation.close()
        }
    }

    function onBluetoothStatus(device, action) {
        var menu = screen.deviceDropdownMenu
        if (action === "connected") {
            var edition = device === "orvbt" ? orvbt.firmwareEdition() : "none"
            menu.addDeviceToList(device, "bt", Tables.deviceName(device), edition)
            menu.selectDeviceFromList(device)
            screen.showPage("dashboard")
        } else if (action === "disconnected") {
            menu.removeDeviceFromList(device)
        }
    }

    function onMosfetStatus(action) {
        var predisconnect = popups.predisconnectPopup
        switch (action) {
        case "recognizing":
            screen.topBarBox.previewBarShown = false
            if (!predisconnect.visible)
                screen.notificationBar.hide("info")
            resetTroubleCodeSelection()
            if (screen.applicationMenu.getPage() === "mail")
                screen.showPage("dashboard")
            break
        case "connected":
            unitConnected()
            break
        case "connection_interrupted":
            if (!predisconnect.visible && !screen.dashboardPage.visible
                    && !screen.mailPage.visible && screen.visible)
                predisconnect.open()
            else
                deviceController.disconnectMosfet()
            break
        case "disconnected":
        case "disconnect_preview":
            resetTroubleCodeSelection()
            popups.newerGenerationOffer.close()
            mosfetDisconnected()
            screen.showPage("dashboard")
            if (action === "disconnected")
                popups.pinPopup.close()
            break
        case "forced_disconnect":
            predisconnect.close()
            mosfetDisconnected()
            break
        case "pin_authorization_request":
            if (mosfet.type() === "wavlet" && !popups.pinPopup.visible)
                popups.pinPopup.open()
            break
        case "pin_authorization_failed":
            popups.pinPopup.wrongPinEntered()
            break
        case "pin_authorization_success":
            popups.pinPopup.close()
            break
        }
    }

    // ("mosfet", "connected"): the unit joins the drop-down menu and the bars follow it.
    function unitConnected() {
        var fullName = mosfet.fullName()
        var edition = fullName === "kestro" ? "none" : mosfet.firmwareEdition()
        var name = Tables.deviceName(fullName)
        var menu = screen.deviceDropdownMenu
        menu.addDeviceToList("mosfet", "n1w", name, edition)
        menu.selectDeviceFromList("mosfet")
        screen.unitName = name

        var bars = screen.topBarBox
        if (mosfet.isVirtual()) {
            bars.previewBar.text = qsTrId("preview_bar_title").split("%1")
                    .join(name + " " + Tables.editionLabel(edition))
            bars.previewBarShown = true
            resetTroubleCodeSelection()
        } else {
            bars.previewBarShown = false
        }

        var expert = edition === "expert"
        if (!expert || mosfet.getSetting(SL.Settings.PROFILABILITY) === 1)
            bars.profileBarShown = false
        var profile = expert ? mosfet.getSetting(SL.Settings.PROFILE) : 0
        bars.profileBar.setProfile(profile)
        bars.profileBar.activeProfile = profile

        popups.predisconnectPopup.close()

        var type = mosfet.type()
        if (mosfet.isLocked()) {
            screen.showNotification("info", "misc_notificationBar_deviceBlocked", "misc_close",
                                    "none")
        } else if (!mosfet.hasExpertEepromStructure() && type !== "kestro" && type !== "wavlet"
                   && !mosfet.isVirtual() && !mosfet.isInBootloader()) {
            popups.nonZevPopup.kestroInfo(fullName === "orvik_v2")
            popups.nonZevPopup.open()
        }
    }

    function showAvailableFirmware() {
        screen.showPage("device_details")
        screen.deviceDetailsPage.setPage("availableFirmwareListPage")
    }

    // A firmware list arrived: a unit that can move to the newer generation is told so, once
    // per installation.
    function onAvailableFirmware() {
        if (!mosfet.isConnected() || mosfet.isInBootloader() || !mosfet.hasExpertEepromStructure()
                || mosfet.hasDedicatedTALLOReadyFirmware()
                || !mosfet.isZEVv2FirmwareUpdateAvailable()
                || Number(generalSettings.value("ZEVv2MessagePopup", 0)) !== 0)
            return
        if (!mosfet.isZEVv2()) {
            var offer = popups.newerGenerationOffer
            if (mosfet.type() === "pelvar")
                offer.messageText = app.language.appendHyperlink(
                            qsTrId("alert_zevv2_available_subtitle"),
                            webLinks.triggerProgrammingHelp)
            else
                offer.messageText = qsTrId("alert_zevv2_available_subtitle_orvik")
            offer.open()
        }
        generalSettings.setValue("ZEVv2MessagePopup", 1)
    }

    Labs.Settings {
        id: generalSettings
        category: "General"
    }

    Connections {
        target: deviceController
        function onDeviceStatusChanged(device, action) {
            if (device === "cordex")
                root.onCordexStatus(action)
            else if (device === "mosfet")
                root.onMosfetStatus(action)
            else if (device === "wavlet" || device === "tallo" || device === "orvbt")
                root.onBluetoothStatus(device, action)
        }
    }

    Connections {
        target: mosfet
        function onAvailableFirmwareChanged() { root.onAvailableFirmware() }
    }

    Connections {
        target: popups ? popups.cordexConfirmation : null
        function onButtonClicked(action) {
            if (action === "accept") {
                var list = app.discoveredDevicesListManager
                if (list.wavletConnection)
                    list.disconnectDevice("wavlet")
                if (list.talloConnection)
                    list.disconnectDevice("tallo")
                if (list.orv2BtConnection)
                    list.disconnectDevice("orvbt")
                list.connectCordex(true)
                screen.showPage("dashboard")
            }
            popups.cordexConfirmation.close()
        }
    }

    Connections {
        target: popups ? popups.pinPopup : null
        function onPinEntered(pin) { app.pinAuthorizationRequest(pin) }
        function onCancelButtonClicked() {
            root.mosfetDisconnected()
            app.pinAuthorizationAborted()
        }
    }

    Connections {
        target: popups ? popups.predisconnectPopup : null
        function onCloseButtonClicked() {
            root.mosfetDisconnected()
            deviceController.disconnectMosfet()
        }
    }

    Connections {
        target: popups ? popups.nonZevPopup : null
        function onUpdateButtonClicked() { root.showAvailableFirmware() }
    }

    Connections {
        target: popups ? popups.newerGenerationOffer : null
        function onButtonClicked(action) {
            if (action === "accept")
                root.showAvailableFirmware()
            popups.newerGenerationOffer.close()
        }
    }
}
