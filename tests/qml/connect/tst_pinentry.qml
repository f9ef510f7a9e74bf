import QtQuick 2.15
import QtTest 1.15
import "../mainscreen"

// The PIN entry: six characters, shown upper-case, the sixth reports the PIN once; more are
// not taken; a wrong PIN empties the field after a second and the user types again. The wired
// Wavlet's entry of the main screen remembers nothing and offers no box for it.
Item {
    id: root
    width: 1280
    height: 800

    MainScreenFixture {
        name: "PinEntry"
        host: root

        property var popup: null

        SignalSpy { id: entered; signalName: "pinEntered" }

        function init() {
            var component = Qt.createComponent("qrc:/choose_device_components/EnterPinPopup.qml")
            compare(component.status, Component.Ready, component.errorString())
            popup = createTemporaryObject(component, root, { rememberOffered: true })
            verify(popup !== null)
            entered.target = popup
            entered.clear()
            popup.open()
            tryCompare(popup, "opened", true)
        }

        function cleanup() {
            popup.close()
        }

        function field() {
            return findChild(popup, "enterPinField")
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_sixthCharacterReports_data() {
            return [
                { tag: "five", typed: "ab1cd", more: "", shown: "ab1cd", pins: [] },
                { tag: "six", typed: "ab1cd2", more: "", shown: "ab1cd2", pins: ["AB1CD2"] },
                { tag: "more than six", typed: "ab1cd2", more: "ef", shown: "ab1cd2",
                  pins: ["AB1CD2"] }
            ]
        }

        function test_sixthCharacterReports(data) {
            verify(field().activeFocus)
            typeText(data.typed)
            if (data.more !== "") {
                // Back in the field, the user types on: the field takes no seventh character.
                mouseClick(field())
                verify(field().activeFocus)
                typeText(data.more)
            }
            compare(popup.pinText, data.shown)
            compare(field().font.capitalization, Font.AllUppercase)
            var pins = []
            for (var i = 0; i < entered.count; ++i)
                pins.push(entered.signalArguments[i][0])
            compare(pins, data.pins)
            // The entry stays open for its owner to close.
            verify(popup.visible)
        }

        function test_reopenedEmpty() {
            typeText("abc")
            popup.close()
            tryCompare(popup, "visible", false)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.pinText, "")
            verify(field().activeFocus)
        }

        // Real time: the wrong-PIN state lasts a second, then the user types again without
        // reopening.
        function test_wrongPin() {
            typeText("zzzzzz")
            compare(entered.count, 1)
            var start = Date.now()
            popup.wrongPinEntered()
            verify(popup.wrongPinShown)
            verify(Qt.colorEqual(findChild(popup, "enterPinUnderline").color, "#F55D3E"))
            tryCompare(popup, "wrongPinShown", false, 3000)
            verify(Date.now() - start >= 900, "the wrong-PIN state lasted " + (Date.now() - start))
            compare(popup.pinText, "")
            verify(field().activeFocus)
            verify(Qt.colorEqual(findChild(popup, "enterPinUnderline").color, "#06AED5"))
            typeText("123abc")
            compare(entered.count, 2)
            compare(entered.signalArguments[1][0], "123ABC")
        }

        function test_wiredEntryOffersNoRememberBox() {
            createScreen()
            var wired = screen.popups.pinPopup
            wired.open()
            tryCompare(wired, "opened", true)
            verify(!findChild(wired, "savedPins_action_save").visible)
            verify(findChild(popup, "savedPins_action_save").visible)
            verify(!wired.rememberOffered)
            verify(page("choosedevice").selectPage.pinPopup.rememberOffered)
            wired.close()
        }
    }
}
