import QtQuick 2.15

// The "license" page of the main screen: the licence agreement. It shows nothing yet; this file
// holds the interface that the main screen connects to.
ScreenPage {
    objectName: "license"
}
