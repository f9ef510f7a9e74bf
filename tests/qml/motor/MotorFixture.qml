import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../generalpopups"

// The main screen with the motor popups opened over it, and the helpers of the General page's
// popups: previews, stored set-ups, editors driven as a user drives them.
GeneralPopupsFixture {
    id: fixture

    // [name, value] entries stored in every profile of the unit.
    function storeEverywhere(entries) {
        var all = []
        entries.forEach(function(entry) {
            for (var p = 0; p < 3; ++p)
                all.push([entry[0], entry[1], p])
        })
        store(all)
    }

    // A number typed into a spin box and confirmed, as the user's typing ends.
    function typeIntoSpin(popup, name, number) {
        settle(popup)
        var spin = editor(popup, name)
        verify(spin.visible && spin.editable, name + " takes typed input")
        var input = findChild(spin, "input")
        verify(input !== null)
        mouseClick(input)
        input.text = String(number) + spin.suffix
        input.editingFinished()
    }

    // A click on a switch, once the popup's layout has settled.
    function clickSwitch(popup, name) {
        settle(popup)
        var item = editor(popup, name)
        verify(item.visible, name + " is shown")
        mouseClick(item)
    }

    function isShown(popup, name) {
        var item = findChild(popup, name)
        return item !== null && item.visible
    }

    // The names of the listed editors that the popup shows.
    function shownOf(popup, names) {
        return names.filter(function(name) { return isShown(popup, name) })
    }
}
