.pragma library

// The Orvik v3 trigger's travel curve: the sensor's reading grows with the square of the
// travel near the released position. toData turns a shown fraction of the travel into the
// fraction of the sensor range, toView the other way; they are each other's inverse for x >= 0.

function toView(x) {
    if (x < 0)
        return 0
    return Math.sqrt(1.25 * x + 0.015625) - 0.125
}

function toData(x) {
    return x * (0.8 * x + 0.2)
}
