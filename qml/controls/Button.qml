import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../"

// A push button in the main-action or secondary look. Clicks and Return count only while the
// button is active.
Item {
    id: root

    property alias text: label.text
    property bool active: true
    property size forceSize: Qt.size(0, 0)
    property bool mainAction: true

    // The background and label colours; a button pair overrides them for its cancel button.
    property color backgroundColor:
        active ? (mainAction ? Colors.mainButton : Colors.lightGraphite)
               : (mainAction ? Colors.mainButtonInactive : Colors.buttonInactive)
    property color labelColor:
        active ? Colors.white
               : (mainAction ? Colors.mainButtonLabelInactive : Colors.buttonLabelInactive)

    readonly property bool hovered: mouseArea.containsMouse
    readonly property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: Math.max(label.implicitWidth + 64, forceSize.width)
    implicitHeight: forceSize.height !== 0 ? forceSize.height : 32

    Keys.onReturnPressed: {
        if (root.active)
            root.clicked()
    }
    Keys.onEnterPressed: {
        if (root.active)
            root.clicked()
    }

    Rectangle {
        id: background
        anchors.fill: parent
        radius: 10
        color: root.backgroundColor
    }

    Rectangle {
        id: hoverShade
        anchors.fill: parent
        radius: 10
        opacity: root.active && root.hovered && !root.pressed ? 1 : 0
        gradient: Gradient {
            GradientStop { position: 0.7; color: "transparent" }
            GradientStop { position: 1.0; color: Colors.buttonShade }
        }
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    RadialGradient {
        id: pressGlow
        anchors.fill: label
        opacity: root.active && root.pressed ? 1 : 0
        gradient: Gradient {
            GradientStop { position: 0.0; color: Colors.buttonGloss }
            GradientStop { position: 0.5; color: "transparent" }
        }
        Behavior on opacity { NumberAnimation { duration: 100 } }
    }

    Text {
        id: label
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2
        width: Math.max(0, root.width - 16)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font.family: Style.fontSairaMedium
        font.weight: Font.Medium
        font.pixelSize: Style.fontSizeBody
        color: root.labelColor
        opacity: root.active && root.hovered && !root.pressed ? 0.9 : 1
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (root.active)
                root.clicked()
        }
    }
}
