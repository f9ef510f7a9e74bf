import QtQuick 2.15
import "../"
import "../controls" as CustomControls

// A list of trouble codes in two columns, scrolled as a whole. The two items of a row share
// the larger of their natural heights; the rows are measured again whenever the grid's width
// or its list changes and whenever the grid is shown. The all-codes grid carries a notice above
// the items, the current grid the clear button below them.
Item {
    id: root

    property var model: []
    property string statement: ""
    property bool clearButtonVisible: false

    readonly property int columnGap: Style.spacingColumns
    readonly property int rowGap: Style.spacingRoomy
    readonly property alias itemCount: items.count

    signal readMore(var record)
    signal clearClicked()

    function item(index) {
        return items.itemAt(index)
    }

    // Gives the two items of each row the larger of their natural heights.
    function equalizeRows() {
        for (var i = 0; i < items.count; i += 2) {
            var left = items.itemAt(i)
            var right = items.itemAt(i + 1)
            if (!left)
                continue
            var height = left.naturalHeight
            if (right)
                height = Math.max(height, right.naturalHeight)
            left.height = height
            if (right)
                right.height = height
        }
    }

    onWidthChanged: equalizeRows()
    onModelChanged: equalizeRows()
    onVisibleChanged: {
        if (visible)
            equalizeRows()
    }

    Flickable {
        id: flickable
        objectName: "dtcGridFlickable"
        anchors.fill: parent
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: flickable.width
            spacing: Style.spacingLarge

            CustomControls.StatementBar {
                objectName: "diagnostics_dtcListAll_statement"
                width: parent.width
                visible: root.statement !== ""
                message: root.statement
            }

            Grid {
                id: grid
                objectName: "dtcGrid"
                width: parent.width
                columns: 2
                columnSpacing: root.columnGap
                rowSpacing: root.rowGap

                Repeater {
                    id: items
                    model: root.model

                    DtcListItem {
                        objectName: "dtc_" + modelData.key
                        width: (grid.width - root.columnGap) / 2
                        record: modelData
                        onReadMore: root.readMore(record)
                        onNaturalHeightChanged: Qt.callLater(root.equalizeRows)
                    }
                }
            }

            CustomControls.Button {
                objectName: "contextMenu_clearDtc"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.clearButtonVisible && items.count > 0
                text: qsTrId("contextMenu_clearDtc")
                onClicked: root.clearClicked()
            }
        }
    }
}
