.pragma library
.import "text_holders.js" as Holders

// The replica power calculator's formulas: a ball's energy from its weight and speed and back,
// the five power levels and where an energy lies on the level bar.
//
// Weights are in grams, speeds in feet per second, energies in joules.

var metresPerFoot = 0.3048
var feetPerMetre = 3.2808398950131
// The highest energy of levels 1 to 4; above it lies level 5.
var levelLimit = 4

function energy(weight, speed) {
    var mass = weight / 1000
    var velocity = speed * metresPerFoot
    return mass * velocity * velocity / 2
}

function speed(weight, joules) {
    var mass = weight / 1000
    return Math.sqrt(2 * joules / mass) * feetPerMetre
}

// The levels 1 to 4 by their bounds on the energy rounded to 2 decimals: each level holds
// low <= J <= high.
var levels = [
    { low: -Infinity, high: 1.2, nameId: "asgCalculator_level1_name" },
    { low: 1.21, high: 1.9, nameId: "asgCalculator_level2_name" },
    { low: 1.91, high: 2.9, nameId: "asgCalculator_level3_name" },
    { low: 2.91, high: 4, nameId: "asgCalculator_level4_name" }
]

// The level (1 to 5) of an energy rounded to 2 decimals.
function level(joules) {
    for (var i = 0; i < levels.length; ++i) {
        if (joules >= levels[i].low && joules <= levels[i].high)
            return i + 1
    }
    return 5
}

function levelNameId(joules) {
    var n = level(joules)
    return n <= 4 ? levels[n - 1].nameId : "asgCalculator_level5_name"
}

// The level's range text; joulesText(value) gives "unitHolder_j" with the value.
function rangeText(joules, translate) {
    var joulesText = function(value) { return Holders.fill(translate("unitHolder_j"), [value]) }
    var n = level(joules)
    if (n === 1)
        return joulesText(1.2)
    if (n === 5)
        return Holders.fill(translate("asgCalculator_level5_desc"), [joulesText(levelLimit)])
    return Holders.fill(translate("rangeHolder"),
                        [joulesText(levels[n - 1].low), joulesText(levels[n - 1].high)])
}

// The bar's segment (1 to 4) that holds the energy, 0 when none does (below 0 or above 4).
function segment(joules) {
    if (joules < 0 || joules > levelLimit)
        return 0
    if (joules <= 1.2)
        return 1
    if (joules <= 1.9)
        return 2
    if (joules <= 2.9)
        return 3
    return 4
}

// Where the dot stands within its segment, 0 to 1 (of the segment's width less the dot's).
function dotFraction(joules) {
    switch (segment(joules)) {
    case 1:
        return joules / 1.2
    case 2:
        return (joules - 1.21) / (1.9 - 1.21)
    case 3:
        return (joules - 1.91) / (2.9 - 1.91)
    case 4:
        return (joules - 2.91) / (4 - 2.91)
    default:
        return 0
    }
}

function clampedDotFraction(joules) {
    return Math.min(Math.max(dotFraction(joules), 0), 1)
}

// The ball weights of the speed table, in grams.
var tableWeights = [0.20, 0.23, 0.25, 0.28, 0.30, 0.32, 0.36, 0.40, 0.43, 0.45]
