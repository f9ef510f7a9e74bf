import QtQuick 2.15
import "../"
import "../scripts/asg_conversion.js" as AsgConversion

// The level bar: an 8 px bar in the colour scale, cut by 4 px gaps at a quarter, half and three
// quarters of its width into the segments of levels 1 to 4. Every segment but the one holding
// the energy is darkened (all of them above 4 J), and a white dot marks the energy within its
// segment, moving there in 400 ms.
Item {
    id: root

    // The colour scale: [{ ratio, color }], ascending.
    property var steps: []
    property real value: 0

    readonly property int gap: 4
    readonly property int dotSize: 6
    readonly property int activeSegment: AsgConversion.segment(value)

    function segmentStart(index) {
        return index === 0 ? 0 : index * width / 4 + gap / 2
    }

    function segmentWidth(index) {
        var end = index === 3 ? width : (index + 1) * width / 4 - gap / 2
        return end - segmentStart(index)
    }

    implicitWidth: 400
    implicitHeight: 8

    Rectangle {
        id: scale
        anchors.fill: parent
        radius: height / 2
        gradient: Gradient {
            id: gradient
            orientation: Gradient.Horizontal
        }
    }

    Component {
        id: stopComponent
        GradientStop {}
    }

    onStepsChanged: {
        var stops = []
        for (var i = 0; i < steps.length; ++i)
            stops.push(stopComponent.createObject(gradient, { position: steps[i].ratio,
                                                              color: steps[i].color }))
        gradient.stops = stops
    }

    Repeater {
        model: 3
        Rectangle {
            x: (index + 1) * root.width / 4 - root.gap / 2
            width: root.gap
            height: root.height
            color: Colors.black
        }
    }

    Repeater {
        id: shades
        model: 4
        Rectangle {
            objectName: "segmentShade" + (index + 1)
            x: root.segmentStart(index)
            width: root.segmentWidth(index)
            height: root.height
            color: Colors.black
            opacity: 0.5
            visible: root.activeSegment !== index + 1
        }
    }

    Rectangle {
        id: dot
        objectName: "levelDot"
        readonly property int segmentIndex: Math.max(root.activeSegment - 1, 0)
        x: root.segmentStart(segmentIndex) + AsgConversion.clampedDotFraction(root.value)
           * (root.segmentWidth(segmentIndex) - width)
        y: (root.height - height) / 2
        width: root.dotSize
        height: width
        radius: width / 2
        color: Colors.white
        visible: root.activeSegment !== 0

        Behavior on x {
            NumberAnimation { duration: 400; easing.type: Easing.OutQuad }
        }
    }
}
