import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "../"
import "../scripts/trigger_conversion.js" as Curve

// A threshold slider over the trigger's travel (1 to `range` counts, steps of 1) with the live
// trigger position under it. It reports only when the knob is released: valueModified(value)
// with the value in counts, through the travel curve with curveCorrection (then never below
// 1). A knob at or below 10 % of the travel raises showWarning() on release, or when set while
// the slider is shown, and a red band marks that part of the bar.
//
// The slider sits inside an Item, so that valueChanged(real) does not clash with a property.
Item {
    id: root

    property bool curveCorrection: false
    // The live trigger position, 0 to 1.
    property real sensitivityValue: 0
    property bool fireActivation: false
    property string label: ""

    readonly property alias slider: slider
    readonly property real range: d.range

    signal valueModified(real value)
    signal valueChanged(real value)
    signal showWarning()

    implicitWidth: 360
    implicitHeight: 56

    // The knob's place for a value in counts, and the value reported for a knob place.
    function knobFor(sens) {
        return curveCorrection ? Curve.toView(sens / d.range) * d.range : sens
    }

    function valueFor(x) {
        if (!curveCorrection)
            return x
        var value = Curve.toData(x / d.range) * d.range
        return value < 1 ? value + 1 : value
    }

    function lowKnob() {
        return d.range > 0 && slider.value / d.range <= 0.1
    }

    function init(range, sens) {
        if (range <= 0)
            return
        d.range = range
        slider.to = range
        setValue(sens)
    }

    function setValue(sens) {
        if (sens <= 0)
            return
        d.setting = true
        slider.value = knobFor(sens)
        d.setting = false
        if (visible && lowKnob())
            showWarning()
    }

    QtObject {
        id: d
        property real range: 1
        property bool setting: false
    }

    T.Slider {
        id: slider
        objectName: "labelSliderKnob"
        width: parent.width
        height: 24
        from: 1
        to: 100
        stepSize: 1
        snapMode: T.Slider.SnapOnRelease
        focusPolicy: Qt.ClickFocus

        onValueChanged: {
            if (!d.setting)
                root.valueChanged(root.valueFor(value))
        }
        onPressedChanged: {
            if (pressed)
                return
            root.valueModified(root.valueFor(value))
            if (root.lowKnob())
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
                objectName: "labelSliderLive"
                width: parent.width * Math.max(0, Math.min(1, root.sensitivityValue))
                height: parent.height
                radius: parent.radius
                color: root.fireActivation ? Colors.yellow : Colors.blue
            }
            Rectangle {
                objectName: "labelSliderWarningBand"
                width: parent.width * 0.1
                height: parent.height
                color: Colors.red
                opacity: 0.6
                visible: root.lowKnob()
            }
        }

        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 16
            height: 16
            radius: 8
            color: root.fireActivation ? Colors.yellow : Colors.white
        }
    }

    Text {
        objectName: "labelSliderLabel"
        x: Math.max(0, Math.min(root.width - width, slider.leftPadding
                                + slider.visualPosition * (slider.availableWidth - 16) + 8 - width / 2))
        y: slider.height + 2
        text: root.label
        color: root.fireActivation ? Colors.white : Colors.lightGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeCaption
    }
}
