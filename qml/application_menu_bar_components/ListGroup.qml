import QtQuick 2.15

// The entries of the application menu, one under the other; at most one is highlighted.
Column {
    id: root

    property var model: []
    // The index of the highlighted entry, -1 for none.
    property int highlightedIndex: -1

    signal entryClicked(int index)

    Repeater {
        model: root.model

        ListItem {
            width: root.width
            label: modelData.label
            value: modelData.value
            active: modelData.active
            highlighted: index === root.highlightedIndex
            onClicked: root.entryClicked(index)
        }
    }
}
