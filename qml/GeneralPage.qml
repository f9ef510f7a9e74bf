import QtQuick 2.15

// The "general" page of the main screen: the unit-wide settings tiles and the gear sensor view. It
// shows nothing yet; this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "general"

    // The settings profile shown, 0 to 2.
    property int profile: 0
    property int parentYPosition: 84

    // The unit's default profile was changed on this page.
    signal defaultProfileChanged(int profile)

    // The context menu with the restore actions is not built yet.
    function openMenu() {
    }
}
