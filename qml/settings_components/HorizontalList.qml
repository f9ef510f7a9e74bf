import QtQuick 2.15
import "horizontal_list_components" as Parts

// A row of adjacent toggle buttons, one per {text, value} entry. A click on a button that is
// not selected selects it and emits valueModified; a new model starts with entry 0 selected.
Item {
    id: root

    property var model: []
    property alias currentIndex: group.selectedIndex

    signal valueModified(var value)

    implicitWidth: group.implicitWidth
    implicitHeight: 32

    onModelChanged: group.selectedIndex = 0

    Parts.ListGroup {
        id: group
        model: root.model
        onEntryClicked: {
            if (index === selectedIndex)
                return
            selectedIndex = index
            root.valueModified(root.model[index].value)
        }
    }
}
