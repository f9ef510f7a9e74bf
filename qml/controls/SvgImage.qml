import QtQuick 2.15

// An image drawn at the natural size of its source, so that an SVG stays sharp: a hidden,
// zero-sized second image of the same source tells that size.
Image {
    id: root

    sourceSize: Qt.size(natural.implicitWidth, natural.implicitHeight)

    Image {
        id: natural
        source: root.source
        visible: false
        width: 0
        height: 0
    }
}
