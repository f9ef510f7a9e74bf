import QtQuick 2.15
import "../"

// One line of text, elided at the right. While the mouse is over it and the text is at least as
// wide as the control, the elision is lifted and the text scrolls once to show its hidden part;
// when the mouse leaves, the text returns and is elided again.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property int horizontalAlignment: Text.AlignLeft

    // The hover scrolling is enabled only while the whole text does not fit.
    readonly property bool scrollable: fullText.advanceWidth >= width
    readonly property bool hovered: hover.hovered
    readonly property bool scrolling: hovered && scrollable
    // Milliseconds per pixel of scrolling.
    readonly property int scrollTimePerPixel: 30

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    clip: true

    onScrollingChanged: {
        scroll.stop()
        if (!scrolling) {
            label.x = 0
            return
        }
        var start = 0
        var end = 0
        if (horizontalAlignment === Text.AlignRight) {
            start = fullText.advanceWidth - elidedText.advanceWidth
        } else {
            end = -(fullText.advanceWidth - width)
        }
        label.x = start
        scroll.from = start
        scroll.to = end
        scroll.duration = Math.abs(end - start) * scrollTimePerPixel
        scroll.start()
    }

    TextMetrics {
        id: fullText
        font: label.font
        text: label.text
        elide: Text.ElideRight
        elideWidth: root.width
    }

    TextMetrics {
        id: elidedText
        font: label.font
        text: fullText.elidedText
    }

    Text {
        id: label
        objectName: "animatedTextLabel"
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: root.horizontalAlignment
        maximumLineCount: 1
        elide: root.scrolling ? Text.ElideNone : Text.ElideRight
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }

    NumberAnimation {
        id: scroll
        target: label
        property: "x"
    }

    HoverHandler {
        id: hover
    }
}
