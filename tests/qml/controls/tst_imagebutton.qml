import QtQuick 2.15
import QtTest 1.15
import "qrc:/controls" as CustomControls

Item {
    id: root
    width: 400
    height: 200

    readonly property string normalImage: "qrc:/img/buttons/arrow_left.svg"
    readonly property string hoverImage: "qrc:/img/buttons/arrow_right.svg"
    readonly property string clickedImage: "qrc:/img/buttons/ic_back.svg"

    Component {
        id: buttonComponent
        CustomControls.ImageButton {
            // A fixed size, so that the button takes the mouse whatever its images measure.
            width: 32
            height: 32
            sourceNormal: root.normalImage
            sourceHover: root.hoverImage
            sourceClicked: root.clickedImage
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "ImageButton"
        when: windowShown

        function createButton(properties) {
            var control = createTemporaryObject(buttonComponent, root, properties)
            verify(control !== null)
            return control
        }

        function moveAway() {
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function init() {
            moveAway()
        }

        // Normal, hover, pressed, released while still hovered, left.
        function test_imageFollowsMouse() {
            var control = createButton({})
            var spy = createTemporaryObject(spyComponent, root, { target: control, signalName: "clicked" })
            compare(String(control.source), normalImage)

            mouseMove(control, 16, 16)
            tryCompare(control, "source", hoverImage)
            mousePress(control, 16, 16)
            tryCompare(control, "source", clickedImage)
            compare(spy.count, 0)
            mouseRelease(control, 16, 16)
            tryCompare(control, "source", hoverImage)
            compare(spy.count, 1)

            moveAway()
            tryCompare(control, "source", normalImage)
            compare(spy.count, 1)
        }

        // A press dragged off the button shows the normal image and emits no click.
        function test_pressDraggedAway() {
            var control = createButton({})
            var spy = createTemporaryObject(spyComponent, root, { target: control, signalName: "clicked" })
            mousePress(control, 16, 16)
            tryCompare(control, "source", clickedImage)
            mouseMove(root, root.width - 1, root.height - 1, -1, Qt.LeftButton)
            mouseRelease(root, root.width - 1, root.height - 1)
            tryCompare(control, "source", normalImage)
            compare(spy.count, 0)
        }

        // A state without an image of its own falls back to the normal image.
        function test_missingStateImages_data() {
            return [
                { tag: "no hover image", props: { sourceHover: "" }, hover: normalImage, pressed: clickedImage },
                { tag: "no pressed image", props: { sourceClicked: "" }, hover: hoverImage, pressed: hoverImage },
                { tag: "normal only", props: { sourceHover: "", sourceClicked: "" }, hover: normalImage, pressed: normalImage }
            ]
        }

        function test_missingStateImages(data) {
            var control = createButton(data.props)
            mouseMove(control, 16, 16)
            tryCompare(control, "source", data.hover)
            mousePress(control, 16, 16)
            tryCompare(control, "source", data.pressed)
            mouseRelease(control, 16, 16)
        }

        // refresh() picks the image by the current mouse state after the caller changed it.
        function test_refresh() {
            var control = createButton({})
            control.source = "qrc:/img/element/ic_info.svg"
            control.refresh()
            compare(String(control.source), normalImage)

            mouseMove(control, 16, 16)
            tryCompare(control, "source", hoverImage)
            control.source = "qrc:/img/element/ic_info.svg"
            control.refresh()
            compare(String(control.source), hoverImage)
        }

        // A new normal image shows at once while the mouse is away.
        function test_sourceChange() {
            var control = createButton({})
            control.sourceNormal = "qrc:/img/element/ic_info.svg"
            compare(String(control.source), "qrc:/img/element/ic_info.svg")
            mouseMove(control, 16, 16)
            tryCompare(control, "source", hoverImage)
            control.sourceHover = "qrc:/img/element/ic_save.svg"
            compare(String(control.source), "qrc:/img/element/ic_save.svg")
        }
    }
}
