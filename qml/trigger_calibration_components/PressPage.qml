import QtQuick 2.15

// Pull the trigger and hold it.
CalibrationPage {
    objectName: "triggerCalibrationPressPage"
    picture: "qrc:/img/trigger/trigger_pull.svg"
    instruction: qsTrId("calibrations_trigger_instruction_pull")
}
