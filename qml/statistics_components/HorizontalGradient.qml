import QtQuick 2.15

// The colour stops of a box's scale, from its left end (0) to its right end (1).
Gradient {
    orientation: Gradient.Horizontal
}
