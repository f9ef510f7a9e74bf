import QtQuick 2.15
import Qt.labs.settings 1.1 as Labs
import "../"
import "../controls" as CustomControls
import "../settings_components" as SC
import "../scripts/round_conversion.js" as Round
import "../scripts/statistics_rules.js" as Rules

// The ball energy from which the statistics page figures the efficiency: a spin box (steps of
// 0.01 J) and a slider (steps of 0.05 J) over 0 to 10 J that follow each other. The energy is
// kept in the program's settings store, not on the unit; a close stores the spin box's value
// when it differs from the kept one. The summary line shows the efficiency it gives.
SC.SettingsPopup {
    id: root
    objectName: "Efficiency"
    task: "efficiency"
    title: qsTrId("wavletTelemetry_efficiency_name")
    description: qsTrId("tooltip_wavletTelemetry_efficiency") + "<br><br>"
                 + "<a style=\"color:#ffffff\">" + qsTrId("wavletTelemetry_efficiency_bbEnergy")
                 + "</a><br>" + qsTrId("tooltip_wavletTelemetry_efficiency_bbEnergy")
    maximumWidth: 560

    // The kept ball energy in joules, and the work of a semi shot (set by the page).
    property real bbKineticEnergy: 0
    property real workSemi: 0

    readonly property string energyKey: "EfficiencySetting"
    readonly property real sliderStep: 0.05
    readonly property alias spinBox: spin
    readonly property alias slider: slider

    // The efficiency box's title: its name and the energy it is figured for.
    readonly property string efficiencyLabel:
        "<a style=\"color:#ffffff;font-size:14px;\">" + qsTrId("wavletTelemetry_efficiency_name")
        + "</a>: <a style=\"color:#8b99a7;font-size:12px;\">"
        + (bbKineticEnergy === 0
           ? qsTrId("wavletTelemetry_efficiency_needConfiguration")
           : qsTrId("wavletTelemetry_efficiency_subtitle_desktop").split("%1").join(
                 qsTrId("unitHolder_j").split("%1").join(Round.toFixed(bbKineticEnergy, 2))))
        + "</a>"

    function snappedToSlider(value) {
        return Math.round(value / sliderStep) * sliderStep
    }

    function loadSettings() {
        spin.value = bbKineticEnergy
        slider.value = snappedToSlider(bbKineticEnergy)
    }

    // What a close stores is the spin box's value, so that is what is compared.
    function isModified() {
        return Round.toFixed(bbKineticEnergy, 2) !== Round.toFixed(spin.value, 2)
    }

    function getSettingsSetup() {
        if (workSemi === 0 || slider.value === 0)
            return qsTrId("misc_notAvailable")
        return qsTrId("wavletTelemetry_efficiency_avg_holder").split("%1").join(
                    Round.toFixed(spin.value / workSemi * 100, 1))
    }

    // Every close keeps a changed energy; nothing goes to the unit.
    function saveSettings() {
        if (!(isUnitPresent() && isModified()))
            return
        bbKineticEnergy = Number(Round.toFixed(spin.value, 2))
        store.setValue(energyKey, bbKineticEnergy)
    }

    function takeSpinValue(value) {
        slider.value = snappedToSlider(value)
        edited()
    }

    function takeSliderValue(value) {
        spin.value = snappedToSlider(value)
        edited()
    }

    Labs.Settings {
        id: store
        category: "General"
    }

    Component.onCompleted: bbKineticEnergy = Number(store.value(energyKey, 0.0))

    SC.SettingRow {
        title: qsTrId("wavletTelemetry_efficiency_bbEnergy")

        Row {
            spacing: Style.spacingMedium

            CustomControls.Slider {
                id: slider
                objectName: "efficiencySlider"
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                from: 0
                to: 10
                stepSize: root.sliderStep
                value: 0
                onValueModified: root.takeSliderValue(value)
            }

            CustomControls.DoubleSpinBox {
                id: spin
                objectName: "efficiencySpinBox"
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                decimals: 2
                from: 0
                to: 10
                stepSize: 0.01
                editable: true
                unit: qsTrId("unitHolder_j")
                onValueModified: root.takeSpinValue(value)
            }
        }
    }
}
