import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../generalpopups"

// The main screen's Magazine page with its four popups, reached as the user reaches them: the
// page from the menu, a popup from its tile.
GeneralPopupsFixture {
    id: fixture

    readonly property var tileNames: [
        "etuSettings_magazineMode_name", "etuSettings_magazineCapacity_name",
        "etuSettings_reloadTime_name", "etuSettings_lowAmmoWarning_name"
    ]
    // The popup of each tile.
    readonly property var popupOfTile: ({
        "etuSettings_magazineMode_name": "MagazineSimulation",
        "etuSettings_magazineCapacity_name": "MagazineCapacity",
        "etuSettings_reloadTime_name": "MagazineReloadTime",
        "etuSettings_lowAmmoWarning_name": "MagazineLowAmmoWarning"
    })

    property Item magazine: null

    function showMagazine() {
        showPage("magazine")
        magazine = screen.pageGroup.currentItem
        compare(magazine.objectName, "magazine")
        return magazine
    }

    function tile(name) {
        var item = findChild(magazine, name)
        verify(item !== null, name)
        return item
    }

    function pagePopup(name) {
        var popup = findChild(magazine, name)
        verify(popup !== null, name)
        return popup
    }

    function shownTiles() {
        return tileNames.filter(function(name) { return tile(name).visible })
    }

    // A click on an enabled tile opens its popup.
    function openFromTile(tileName) {
        var t = tile(tileName)
        verify(t.visible && t.enabled, tileName + " can be opened")
        mouseClick(t, 20, 20)
        var popup = pagePopup(popupOfTile[tileName])
        tryCompare(popup, "opened", true)
        settle(popup)
        return popup
    }

    function openPopups() {
        return tileNames.map(function(name) { return pagePopup(popupOfTile[name]) })
            .filter(function(p) { return p.visible })
            .map(function(p) { return p.objectName })
    }

    function closePopups() {
        tileNames.forEach(function(name) { pagePopup(popupOfTile[name]).close() })
        tryVerify(function() { return openPopups().length === 0 })
    }

    // The editor of a popup that the user sees, by the names its variants carry.
    function shownEditor(popup, names) {
        for (var i = 0; i < names.length; ++i) {
            var item = findChild(popup, names[i])
            if (item !== null && item.visible)
                return item
        }
        fail("none of " + names.join(", ") + " is shown")
    }
}
