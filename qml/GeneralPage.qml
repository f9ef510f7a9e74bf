import QtQuick 2.15
import SettingsList 1.0 as SL
import "controls" as CustomControls
import "settings_components" as SC
import "settings_components/settings_tiles.js" as TileRules
import "settings_popups" as Popups
import "general_page_components" as GeneralParts
import "general_page_components/general_tiles.js" as Tiles
import "abstracts" as Abstracts

// The "general" page of the main screen: the unit-wide settings tiles, each opening its
// popup, and beside them the gear sensor view (the unit's board with the sensor's light and
// the gear indicators fed by the sensor replies).
ScreenPage {
    id: page
    objectName: "general"

    // The settings profile shown, 0 to 2.
    property int profile: 0
    property int parentYPosition: 84

    // The unit's default profile was changed on this page.
    signal defaultProfileChanged(int profile)

    readonly property alias popups: popupHolder
    readonly property alias restoreMenu: restoreMenu
    readonly property alias gearView: gearView
    // Cycle detection of the shown profile at the last load.
    property int cycleDetection: 0

    function openMenu() {
        restoreMenu.open()
    }

    function unit() {
        return {
            edition: mosfet.firmwareEdition(),
            zev: mosfet.isZEVv2(),
            type: mosfet.type(),
            value: function(name) { return mosfet.getSetting(name) },
            profileValue: function(name) { return mosfet.getProfilableSetting(name, page.profile) }
        }
    }

    function translate(id) {
        return qsTrId(id)
    }

    // The rule each tile was last shown by, by the tile's objectName.
    property var tileRules: ({})

    function showTile(tile, rule, u, popup) {
        tileRules[tile.objectName] = rule
        TileRules.show(tile, rule)
        if (tile.profilable)
            tile.profiled = popup.isProfiled()
    }

    function loadSettings() {
        var u = unit()
        var profiled = u.edition === "expert" && u.value(SL.Settings.PROFILABILITY) === 0
        cycleTile.profilable = profiled
        vibrationTile.profilable = profiled
        showTile(cycleTile, Tiles.cycleDetection(u, translate), u, cyclePopup)
        showTile(profilesTile, Tiles.profiles(u, translate), u, profilesPopup)
        showTile(brushlessTile, Tiles.brushlessMode(u, translate), u, brushlessPopup)
        showTile(batteryTile, Tiles.battery(u, translate), u, batteryPopup)
        showTile(seriesTile, Tiles.seriesSafetyLimit(u, translate), u, seriesPopup)
        showTile(gearRatioTile, Tiles.gearRatio(u, translate), u, gearRatioPopup)
        showTile(brakeTile, Tiles.activeBrake(u, translate), u, brakePopup)
        showTile(vibrationTile, Tiles.vibrationNotifications(u, translate), u, vibrationPopup)
        // Tiles shown or hidden move the others now, not at the next frame.
        tiles.forceLayout()
        cycleDetection = u.profileValue(SL.Settings.CYCLE_DETECTION)
        gearView.cycleDetectionChanged(cycleDetection === 1)
    }

    // A click on a tile: its popup, or the notice of what blocks it.
    function tileClicked(tile, popup) {
        TileRules.click(tile, tileRules[tile.objectName], popup, function(text) {
            app.showNotificationBar("info", text, "misc_close", "none")
        })
    }

    onProfileChanged: loadSettings()
    // A page first made while a unit is there (pages are made when first shown) starts from it.
    Component.onCompleted: {
        if (cordex.isMosfetConnected() || cordex.isMosfetVirtual()) {
            gearView.unitConnected(mosfet.fullName())
            loadSettings()
        }
    }
    // The grid places only shown tiles: it lays out again as soon as the page appears.
    onVisibleChanged: {
        if (visible)
            tiles.forceLayout()
    }

    Connections {
        target: deviceController
        ignoreUnknownSignals: true

        function onSettingsDataChanged(reason, error) {
            page.loadSettings()
        }

        function onDeviceStatusChanged(device, action) {
            if (action === "connected")
                gearView.unitConnected(mosfet.fullName())
            else if (action === "disconnected")
                gearView.unitDisconnected()
        }
    }

    Abstracts.SensorListener {
        shown: page.visible
        onReading: gearView.sensorsChanged(data, mosfet.type(), mosfet.variant())
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        contentHeight: Math.max(tiles.height, gearView.height)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: tiles
            objectName: "generalTiles"
            // Two columns wherever two tiles fit; the gear view beside them when there is room.
            columns: parent.width >= 2 * cycleTile.width + spacing ? 2 : 1
            readonly property bool roomBeside: parent.width >= width + Style.spacingLarge + gearView.width
            spacing: Style.spacingMedium

            SC.Standard {
                id: cycleTile
                objectName: "etuSettings_cycleDetection_name"
                nameLabel: qsTrId("etuSettings_cycleDetection_name")
                iconSource: "qrc:/img/icons/ic_cycle_detection.svg"
                iconSourceOff: "qrc:/img/icons/ic_cycle_detection_off.svg"
                onClicked: page.tileClicked(cycleTile, cyclePopup)
                onSwitchClicked: cyclePopup.switchChanged()
            }
            SC.Standard {
                id: profilesTile
                objectName: "etuSettings_profilesOfSettings_name"
                nameLabel: qsTrId("etuSettings_profilesOfSettings_name")
                iconSource: "qrc:/img/icons/ic_profiles.svg"
                iconSourceOff: "qrc:/img/icons/ic_profiles_off.svg"
                onClicked: page.tileClicked(profilesTile, profilesPopup)
            }
            SC.Standard {
                id: brushlessTile
                objectName: "etuSettings_brushlessMode_name"
                nameLabel: qsTrId("etuSettings_brushlessMode_name")
                iconSource: "qrc:/img/icons/ic_brushless.svg"
                iconSourceOff: "qrc:/img/icons/ic_brushless_off.svg"
                onClicked: page.tileClicked(brushlessTile, brushlessPopup)
                onSwitchClicked: brushlessPopup.switchChanged()
            }
            SC.Standard {
                id: batteryTile
                objectName: "settings_battery_name"
                nameLabel: qsTrId("settings_battery_name")
                iconSource: "qrc:/img/icons/ic_battery.svg"
                iconSourceOff: "qrc:/img/icons/ic_battery_off.svg"
                onClicked: page.tileClicked(batteryTile, batteryPopup)
            }
            SC.Standard {
                id: seriesTile
                objectName: "etuSettings_seriesSafetyLimit_name"
                nameLabel: qsTrId("etuSettings_seriesSafetyLimit_name")
                iconSource: "qrc:/img/icons/ic_series_limit.svg"
                iconSourceOff: "qrc:/img/icons/ic_series_limit_off.svg"
                onClicked: page.tileClicked(seriesTile, seriesPopup)
                onSwitchClicked: seriesPopup.switchChanged()
            }
            SC.Standard {
                id: gearRatioTile
                objectName: "etuSettings_gearRatio_name"
                nameLabel: qsTrId("etuSettings_gearRatio_name")
                iconSource: "qrc:/img/icons/ic_gear_ratio.svg"
                iconSourceOff: "qrc:/img/icons/ic_gear_ratio_off.svg"
                onClicked: page.tileClicked(gearRatioTile, gearRatioPopup)
            }
            SC.Standard {
                id: brakeTile
                objectName: "etuSettings_activeBrake_name"
                nameLabel: qsTrId("etuSettings_activeBrake_name")
                iconSource: "qrc:/img/icons/ic_active_brake.svg"
                iconSourceOff: "qrc:/img/icons/ic_active_brake_off.svg"
                onClicked: page.tileClicked(brakeTile, brakePopup)
            }
            SC.Standard {
                id: vibrationTile
                objectName: "etuSettings_vibrationNotification_name"
                nameLabel: qsTrId("etuSettings_vibrationNotification_name")
                iconSource: "qrc:/img/icons/ic_vibration.svg"
                iconSourceOff: "qrc:/img/icons/ic_vibration_off.svg"
                onClicked: page.tileClicked(vibrationTile, vibrationPopup)
            }
        }

        GeneralParts.GearSensorView {
            id: gearView
            objectName: "gearSensorView"
            x: tiles.roomBeside ? tiles.width + Style.spacingLarge : 0
            y: tiles.roomBeside ? 0 : tiles.height + Style.spacingXXLarge
        }
    }

    Item {
        id: popupHolder
        anchors.fill: parent

        Popups.CycleDetection { id: cyclePopup; profile: page.profile }
        Popups.DefaultProfile {
            id: profilesPopup
            profile: page.profile
            onProfileModified: page.defaultProfileChanged(profile)
        }
        Popups.BrushlessMode { id: brushlessPopup; profile: page.profile }
        Popups.Battery { id: batteryPopup; profile: page.profile }
        Popups.SeriesSafetyLimit { id: seriesPopup; profile: page.profile }
        Popups.GearRatio { id: gearRatioPopup; profile: page.profile }
        Popups.ActiveBrake { id: brakePopup; profile: page.profile }
        Popups.VibrationNotifications { id: vibrationPopup; profile: page.profile }
    }

    SC.RestoreMenu {
        id: restoreMenu
    }
}
