import QtQuick 2.15

// Holds the current label of a tab selector: setting `current` to another label makes that
// one current and the previous one plain.
QtObject {
    property Item current: null
}
