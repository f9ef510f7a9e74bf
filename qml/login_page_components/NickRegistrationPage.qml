import QtQuick 2.15
import "../"
import "../controls"

// The nick entry that completes the registration of a Google account, with the two privacy
// choices. The nick is not checked here; the service's nick check decides.
Item {
    id: page
    objectName: "nickRegistrationPage"

    readonly property alias nick: nickEdit.text
    readonly property alias statsAgreement: choices.statsAgreement
    readonly property alias hideSerialNumber: choices.hideSerialNumber

    signal backButtonClicked()
    signal confirmButtonClicked()

    BackText { onClicked: page.backButtonClicked() }

    Column {
        anchors.centerIn: parent
        width: 360
        spacing: Style.spacingSmall

        Text {
            width: parent.width
            text: qsTrId("account_enterNickname")
            wrapMode: Text.Wrap
            font.family: fontRegular.name
            font.pixelSize: Style.fontSizeBody
            color: Colors.white
        }
        TextEdit {
            id: nickEdit
            objectName: "account_nickname"
            width: parent.width
            height: 40
            maximumLength: 40
            onAccepted: page.confirmButtonClicked()
        }
        PrivacyChoices {
            id: choices
            width: parent.width
        }
        Button {
            objectName: "misc_confirm"
            width: parent.width
            forceSize: Qt.size(parent.width, 40)
            text: qsTrId("misc_confirm")
            onClicked: page.confirmButtonClicked()
        }
    }
}
