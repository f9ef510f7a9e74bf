import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"

// The frame shared by the question and information popups: modal, taking the keyboard focus,
// closed by Escape or a press outside, centred in the window over a dark dimming, with the
// content placed directly on the popup. A popup sets its width from its button row and its
// height from its texts.
Popup {
    id: root

    modal: true
    focus: true
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    spacing: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay

    Overlay.modal: Rectangle { color: Colors.modalShade }

    background: Rectangle {
        color: Colors.darkGraphite
        radius: 10
    }

    // The height of a text item, 0 while it holds no text (an empty text item still claims one
    // line).
    function textHeight(item) {
        return item.text === "" ? 0 : item.height
    }
}
