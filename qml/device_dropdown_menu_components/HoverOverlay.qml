import QtQuick 2.15
import "../"

// The gradient laid over a row of the device menu while the mouse is over it; it fades in and
// out in 150 ms.
Rectangle {
    property bool shown: false

    anchors.fill: parent
    border.width: 1
    border.color: Colors.lightGraphite
    opacity: shown ? 1.0 : 0.0
    gradient: Gradient {
        GradientStop { position: 0.0; color: Colors.lightGraphite }
        GradientStop { position: 1.0; color: Colors.darkGraphite }
    }

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }
}
