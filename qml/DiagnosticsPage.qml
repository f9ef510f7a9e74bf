import QtQuick 2.15

// The "diagnostics" page of the main screen: the unit's trouble codes. It shows nothing yet; this
// file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "diagnostics"

    // The trouble codes listed: "current" or "all".
    property string selectedPage: "current"
    property int parentYPosition: 84

    signal sendReport()

    // The context menu is not built yet.
    function openMenu() {
    }
}
