import QtQuick 2.15
import "../main_screen_components"

// The device-choice page's bar: connecting a device on the left, the preview on the right.
TwoTabBar {
    objectName: "addDeviceBar"
    leftSelection: "connect"
    rightSelection: "preview"
    leftLabel: qsTrId("misc_connect")
    rightLabel: qsTrId("preview_name")
    defaultSelection: "connect"
}
