import QtQuick 2.15
import "../main_screen_components"

// The statistics page's section bar: "airsoft" on the left, "electrical" on the right.
TwoTabBar {
    objectName: "statisticsBar"
    leftSelection: "airsoft"
    rightSelection: "electrical"
    leftLabel: qsTrId("statistics_category_airsoft")
    rightLabel: qsTrId("statistics_category_electrical")
    defaultSelection: "airsoft"
}
