import QtQuick 2.15
import "../"

// A cancel and an accept button side by side, of one width. Return accepts while the accept
// button is active.
Item {
    id: root

    property string acceptText
    property string cancelText
    property bool acceptActive: true
    property bool cancelActive: true

    signal clicked(string action)

    // Each button is as wide as the wider label + 64 (a button's own implicit width).
    readonly property real buttonWidth: Math.max(cancelButton.implicitWidth,
                                                 acceptButton.implicitWidth)

    implicitWidth: buttonWidth * 2 + 20
    implicitHeight: 32

    Keys.onReturnPressed: {
        if (root.acceptActive)
            root.clicked("accept")
    }
    Keys.onEnterPressed: {
        if (root.acceptActive)
            root.clicked("accept")
    }

    Row {
        spacing: Style.spacingRoomy

        Button {
            id: cancelButton
            objectName: "cancel"
            width: root.buttonWidth
            height: 32
            text: root.cancelText
            active: root.cancelActive
            mainAction: false
            backgroundColor: active ? Colors.darkGrey : Colors.buttonInactive
            labelColor: active ? Colors.white : Colors.buttonLabelInactive
            onClicked: root.clicked("cancel")
        }

        Button {
            id: acceptButton
            objectName: "accept"
            width: root.buttonWidth
            height: 32
            text: root.acceptText
            active: root.acceptActive
            mainAction: true
            onClicked: root.clicked("accept")
        }
    }
}
