import QtQuick 2.15
import "statements_bar_components" as StatementsBarComponents

// The statements of a page, one item each, in the order of the model (a StatementsManager's
// `statements`). Without entries the column is 0 high, which the pages use to place their
// content.
Column {
    id: root
    objectName: "StatementsBar"

    property var model: []

    // The text of a statement was clicked.
    signal clicked(string deviceType, string action, string reaction)

    spacing: Style.spacingXLarge

    Repeater {
        id: repeater
        model: root.model

        StatementsBarComponents.StatementItem {
            objectName: "statementItem" + index
            width: root.width
            // An entry goes away (and is deleted) before the model tells that it changed.
            icon: modelData ? modelData.icon : ""
            message: modelData ? modelData.message : ""
            onClicked: {
                if (modelData)
                    root.clicked(modelData.deviceType, modelData.action, modelData.reaction)
            }
        }
    }
}
