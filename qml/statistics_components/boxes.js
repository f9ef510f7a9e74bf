.pragma library

// The rules of the statistic boxes: which tab a dragged handle picks, and how the shot counters'
// bars are scaled against each other.

// The tab (0, 1 or 2) nearest to v among the valid ones of values (three {value, valid});
// the minimum and maximum are measured at their place on the scale (clamped to it). Ties go
// to the middle tab, then to the minimum; with no valid tab the answer is 1.
function closestSelectionId(v, values, globalMin, globalMax) {
    var best = Number.MAX_VALUE
    var id = 1
    if (values[1].valid) {
        best = Math.abs(v - values[1].value)
        id = 1
    }
    if (values[0].valid && Math.abs(v - Math.max(globalMin, values[0].value)) < best) {
        best = Math.abs(v - Math.max(globalMin, values[0].value))
        id = 0
    }
    if (values[2].valid && Math.abs(v - Math.min(globalMax, values[2].value)) < best)
        id = 2
    return id
}

function anyValid(values) {
    return values.some(function(entry) { return entry.valid })
}

// Whether value lies outside the scale (its ends count as inside).
function outOfRange(value, globalMin, globalMax) {
    return value < globalMin || value > globalMax
}

// The fade of a dwarfing counter's bar: its colour up to this share of its length.
var fadeStop = 0.73

// The counters' bars for records {counter, value}: a map from counter to {ratio, fade}.
// The records are sorted by value (equal values keep their order); when the second largest is
// below a fifth of the largest, the smaller ones are scaled against the second largest and the
// largest bar fades out, as it runs beyond the box.
function counterBars(counters) {
    var sorted = counters.slice()
    var swapped = true
    while (swapped) {
        swapped = false
        for (var i = 0; i + 1 < sorted.length; ++i) {
            if (sorted[i + 1].value < sorted[i].value) {
                var earlier = sorted[i]
                sorted[i] = sorted[i + 1]
                sorted[i + 1] = earlier
                swapped = true
            }
        }
    }
    var bars = {}
    counters.forEach(function(record) { bars[record.counter] = { ratio: 0, fade: false } })
    var n = sorted.length
    if (n === 0 || sorted[n - 1].value === 0)
        return bars
    var c3 = sorted[n - 1].value
    var c2 = n > 1 ? sorted[n - 2].value : 0
    var p = c2 / c3
    var dwarfed = p < 0.2
    var divider = dwarfed ? (c2 !== 0 ? c2 : 1) : c3
    bars[sorted[n - 1].counter] = { ratio: 1, fade: c2 !== 0 && dwarfed }
    if (n > 1)
        bars[sorted[n - 2].counter] = { ratio: c2 === 0 ? 0 : (dwarfed ? 1 : p), fade: false }
    for (var k = 0; k < n - 2; ++k)
        bars[sorted[k].counter] = { ratio: sorted[k].value / divider, fade: false }
    return bars
}
