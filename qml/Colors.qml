pragma Singleton
import QtQuick 2.15

// The named colours of the interface.
QtObject {
    readonly property color green: "#44AF69"
    readonly property color red: "#F55D3E"
    readonly property color blue: "#06AED5"
    readonly property color yellow: "#FFCA05"
    readonly property color darkGraphite: "#10161F"
    readonly property color lightGraphite: "#161E29"
    readonly property color darkGrey: "#3D4851"
    readonly property color lightGrey: "#8B99A7"
}
