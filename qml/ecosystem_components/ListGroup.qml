import QtQuick 2.15

// The selection holder of the equipment list: the row that is selected, or none.
QtObject {
    property var currentItem: null

    signal valueModified(string value)
    signal deactivatedClicked(string value)
}
