import QtQuick 2.15
import QtTest 1.15
import "qrc:/scripts/battery_conversion.js" as BatteryConversion
import "qrc:/scripts/temperature_conversion.js" as TemperatureConversion

TestCase {
    name: "Conversions"

    function test_calculateVoltage_data() {
        return [
            { tag: "cut-off of LiPo", reading: 44, text: "3.0" },
            { tag: "cut-off of LiFe", reading: 37, text: "2.5" },
            { tag: "below a corrected range", reading: 47, text: "3.2" },
            { tag: "first of a corrected range", reading: 48, text: "3.3" },
            { tag: "after a corrected count", reading: 49, text: "3.3" },
            { tag: "plain count", reading: 50, text: "3.4" },
            { tag: "third step of a range", reading: 51, text: "3.5" },
            { tag: "past a range", reading: 72, text: "4.9" },
            { tag: "range 97", reading: 97, text: "6.6" },
            { tag: "range 143", reading: 143, text: "9.7" },
            { tag: "range 192", reading: 192, text: "13.0" },
            { tag: "open range from 241", reading: 244, text: "16.5" },
            { tag: "zero", reading: 0, text: "0.0" }
        ]
    }

    function test_calculateVoltage(data) {
        compare(BatteryConversion.calculateVoltage(data.reading), data.text)
    }

    function test_calculateAdcValue_data() {
        return [
            { tag: "lowest slider voltage", voltage: 3.0, reading: 45 },
            { tag: "Pelvar top voltage", voltage: 12.7, reading: 189 },
            { tag: "Orvik top voltage", voltage: 17.0, reading: 252 },
            { tag: "manual warning", voltage: 10.1, reading: 150 },
            { tag: "half rounds up", voltage: 3.2, reading: 48 }
        ]
    }

    function test_calculateAdcValue(data) {
        compare(BatteryConversion.calculateAdcValue(data.voltage), data.reading)
    }

    // A slider still on the voltage of the reading it was loaded from keeps that reading,
    // although converting the voltage back gives another one.
    function test_thresholdReading_data() {
        return [
            { tag: "3.0 V loaded from 44", voltage: 3.0, loaded: 44, reading: 44 },
            { tag: "3.3 V loaded from 49", voltage: 3.3, loaded: 49, reading: 49 },
            { tag: "moved away from 44", voltage: 3.1, loaded: 44, reading: 46 },
            { tag: "nothing loaded", voltage: 3.0, loaded: -1, reading: 45 },
            { tag: "10.1 V loaded from 150", voltage: 10.1, loaded: 150, reading: 150 },
            { tag: "slider float noise", voltage: 3.0000000000000004, loaded: 44, reading: 44 }
        ]
    }

    function test_thresholdReading(data) {
        compare(BatteryConversion.thresholdReading(data.voltage, data.loaded), data.reading)
    }

    function test_toCelsius_data() {
        return [
            { tag: "pelvar v3 at 500", reading: 500, device: "pelvar_v3", celsius: 44.68118588 },
            { tag: "pelvar v3 at 300", reading: 300, device: "pelvar_v3", celsius: 72.04375448 },
            { tag: "pelvar v3 at 0", reading: 0, device: "pelvar_v3", celsius: 159.35388256 },
            { tag: "pelvar v2 at 128", reading: 128, device: "pelvar_v2", celsius: 123.15789474 },
            { tag: "orvik v3 at 128", reading: 128, device: "orvik_v3", celsius: 109.09090909 },
            { tag: "orvik v2 at 256", reading: 256, device: "orvik_v2", celsius: -61.36363636 },
            { tag: "no device at 128", reading: 128, device: undefined, celsius: 109.09090909 },
            { tag: "20 degrees at 571 mV", reading: 571 * 1024 / 3000, device: "orvik_v2",
              celsius: 20 }
        ]
    }

    function test_toCelsius(data) {
        var celsius = TemperatureConversion.toCelsius(data.reading, data.device)
        verify(Math.abs(celsius - data.celsius) < 1e-6, celsius + " is not " + data.celsius)
    }
}
