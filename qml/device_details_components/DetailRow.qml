import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// One field of the device details: its title and value in a bar, an arrow when the field
// leads to a page, and an optional button beside the bar. A click on the bar reports
// `clicked`, whether or not the arrow is shown; the page decides.
Item {
    id: root

    property string title
    property string value
    property bool arrow: false
    property string buttonText: ""
    property string buttonName: ""
    property bool buttonShown: false

    readonly property alias bar: bar
    readonly property alias button: button

    signal clicked()
    signal buttonClicked()

    implicitWidth: 640
    implicitHeight: 56

    CustomControls.LabelBar {
        id: bar
        objectName: root.objectName + "Bar"
        anchors.left: parent.left
        anchors.right: button.visible ? button.left : parent.right
        anchors.rightMargin: button.visible ? Style.spacingMedium : 0
        height: root.height
        label: root.title
        selectionLabel: root.value
        iconMenuSource: root.arrow ? "qrc:/img/buttons/arrow_right.svg" : ""
        onClicked: root.clicked()
    }

    CustomControls.Button {
        id: button
        objectName: root.buttonName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: implicitWidth
        height: implicitHeight
        visible: root.buttonShown
        mainAction: false
        text: root.buttonText
        onClicked: root.buttonClicked()
    }
}
