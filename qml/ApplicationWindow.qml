import QtQuick 2.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.1 as Labs

// The root window of the station: frameless, with its own drag band and resizing edges, its
// size kept between runs. It provides the body font to every QML file as fontRegular and holds
// the main window over its whole area.
//
// Closing: while the Cordex adapter is connected a close request is refused and the wired link
// is asked to shut the adapter down (app.exitApplicationRequest); when it has, the main window
// asks for the close again, which then goes through.
Window {
    id: applicationWindow
    objectName: "applicationWindow"
    width: 1200
    height: 728
    minimumWidth: 1200
    minimumHeight: 600
    visible: true
    color: Colors.blackGraphite
    title: "Nortak Control Station"
    flags: Qt.Window | Qt.CustomizeWindowHint | Qt.WindowMinimizeButtonHint
           | Qt.WindowCloseButtonHint | Qt.FramelessWindowHint

    readonly property bool fullScreen: visibility === Window.FullScreen

    // Restores the normal state from full screen, or asks the platform to maximise.
    function toggleMaximized() {
        if (fullScreen) {
            dragBand.skipNextMove = true
            showNormal()
        } else {
            showMaximized()
        }
    }

    // The body font's loader, the Style singleton's own.
    readonly property FontLoader fontRegular: Style.regularFontLoader

    Labs.Settings {
        id: windowSettings
        category: "General"
        property alias applicationWindowWidth: applicationWindow.width
        property alias applicationWindowHeight: applicationWindow.height
    }

    onClosing: function (close) {
        if (cordex.isConnected()) {
            close.accepted = false
            app.exitApplicationRequest()
        }
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: Colors.blackGraphite

        // Moves the window: a press that no control of the top bar takes lands here.
        MouseArea {
            id: dragBand
            objectName: "dragBand"
            x: 0
            y: 5
            width: parent.width
            height: 79

            property point pressPoint: Qt.point(0, 0)
            // Set on the return from full screen, so that the next move does not jump.
            property bool skipNextMove: false

            onPressed: function (mouse) { pressPoint = Qt.point(mouse.x, mouse.y) }
            onPositionChanged: function (mouse) {
                if (applicationWindow.fullScreen)
                    return
                if (skipNextMove) {
                    skipNextMove = false
                    return
                }
                applicationWindow.x += mouse.x - pressPoint.x
                applicationWindow.y += mouse.y - pressPoint.y
            }
            onDoubleClicked: applicationWindow.toggleMaximized()
        }

        MainWindow {
            id: mainWindow
            anchors.fill: parent
            onExitApplicationRequest: applicationWindow.close()
        }
    }

    // One resizing area along the border. horizontal: -1 the left side, 1 the right side, 0
    // neither; vertical: -1 the top, 1 the bottom, 0 neither. All arithmetic is on absolute
    // screen positions; the left and top rules move the window so that the opposite edge
    // stays in place, also when the minimum size stops the resize.
    component ResizeArea: MouseArea {
        property int horizontal: 0
        property int vertical: 0

        property point startPoint: Qt.point(0, 0)
        property point lastPoint: Qt.point(0, 0)
        property rect startGeometry: Qt.rect(0, 0, 0, 0)

        z: 10
        hoverEnabled: false

        function absolutePoint(mouse) {
            var inWindow = mapToItem(null, mouse.x, mouse.y)
            return Qt.point(inWindow.x + applicationWindow.x, inWindow.y + applicationWindow.y)
        }

        onPressed: function (mouse) {
            startPoint = absolutePoint(mouse)
            lastPoint = startPoint
            startGeometry = Qt.rect(applicationWindow.x, applicationWindow.y,
                                    applicationWindow.width, applicationWindow.height)
        }
        onPositionChanged: function (mouse) {
            var point = absolutePoint(mouse)
            var x = applicationWindow.x
            var y = applicationWindow.y
            var width = applicationWindow.width
            var height = applicationWindow.height
            if (horizontal !== 0 && point.x !== lastPoint.x) {
                var dx = point.x - startPoint.x
                if (horizontal > 0) {
                    width = Math.max(applicationWindow.minimumWidth, startGeometry.width + dx)
                } else {
                    width = Math.max(applicationWindow.minimumWidth, startGeometry.width - dx)
                    x = startGeometry.x - (width - startGeometry.width)
                }
            }
            if (vertical !== 0 && point.y !== lastPoint.y) {
                var dy = point.y - startPoint.y
                if (vertical > 0) {
                    height = Math.max(applicationWindow.minimumHeight, startGeometry.height + dy)
                } else {
                    height = Math.max(applicationWindow.minimumHeight, startGeometry.height - dy)
                    y = startGeometry.y - (height - startGeometry.height)
                }
            }
            lastPoint = point
            applicationWindow.setGeometry(x, y, width, height)
        }
    }

    ResizeArea {
        objectName: "resizeTop"
        vertical: -1
        x: 0; y: 0; width: parent.width; height: 5
        cursorShape: Qt.SizeVerCursor
    }
    ResizeArea {
        objectName: "resizeBottom"
        vertical: 1
        x: 0; y: parent.height - 5; width: parent.width; height: 5
        cursorShape: Qt.SizeVerCursor
    }
    ResizeArea {
        objectName: "resizeLeft"
        horizontal: -1
        x: 0; y: 0; width: 5; height: parent.height
        cursorShape: Qt.SizeHorCursor
    }
    ResizeArea {
        objectName: "resizeRight"
        horizontal: 1
        x: parent.width - 5; y: 0; width: 5; height: parent.height
        cursorShape: Qt.SizeHorCursor
    }
    // The corners lie above the ends of the edges.
    ResizeArea {
        objectName: "resizeTopLeft"
        horizontal: -1; vertical: -1
        x: 0; y: 0; width: 5; height: 5
        cursorShape: Qt.SizeFDiagCursor
    }
    ResizeArea {
        objectName: "resizeTopRight"
        horizontal: 1; vertical: -1
        x: parent.width - 5; y: 0; width: 5; height: 5
        cursorShape: Qt.SizeBDiagCursor
    }
    ResizeArea {
        objectName: "resizeBottomLeft"
        horizontal: -1; vertical: 1
        x: 0; y: parent.height - 5; width: 5; height: 5
        cursorShape: Qt.SizeBDiagCursor
    }
    ResizeArea {
        objectName: "resizeBottomRight"
        horizontal: 1; vertical: 1
        x: parent.width - 5; y: parent.height - 5; width: 5; height: 5
        cursorShape: Qt.SizeFDiagCursor
    }

    Component.onCompleted: console.log("Nortak Control Station", app.getApplicationVersionString(),
                                       "window created")
}
