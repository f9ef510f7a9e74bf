import QtQuick 2.15
import "../"
import "../controls" as CustomControls
import "preview_choices.js" as Choices

// The choice of a preview unit on the left, the help on connecting by USB on the right.
Item {
    id: root
    objectName: "previewDevice"

    signal previewSelected(string device, string variant)
    signal troubleshootingSelected(string device)

    Column {
        id: units
        x: Style.spacingHuge
        y: Style.spacingHuge
        width: (root.width - 3 * Style.spacingHuge) / 2
        spacing: Style.spacingSmall

        ColumnTitle {
            objectName: "preview_name"
            width: parent.width
            text: qsTrId("preview_name")
        }

        Repeater {
            model: Choices.units
            CustomControls.LabelBar {
                objectName: "preview_" + modelData.device + "_" + modelData.variant
                width: units.width
                label: qsTrId(modelData.title)
                iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
                onClicked: root.previewSelected(modelData.device, modelData.variant)
            }
        }
    }

    Column {
        id: help
        x: units.x + units.width + Style.spacingHuge
        y: units.y
        width: units.width
        spacing: Style.spacingSmall

        ColumnTitle {
            objectName: "howTo_connect_name"
            width: parent.width
            text: qsTrId("howTo_connect_name")
        }

        CustomControls.LabelBar {
            objectName: "howTo_connectViaUSB_name"
            width: help.width
            label: qsTrId("howTo_connectViaUSB_name")
            iconMenuSource: "qrc:/img/buttons/arrow_right.svg"
            onClicked: root.troubleshootingSelected("cordex")
        }
    }
}
