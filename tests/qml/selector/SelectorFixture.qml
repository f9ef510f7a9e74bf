import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../trigger"

// The main screen's Selector page with its popups on an emulated unit (or a preview), and the
// emulated fire selector moved as the user moves it. Saves are checked against the emulator's
// whole image (TriggerFixture's compareImage).
TriggerFixture {
    id: fixture

    property Item selector: null

    function startSelector() {
        startScreen()
        // The page is made when first shown; shown once, it follows the unit from then on.
        showPage("selector")
        selector = findChild(screen, "selector")
        verify(selector !== null)
        showPage("dashboard")
    }

    function showSelector() {
        showPage("selector")
        compare(screen.pageGroup.currentItem, selector)
    }

    // The selector moved and held until the station has seen it.
    function moveTo(position) {
        verify(emulator.setSelector(position))
        waitForSensorUpdates(2)
    }

    function bar() {
        return screen.notificationBar.visible ? screen.notificationBar.messageText : ""
    }

    // A calibrated single-sensor selector.
    function calibration(min, max, t12, t23, mode) {
        var list = [[SL.Settings.SELECTOR_COEFF_MIN, min, 0], [SL.Settings.SELECTOR_COEFF_MAX, max, 0],
                    [SL.Settings.SELECTOR_COEFF_POSITION_12, t12, 0],
                    [SL.Settings.SELECTOR_COEFF_POSITION_23, t23, 0]]
        if (mode !== undefined)
            list.push([SL.Settings.SELECTOR_MODE, mode, 0])
        return list
    }
}
