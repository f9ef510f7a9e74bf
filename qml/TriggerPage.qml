import QtQuick 2.15

// The "trigger" page of the main screen: the trigger sensor view and the trigger and motor settings
// tiles. It shows nothing yet; this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "trigger"

    property int profile: 0
    property int parentYPosition: 84

    // The context menu is not built yet.
    function openMenu() {
    }

    // True when a profile's trigger value lies in the zone that an Orvik v2 unit's current
    // trigger reading forbids. Without the trigger settings view no value is checked yet.
    function isReconfigureOrvikV2TriggerRequired() {
        return false
    }

    // Moves the forbidden trigger values out of that zone and saves them with the given reason.
    // Nothing is moved yet: the page holds no trigger values.
    function reconfigureOrvikV2Trigger(reason) {
    }
}
