import QtQuick 2.15
import "../"

// A saved calibration: the measured travel, or a warning that it is short (the thresholds are
// saved all the same), with a retry.
CalibrationPage {
    objectName: "triggerCalibrationCompletePage"

    property string completeState: "ok"
    property int sensitivity: 0

    readonly property var lowRangeMessages: ({
        "low_range_pelvar_v2": QT_TRID_NOOP("calibrations_trigger_result_failed_lowResolution_pelvarV2"),
        "low_range_orvik_v3": QT_TRID_NOOP("calibrations_trigger_result_failed_lowResolution_v3"),
        "low_range_orvik_v2_drevo": QT_TRID_NOOP("calibrations_trigger_result_failed_lowResolution_v2drevo")
    })
    readonly property bool ok: completeState === "ok"

    header: ok ? qsTrId("calibrations_trigger_result_completed")
               : qsTrId("calibrations_trigger_result_completed_lowResolution")
    headerColor: ok ? Colors.green : Colors.yellow
    text: ok ? qsTrId("calibrations_trigger_summary_detectedLevels").arg(sensitivity)
             : lowRangeMessages[completeState] !== undefined ? qsTrId(lowRangeMessages[completeState]).arg(sensitivity) : ""
    acceptText: ok ? QT_TRID_NOOP("misc_ok") : QT_TRID_NOOP("misc_retry")
    cancelText: QT_TRID_NOOP("misc_ok")
    cancelShown: !ok
}
