import QtQuick 2.15
import "../"
import "../scripts/round_conversion.js" as RoundConversion

// A slider with its range written under its two ends. While `overRange` the handle is hidden,
// for a value that lies outside the range.
Item {
    id: root

    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    property int decimals: 0
    property bool overRange: false

    signal valueModified(real value)

    implicitWidth: 200
    implicitHeight: 38

    Slider {
        id: slider
        objectName: "slider"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        onValueModified: root.valueModified(value)

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: Colors.blue
        }

        handle: Rectangle {
            objectName: "handle"
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 4
            height: 16
            color: Colors.white
            visible: !root.overRange
        }
    }

    Text {
        id: fromLabel
        objectName: "fromLabel"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        text: RoundConversion.toFixed(root.from, root.decimals)
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTiny
        color: Colors.lightGrey
    }

    Text {
        id: toLabel
        objectName: "toLabel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: RoundConversion.toFixed(root.to, root.decimals)
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeTiny
        color: Colors.lightGrey
    }
}
