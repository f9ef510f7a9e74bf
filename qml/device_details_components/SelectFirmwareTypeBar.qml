import QtQuick 2.15
import "../main_screen_components"

// The firmware list bar of the device details page: the standard firmware on the left, the
// Tallo-ready firmware on the right.
TwoTabBar {
    objectName: "firmwareTypeBar"
    leftSelection: "standard"
    rightSelection: "talloReady"
    leftLabel: qsTrId("firmwareType_standard")
    rightLabel: qsTrId("firmwareType_talloReady")
    defaultSelection: "standard"
}
