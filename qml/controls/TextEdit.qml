import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"

// A one-line text input in a blue frame, taking at most 255 characters.
Rectangle {
    id: root

    property alias text: field.text
    property alias readOnly: field.readOnly
    property alias selectByMouse: field.selectByMouse
    property alias placeholderText: field.placeholderText
    property alias placeholderTextColor: field.placeholderTextColor
    // At most 255 characters unless a form asks for fewer.
    property alias maximumLength: field.maximumLength
    property alias validator: field.validator

    // Return or Enter in the input.
    signal accepted()

    function focusInput() {
        field.forceActiveFocus()
    }

    implicitWidth: field.implicitWidth
    implicitHeight: field.implicitHeight
    color: "transparent"
    radius: 4
    border.width: 2
    border.color: Colors.blue

    T.TextField {
        id: field
        objectName: "textField"
        anchors.fill: parent
        leftPadding: Style.spacingCompact
        rightPadding: Style.spacingCompact
        background: null
        maximumLength: 255
        onAccepted: root.accepted()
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
