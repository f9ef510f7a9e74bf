import QtQuick 2.15
import "../"

// A two-state sensor view: two round marks joined by a line, each with its text. setState(0)
// lights the first mark, setState(1) the second, setState(-1) neither. Icon and name are drawn
// in their off form while the indicator is disabled. It takes no input.
Item {
    id: root

    property url iconSource
    property url iconSourceOff
    property string nameLabel: ""
    property string indicator1Text: "TOOTH"
    property string indicator2Text: "BREAK"
    property bool enabled: true
    // The lit mark: 0, 1, or -1 for none.
    property int shownState: -1

    function setState(s) {
        shownState = s === 0 || s === 1 ? s : -1
    }

    implicitWidth: 260
    implicitHeight: 96

    SvgImage {
        id: icon
        objectName: "gearIndicatorIcon"
        x: 0
        y: 0
        width: 32
        height: 32
        fillMode: Image.PreserveAspectFit
        source: root.enabled || String(root.iconSourceOff) === "" ? root.iconSource : root.iconSourceOff
    }

    Text {
        objectName: "gearIndicatorName"
        anchors.left: icon.right
        anchors.leftMargin: Style.spacingCompact
        anchors.verticalCenter: icon.verticalCenter
        text: root.nameLabel
        color: root.enabled ? Colors.white : Colors.darkGrey
        font.family: Style.fontSairaMedium
        font.pixelSize: Style.fontSizeBody
    }

    Rectangle {
        id: line
        x: 24
        y: 56
        width: 200
        height: 2
        color: Colors.darkGrey
    }

    Repeater {
        model: 2

        Item {
            x: line.x + index * line.width - 10
            y: line.y - 10
            width: 20
            height: 40

            Rectangle {
                objectName: "gearIndicatorMark" + (index + 1)
                readonly property bool lit: root.shownState === index
                width: 20
                height: 20
                radius: 10
                color: lit ? Colors.green : Colors.darkGraphite
                border.width: 2
                border.color: lit ? Colors.green : Colors.darkGrey
            }

            Text {
                objectName: "gearIndicatorText" + (index + 1)
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                text: (index === 0 ? root.indicator1Text : root.indicator2Text).toUpperCase()
                color: root.shownState === index ? Colors.green : Colors.lightGrey
                font.family: Style.fontSairaRegular
                font.pixelSize: Style.fontSizeCaption
            }
        }
    }
}
