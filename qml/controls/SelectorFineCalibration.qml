import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "../"

// The selector configuration's range slider: two knobs on the thresholds between the three
// positions (whole steps, reported on release), the live reading as the bar's fill and the
// positions' labels centred between the bar's ends and the knobs.
//
// The slider sits inside an Item, so that value1Changed / value2Changed do not clash with
// properties.
Item {
    id: root

    // 0 AK, 1 G36, 2 AUG.
    property int mode: 1
    property real currentValue: 0
    property int currentState: -1
    readonly property alias slider: slider

    signal value1Modified(real value)
    signal value2Modified(real value)
    signal value1Changed(real value)
    signal value2Changed(real value)

    implicitWidth: 420
    implicitHeight: 56

    function init(from, to, value1, value2) {
        if (from < 0 || to < 0 || value1 < 0 || value2 < 0)
            return
        d.setting = true
        // The bounds so that the lower never passes the upper on the way.
        if (from >= slider.to) {
            slider.to = to
            slider.from = from
        } else {
            slider.from = from
            slider.to = to
        }
        // The knobs so that they never cross.
        if (value1 >= slider.second.value) {
            slider.second.value = value2
            slider.first.value = value1
        } else {
            slider.first.value = value1
            slider.second.value = value2
        }
        d.setting = false
    }

    function setValue1(value) {
        if (value < 0)
            return
        d.setting = true
        slider.first.value = value
        d.setting = false
    }

    function setValue2(value) {
        if (value < 0)
            return
        d.setting = true
        slider.second.value = value
        d.setting = false
    }

    function getValue(knob) {
        return knob === 1 ? slider.first.value : slider.second.value
    }

    QtObject {
        id: d
        property bool setting: false
        readonly property real span: slider.to - slider.from
        function at(v) { return span > 0 ? (v - slider.from) / span : 0 }
    }

    readonly property var labels: [qsTrId("etuSensors_selector_position_safe"),
        mode === 0 ? qsTrId("etuSensors_selector_position_auto") : qsTrId("etuSensors_selector_position_semi"),
        mode === 0 ? qsTrId("etuSensors_selector_position_semi") : qsTrId("etuSensors_selector_position_auto")]

    T.RangeSlider {
        id: slider
        objectName: "selectorFineCalibrationSlider"
        anchors.fill: parent
        from: 0
        to: 1023
        stepSize: 1
        snapMode: T.RangeSlider.SnapAlways
        live: true

        first.onValueChanged: if (!d.setting) root.value1Changed(first.value)
        second.onValueChanged: if (!d.setting) root.value2Changed(second.value)
        first.onPressedChanged: if (!first.pressed) root.value1Modified(Math.round(first.value))
        second.onPressedChanged: if (!second.pressed) root.value2Modified(Math.round(second.value))

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 28
            radius: 6
            color: Colors.blackGraphite
            border.width: 1
            border.color: Colors.darkGrey

            Rectangle {
                objectName: "selectorFineCalibrationFill"
                width: parent.width * Math.max(0, Math.min(1, root.currentValue))
                height: parent.height
                radius: 6
                color: Colors.menuHighlight
            }
            Repeater {
                model: 3
                Text {
                    objectName: "selectorFineCalibrationLabel" + index
                    readonly property real from: index === 0 ? 0 : index === 1 ? d.at(slider.first.value) : d.at(slider.second.value)
                    readonly property real to: index === 0 ? d.at(slider.first.value) : index === 1 ? d.at(slider.second.value) : 1
                    x: Math.max(0, Math.min(parent.width - width, parent.width * (from + to) / 2 - width / 2))
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.labels[index].toUpperCase()
                    color: root.currentState === index ? Colors.white : Colors.lightGrey
                    font.family: Style.fontSairaMedium
                    font.pixelSize: Style.fontSizeCaption
                }
            }
        }
        first.handle: Rectangle {
            x: slider.leftPadding + slider.first.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 8
            height: 36
            radius: 3
            color: Colors.blue
        }
        second.handle: Rectangle {
            x: slider.leftPadding + slider.second.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 8
            height: 36
            radius: 3
            color: Colors.blue
        }
    }
}
