import QtQuick 2.15
import "../"
import "../controls"
import "../scripts/login_rules.js" as LoginRules

// The e-mail registration of a new account: e-mail, name and surname, nick, password twice and
// the two privacy choices. The register button checks the form in a fixed order and reports
// the first failure, or that the form may be sent.
Item {
    id: page
    objectName: "registerPage"

    readonly property alias email: emailEdit.text
    readonly property alias nameAndSurname: nameEdit.text
    readonly property alias nick: nickEdit.text
    readonly property alias password: passwordEdit.text
    readonly property alias statsAgreement: choices.statsAgreement
    readonly property alias hideSerialNumber: choices.hideSerialNumber

    signal backButtonClicked()
    // error: "email", "name", "nick", "pswd_empty", "pswd_not_equal" or "pswd_length".
    signal invalidUserData(string error)
    signal registerButtonClicked()

    function submit() {
        const error = LoginRules.registrationError(emailEdit.text, nameEdit.text, nickEdit.text,
                                                   passwordEdit.text, confirmationEdit.text)
        if (error !== "")
            invalidUserData(error)
        else
            registerButtonClicked()
    }

    BackText { onClicked: page.backButtonClicked() }

    Column {
        anchors.centerIn: parent
        width: 360
        spacing: Style.spacingSmall

        FieldLabel { text: qsTrId("misc_email") + "*" }
        TextEdit {
            id: emailEdit
            objectName: "misc_email"
            width: parent.width
            height: 40
            maximumLength: 250
        }
        FieldLabel { text: qsTrId("account_nameSurname") }
        TextEdit {
            id: nameEdit
            objectName: "account_nameSurname"
            width: parent.width
            height: 40
            maximumLength: 40
        }
        FieldLabel { text: qsTrId("account_nickname") }
        TextEdit {
            id: nickEdit
            objectName: "account_nickname"
            width: parent.width
            height: 40
            maximumLength: 40
        }
        FieldLabel { text: qsTrId("account_password") + "*" }
        TextPassword {
            id: passwordEdit
            objectName: "account_password"
            width: parent.width
            height: 40
            maximumLength: 40
        }
        FieldLabel { text: qsTrId("account_confirmPassword") }
        TextPassword {
            id: confirmationEdit
            objectName: "account_confirmPassword"
            width: parent.width
            height: 40
            maximumLength: 40
            onAccepted: page.submit()
        }
        PrivacyChoices {
            id: choices
            width: parent.width
        }
        Button {
            objectName: "account_register"
            width: parent.width
            forceSize: Qt.size(parent.width, 40)
            text: qsTrId("account_register")
            onClicked: page.submit()
        }
    }
}
