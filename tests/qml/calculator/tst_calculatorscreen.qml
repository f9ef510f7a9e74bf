import QtQuick 2.15
import QtTest 1.15
import "../mainscreen"

// The calculator in the main screen: it needs no unit, and a preview or an emulated unit beside
// it changes nothing of it.
Item {
    id: root
    width: 1280
    height: 800

    MainScreenFixture {
        name: "CalculatorScreen"
        host: root

        function init() {
            createScreen()
        }

        function cleanup() {
            endPreview()
            if (emulator.hasUnit()) {
                // Away from the dashboard a lost unit waits for the user's answer.
                showPage("dashboard")
                emulator.unplugUnit()
                tryVerify(function() { return !mosfet.isDetected() }, 20000)
            }
        }

        function checkStartState() {
            showPage("asg_calculator")
            var calculator = page("asg_calculator")
            verify(calculator.visible)
            compare(calculator.converter.mode, "j")
            compare(calculator.levelBox.resultValue, "1.51")
            compare(calculator.levelBox.levelName.text, qsTrId("asgCalculator_level2_name"))
            compare(findChild(calculator.ballSpeedBox, "ballSpeedRow6").speedValue, "300.0")
            // The inputs answer the user.
            var spin = calculator.converter.speedSpin
            var input = findChild(spin, "input")
            mouseClick(input)
            input.text = "400" + spin.suffix
            input.editingFinished()
            compare(calculator.levelBox.resultValue, "2.68")
        }

        function test_withoutUnit() {
            verify(!cordex.isMosfetConnected() && !cordex.isMosfetVirtual())
            verify(menuValues().indexOf("asg_calculator") >= 0)
            checkStartState()
        }

        function test_onPreview() {
            startPreview("expert")
            checkStartState()
        }

        function test_besideEmulatedUnit() {
            app.userAccount.skipRegistrationRequest()
            tryVerify(function() { return cordex.isConnected() }, 30000)
            verify(emulator.plugUnit("orvik_v3", "expert"))
            tryVerify(function() { return cordex.isMosfetConnected() }, 20000)
            checkStartState()
        }
    }
}
