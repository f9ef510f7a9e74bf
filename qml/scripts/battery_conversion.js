.pragma library
.import "round_conversion.js" as RoundConversion

// Battery thresholds are stored as one byte on the unit's battery-reading scale, about
// 0.0674 V a count.

// Counts (d - first) % 3 == 0 in these ranges read one tenth of a volt higher than the plain
// scale gives.
var corrections = [
    { first: 241, last: Infinity },
    { first: 192, last: 215 },
    { first: 143, last: 169 },
    { first: 97, last: 120 },
    { first: 48, last: 71 }
]

function roundHalfUp(value) {
    return Number(RoundConversion.toFixed(value, 0))
}

function isCorrected(d) {
    for (var i = 0; i < corrections.length; ++i) {
        var range = corrections[i]
        if (d >= range.first && d <= range.last && (d - range.first) % 3 === 0)
            return true
    }
    return false
}

// The voltage of a stored reading, as text with one decimal (44 gives "3.0", 48 "3.3").
function calculateVoltage(d) {
    var tenths = roundHalfUp(d * 2929 * 7.666 / 100000 * 3)
    if (isCorrected(d))
        tenths += 1
    return RoundConversion.toFixed(tenths / 10, 1)
}

// The stored reading of a voltage (3.0 gives 45, 12.7 gives 189).
function calculateAdcValue(u) {
    return roundHalfUp(u * 1000000 / 7.666 / 2929 / 3)
}

// The reading to store for a threshold slider: the stored reading it was loaded from while it
// still shows that reading's voltage, since the two conversions are not inverses of each other
// (44 reads as 3.0 V, and 3.0 V as 45); otherwise the reading of the voltage shown.
function thresholdReading(voltage, loadedReading) {
    if (loadedReading !== undefined && loadedReading !== null && loadedReading >= 0
            && RoundConversion.toFixed(voltage, 1) === calculateVoltage(loadedReading))
        return loadedReading
    return calculateAdcValue(voltage)
}
