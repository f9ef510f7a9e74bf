import QtQuick 2.15

// The "report" page of the main screen: the manual report form. It shows nothing yet; this file
// holds the interface that the main screen connects to.
ScreenPage {
    objectName: "report"

    // The unit's name as the page shows it.
    property string deviceName: ""

    signal closePage()
}
