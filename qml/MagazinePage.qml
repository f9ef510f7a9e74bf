import QtQuick 2.15

// The "magazine" page of the main screen: the magazine settings tiles. It shows nothing yet; this
// file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "magazine"

    property int profile: 0
    property int parentYPosition: 84

    // The context menu is not built yet.
    function openMenu() {
    }
}
