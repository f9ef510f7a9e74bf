import QtQuick 2.15
import QtTest 1.15
import "qrc:/scripts/round_conversion.js" as RoundConversion

TestCase {
    name: "RoundConversion"

    function test_toFixed_data() {
        return [
            { tag: "half up, positive", value: 0.125, precision: 2, text: "0.13" },
            { tag: "half up, negative", value: -0.125, precision: 2, text: "-0.12" },
            { tag: "integer, no decimals", value: 7, precision: 0, text: "7" },
            { tag: "integer padded", value: 7, precision: 2, text: "7.00" },
            { tag: "half to integer", value: 2.5, precision: 0, text: "3" },
            { tag: "negative half to integer", value: -2.5, precision: 0, text: "-2" },
            { tag: "below half", value: 0.124999, precision: 2, text: "0.12" },
            { tag: "above negative half", value: -0.126, precision: 2, text: "-0.13" },
            { tag: "binary half 1.005", value: 1.005, precision: 2, text: "1.01" },
            { tag: "binary half 1.255", value: 1.255, precision: 2, text: "1.26" },
            { tag: "binary half 8.575", value: 8.575, precision: 2, text: "8.58" },
            { tag: "binary half 0.285", value: 0.285, precision: 2, text: "0.29" },
            { tag: "binary half 4.35 to one decimal", value: 4.35, precision: 1, text: "4.4" },
            { tag: "binary half -1.005", value: -1.005, precision: 2, text: "-1.00" },
            { tag: "product 0.1 + 0.2", value: 0.1 + 0.2, precision: 2, text: "0.30" },
            { tag: "negative rounding to zero", value: -0.004, precision: 2, text: "0.00" },
            { tag: "negative half to zero", value: -0.005, precision: 2, text: "0.00" },
            { tag: "zero", value: 0, precision: 3, text: "0.000" },
            { tag: "large value", value: 123456.785, precision: 2, text: "123456.79" },
            { tag: "tiny value in exponent form", value: 1e-7, precision: 2, text: "0.00" },
            { tag: "tiny value rounding up", value: 5e-7, precision: 6, text: "0.000001" },
            { tag: "many decimals", value: 3.14159265, precision: 4, text: "3.1416" },
            { tag: "numeric text", value: "2.345", precision: 2, text: "2.35" }
        ]
    }

    function test_toFixed(data) {
        compare(RoundConversion.toFixed(data.value, data.precision), data.text)
    }

    function test_notFinite_data() {
        return [
            { tag: "NaN", value: NaN, text: "NaN" },
            { tag: "infinity", value: Infinity, text: "Infinity" },
            { tag: "minus infinity", value: -Infinity, text: "-Infinity" }
        ]
    }

    function test_notFinite(data) {
        compare(RoundConversion.toFixed(data.value, 2), data.text)
    }
}
