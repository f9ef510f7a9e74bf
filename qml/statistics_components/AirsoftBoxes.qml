import QtQuick 2.15
import "../"

// The statistics page's airsoft group: rate of fire, semi rate of fire, trigger response and the
// shot counters. A box's menu action comes out as menuRequested with the box's clear type
// ("counters" for the counters box).
Grid {
    id: root

    readonly property alias rofBox: rofBox
    readonly property alias rofAchievedOnSemiBox: rofAchievedOnSemiBox
    readonly property alias triggerResponseBox: triggerResponseBox
    readonly property alias countersBox: countersBox

    signal menuRequested(string type, string action)

    spacing: Style.spacingMedium

    GradientBox {
        id: rofBox
        objectName: "rofBox"
        label: qsTrId("etuStatistics_rateOfFire_name")
        iconSource: "qrc:/img/statistics/ic_rof.svg"
        chart: "min_max"
        globalMin: 0
        globalMax: 100
        unit: qsTrId("etuStatistics_unit_rps")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.blue }
            GradientStop { position: 0.1; color: Colors.blue }
            GradientStop { position: 0.25; color: Colors.green }
            GradientStop { position: 0.5; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("rof", action)
    }
    GradientBox {
        id: rofAchievedOnSemiBox
        objectName: "rofAchievedOnSemiBox"
        label: qsTrId("etuStatistics_rofAchievedOnSemi_name")
        iconSource: "qrc:/img/statistics/ic_rof.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_max") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 20
        unit: qsTrId("etuStatistics_unit_rps")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.blue }
            GradientStop { position: 1; color: Colors.green }
        }
        onMenuButtonClicked: root.menuRequested("rof_achieved_on_semi", action)
    }
    GradientBox {
        id: triggerResponseBox
        objectName: "triggerResponseBox"
        label: qsTrId("etuStatistics_triggerResponse_name")
        iconSource: "qrc:/img/statistics/ic_trigger_response.svg"
        chart: "min_max"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_fastest") },
                                 { label: QT_TRID_NOOP("statistics_tab_avg") },
                                 { label: QT_TRID_NOOP("statistics_tab_slowest") }]
        globalMin: 0
        globalMax: 80
        unit: qsTrId("etuStatistics_unit_ms")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.75; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("trigger_response", action)
    }
    CountersBox {
        id: countersBox
        objectName: "countersBox"
        label: qsTrId("etuStatistics_bbCounter_name")
        iconSource: "qrc:/img/statistics/ic_counter.svg"
        onMenuButtonClicked: root.menuRequested("counters", action)
    }
}
