.pragma library

// Degrees Celsius of a raw unit temperature reading (the "adc_temp" sensor or a stored
// temperature statistic). The result is not rounded.
function toCelsius(data, device) {
    var d = Number(data)
    if (device === "pelvar_v3") {
        return -0.000000334873988376343 * d * d * d + 0.000576341025356275 * d * d
                - 0.433797408938779 * d + 159.353882561149
    }
    var c = device === "pelvar_v2" ? 19 : 22
    var m = 3000 * d / 1024
    return 20 + (571 - m) * 10 / c
}
