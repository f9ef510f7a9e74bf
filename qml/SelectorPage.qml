import QtQuick 2.15

// The "selector" page of the main screen: the fire selector view and the fire-mode, burst and
// regional-lock tiles. It shows nothing yet; this file holds the interface that the main screen
// connects to.
ScreenPage {
    objectName: "selector"

    property int profile: 0
    property int parentYPosition: 84

    // The context menu is not built yet.
    function openMenu() {
    }
}
