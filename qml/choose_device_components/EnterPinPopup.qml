import QtQuick 2.15
import QtQuick.Controls 2.15
import "../"
import "../controls" as CustomControls
import "../other_popups"

// The PIN entry of a unit or Bluetooth device: six characters, shown upper-case; the sixth
// reports the PIN and the popup stays open until its owner closes it. A rejected PIN turns the
// underline red for a second and empties the field. Where the PIN can be remembered
// (rememberOffered), a check box, ticked at each opening, tells whether the user wants that.
PopupFrame {
    id: root
    objectName: "EnterPinPopup"

    readonly property string pinText: field.text
    readonly property bool wrongPinShown: wrongPinTimer.running
    // Whether the owner can remember the PIN; only then is the box shown.
    property bool rememberOffered: false
    // The user's choice: remember the PIN (and the device with it).
    readonly property bool rememberPin: rememberOffered && saveBox.checked

    signal pinEntered(string pin)
    signal cancelButtonClicked()

    // The last PIN was rejected.
    function wrongPinEntered() {
        wrongPinTimer.restart()
    }

    width: 440
    height: 34 + title.height + Style.spacingXLarge + field.height
            + (rememberOffered ? Style.spacingRoomy + saveBox.height : 0) + Style.spacingXLarge
            + cancel.height + 42
    closePolicy: Popup.NoAutoClose

    onOpened: {
        saveBox.checked = true
        field.text = ""
        field.forceActiveFocus()
    }

    Timer {
        id: wrongPinTimer
        interval: 1000
        repeat: false
        onTriggered: {
            field.text = ""
            field.forceActiveFocus()
        }
    }

    PopupTitle {
        id: title
        objectName: "enterPinPopupTitle"
        y: 34
        text: qsTrId("alert_enterPin_title")
    }

    TextInput {
        id: field
        objectName: "enterPinField"
        anchors.top: title.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        maximumLength: 6
        horizontalAlignment: TextInput.AlignHCenter
        font.capitalization: Font.AllUppercase
        font.family: Style.fontSairaRegular
        font.pixelSize: Style.fontSizeDisplay
        color: Colors.white
        onTextEdited: {
            if (text.length === 6) {
                focus = false
                root.pinEntered(text.toUpperCase())
            }
        }

        Rectangle {
            objectName: "enterPinUnderline"
            anchors.top: parent.bottom
            width: parent.width
            height: 2
            color: wrongPinTimer.running ? Colors.red : Colors.blue
        }
    }

    CustomControls.CheckBox {
        id: saveBox
        objectName: "savedPins_action_save"
        anchors.top: field.bottom
        anchors.topMargin: Style.spacingRoomy
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.rememberOffered
        text: qsTrId("savedPins_action_save")
        checked: true
    }

    CustomControls.Button {
        id: cancel
        objectName: "misc_cancel"
        anchors.top: root.rememberOffered ? saveBox.bottom : field.bottom
        anchors.topMargin: Style.spacingXLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: implicitWidth
        height: implicitHeight
        mainAction: false
        text: qsTrId("misc_cancel")
        onClicked: {
            root.cancelButtonClicked()
            root.close()
        }
    }
}
