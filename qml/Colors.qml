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
    readonly property color white: "#FFFFFF"

    // The window's own background, darker than every panel on it.
    readonly property color blackGraphite: "#01060B"
    // Disabled or secondary texts, placeholders and inactive frames.
    readonly property color mutedGrey: "#637482"
    // The frames of check boxes, radio buttons and the user's logo.
    readonly property color borderBlue: "#06ADD4"
    // The highlighted entry of a menu or drop-down list.
    readonly property color menuHighlight: "#1F2C40"
    readonly property color toolTipBackground: "#263140"
    // The background of a message box that reports a failure.
    readonly property color alertBackground: "#7A1324"

    // Buttons: the main action in blue, the others in graphite; dimmed while inactive.
    readonly property color mainButton: "#059FC2"
    readonly property color mainButtonInactive: "#185062"
    readonly property color buttonInactive: "#171E29"
    readonly property color mainButtonLabelInactive: "#878A8E"
    readonly property color buttonLabelInactive: "#5F6164"
    // The light sheen along a button's top and the shade along its bottom.
    readonly property color buttonGloss: "#50FFFFFF"
    readonly property color buttonShade: "#48222222"

    // The shade over the window behind a modal popup, and the shadows under panels.
    readonly property color modalShade: "#CC000000"
    readonly property color softShadow: "#50000000"
    readonly property color strongShadow: "#A0000000"

    // The power levels' colour scale of the calculator, between green and yellow; the gaps
    // and the shade of its bar.
    readonly property color levelLime: "#A0BC38"
    readonly property color levelOchre: "#D7C41A"
    readonly property color black: "#000000"

    // The colours of the sign-in pictures of the two account providers.
    readonly property color googleBlue: "#4285F4"
    readonly property color facebookBlue: "#1877F2"
}
