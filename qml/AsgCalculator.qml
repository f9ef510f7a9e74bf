import QtQuick 2.15

// The "asg_calculator" page of the main screen: the energy and speed calculator. It shows nothing
// yet; this file holds the interface that the main screen connects to.
ScreenPage {
    objectName: "asg_calculator"
}
