import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "../trigger_calibration_components" as Calibration

// The choice of selector type that starts a single-sensor selector's calibration: AK, G36 and
// AUG on the v3 models, AR15 and SCAR on the Orvik v2 Drevo. A click goes on at once.
Calibration.CalibrationPage {
    id: root
    objectName: "selectorCalibrationSelectPage"

    property string fullName: ""

    signal typeChosen(int type)

    header: qsTrId("calibrations_selector_title")
    text: qsTrId("calibrations_selector_instruction_selectType")
    cancelShown: false
    acceptText: QT_TRID_NOOP("misc_cancel")
    onAccepted: root.cancelled()

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Style.spacingSmall

        Repeater {
            model: root.fullName === "orvik_v2_drevo"
                   ? [[3, QT_TRID_NOOP("etuSettings_selectorType_ar15")], [4, QT_TRID_NOOP("etuSettings_selectorType_scar")]]
                   : [[0, QT_TRID_NOOP("etuSettings_selectorType_ak")], [1, QT_TRID_NOOP("etuSettings_selectorType_g36")],
                      [2, QT_TRID_NOOP("etuSettings_selectorType_aug")]]

            CustomControls.Button {
                objectName: modelData[1]
                width: 200
                text: qsTrId(modelData[1])
                onClicked: root.typeChosen(modelData[0])
            }
        }
    }
}
