import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"

// A tool tip in the dark look: white text on "#263140", 22 px wider and 16 px higher than its
// text.
T.ToolTip {
    id: root

    objectName: "ToolTip"
    leftPadding: 11
    rightPadding: 11
    topPadding: 8
    bottomPadding: 8
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    contentItem: Text {
        objectName: "toolTipText"
        text: root.text
        color: "white"
        font.family: Style.fontSairaRegular
        font.pixelSize: 14
    }

    background: Rectangle {
        color: "#263140"
        radius: 4
    }
}
