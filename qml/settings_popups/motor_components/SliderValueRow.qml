import QtQuick 2.15
import "../../"
import "../../controls" as CustomControls
import "../../settings_components" as SC

// A settings row whose number is set with a slider and shown beside it as text. The slider is
// named after the row's title id with "Slider", the text with "Value". valueModified reports a
// user's move with the slider's raw value; the owner converts it and sets `value` and `text`.
SC.SettingRow {
    id: root

    property string titleId: ""
    property real from: 0
    property real to: 100
    property real stepSize: 1
    property real value: 0
    property string text: ""

    signal valueModified(real value)

    title: qsTrId(titleId)

    Row {
        spacing: Style.spacingMedium

        CustomControls.Slider {
            id: slider
            objectName: root.titleId + "Slider"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(120, Math.min(260, root.editorRoom - valueText.width - 16))
            from: root.from
            to: root.to
            stepSize: root.stepSize
            value: root.value
            onValueModified: root.valueModified(value)
        }

        Text {
            id: valueText
            objectName: root.titleId + "Value"
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
    }
}
