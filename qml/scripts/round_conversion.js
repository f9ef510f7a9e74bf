.pragma library

// Rounds value to `precision` decimals, halves towards positive infinity, and returns the
// result as text with exactly `precision` decimals ("0.13" for 0.125, "-0.12" for -0.125).
//
// The value is scaled by shifting the exponent of its shortest decimal text rather than by
// multiplying with a power of ten: 1.005 * 100 is 100.49999999999999 in binary floating point,
// but "1.005e2" is exactly 100.5, so a number that reads as a half is rounded as a half.
function toFixed(value, precision) {
    var number = Number(value);
    if (!isFinite(number))
        return String(number);
    var scaled = Math.round(shift(number, precision));
    return (shift(scaled, -precision)).toFixed(precision);
}

// number x 10^places, computed on the number's decimal text.
function shift(number, places) {
    var parts = String(number).split("e");
    var exponent = parts.length > 1 ? Number(parts[1]) : 0;
    return Number(parts[0] + "e" + (exponent + places));
}
