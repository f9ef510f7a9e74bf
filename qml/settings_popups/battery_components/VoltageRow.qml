import QtQuick 2.15
import "../../"
import "../../controls" as CustomControls
import "../../settings_components" as SC
import "../../scripts/round_conversion.js" as RoundConversion

// A settings row with a voltage slider in tenths of a volt and its value as text. The slider is
// named after the row's title id, the text after it with "Value". valueModified reports a move
// by the user, already on a whole tenth; the owner may set `value` in answer.
SC.SettingRow {
    id: root

    property string titleId: ""
    property real from: 3.0
    property real to: 12.7
    property alias value: slider.value
    property alias sliderEnabled: slider.enabled

    signal valueModified(real value)

    title: qsTrId(titleId)

    // The value on whole tenths, as the text shows it.
    function tenths() {
        return Number(RoundConversion.toFixed(slider.value, 1))
    }

    Row {
        spacing: Style.spacingMedium

        CustomControls.Slider {
            id: slider
            objectName: root.titleId
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(120, Math.min(260, root.editorRoom - valueText.width - 16))
            from: root.from
            to: root.to
            stepSize: 0.1
            opacity: enabled ? 1 : 0.4
            onValueModified: root.valueModified(root.tenths())
        }

        Text {
            id: valueText
            objectName: root.titleId + "Value"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("unitHolder_v").arg(RoundConversion.toFixed(slider.value, 1))
            color: Colors.white
            font.family: Style.fontSairaRegular
            font.pixelSize: Style.fontSizeBody
        }
    }
}
