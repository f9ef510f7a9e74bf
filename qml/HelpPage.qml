import QtQuick 2.15

// The "help" page of the main screen: the help entries. It shows nothing yet; this file holds the
// interface that the main screen connects to.
ScreenPage {
    objectName: "help"

    signal goToDiagnostics()
}
