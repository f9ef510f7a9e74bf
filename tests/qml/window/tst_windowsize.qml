import QtQuick 2.15
import QtTest 1.15
import Qt.labs.settings 1.1 as Labs

// The window's size is kept in the settings store (General/applicationWindowWidth and
// General/applicationWindowHeight) and is the size of the next window.
TestCase {
    name: "WindowSize"
    when: windowShown

    Labs.Settings {
        id: store
        category: "General"
    }

    function createWindow() {
        const component = Qt.createComponent("qrc:/ApplicationWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        const created = component.createObject(null)
        verify(created !== null)
        tryCompare(created, "visible", true)
        return created
    }

    function test_frameAndLimits() {
        const window = createWindow()
        compare(window.minimumWidth, 1200)
        compare(window.minimumHeight, 600)
        verify(window.flags & Qt.FramelessWindowHint)
        verify(window.flags & Qt.WindowMinimizeButtonHint)
        verify(window.flags & Qt.WindowCloseButtonHint)
        verify(window.flags & Qt.CustomizeWindowHint)
        window.destroy()
    }

    function test_sizeOfTheLastRun_data() {
        return [
            { tag: "1400 x 900", width: 1400, height: 900 },
            { tag: "1250 x 640", width: 1250, height: 640 },
        ]
    }

    function test_sizeOfTheLastRun(data) {
        const first = createWindow()
        first.width = data.width
        first.height = data.height
        tryCompare(first, "width", data.width)
        tryCompare(first, "height", data.height)
        // The store follows the size, under its two keys.
        tryVerify(function () {
            return Number(store.value("applicationWindowWidth", 0)) === data.width
                    && Number(store.value("applicationWindowHeight", 0)) === data.height
        }, 5000, "the size is in the store")
        first.destroy()

        const second = createWindow()
        compare(second.width, data.width)
        compare(second.height, data.height)
        second.destroy()
    }
}
