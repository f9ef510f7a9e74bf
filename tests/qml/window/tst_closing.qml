import QtQuick 2.15
import QtTest 1.15

// The closing hand-shake with the real application object and wired link, against the
// emulated adapter: without an adapter the window closes at once; with the adapter connected
// every close request is refused and sends one exit request, and the window closes only after
// the wired link has shut the adapter down. "Continue without an account" switches the port
// scan on, which finds the emulated adapter.
//
// The wired link's exit request is final for a run, so the cases run in their order (names).
TestCase {
    id: testCase
    name: "Closing"
    when: windowShown

    property var window: null
    property bool visibleAtFinish: false
    property int adapterClosingsAtFinish: -1

    SignalSpy { id: exitSpy; target: app; signalName: "exitApplicationRequest" }
    SignalSpy { id: finishSpy; target: app; signalName: "finishExitApplicationRequest" }
    SignalSpy { id: statusSpy; target: deviceController; signalName: "deviceStatusChanged" }
    SignalSpy { id: skippedSpy; target: app.userAccount; signalName: "loginSkipped" }

    // Connected before any window exists, so it sees the finish before the window reacts.
    Connections {
        target: app
        function onFinishExitApplicationRequest() {
            testCase.visibleAtFinish = testCase.window !== null && testCase.window.visible
            testCase.adapterClosingsAtFinish = emulator.requestCount("3")
        }
    }

    function findChild(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const found = findChild(child, name)
            if (found)
                return found
        }
        return null
    }

    function createWindow() {
        const component = Qt.createComponent("qrc:/ApplicationWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        const created = component.createObject(null)
        verify(created !== null)
        tryCompare(created, "visible", true)
        waitForRendering(created.contentItem)
        return created
    }

    function cordexActions() {
        const actions = []
        for (let i = 0; i < statusSpy.count; ++i) {
            if (statusSpy.signalArguments[i][0] === "cordex")
                actions.push(statusSpy.signalArguments[i][1])
        }
        return actions
    }

    function cleanup() {
        if (window !== null)
            window.destroy()
        window = null
    }

    function test_1_withoutAdapterTheWindowClosesAtOnce() {
        window = createWindow()
        verify(!cordex.isConnected())
        exitSpy.clear()
        window.close()
        verify(!window.visible)
        compare(exitSpy.count, 0)
        // Nothing has looked for the adapter: the scan is off until the skip or a sign-in.
        compare(emulator.requestLetters(), "")
    }

    function test_2_continueWithoutAccountThenCloseWaitsForTheWiredLink() {
        window = createWindow()
        const loginPage = findChild(window.contentItem, "loginPage")
        verify(loginPage.visible)
        // Behind the login page the main screen is made after the first frame, hidden.
        const mainWindow = findChild(window.contentItem, "mainWindow")
        tryVerify(function () { return mainWindow.mainScreenReady }, 10000, "main screen made")
        const mainScreen = findChild(window.contentItem, "mainScreen")
        verify(!mainScreen.visible)
        const skip = findChild(loginPage, "account_skipRegistration")
        verify(skip !== null)
        verify(skip.visible)
        compare(emulator.requestLetters(), "")

        mouseClick(skip)
        compare(skippedSpy.count, 1)
        verify(mainScreen.visible)
        verify(!loginPage.visible)
        tryVerify(function () { return cordex.isConnected() }, 30000,
                  "the adapter is found and started")
        verify(cordexActions().indexOf("connected") >= 0, cordexActions().join(","))
        verify(emulator.requestLetters().length > 0)

        // With the adapter connected, closing waits for the wired link. The same window goes
        // on: the emulator answers from this thread, so building another window on a slow
        // machine could hold its keep-alive reply past the time-out and lose the adapter.
        // The adapter answers its closing command late, so the wait is long enough to look at.
        verify(emulator.addFault("3", "late_reply", 1, 1, 600))
        exitSpy.clear()
        finishSpy.clear()

        window.close()
        verify(window.visible, "refused while the adapter is connected")
        compare(exitSpy.count, 1)
        // A second request during the wait sends a second exit request.
        window.close()
        verify(window.visible)
        compare(exitSpy.count, 2)
        compare(finishSpy.count, 0)

        tryCompare(window, "visible", false, 15000)
        verify(finishSpy.count >= 1)
        verify(testCase.visibleAtFinish, "the window was still open when the link finished")
        verify(testCase.adapterClosingsAtFinish >= 1, "the adapter got its closing command")
        verify(!cordex.isConnected())
    }
}
