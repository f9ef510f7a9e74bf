import QtQuick 2.15
import "../"

// A 48 px bar with two tabs, one per half. A click at x in (0, width / 2] chooses the left tab,
// anywhere else the right one; only a choice that differs from currentSelection is stored and
// reported. The chosen label is white, the other grey, and an underline moves under the chosen
// label.
Item {
    id: root

    property string leftSelection
    property string rightSelection
    property string leftLabel
    property string rightLabel
    property string defaultSelection: leftSelection
    property string currentSelection: defaultSelection

    readonly property bool rightChosen: currentSelection === rightSelection

    signal selectionChanged(string selection)

    height: 48

    Text {
        id: leftText
        objectName: root.leftLabel
        x: (root.width / 2 - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        text: root.leftLabel
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
        color: root.rightChosen ? Colors.mutedGrey : Colors.white
    }

    Text {
        id: rightText
        objectName: root.rightLabel
        x: root.width / 2 + (root.width / 2 - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        text: root.rightLabel
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
        color: root.rightChosen ? Colors.white : Colors.mutedGrey
    }

    Rectangle {
        objectName: "tabBarUnderline"
        anchors.bottom: parent.bottom
        height: 4
        color: Colors.blue
        x: root.rightChosen ? rightText.x : leftText.x
        width: root.rightChosen ? rightText.width : leftText.width
        Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
        Behavior on width { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            var selection = mouse.x > 0 && mouse.x <= root.width / 2 ? root.leftSelection
                                                                    : root.rightSelection
            if (selection === root.currentSelection)
                return
            root.currentSelection = selection
            root.selectionChanged(selection)
        }
    }
}
