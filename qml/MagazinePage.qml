import QtQuick 2.15
import SettingsList 1.0 as SL
import "."
import "settings_components" as SC
import "settings_components/settings_tiles.js" as TileRules
import "settings_popups" as Popups
import "magazine_page_components" as MagazineParts
import "magazine_page_components/magazine_tiles.js" as Tiles
import "scripts/magazine_rules.js" as Magazine
import "abstracts" as Abstracts

// The "magazine" page of the main screen: the magazine tiles of the shown profile (mode,
// capacity, reload time, low-ammunition warning), each opening its popup, and on a Drevo unit
// the bolt-catch sensor view beside them.
ScreenPage {
    id: page
    objectName: "magazine"

    // The settings profile shown, 0 to 2.
    property int profile: 0
    property int parentYPosition: 84

    readonly property alias popups: popupHolder
    readonly property alias restoreMenu: restoreMenu
    readonly property alias boltCatchView: boltCatchView
    // Magazine mode of the shown profile at the last load.
    property int magazineMode: 0

    function openMenu() {
        restoreMenu.open()
    }

    function unit() {
        return {
            edition: mosfet.firmwareEdition(),
            zev: mosfet.isZEVv2(),
            variant: mosfet.variant(),
            profileValue: function(name) { return mosfet.getProfilableSetting(name, page.profile) }
        }
    }

    function translate(id) {
        return qsTrId(id)
    }

    // The rule each tile was last shown by, by the tile's objectName.
    property var tileRules: ({})

    function showTile(tile, rule, popup, profilable) {
        tileRules[tile.objectName] = rule
        TileRules.show(tile, rule)
        tile.profilable = profilable
        tile.profiled = profilable && popup.isProfiled()
    }

    function loadSettings() {
        var u = unit()
        var profilable = u.edition === "expert" && mosfet.getSetting(SL.Settings.PROFILABILITY) === 0
        showTile(modeTile, Tiles.mode(u, translate), modePopup, profilable)
        showTile(capacityTile, Tiles.capacity(u, translate), capacityPopup, profilable)
        showTile(reloadTile, Tiles.reloadTime(u, translate), reloadPopup, profilable)
        showTile(warningTile, Tiles.lowAmmoWarning(u, translate), warningPopup, profilable)
        // Tiles shown or hidden move the others now, not at the next frame.
        tiles.forceLayout()
        magazineMode = u.profileValue(SL.Settings.MAGAZINE)
        boltCatchView.modeChanged(magazineMode === Magazine.modeBoltCatch)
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
            boltCatchView.visible = mosfet.fullName() === "orvik_v2_drevo"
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
            if (device !== "mosfet")
                return
            if (action === "connected")
                boltCatchView.visible = mosfet.fullName() === "orvik_v2_drevo"
            else if (action === "disconnected")
                boltCatchView.unitDisconnected()
        }
    }

    Abstracts.SensorListener {
        shown: page.visible
        onReading: boltCatchView.sensorsChanged(page.magazineMode === Magazine.modeBoltCatch
                                                && mosfet.fullName() === "orvik_v2_drevo", data)
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: Style.spacingLarge
        contentHeight: Math.max(tiles.height, boltCatchView.visible ? boltCatchView.height : 0)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: tiles
            objectName: "magazineTiles"
            // Two columns wherever two tiles fit; the bolt-catch view beside them when there is room.
            columns: parent.width >= 2 * modeTile.width + spacing ? 2 : 1
            readonly property bool roomBeside: parent.width >= width + Style.spacingLarge + boltCatchView.width
            spacing: Style.spacingMedium

            SC.Standard {
                id: modeTile
                objectName: "etuSettings_magazineMode_name"
                nameLabel: qsTrId("etuSettings_magazineMode_name")
                iconSource: "qrc:/img/icons/ic_magazine_mode.svg"
                iconSourceOff: "qrc:/img/icons/ic_magazine_mode_off.svg"
                onClicked: page.tileClicked(modeTile, modePopup)
                onSwitchClicked: modePopup.switchChanged()
            }
            SC.Standard {
                id: capacityTile
                objectName: "etuSettings_magazineCapacity_name"
                nameLabel: qsTrId("etuSettings_magazineCapacity_name")
                iconSource: "qrc:/img/icons/ic_magazine_capacity.svg"
                iconSourceOff: "qrc:/img/icons/ic_magazine_capacity_off.svg"
                onClicked: page.tileClicked(capacityTile, capacityPopup)
            }
            SC.Standard {
                id: reloadTile
                objectName: "etuSettings_reloadTime_name"
                nameLabel: qsTrId("etuSettings_reloadTime_name")
                iconSource: "qrc:/img/icons/ic_reload_time.svg"
                iconSourceOff: "qrc:/img/icons/ic_reload_time_off.svg"
                onClicked: page.tileClicked(reloadTile, reloadPopup)
            }
            SC.Standard {
                id: warningTile
                objectName: "etuSettings_lowAmmoWarning_name"
                nameLabel: qsTrId("etuSettings_lowAmmoWarning_name")
                iconSource: "qrc:/img/icons/ic_low_ammo_warning.svg"
                iconSourceOff: "qrc:/img/icons/ic_low_ammo_warning_off.svg"
                onClicked: page.tileClicked(warningTile, warningPopup)
                onSwitchClicked: warningPopup.switchChanged()
            }
        }

        MagazineParts.BoltCatchView {
            id: boltCatchView
            objectName: "boltCatchView"
            visible: false
            x: tiles.roomBeside ? tiles.width + Style.spacingLarge : 0
            y: tiles.roomBeside ? 0 : tiles.height + Style.spacingXXLarge
        }
    }

    Item {
        id: popupHolder
        anchors.fill: parent

        Popups.MagazineSimulation { id: modePopup; profile: page.profile }
        Popups.MagazineCapacity { id: capacityPopup; profile: page.profile }
        Popups.MagazineReloadTime { id: reloadPopup; profile: page.profile }
        Popups.MagazineLowAmmoWarning { id: warningPopup; profile: page.profile }
    }

    SC.RestoreMenu {
        id: restoreMenu
    }
}
