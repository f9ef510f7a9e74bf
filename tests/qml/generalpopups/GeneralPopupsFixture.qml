import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL
import "../mainscreen"

// The main screen with the General page's settings popups: previews of each model and edition,
// popups opened over the screen, and the editors driven as a user drives them.
MainScreenFixture {
    id: fixture

    property alias answers: answerSpy

    SignalSpy {
        id: answerSpy
        target: deviceController
        signalName: "settingsDataChanged"
    }

    function createSharedScreen() {
        var component = Qt.createComponent("qrc:/MainScreenPage.qml")
        compare(component.status, Component.Ready, component.errorString())
        screen = component.createObject(host, { width: host.width, height: host.height })
        verify(screen !== null)
    }

    function preview(kind, variant, edition) {
        deviceController.showPreview(kind, variant, edition)
        tryVerify(function() {
            return cordex.isMosfetVirtual() && mosfet.type() === kind
                    && mosfet.variant() === variant && mosfet.firmwareEdition() === edition
        }, 5000)
        answerSpy.clear()
    }

    // Stores [name, value, profile] entries on the unit as another page would.
    function store(entries) {
        entries.forEach(function(entry) { mosfet.setSetting(entry[0], entry[1], entry[2] || 0) })
        mosfet.updateSettings("user_action:test_setup")
        answerSpy.clear()
    }

    function profiles(name) {
        var values = mosfet.getProfileSetting(name)
        return [values[0], values[1], values[2]]
    }

    function openPopup(name, properties) {
        var component = Qt.createComponent("qrc:/settings_popups/" + name + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var popup = createTemporaryObject(component, screen, properties || {})
        verify(popup !== null)
        popup.open()
        tryCompare(popup, "opened", true)
        settle(popup)
        return popup
    }

    // Waits until the popup keeps its size and place: it grows with its rows and stays
    // centred, so a click aims only at a settled layout.
    function settle(popup) {
        var geometry = ""
        for (var i = 0; i < 50; ++i) {
            var now = [popup.x, popup.y, popup.width, popup.height].join()
            if (now === geometry)
                return
            geometry = now
            wait(20)
        }
        fail("the popup does not settle")
    }

    // Closes by the main button, as the user does.
    function closePopup(popup) {
        settle(popup)
        mouseClick(editor(popup, "settingsPopupMainButton"))
        tryCompare(popup, "visible", false)
    }

    function editor(popup, name) {
        var item = findChild(popup, name)
        verify(item !== null, name)
        return item
    }

    function mainButtonText(popup) {
        return editor(popup, "settingsPopupMainButton").text
    }

    function modelValues(model) {
        return model.map(function(entry) { return entry.value })
    }

    function modelTexts(model) {
        return model.map(function(entry) { return entry.text !== undefined ? entry.text : entry.label })
    }

    // A user's choice in a choice list: the button of the entry, or the drop-down's entry.
    function pick(popup, name, value) {
        settle(popup)
        var list = editor(popup, name)
        verify(list.visible, name + " is shown")
        var index = modelValues(list.model).indexOf(value)
        verify(index >= 0, value + " is offered by " + name)
        if (list.horizontal)
            mouseClick(findChild(list, "horizontalListItem_" + index))
        else
            list.choose(index)
        compare(list.getValue(), value)
    }

    // A click on the radio item of value.
    function pickRadio(popup, name, value) {
        settle(popup)
        var list = editor(popup, name)
        var index = modelValues(list.model).indexOf(value)
        verify(index >= 0, value + " is offered by " + name)
        mouseClick(findChild(list, "item" + index))
        compare(list.getValue(), value)
    }

    // Clicks on a spin box's increase or decrease arrow.
    function stepSpin(popup, name, up, times) {
        settle(popup)
        var spin = editor(popup, name)
        verify(spin.visible, name + " is shown")
        var arrow = findChild(spin, up ? "increase" : "decrease")
        for (var i = 0; i < (times || 1); ++i)
            mouseClick(arrow)
    }

    // A user's move of a slider to value.
    function moveSlider(popup, name, value) {
        var slider = editor(popup, name)
        verify(slider.visible && slider.enabled, name + " can be moved")
        slider.value = value
        slider.moved()
    }
}
