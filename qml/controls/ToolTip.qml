import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"

// A tool tip in the dark look: white text on Colors.toolTipBackground, 22 px wider and 16 px
// higher than its text.
T.ToolTip {
    id: root

    objectName: "ToolTip"
    leftPadding: Style.toolTipSidePadding
    rightPadding: Style.toolTipSidePadding
    topPadding: Style.spacingSmall
    bottomPadding: Style.spacingSmall
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    contentItem: Text {
        objectName: "toolTipText"
        text: root.text
        color: Colors.white
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeSmall
    }

    background: Rectangle {
        color: Colors.toolTipBackground
        radius: 4
    }
}
