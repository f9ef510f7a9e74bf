import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "../"

// A horizontal slider that snaps to its step on release. valueModified reports every move by
// the user; values set from outside are silent.
T.Slider {
    id: control

    signal valueModified(real value)

    from: 1
    to: 300
    stepSize: 1
    value: 50
    snapMode: T.Slider.SnapOnRelease
    focusPolicy: Qt.ClickFocus

    implicitWidth: 200
    implicitHeight: 18

    onMoved: valueModified(value)

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.availableWidth
        height: 4
        radius: 2
        color: Colors.mutedGrey
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 14
        height: 14
        radius: 7
        color: Colors.white
    }
}
