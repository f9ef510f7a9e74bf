import QtQuick 2.15
import "../"

// The statistics page's electrical group: temperature, battery drain, voltage, currents, RMS
// power, work and efficiency. A box's menu action comes out as menuRequested with the box's
// clear type.
Grid {
    id: root

    // The unit's name in the temperature box's title, and the efficiency box's rich title.
    property string deviceName: ""
    property string efficiencyLabel: ""

    readonly property alias temperatureBox: temperatureBox
    readonly property alias batteryDrainPerShotSemiBox: batteryDrainPerShotSemiBox
    readonly property alias batteryDrainPerShotAutoBox: batteryDrainPerShotAutoBox
    readonly property alias voltageBox: voltageBox
    readonly property alias currentOnSemiBox: currentOnSemiBox
    readonly property alias currentOnAutoBox: currentOnAutoBox
    readonly property alias currentPeakBox: currentPeakBox
    readonly property alias rmsAvgSemiBox: rmsAvgSemiBox
    readonly property alias rmsAvgAutoBox: rmsAvgAutoBox
    readonly property alias rmsMaxBox: rmsMaxBox
    readonly property alias workSemiBox: workSemiBox
    readonly property alias workAutoBox: workAutoBox
    readonly property alias efficiencyBox: efficiencyBox

    signal menuRequested(string type, string action)

    spacing: Style.spacingMedium

    GradientBox {
        id: temperatureBox
        objectName: "temperatureBox"
        label: qsTrId("etuStatistics_temperature_name").split("%1").join(root.deviceName)
        iconSource: "qrc:/img/statistics/ic_temperature.svg"
        chart: "min_max"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_min") },
                                 { label: QT_TRID_NOOP("statistics_tab_now") },
                                 { label: QT_TRID_NOOP("statistics_tab_max") }]
        minAvgMaxTelemetryMask: [false, true, false]
        globalMin: -25
        globalMax: 100
        unit: qsTrId("etuStatistics_unit_c")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.blue }
            GradientStop { position: 0.4; color: Colors.green }
            GradientStop { position: 0.68; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("temperature", action)
    }
    GradientBox {
        id: batteryDrainPerShotSemiBox
        objectName: "batteryDrainPerShotSemiBox"
        label: qsTrId("etuStatistics_batteryDrainPerShot_name")
        iconSource: "qrc:/img/statistics/ic_battery_drain.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_semi") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 2
        valuePrecision: 2
        unit: qsTrId("statistics_unit_mah")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.25; color: Colors.green }
            GradientStop { position: 0.5; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("mah_per_shot_semi", action)
    }
    GradientBox {
        id: batteryDrainPerShotAutoBox
        objectName: "batteryDrainPerShotAutoBox"
        label: qsTrId("etuStatistics_batteryDrainPerShot_name")
        iconSource: "qrc:/img/statistics/ic_battery_drain.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_auto") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 2
        valuePrecision: 2
        unit: qsTrId("statistics_unit_mah")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.25; color: Colors.green }
            GradientStop { position: 0.5; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("mah_per_shot_auto", action)
    }
    GradientBox {
        id: voltageBox
        objectName: "voltageBox"
        label: qsTrId("statistics_voltage_name")
        iconSource: "qrc:/img/statistics/ic_voltage.svg"
        chart: "min_max"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_min") },
                                 { label: QT_TRID_NOOP("statistics_tab_last") },
                                 { label: QT_TRID_NOOP("statistics_tab_max") }]
        globalMin: 0
        globalMax: 17
        valuePrecision: 2
        unit: qsTrId("statistics_unit_v")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.blue }
            GradientStop { position: 0.41; color: Colors.green }
            GradientStop { position: 0.64; color: Colors.green }
            GradientStop { position: 0.76; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("voltage", action)
    }
    GradientBox {
        id: currentOnSemiBox
        objectName: "currentOnSemiBox"
        label: qsTrId("statistics_currentOnSemi_name")
        iconSource: "qrc:/img/statistics/ic_current.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_avg") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 200
        valuePrecision: 1
        unit: qsTrId("statistics_unit_a")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.65; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("current_semi", action)
    }
    GradientBox {
        id: currentOnAutoBox
        objectName: "currentOnAutoBox"
        label: qsTrId("statistics_currentOnAuto_name")
        iconSource: "qrc:/img/statistics/ic_current.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_avg") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 100
        valuePrecision: 1
        unit: qsTrId("statistics_unit_a")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.5; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("current_auto", action)
    }
    GradientBox {
        id: currentPeakBox
        objectName: "currentPeakBox"
        label: qsTrId("statistics_currentPeak_name")
        iconSource: "qrc:/img/statistics/ic_current.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_max") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 250
        valuePrecision: 1
        unit: qsTrId("statistics_unit_a")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.68; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("current_peak", action)
    }
    GradientBox {
        id: rmsAvgSemiBox
        objectName: "rmsAvgSemiBox"
        label: qsTrId("statistics_rmsPowerOnSemi_name")
        iconSource: "qrc:/img/statistics/ic_power.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_avg") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 1500
        valuePrecision: 1
        unit: qsTrId("statistics_unit_w")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.666; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("rms_semi", action)
    }
    GradientBox {
        id: rmsAvgAutoBox
        objectName: "rmsAvgAutoBox"
        label: qsTrId("statistics_rmsPowerOnAuto_name")
        iconSource: "qrc:/img/statistics/ic_power.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_avg") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 1000
        valuePrecision: 1
        unit: qsTrId("statistics_unit_w")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.7; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("rms_auto", action)
    }
    GradientBox {
        id: rmsMaxBox
        objectName: "rmsMaxBox"
        label: qsTrId("statistics_rmsPower_name")
        iconSource: "qrc:/img/statistics/ic_power.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_peak") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 2000
        valuePrecision: 1
        unit: qsTrId("statistics_unit_w")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.green }
            GradientStop { position: 0.7; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("rms_max", action)
    }
    GradientBox {
        id: workSemiBox
        objectName: "workSemiBox"
        label: qsTrId("statistics_work_name")
        iconSource: "qrc:/img/statistics/ic_work.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_semi") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 50
        valuePrecision: 1
        unit: qsTrId("statistics_unit_j")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.blue }
            GradientStop { position: 0.3; color: Colors.green }
            GradientStop { position: 0.6; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("work_semi", action)
    }
    GradientBox {
        id: workAutoBox
        objectName: "workAutoBox"
        label: qsTrId("statistics_work_name")
        iconSource: "qrc:/img/statistics/ic_work.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_auto") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 50
        valuePrecision: 1
        unit: qsTrId("statistics_unit_j")
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.blue }
            GradientStop { position: 0.3; color: Colors.green }
            GradientStop { position: 0.6; color: Colors.yellow }
            GradientStop { position: 1; color: Colors.red }
        }
        onMenuButtonClicked: root.menuRequested("work_auto", action)
    }
    GradientBox {
        id: efficiencyBox
        objectName: "efficiencyBox"
        label: root.efficiencyLabel
        richTextLabel: true
        iconSource: "qrc:/img/statistics/ic_efficiency.svg"
        minAvgMaxSelectorModel: [{ label: QT_TRID_NOOP("statistics_tab_avg") }]
        defaultMinAvgMaxValueId: 0
        globalMin: 0
        globalMax: 20
        valuePrecision: 1
        settingsMenu: true
        gradient: HorizontalGradient {
            GradientStop { position: 0; color: Colors.red }
            GradientStop { position: 0.1; color: "#F77432" }
            GradientStop { position: 0.25; color: Colors.yellow }
            GradientStop { position: 0.4; color: "#E1C615" }
            GradientStop { position: 0.75; color: Colors.green }
            GradientStop { position: 0.9; color: "#36AF82" }
            GradientStop { position: 1; color: Colors.blue }
        }
        onMenuButtonClicked: root.menuRequested("efficiency", action)
    }
}
