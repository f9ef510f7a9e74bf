import QtQuick 2.15
import QtTest 1.15

// The eight resizing edges and the drag band of the frameless window, driven by the mouse. A
// left or top edge moves the window so that the opposite edge stays in place, also when the
// minimum size (1200 x 600) stops the resize.
TestCase {
    name: "Resize"
    when: windowShown

    property var window: null
    readonly property rect start: Qt.rect(100, 100, 1300, 700)

    function findChild(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.objectName === name)
                return child
            const found = findChild(child, name)
            if (found)
                return found
        }
        return null
    }

    function init() {
        const component = Qt.createComponent("qrc:/ApplicationWindow.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window !== null)
        tryCompare(window, "visible", true)
        window.setGeometry(start.x, start.y, start.width, start.height)
        tryCompare(window, "x", start.x)
        tryCompare(window, "y", start.y)
        tryCompare(window, "width", start.width)
        tryCompare(window, "height", start.height)
        waitForRendering(window.contentItem)
    }

    function cleanup() {
        window.destroy()
        window = null
    }

    function test_edge_data() {
        // dx, dy: the mouse's move; x, y, width, height: the window afterwards.
        return [
            { tag: "right wider", edge: "resizeRight", dx: 60, dy: 0,
              x: 100, y: 100, width: 1360, height: 700 },
            { tag: "right to the minimum", edge: "resizeRight", dx: -300, dy: 0,
              x: 100, y: 100, width: 1200, height: 700 },
            { tag: "left wider", edge: "resizeLeft", dx: -60, dy: 0,
              x: 40, y: 100, width: 1360, height: 700 },
            { tag: "left to the minimum, right edge unmoved", edge: "resizeLeft", dx: 300, dy: 0,
              x: 200, y: 100, width: 1200, height: 700 },
            { tag: "bottom taller", edge: "resizeBottom", dx: 0, dy: 50,
              x: 100, y: 100, width: 1300, height: 750 },
            { tag: "bottom to the minimum", edge: "resizeBottom", dx: 0, dy: -300,
              x: 100, y: 100, width: 1300, height: 600 },
            { tag: "top taller", edge: "resizeTop", dx: 0, dy: -50,
              x: 100, y: 50, width: 1300, height: 750 },
            { tag: "top to the minimum, bottom edge unmoved", edge: "resizeTop", dx: 0, dy: 300,
              x: 100, y: 200, width: 1300, height: 600 },
            { tag: "sideways on the top edge", edge: "resizeTop", dx: 80, dy: 0,
              x: 100, y: 100, width: 1300, height: 700 },
            { tag: "up on the right edge", edge: "resizeRight", dx: 0, dy: -80,
              x: 100, y: 100, width: 1300, height: 700 },
            { tag: "top-left", edge: "resizeTopLeft", dx: -30, dy: -20,
              x: 70, y: 80, width: 1330, height: 720 },
            { tag: "top-left to the minimum", edge: "resizeTopLeft", dx: 300, dy: 300,
              x: 200, y: 200, width: 1200, height: 600 },
            { tag: "top-right", edge: "resizeTopRight", dx: 30, dy: -20,
              x: 100, y: 80, width: 1330, height: 720 },
            { tag: "bottom-left", edge: "resizeBottomLeft", dx: -30, dy: 20,
              x: 70, y: 100, width: 1330, height: 720 },
            { tag: "bottom-right", edge: "resizeBottomRight", dx: 30, dy: 20,
              x: 100, y: 100, width: 1330, height: 720 },
            { tag: "bottom-right to the minimum", edge: "resizeBottomRight", dx: -300, dy: -300,
              x: 100, y: 100, width: 1200, height: 600 },
            { tag: "drag band moves the window", edge: "dragBand", dx: 40, dy: 30,
              x: 140, y: 130, width: 1300, height: 700 },
        ]
    }

    function test_edge(data) {
        const area = findChild(window.contentItem, data.edge)
        verify(area !== null, data.edge)
        const px = area.width / 2
        const py = area.height / 2
        // The press point on the screen, and the point the mouse moves to.
        const pressed = area.mapToItem(null, px, py)
        const screenX = window.x + pressed.x + data.dx
        const screenY = window.y + pressed.y + data.dy

        mousePress(area, px, py)
        mouseMove(area, px + data.dx, py + data.dy)
        tryCompare(window, "width", data.width)
        tryCompare(window, "height", data.height)
        tryCompare(window, "x", data.x)
        tryCompare(window, "y", data.y)
        // Released where the mouse is now on the screen, in the moved window's coordinates.
        mouseRelease(window.contentItem, screenX - window.x, screenY - window.y)
        compare(Qt.rect(window.x, window.y, window.width, window.height),
                Qt.rect(data.x, data.y, data.width, data.height))
    }

    function test_cursorShapes_data() {
        return [
            { tag: "top", edge: "resizeTop", shape: Qt.SizeVerCursor },
            { tag: "bottom", edge: "resizeBottom", shape: Qt.SizeVerCursor },
            { tag: "left", edge: "resizeLeft", shape: Qt.SizeHorCursor },
            { tag: "right", edge: "resizeRight", shape: Qt.SizeHorCursor },
            { tag: "top-left", edge: "resizeTopLeft", shape: Qt.SizeFDiagCursor },
            { tag: "bottom-right", edge: "resizeBottomRight", shape: Qt.SizeFDiagCursor },
            { tag: "top-right", edge: "resizeTopRight", shape: Qt.SizeBDiagCursor },
            { tag: "bottom-left", edge: "resizeBottomLeft", shape: Qt.SizeBDiagCursor },
        ]
    }

    function test_cursorShapes(data) {
        const area = findChild(window.contentItem, data.edge)
        verify(area !== null, data.edge)
        compare(area.cursorShape, data.shape)
        // Each lies on the border, 5 px thick.
        const topLeft = area.mapToItem(null, 0, 0)
        verify(topLeft.x === 0 || topLeft.x === window.width - 5 || area.width === window.width)
        verify(topLeft.y === 0 || topLeft.y === window.height - 5
               || area.height === window.height)
        verify(Math.min(area.width, area.height) === 5)
    }
}
