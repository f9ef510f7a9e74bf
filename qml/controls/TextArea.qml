import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"

// A multi-line text input in a blue frame. getHeight() tells the height that shows all lines:
// max(120, lines x line height + 15), with a line height of 26 on macOS and 25 elsewhere.
Rectangle {
    id: root

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias placeholderTextColor: area.placeholderTextColor
    property alias readOnly: area.readOnly
    // The operating system's product type; the application object tells it where it exists.
    property string systemType: typeof app !== "undefined" && app
                                && typeof app.getSystemType === "function" ? app.getSystemType() : ""

    readonly property int lineHeight: systemType === "macos" || systemType === "osx" ? 26 : 25

    function getHeight() {
        return Math.max(120, area.lineCount * lineHeight + 15)
    }

    implicitWidth: 300
    implicitHeight: getHeight()
    color: "transparent"
    radius: 4
    border.width: 2
    border.color: Colors.blue

    T.TextArea {
        id: area
        objectName: "textArea"
        anchors.fill: parent
        leftPadding: Style.spacingCompact
        rightPadding: Style.spacingCompact
        background: null
        wrapMode: TextEdit.Wrap
        selectByMouse: true
        selectionColor: Colors.blue
        selectedTextColor: Colors.white
        color: Colors.white
        placeholderText: ""
        placeholderTextColor: Colors.mutedGrey
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeBody
    }
}
