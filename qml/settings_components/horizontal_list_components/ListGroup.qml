import QtQuick 2.15

// The buttons of a horizontal choice row side by side; at most one is selected.
Row {
    id: root

    property var model: []
    property int selectedIndex: 0

    signal entryClicked(int index)

    Repeater {
        model: root.model

        ListItem {
            objectName: "horizontalListItem_" + index
            text: modelData.text
            selected: index === root.selectedIndex
            first: index === 0
            last: index === root.model.length - 1
            onClicked: root.entryClicked(index)
        }
    }
}
