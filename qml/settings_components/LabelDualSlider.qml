import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "../"
import "../scripts/trigger_conversion.js" as Curve

// The two-stage threshold slider: two knobs over the trigger's travel (1 to `range` counts)
// that never cross, the first stage's label below its knob and the second's above, with the
// live trigger position under them. Each knob reports on release (value1Modified,
// value2Modified, in counts, through the travel curve with curveCorrection); a knob at or
// below 10 % of the travel raises showWarning() as LabelSlider does.
//
// The slider sits inside an Item, so that value1Changed / value2Changed do not clash with
// properties.
Item {
    id: root

    property bool curveCorrection: false
    property real sensitivityValue: 0
    property string fire1Label: qsTrId("etuSettings_fireMode_semi")
    property string fire2Label: qsTrId("etuSettings_fireMode_auto")
    property bool fire1Activation: false
    property bool fire2Activation: false

    readonly property alias slider: slider
    readonly property real range: d.range

    signal value1Modified(real value)
    signal value2Modified(real value)
    signal value1Changed(real value)
    signal value2Changed(real value)
    signal showWarning()

    implicitWidth: 360
    implicitHeight: 80

    function knobFor(sens) {
        return curveCorrection ? Curve.toView(sens / d.range) * d.range : sens
    }

    function valueFor(x) {
        if (!curveCorrection)
            return x
        var value = Curve.toData(x / d.range) * d.range
        return value < 1 ? value + 1 : value
    }

    function low(x) {
        return d.range > 0 && x / d.range <= 0.1
    }

    function init(range, sens1, sens2) {
        if (range <= 0)
            return
        d.range = range
        slider.to = range
        // The second knob first when the first would reach it, so the knobs never cross.
        if (sens1 > 0 && knobFor(sens1) >= slider.second.value) {
            setValue2(sens2)
            setValue1(sens1)
        } else {
            setValue1(sens1)
            setValue2(sens2)
        }
    }

    function setValue1(sens) {
        if (sens <= 0)
            return
        d.setting = true
        slider.first.value = knobFor(sens)
        d.setting = false
        if (visible && low(slider.first.value))
            showWarning()
    }

    function setValue2(sens) {
        if (sens <= 0)
            return
        d.setting = true
        slider.second.value = knobFor(sens)
        d.setting = false
        if (visible && low(slider.second.value))
            showWarning()
    }

    QtObject {
        id: d
        property real range: 1
        property bool setting: false
    }

    T.RangeSlider {
        id: slider
        objectName: "labelDualSliderKnobs"
        y: 24
        width: parent.width
        height: 24
        from: 1
        to: 100
        stepSize: 1
        snapMode: T.RangeSlider.SnapOnRelease
        focusPolicy: Qt.ClickFocus

        first.onValueChanged: {
            if (!d.setting)
                root.value1Changed(root.valueFor(first.value))
        }
        second.onValueChanged: {
            if (!d.setting)
                root.value2Changed(root.valueFor(second.value))
        }
        first.onPressedChanged: {
            if (first.pressed)
                return
            root.value1Modified(root.valueFor(first.value))
            if (root.low(first.value))
                root.showWarning()
        }
        second.onPressedChanged: {
            if (second.pressed)
                return
            root.value2Modified(root.valueFor(second.value))
            if (root.low(second.value))
                root.showWarning()
        }

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: slider.availableWidth
            height: 6
            radius: 3
            color: Colors.mutedGrey

            Rectangle {
                objectName: "labelDualSliderLive"
                width: parent.width * Math.max(0, Math.min(1, root.sensitivityValue))
                height: parent.height
                radius: parent.radius
                color: root.fire2Activation || root.fire1Activation ? Colors.yellow : Colors.blue
            }
            Rectangle {
                objectName: "labelDualSliderWarningBand"
                width: parent.width * 0.1
                height: parent.height
                color: Colors.red
                opacity: 0.6
                visible: root.low(slider.first.value) || root.low(slider.second.value)
            }
        }

        first.handle: Rectangle {
            x: slider.leftPadding + slider.first.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 16
            height: 16
            radius: 8
            color: root.fire1Activation && !root.fire2Activation ? Colors.yellow : Colors.white
        }
        second.handle: Rectangle {
            x: slider.leftPadding + slider.second.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 16
            height: 16
            radius: 8
            color: root.fire2Activation ? Colors.yellow : Colors.white
        }
    }

    Text {
        objectName: "labelDualSliderLabel1"
        x: Math.max(0, Math.min(root.width - width, slider.leftPadding
                                + slider.first.visualPosition * (slider.availableWidth - 16) + 8 - width / 2))
        y: slider.y + slider.height + 2
        text: root.fire1Label
        color: root.fire1Activation && !root.fire2Activation ? Colors.white : Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeCaption
    }
    Text {
        objectName: "labelDualSliderLabel2"
        x: Math.max(0, Math.min(root.width - width, slider.leftPadding
                                + slider.second.visualPosition * (slider.availableWidth - 16) + 8 - width / 2))
        y: slider.y - height - 2
        text: root.fire2Label
        color: root.fire2Activation ? Colors.white : Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeCaption
    }
}
