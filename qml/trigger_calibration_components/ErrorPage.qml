import QtQuick 2.15
import "../"

// A failed run: what went wrong, with a retry.
CalibrationPage {
    objectName: "triggerCalibrationErrorPage"

    property string errorState: ""

    readonly property var messages: ({
        "error_temp": QT_TRID_NOOP("calibrations_trigger_result_failed_temperatureOutOfRange"),
        "error_overexposed": QT_TRID_NOOP("calibrations_trigger_result_failed_overexposed"),
        "error_no_or_wrong_movement": QT_TRID_NOOP("calibrations_trigger_result_failed_reversedMovement"),
        "error_save": QT_TRID_NOOP("calibrations_trigger_result_failed_notSaved")
    })

    header: qsTrId("calibrations_trigger_result_failed")
    headerColor: Colors.red
    text: messages[errorState] !== undefined ? qsTrId(messages[errorState]) : ""
    acceptText: QT_TRID_NOOP("misc_retry")
}
