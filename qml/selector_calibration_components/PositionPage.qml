import QtQuick 2.15
import "../trigger_calibration_components" as Calibration

// One position step of the selector calibration: the instruction to move the selector there
// (it follows the page and the selector type, not the position's fire mode), next and cancel.
Calibration.CalibrationPage {
    // "safe", "semi", "auto" or "semi2".
    property string step: "safe"
    property string instructionId: ""

    header: qsTrId("calibrations_selector_title")
    text: ""
    instruction: qsTrId(instructionId)
}
