import QtQuick 2.15
import "../"

// The tabs of a gradient box, in a row 16 pixels apart: one label per entry {label} of `model`.
// When the labels are made, the one at `defaultId` becomes current. idChanged reports every
// change of the current label, by a click or by setId.
Row {
    id: root

    property var model: []
    property int defaultId: 1

    signal idChanged(int id)

    // Makes label id current.
    function setId(id) {
        var item = labels.itemAt(id)
        if (item)
            tabGroup.current = item
    }

    // The current label's index, or defaultId while none is current.
    function getId() {
        return tabGroup.current ? tabGroup.current.tabIndex : defaultId
    }

    spacing: Style.spacingMedium

    MinAvgMaxGroup {
        id: tabGroup
        onCurrentChanged: {
            if (current)
                root.idChanged(current.tabIndex)
        }
    }

    Repeater {
        id: labels
        model: root.model

        MinAvgMaxItem {
            id: item
            objectName: "minAvgMaxItem_" + index
            text: qsTrId(modelData.label)
            tabIndex: index
            group: tabGroup
            Component.onCompleted: {
                if (tabIndex === root.defaultId)
                    tabGroup.current = item
            }
        }
    }
}
