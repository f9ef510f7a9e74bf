import QtQuick 2.15
import "../../controls" as CustomControls
import "../../settings_components" as SC
import "../../"

// A settings row whose number is set either with a spin box (typed input only when `editable`)
// or with a slider over the same range; both show `value`. valueModified reports a user change
// of either, which the owner takes over into `value`.
// The spin box is named after the row's title id, the slider after it with "Slider".
SC.SettingRow {
    id: root

    property string titleId: ""
    property int from: 0
    property int to: 100
    property int stepSize: 1
    // The unit text with "%1" for the number.
    property string unit: "%1"
    property int value: 0
    // The spin box takes typed numbers.
    property bool editable: false

    signal valueModified(int value)

    title: qsTrId(titleId)

    function snapped(raw) {
        var steps = Math.round((raw - from) / stepSize)
        return Math.min(to, Math.max(from, from + steps * stepSize))
    }

    // The owner answers valueModified by setting `value`.
    function userSet(raw) {
        var next = snapped(raw)
        if (next !== value)
            valueModified(next)
    }

    Row {
        spacing: Style.spacingMedium

        CustomControls.Slider {
            id: slider
            objectName: root.titleId + "Slider"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(120, Math.min(220, root.editorRoom - spin.width - 16))
            from: root.from
            to: root.to
            stepSize: root.stepSize
            value: root.value
            onValueModified: root.userSet(value)
        }

        CustomControls.SpinBox {
            id: spin
            objectName: root.titleId
            anchors.verticalCenter: parent.verticalCenter
            editable: root.editable
            from: root.from
            to: root.to
            stepSize: root.stepSize
            unit: root.unit
            value: root.value
            onValueModified: root.userSet(value)
        }
    }
}
