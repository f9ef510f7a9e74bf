import QtQuick 2.15
import "../main_screen_components"

// The diagnostics page's list bar: the current trouble codes on the left, all of them on the
// right.
TwoTabBar {
    objectName: "diagnosticsBar"
    leftSelection: "current"
    rightSelection: "all"
    leftLabel: qsTrId("diagnostics_dtcList_current")
    rightLabel: qsTrId("diagnostics_dtcList_all")
    defaultSelection: "current"
}
