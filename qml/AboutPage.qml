import QtQuick 2.15

// The "about" page of the main screen: the program's version and credits. It shows nothing yet;
// this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "about"
}
