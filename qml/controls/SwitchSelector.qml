import QtQuick 2.15
import "../"

// A strip with two choices; a click in a half selects that half's value.
Item {
    id: root

    property string selection1Label
    property string selection2Label
    property var selection1Value
    property var selection2Value
    property var defaultSelection: selection1Value
    property var currentSelection: defaultSelection

    readonly property bool secondSelected: currentSelection === selection2Value
                                           && selection2Value !== selection1Value

    signal selectionChanged(var selection)

    implicitHeight: 24
    implicitWidth: Math.max(label1.implicitWidth, label2.implicitWidth) * 2 + 48
    height: 24

    Rectangle {
        id: strip
        anchors.fill: parent
        radius: 4
        color: Colors.lightGraphite
    }

    Rectangle {
        id: highlight
        x: root.secondSelected ? root.width / 2 + 2 : 2
        y: 2
        width: root.width / 2 - 4
        height: root.height - 4
        radius: 4
        color: Colors.darkGrey
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
    }

    Text {
        id: label1
        x: 0
        width: root.width / 2
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.selection1Label
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
        color: root.secondSelected ? Colors.mutedGrey : Colors.white
    }

    Text {
        id: label2
        x: root.width / 2
        width: root.width / 2
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.selection2Label
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
        color: root.secondSelected ? Colors.white : Colors.mutedGrey
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            var selection = mouse.x > 0 && mouse.x <= root.width / 2 ? root.selection1Value
                                                                    : root.selection2Value
            if (selection === root.currentSelection)
                return
            root.currentSelection = selection
            root.selectionChanged(selection)
        }
    }
}
