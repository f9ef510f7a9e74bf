import QtQuick 2.15

// The "statistics" page of the main screen: the unit's recorded statistics. It shows nothing yet;
// this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "statistics"

    // Whether the electrical section is shown.
    property bool electricalVisibility: true
    // The section in view: "airsoft" or "electrical".
    property string currentPage: "airsoft"
    property int parentYPosition: 84

    // The user reset the temperature statistics.
    signal temperatureReset()

    // Brings a section into view; there is nothing to scroll yet, so only the section's name is
    // kept.
    function setPage(page) {
        if (page === "airsoft" || page === "electrical")
            currentPage = page
    }

    // The context menu is not built yet.
    function openMenu() {
    }
}
