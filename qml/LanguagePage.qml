import QtQuick 2.15

// The "language" page of the main screen: the language choice. It shows nothing yet; this file
// holds the interface that the main screen connects to.
ScreenPage {
    objectName: "language"
}
