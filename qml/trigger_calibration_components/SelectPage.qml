import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// The choice of trigger on a Pelvar v2 unit that takes the Ruvell trigger: the regular trigger
// (type 0) or the Ruvell trigger (type 1), whose label links to the maker's page.
CalibrationPage {
    id: root
    objectName: "triggerCalibrationSelectPage"

    property int type: 0
    property string ruvellLink: ""

    signal typeModified(int type)

    instruction: qsTrId("calibrations_trigger_triggerType_choose")
    picture: type === 1 ? "qrc:/img/trigger/trigger_ruvell.svg" : "qrc:/img/trigger/trigger_regular.svg"

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Style.spacingSmall

        CustomControls.RadioButtonLabel {
            objectName: "calibrations_trigger_triggerType_regular"
            checked: root.type === 0
            text: qsTrId("calibrations_trigger_triggerType_regular")
            onClicked: root.typeModified(0)
        }
        CustomControls.RadioButtonLabel {
            objectName: "calibrations_trigger_triggerType_ruvell_desktop"
            checked: root.type === 1
            text: app.language.appendHyperlink(qsTrId("calibrations_trigger_triggerType_ruvell_desktop"),
                                               root.ruvellLink)
            onClicked: root.typeModified(1)
        }
    }
}
