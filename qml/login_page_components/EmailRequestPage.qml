import QtQuick 2.15
import "../"
import "../controls"

// A sub-page that asks for one e-mail address to act on (the password reset, the Facebook
// password): an explanation, the field, which is emptied whenever the page is left, and a
// button.
Item {
    id: page

    property string subtitle
    property string buttonLabel
    readonly property alias email: emailEdit.text

    signal backButtonClicked()
    signal confirmButtonClicked()

    onVisibleChanged: {
        if (!visible)
            emailEdit.text = ""
    }

    BackText { onClicked: page.backButtonClicked() }

    Column {
        anchors.centerIn: parent
        width: 360
        spacing: Style.spacingMedium

        Text {
            width: parent.width
            text: qsTrId(page.subtitle)
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            font.family: fontRegular.name
            font.pixelSize: Style.fontSizeBody
            color: Colors.white
        }
        FieldLabel { text: qsTrId("misc_email").toUpperCase() }
        TextEdit {
            id: emailEdit
            objectName: "misc_email"
            width: parent.width
            height: 40
            maximumLength: 40
            onAccepted: page.confirmButtonClicked()
        }
        Button {
            objectName: page.buttonLabel
            width: parent.width
            forceSize: Qt.size(parent.width, 40)
            text: qsTrId(page.buttonLabel)
            onClicked: page.confirmButtonClicked()
        }
    }
}
