import QtQuick 2.15
import QtTest 1.15
import SettingsList 1.0 as SL

// The test harness's emulator against the real station: a preset settings image is what the
// station reads, a settings save lands in the unit's image, sensors and trouble codes changed
// on the running unit reach the station, and the emulator on its own thread keeps answering
// while the GUI thread is held up. "Continue without an account" switches the port scan on,
// which finds the emulated adapter; each case plugs its unit and pulls it out again.
TestCase {
    id: testCase
    name: "EmulatorHarness"
    when: windowShown

    // The station's last sensor map and the settings answers since the case began.
    property var sensors: ({})
    property var settingsAnswers: []
    property var orvikImage: []

    SignalSpy { id: statusSpy; target: deviceController; signalName: "deviceStatusChanged" }

    Connections {
        target: deviceController
        function onSensorsDataChanged(data) { testCase.sensors = data }
        // A unit pulled off the line is let go, as the dashboard does.
        function onDeviceStatusChanged(device, action) {
            if (device === "mosfet" && action === "connection_interrupted")
                deviceController.disconnectMosfet()
        }
        function onSettingsDataChanged(reason, error) {
            testCase.settingsAnswers = testCase.settingsAnswers.concat([reason + " " + error])
        }
    }

    function initTestCase() {
        app.userAccount.skipRegistrationRequest()
        tryVerify(function() { return cordex.isConnected() }, 30000)
    }

    function init() {
        settingsAnswers = []
        sensors = {}
        statusSpy.clear()
    }

    function cleanup() {
        emulator.clearFaults()
        verify(emulator.presetImage([]))
        if (emulator.hasUnit())
            unplug()
    }

    function unplug() {
        emulator.unplugUnit()
        tryVerify(function() { return !mosfet.isDetected() }, 20000)
    }

    // Waits until the station has connected the unit and read its settings.
    function awaitSettingsRead() {
        tryVerify(function() {
            return mosfet.isConnected() && settingsAnswers.indexOf("connection ") >= 0
        }, 20000)
    }

    function plug(type) {
        settingsAnswers = []
        verify(emulator.plugUnit(type || "orvik_v3", "expert"))
        awaitSettingsRead()
    }

    function replug() {
        unplug()
        settingsAnswers = []
        verify(emulator.replugUnit())
        awaitSettingsRead()
    }

    // The image an Orvik v3 expert unit starts with, read once.
    function familyImage() {
        if (orvikImage.length === 0) {
            plug("orvik_v3")
            orvikImage = emulator.unitImage()
            compare(orvikImage.length, 328)
            unplug()
        }
        return orvikImage.slice()
    }

    function lostStatuses() {
        var lost = []
        for (var i = 0; i < statusSpy.count; ++i) {
            var action = statusSpy.signalArguments[i][1]
            if (["disconnected", "connection_interrupted", "forced_disconnect"].indexOf(action) >= 0)
                lost.push(statusSpy.signalArguments[i][0] + " " + action)
        }
        return lost
    }

    function test_presetImageIsWhatTheStationReads() {
        var family = familyImage()
        var image = family.slice()
        image[46] = (family[46] + 9) % 100 // sniper delay
        image[47] = 0x12                   // sniper delay vibration, high byte first
        image[48] = 0x34
        verify(emulator.presetImage(image))

        plug("orvik_v3")
        compare(emulator.unitImage(), image)
        compare(emulator.unitByte(47), 0x12)
        compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY), image[46])
        compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY_VIBRATION), 0x1234)
        // A factory restore goes back to the family's image, not to the preset.
        mosfet.restoreSettings("factory")
        tryVerify(function() { return emulator.unitByte(46) === family[46] }, 20000)
        compare(emulator.unitByte(47), family[47])

        // The preset holds for every unit plugged until it is cleared.
        unplug()
        plug("orvik_v3")
        compare(emulator.unitByte(46), image[46])
        unplug()
        verify(emulator.presetImage([]))
        plug("orvik_v3")
        compare(emulator.unitImage(), family)
        compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY), family[46])
    }

    function test_presetImageRefusals_data() {
        var image = []
        for (var i = 0; i < 328; ++i)
            image.push(i % 256)
        var out = image.slice()
        out[100] = 256
        var negative = image.slice()
        negative[0] = -1
        var fraction = image.slice()
        fraction[5] = 1.5
        var text = image.slice()
        text[7] = "x"
        return [
            { tag: "one byte short", bytes: image.slice(1) },
            { tag: "one byte more", bytes: image.concat([0]) },
            { tag: "byte over 255", bytes: out },
            { tag: "negative byte", bytes: negative },
            { tag: "fraction", bytes: fraction },
            { tag: "not a number", bytes: text }
        ]
    }

    function test_presetImageRefusals(data) {
        verify(!emulator.presetImage(data.bytes))
    }

    // A refused preset leaves the one before it in place.
    function test_refusedPresetKeepsTheEarlierOne() {
        var image = familyImage()
        image[46] = (image[46] + 3) % 100
        verify(emulator.presetImage(image))
        verify(!emulator.presetImage(image.slice(1)))
        verify(!emulator.presetImage(image.concat([300])))
        plug("orvik_v3")
        compare(emulator.unitImage(), image)
    }

    function test_settingsSaveLandsInTheUnitsImage() {
        plug("orvik_v3")
        var value = (emulator.unitByte(46) + 5) % 100
        mosfet.setSetting(SL.Settings.SNIPER_DELAY, value, 0)
        mosfet.updateSettings("user_action:test")
        tryVerify(function() { return settingsAnswers.indexOf("user_action:test ") >= 0 }, 20000)
        compare(emulator.unitByte(46), value)
        compare(emulator.unitImage()[46], value)
    }

    // A byte the unit stored by itself is read by the station when it connects the unit again.
    function test_unitByteReachesTheStation() {
        plug("orvik_v3")
        var value = (emulator.unitByte(46) + 11) % 100
        verify(emulator.setUnitByte(46, value))
        compare(emulator.unitByte(46), value)
        replug()
        compare(mosfet.getSetting(SL.Settings.SNIPER_DELAY), value)

        verify(!emulator.setUnitByte(328, 1))
        verify(!emulator.setUnitByte(-1, 1))
        verify(!emulator.setUnitByte(46, 256))
        verify(!emulator.setUnitByte(46, -1))
        compare(emulator.unitByte(328), -1)
        compare(emulator.unitByte(46), value)
    }

    function test_sensorReachesTheStation_data() {
        return [
            { tag: "orvik v3 temperature", type: "orvik_v3", name: "temperature", value: 210,
              key: "adc_temp", decoded: 210 },
            { tag: "orvik v3 trigger", type: "orvik_v3", name: "trigger", value: 0x8000 + 600,
              key: "adc_trig", decoded: 120 },
            { tag: "pelvar v3 battery", type: "pelvar_v3", name: "battery", value: 812,
              key: "adc_acu", decoded: 812 }
        ]
    }

    function test_sensorReachesTheStation(data) {
        plug(data.type)
        tryVerify(function() { return sensors[data.key] !== undefined }, 10000)
        verify(sensors[data.key] !== data.decoded)
        verify(emulator.setSensor(data.name, data.value))
        tryVerify(function() { return sensors[data.key] === data.decoded }, 10000)
    }

    function test_sensorRefusals() {
        verify(!emulator.setSensor("temperature", 200)) // no unit
        plug("orvik_v3")
        verify(!emulator.setSensor("battery", 1))       // an Orvik reports none
        verify(!emulator.setSensor("no_such_sensor", 1))
        verify(!emulator.setSensor("temperature", 65536))
        verify(!emulator.setSensor("temperature", -1))
        verify(!emulator.setSensor("temperature", 20.5))
        verify(!emulator.setSensor("selector_position", 8))
        unplug()
        verify(emulator.plugUnit("kestro", "basic"))
        verify(!emulator.setSensor("temperature", 200))
    }

    // Stored codes are read by the station when it connects the unit again.
    function test_troubleCodes() {
        compare(emulator.troubleCodes(), [])
        verify(!emulator.setTroubleCodes([1]))
        plug("orvik_v3")
        verify(emulator.setTroubleCodes([3, 17, 250, 0, 9]))
        compare(emulator.troubleCodes(), [3, 17, 250, 0, 9])
        compare(emulator.unitByte(52), 3)
        verify(emulator.setTroubleCodes([4]))
        compare(emulator.troubleCodes(), [4, 0, 0, 0, 0])
        verify(!emulator.setTroubleCodes([1, 2, 3, 4, 5, 6]))
        verify(!emulator.setTroubleCodes([256]))
        compare(emulator.troubleCodes(), [4, 0, 0, 0, 0])

        verify(emulator.setTroubleCodes([3, 17]))
        replug()
        compare(mosfet.getSetting(SL.Settings.ERROR_1), 3)
        compare(mosfet.getSetting(SL.Settings.ERROR_2), 17)
        compare(mosfet.getSetting(SL.Settings.ERROR_3), 0)
    }

    // The GUI thread held up well past the link's reply time-outs while the unit is polled:
    // the replies wait for the station on its serial thread, and neither the adapter nor the
    // unit is given up.
    function test_heldUpGuiThreadKeepsTheLink() {
        plug("orvik_v3")
        var polls = emulator.requestCount("A")
        tryVerify(function() { return emulator.requestCount("A") >= polls + 3 }, 10000)
        statusSpy.clear()
        var start = Date.now()
        while (Date.now() - start < 1500) {}
        polls = emulator.requestCount("A")
        tryVerify(function() { return emulator.requestCount("A") >= polls + 10 }, 10000)
        compare(lostStatuses(), [])
        verify(cordex.isConnected())
        verify(mosfet.isConnected())
    }
}
