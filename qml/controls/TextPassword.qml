import QtQuick 2.15
import QtQuick.Controls 2.15 as T
import "../"

// A one-line password input in a blue frame, taking at most 255 characters. The eye button at
// the right switches between hidden and shown input.
Rectangle {
    id: root

    property alias text: field.text
    property alias readOnly: field.readOnly
    property alias placeholderText: field.placeholderText
    property alias placeholderTextColor: field.placeholderTextColor
    // At most 255 characters unless a form asks for fewer.
    property alias maximumLength: field.maximumLength

    // Return or Enter in the input.
    signal accepted()

    function focusInput() {
        field.forceActiveFocus()
    }

    readonly property bool passwordShown: field.echoMode === TextInput.Normal

    implicitWidth: field.implicitWidth + 40
    implicitHeight: field.implicitHeight
    color: "transparent"
    radius: 4
    border.width: 2
    border.color: Colors.blue

    T.TextField {
        id: field
        objectName: "textField"
        anchors.fill: parent
        anchors.rightMargin: Style.spacingHuge
        leftPadding: Style.spacingCompact
        rightPadding: 0
        background: null
        echoMode: TextInput.Password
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

    ImageButton {
        objectName: "passwordEyeButton"
        width: 24
        height: 24
        anchors.right: parent.right
        anchors.rightMargin: Style.spacingSnug
        anchors.verticalCenter: parent.verticalCenter
        sourceNormal: root.passwordShown ? "qrc:/img/element/ic_password_hide.svg"
                                         : "qrc:/img/element/ic_password_show.svg"
        onClicked: field.echoMode = root.passwordShown ? TextInput.Password : TextInput.Normal
    }
}
