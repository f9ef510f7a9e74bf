import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: buttonComponent
        CustomControls.Button { text: "misc_ok" }
    }

    Component {
        id: doubleButtonComponent
        CustomControls.DoubleButton { acceptText: "misc_accept"; cancelText: "misc_cancel" }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Button"
        when: windowShown

        function createButton(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties)
            verify(button !== null)
            return button
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function test_click_data() {
            return [
                { tag: "active main", active: true, mainAction: true, count: 1 },
                { tag: "active secondary", active: true, mainAction: false, count: 1 },
                { tag: "inactive main", active: false, mainAction: true, count: 0 },
                { tag: "inactive secondary", active: false, mainAction: false, count: 0 }
            ]
        }

        function test_click(data) {
            var button = createButton({ active: data.active, mainAction: data.mainAction })
            var spy = spyOn(button, "clicked")
            mouseClick(button)
            compare(spy.count, data.count)
        }

        function test_returnKey_data() {
            return [
                { tag: "active, Return", active: true, key: Qt.Key_Return, count: 1 },
                { tag: "active, keypad Enter", active: true, key: Qt.Key_Enter, count: 1 },
                { tag: "inactive, Return", active: false, key: Qt.Key_Return, count: 0 },
                { tag: "active, Space", active: true, key: Qt.Key_Space, count: 0 }
            ]
        }

        function test_returnKey(data) {
            var button = createButton({ active: data.active })
            var spy = spyOn(button, "clicked")
            button.forceActiveFocus()
            verify(button.activeFocus)
            keyClick(data.key)
            compare(spy.count, data.count)
        }

        function test_returnWithoutFocusIgnored() {
            var button = createButton({})
            var other = createButton({ y: 100 })
            var spy = spyOn(button, "clicked")
            other.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(spy.count, 0)
        }

        function test_becomingActiveAcceptsClicks() {
            var button = createButton({ active: false })
            var spy = spyOn(button, "clicked")
            mouseClick(button)
            compare(spy.count, 0)
            button.active = true
            mouseClick(button)
            compare(spy.count, 1)
        }

        function test_size_data() {
            return [
                { tag: "no forced size", force: Qt.size(0, 0), minWidth: 0, height: 32 },
                { tag: "forced width and height", force: Qt.size(400, 50), minWidth: 400, height: 50 },
                { tag: "forced width below the label's", force: Qt.size(10, 0), minWidth: 0, height: 32 },
                { tag: "forced height only", force: Qt.size(0, 20), minWidth: 0, height: 20 }
            ]
        }

        function test_size(data) {
            var button = createButton({ forceSize: data.force })
            var plain = createButton({})
            // A plain button is its label + 64 wide; a forced width only ever widens it.
            verify(plain.implicitWidth > 64)
            compare(button.implicitWidth, Math.max(plain.implicitWidth, data.minWidth))
            compare(button.implicitHeight, data.height)
        }

        function test_longerLabelWidens() {
            var shortLabel = createButton({ text: "OK" })
            var longLabel = createButton({ text: "A much longer label" })
            verify(longLabel.implicitWidth > shortLabel.implicitWidth)
        }
    }

    TestCase {
        name: "DoubleButton"
        when: windowShown

        function createPair(properties) {
            var pair = createTemporaryObject(doubleButtonComponent, scene, properties)
            verify(pair !== null)
            return pair
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function test_click_data() {
            return [
                { tag: "cancel, both active", x: 0.25, accept: true, cancel: true, actions: ["cancel"] },
                { tag: "accept, both active", x: 0.75, accept: true, cancel: true, actions: ["accept"] },
                { tag: "cancel inactive", x: 0.25, accept: true, cancel: false, actions: [] },
                { tag: "accept inactive", x: 0.75, accept: false, cancel: true, actions: [] },
                { tag: "cancel while accept inactive", x: 0.25, accept: false, cancel: true, actions: ["cancel"] },
                { tag: "gap between the buttons", x: 0.5, accept: true, cancel: true, actions: [] }
            ]
        }

        function test_click(data) {
            var pair = createPair({ acceptActive: data.accept, cancelActive: data.cancel })
            var spy = spyOn(pair, "clicked")
            mouseClick(pair, pair.width * data.x, pair.height / 2)
            compare(spy.count, data.actions.length)
            for (var i = 0; i < data.actions.length; ++i)
                compare(spy.signalArguments[i][0], data.actions[i])
        }

        function test_returnAccepts_data() {
            return [
                { tag: "accept active", accept: true, cancel: true, count: 1 },
                { tag: "only cancel inactive", accept: true, cancel: false, count: 1 },
                { tag: "accept inactive", accept: false, cancel: true, count: 0 }
            ]
        }

        function test_returnAccepts(data) {
            var pair = createPair({ acceptActive: data.accept, cancelActive: data.cancel })
            var spy = spyOn(pair, "clicked")
            pair.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(spy.count, data.count)
            if (data.count > 0)
                compare(spy.signalArguments[0][0], "accept")
        }

        function test_buttonsShareTheWiderLabel() {
            var pair = createPair({ cancelText: "A considerably longer cancel label" })
            var cancel = findChild(pair, "cancel")
            var accept = findChild(pair, "accept")
            verify(cancel !== null && accept !== null)
            compare(cancel.width, accept.width)
            compare(cancel.width, cancel.implicitWidth)
            verify(accept.width > accept.implicitWidth)
            compare(pair.implicitWidth, cancel.width * 2 + 20)
            compare(pair.implicitHeight, 32)
            compare(accept.x - (cancel.x + cancel.width), 20)
        }
    }
}
