import QtQuick 2.15

// Let the trigger go.
CalibrationPage {
    objectName: "triggerCalibrationReleasePage"
    picture: "qrc:/img/trigger/trigger_release.svg"
    instruction: qsTrId("calibrations_trigger_instruction_release")
}
