import QtQuick 2.15

// A button drawn by images: the pressed image while pressed, else the hover image while the
// mouse is over it, else the normal image. A state without an image of its own shows the normal
// image. refresh() picks the image again by the current mouse state, for callers that set the
// shown image themselves.
SvgImage {
    id: root

    property url sourceNormal
    property url sourceHover
    property url sourceClicked

    signal clicked()

    function currentSource() {
        if (mouseArea.pressed && String(sourceClicked) !== "")
            return sourceClicked
        if (mouseArea.containsMouse && String(sourceHover) !== "")
            return sourceHover
        return sourceNormal
    }

    function refresh() {
        source = currentSource()
    }

    onSourceNormalChanged: refresh()
    onSourceHoverChanged: refresh()
    onSourceClickedChanged: refresh()
    Component.onCompleted: refresh()

    MouseArea {
        id: mouseArea
        objectName: "imageButtonMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressedChanged: root.refresh()
        onContainsMouseChanged: root.refresh()
        onClicked: root.clicked()
    }
}
