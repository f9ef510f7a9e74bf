import QtQuick 2.15
import "../controls" as CustomControls

// The release readings are being taken and the result saved.
CalibrationPage {
    objectName: "triggerCalibrationWaitPage"
    instruction: qsTrId("misc_pleaseWait")
    buttonsActive: false

    CustomControls.DotsBusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
    }
}
